// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window.
#include "ui/tform1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <string>

#include "okno/rozvrzeni.h"
#include "okno/umisteni.h"
#include "ui/pristupnost.h"
#include "ui/spinedit.h"
#include "ui/vzhled.h"
#include "vyklad/cteni.h"
#include "vyklad/katalog.h"
#include "vyklad/pole.h"
#include "vyklad/popis.h"

namespace zorvilka::ui {

TForm1::TForm1(Dnes dnes, Jazyk jazyk, QWidget* parent)
    : QDialog(parent), dnes_(std::move(dnes)), jazyk_(jazyk) {
  using okno::Text;
  const auto text = [jazyk](Text t) { return q(okno::text(t, jazyk)); };
  setObjectName(QStringLiteral("Form1"));
  // The window's locale is its language's: the user's own where it is that language (en_US
  // stays en_US), else the language's usual one. The system's, not Qt's default: start-up sets
  // the default to one locale per language (en_GB) for Qt's own texts. Screen readers learn the
  // texts' language from it, and the fields take its decimal separator.
  const QLocale mistni(q(kodJazyka(jazyk)));
  setLocale(QLocale::system().language() == mistni.language() ? QLocale::system() : mistni);
  setWindowTitle(text(Text::titulek));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(pismo(okno::kPismoOkna));
  move(kNavrh);  // kept where the window fits the screen, see showEvent
  QIcon ikona;
  // Up to twice the title bar's 32 px: X11 hands every size to the desktop at start-up. Read
  // as PNG outright: QIcon::addFile would load every image format plugin to ask it first.
  for (int velikost : {16, 32, 48, 64}) {
    QImageReader png(QStringLiteral(":/icons/zorvilka-%1.png").arg(velikost), "png");
    png.setAutoDetectImageFormat(false);
    ikona.addPixmap(QPixmap::fromImage(png.read()));
  }
  setWindowIcon(ikona);
  nastavPristupnost();

  // Ctrl+C, or the window's context menu, copies the reading shown.
  Kopirovat = new QAction(text(Text::kopirovat), this);
  Kopirovat->setObjectName(QStringLiteral("Kopirovat"));
  Kopirovat->setShortcut(QKeySequence::Copy);
  Kopirovat->setEnabled(false);  // nothing to copy before the first reading
  connect(Kopirovat, &QAction::triggered, this, &TForm1::kopirujVysledek);
  addAction(Kopirovat);
  OProgramu = new QAction(text(Text::oProgramu), this);
  OProgramu->setObjectName(QStringLiteral("OProgramu"));
  connect(OProgramu, &QAction::triggered, this, &TForm1::oProgramu);
  addAction(OProgramu);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  // Ctrl+Q closes the window as in other desktop programs; Escape does not (keyPressEvent).
  // Named outright: QKeySequence::Quit is empty in some platforms' key schemes.
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this,
          &QWidget::close);

  Calendar1 = new TCalendar(this);
  Calendar1->setObjectName(QStringLiteral("Calendar1"));
  Calendar1->setDatum(dnes_());

  Label6 = pojmenuj(new TClickLabel(text(Text::podekovani), this), "Label6", okno::kPodekovaniKde);
  Label6->setAlignment(Qt::AlignCenter);
  Label6->setCursor(Qt::PointingHandCursor);
  Label6->setFocusPolicy(Qt::StrongFocus);
  Label6->setAccessibleName(text(Text::podekovaniJmeno));
  Label6->setAccessibleDescription(text(Text::podekovaniPopis));
  connect(Label6, &TClickLabel::clicked, this, &TForm1::Label6Click);

  QGroupBox** skupiny[] = {&GroupBox1, &GroupBox2, &GroupBox3, &GroupBox4, &GroupBox5,
                           &GroupBox6, &GroupBox7, &GroupBox8, &GroupBox9};
  for (std::size_t i = 0; i < okno::kSkupiny.size(); ++i) {
    const okno::Skupina& s = *okno::kSkupiny[i];
    QWidget* rodic =
        s.rodic.empty() ? static_cast<QWidget*>(this) : findChild<QGroupBox*>(q(s.rodic));
    *skupiny[i] = skupina(rodic, s, jazyk);
  }
  const auto pole = [this, jazyk](const okno::Pole& p, QLabel*& popisek, TSpinEdit*& spin,
                                  okno::Cast cast) {
    const Meze meze = okno::mezePole(cast, Calendar1->element(1));
    popisek = pojmenuj(new QLabel(q(okno::text(p, jazyk)), GroupBox1), p.jmenoPopisku,
                       okno::popisekPole(p, jazyk));
    spin = pojmenuj(new TSpinEdit(meze.min, meze.max, p.vychozi, GroupBox1), p.jmeno, p.kde);
    spin->setAccessibleName(popisek->text());
    popisek->setBuddy(spin);
  };
  pole(okno::kDen, Label1, SpinEdit1, okno::Cast::den);
  pole(okno::kMesic, Label2, SpinEdit2, okno::Cast::mesic);
  pole(okno::kRok, Label3, SpinEdit3, okno::Cast::rok);
  Button1 = pojmenuj(new QPushButton(text(Text::ok), GroupBox1), "Button1", okno::kOkKde);
  Button1->setFont(pismo(okno::kPismoOk));
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

  TVysledek** vysledky[] = {&Label4, &Label5,  &Label7,  &Label8,
                            &Label9, &Label10, &Label11, &Label12};
  for (std::size_t i = 0; i < okno::kVysledky.size(); ++i) {
    const okno::Vysledek& v = *okno::kVysledky[i];
    *vysledky[i] = vysledek(findChild<QGroupBox*>(q(v.skupina)), v, jazyk);
  }
  Label12->setToolTip(q(okno::popisek(okno::Popisek::cinskyHoroskop, jazyk)));
  Hlaseni = new THlaseni(this);

  // Explicit styles pass to children; the fields and the button keep the application's.
  for (QWidget* w : std::initializer_list<QWidget*>{Button1, SpinEdit1, SpinEdit2, SpinEdit3})
    w->setStyle(QApplication::style());

  for (QLabel* l : {Label4, Label5, Label7, Label8, Label9, Label10, Label11, Label12})
    l->setTextInteractionFlags(Qt::NoTextInteraction);

  setTabOrder(Button1, SpinEdit1);
  setTabOrder(SpinEdit1, SpinEdit2);
  setTabOrder(SpinEdit2, SpinEdit3);
  setTabOrder(SpinEdit3, Label6);
  Button1->setFocus();

  postaveno_ = true;
  FormActivate();
}

QString TForm1::textPodekovani(Jazyk jazyk) {
  return q(okno::text(okno::Text::podekovani, jazyk));
}

QString TForm1::textSpoluprace(Jazyk jazyk) {
  return q(okno::text(okno::Text::spoluprace, jazyk));
}

QString TForm1::textOProgramu(Jazyk jazyk) {
  return QStringLiteral("<h3>%1</h3><p>%2</p><p>%3</p>")
      .arg(q(okno::nadpisOProgramu(ZORVILKA_VERSION, jazyk)).toHtmlEscaped(),
           q(okno::text(okno::Text::popisProgramu, jazyk)).toHtmlEscaped(),
           q(okno::text(okno::Text::licence, jazyk)).toHtmlEscaped());
}

void TForm1::oProgramu() {
  QMessageBox::about(this, q(okno::text(okno::Text::oProgramuTitulek, jazyk_)),
                     textOProgramu(jazyk_));
  activateWindow();
}

QPoint TForm1::umisteni(QPoint navrh, QSize velikost, QRect plocha) {
  const okno::Bod b = okno::umisteni({navrh.x(), navrh.y()}, velikost.width(), velikost.height(),
                                     {plocha.x(), plocha.y(), plocha.width(), plocha.height()});
  return {b.x, b.y};
}

void TForm1::showEvent(QShowEvent* event) {
  // Once, before the window first appears; later the user places it.
  if (!umisteno_) {
    umisteno_ = true;
    QScreen* obrazovka = QGuiApplication::screenAt(kNavrh);
    if (!obrazovka) obrazovka = screen();
    move(umisteni(kNavrh, frameGeometry().size(), obrazovka->availableGeometry()));
  }
  QDialog::showEvent(event);
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
    obarvi();
  QDialog::changeEvent(event);
}

void TForm1::obarvi() {
  if (!postaveno_) return;
  for (TVysledek* l : {Label4, Label5, Label7, Label8, Label9, Label10, Label11, Label12})
    l->obarvi(palette());
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Escape would reject the dialog; this window closes only by its close button.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TForm1::obnovDnes() {
  // Taken afresh at each activation and each OK, so a window left open past midnight goes on
  // with the right date.
  Calendar1->setDatum(dnes_());
  SpinEdit3->setMaximum(okno::mezePole(okno::Cast::rok, Calendar1->element(1)).max);
  GroupBox3->setToolTip(q(okno::dnesJe(dnes(), jazyk_)));
}

void TForm1::FormActivate() {
  setFixedSize(okno::sirkaOkna(96), okno::vyskaOkna(96));
  obnovDnes();
}

void TForm1::Button1Click() {
  obnovDnes();
  const QByteArray den = SpinEdit1->text().toUtf8(), mesic = SpinEdit2->text().toUtf8(),
                   rok = SpinEdit3->text().toUtf8();
  const okno::Vyklad v = okno::cti({den.toStdString(), mesic.toStdString(), rok.toStdString()},
                                   dnes(), jazyk_, okno::kPravidlaOkna, okno::kObsahOkna);
  // Show what was read, so the fields never disagree with the reading.
  SpinEdit3->ukazPrectene(v.pole[2].precteno.hodnota);
  SpinEdit2->ukazPrectene(v.pole[1].precteno.hodnota);
  SpinEdit1->ukazPrectene(v.pole[0].precteno.hodnota);
  ukaz(v);
}

void TForm1::ukaz(const okno::Vyklad& v) {
  TVysledek* vysledky[] = {Label4, Label5, Label7, Label8, Label9, Label10, Label11, Label12};
  for (std::size_t i = 0; i < v.vysledky.size(); ++i) vysledky[i]->ukaz(q(v.vysledky[i]));
  textVysledku_ = q(v.text);
  Kopirovat->setEnabled(true);
  Hlaseni->oznam(q(v.ohlaseni));
}

QString TForm1::textVysledku() const {
  return textVysledku_;
}

void TForm1::kopirujVysledek() {
  if (!Kopirovat->isEnabled()) return;
  QGuiApplication::clipboard()->setText(textVysledku());
}

void TForm1::Label6Click() {
  QMessageBox::information(this, windowTitle(),
                           textPodekovani(jazyk_) + u'\n' + textSpoluprace(jazyk_));
  // Back to this window, whichever the desktop would have chosen; activation refreshes today.
  activateWindow();
}

Datum TForm1::dnes() const {
  return {Calendar1->element(3), Calendar1->element(2), Calendar1->element(1)};
}

void TForm1::nastav(int den, int mesic, int rok) {
  ukaz(okno::cti(Datum{den, mesic, rok}, dnes(), jazyk_, okno::kObsahOkna));
}

}  // namespace zorvilka::ui
