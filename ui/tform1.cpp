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
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <algorithm>
#include <string>

#include "engine/nastav.h"
#include "engine/pohlavi.h"
#include "engine/popis.h"
#include "engine/rozsah.h"
#include "engine/stav.h"
#include "engine/znameni.h"
#include "ui/pristupnost.h"
#include "ui/spinedit.h"
#include "ui/vzhled.h"

namespace zorvilka::ui {

TForm1::TForm1(Dnes dnes, QWidget* parent) : QDialog(parent), dnes_(std::move(dnes)) {
  using namespace popisky;
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Zorvilka"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(arial(14));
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
  Kopirovat = new QAction(QStringLiteral("Kopírovat výsledek"), this);
  Kopirovat->setObjectName(QStringLiteral("Kopirovat"));
  Kopirovat->setShortcut(QKeySequence::Copy);
  Kopirovat->setEnabled(false);  // nothing to copy before the first reading
  connect(Kopirovat, &QAction::triggered, this, &TForm1::kopirujVysledek);
  addAction(Kopirovat);
  OProgramu = new QAction(QStringLiteral("O programu"), this);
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

  Label6 = pojmenuj(new TClickLabel(textPodekovani(), this), "Label6", du(0, 350, 280, 16));
  Label6->setAlignment(Qt::AlignCenter);
  Label6->setCursor(Qt::PointingHandCursor);
  Label6->setFocusPolicy(Qt::StrongFocus);
  Label6->setAccessibleName(textPodekovani());
  Label6->setAccessibleDescription(QStringLiteral("Poděkování, otevře se mezerníkem"));
  connect(Label6, &TClickLabel::clicked, this, &TForm1::Label6Click);

  GroupBox1 = skupina(this, "GroupBox1", du(30, 10, 217, 129), kDatumNarozeni, font());
  Label1 = pojmenuj(new QLabel(q(kDen), GroupBox1), "Label1", du(20, 30, 25, 16));
  Label2 = pojmenuj(new QLabel(q(kMesic), GroupBox1), "Label2", du(89, 30, 36, 16));
  Label3 = pojmenuj(new QLabel(q(kRok), GroupBox1), "Label3", du(158, 30, 25, 16));
  Button1 =
      pojmenuj(new QPushButton(QStringLiteral("OK"), GroupBox1), "Button1", du(10, 89, 198, 30));
  Button1->setFont(arial(15, true));
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  SpinEdit1 = pojmenuj(new TSpinEdit(1, 31, 15, GroupBox1), "SpinEdit1", du(10, 49, 60, 26));
  SpinEdit2 = pojmenuj(new TSpinEdit(1, 12, 6, GroupBox1), "SpinEdit2", du(79, 49, 60, 26));
  SpinEdit3 = pojmenuj(new TSpinEdit(kPrvniRok, kNejvyssiRok, 1980, GroupBox1), "SpinEdit3",
                       du(148, 49, 60, 26));
  SpinEdit1->setAccessibleName(q(kDen));
  SpinEdit2->setAccessibleName(q(kMesic));
  SpinEdit3->setAccessibleName(q(kRok));
  Label1->setBuddy(SpinEdit1);
  Label2->setBuddy(SpinEdit2);
  Label3->setBuddy(SpinEdit3);

  GroupBox2 = skupina(this, "GroupBox2", du(0, 146, 100, 51), kStastneCislo, arial(15));
  Label4 = vysledek(GroupBox2, "Label4", du(2, 18, 96, 19), "3", arial(17, true), kZelena,
                    kStastneCislo);

  GroupBox3 = skupina(this, "GroupBox3", du(98, 146, 90, 51), kVek, arial(15));
  GroupBox3->setToolTip(QStringLiteral("Dnes je "));
  Label5 = vysledek(GroupBox3, "Label5", du(2, 18, 86, 19), "??", arial(17, true), kSeda, kVek);

  const QFont nadpis = times(15, true);
  GroupBox4 = skupina(this, "GroupBox4", du(0, 197, 277, 149), kMinulyZivot, nadpis);
  GroupBox5 = skupina(GroupBox4, "GroupBox5", du(10, 20, 129, 40), kKolemRoku, nadpis);
  Label7 = vysledek(GroupBox5, "Label7", du(2, 18, 125, 19), "1200", arial(17, true), kNamornicka,
                    kKolemRoku);
  GroupBox6 = skupina(GroupBox4, "GroupBox6", du(138, 20, 129, 40), kByl, nadpis);
  Label8 =
      vysledek(GroupBox6, "Label8", du(2, 18, 125, 19), "Muž", times(17, true), kModrozelena, kByl);
  GroupBox7 = skupina(GroupBox4, "GroupBox7", du(10, 60, 257, 41), kNaMiste, nadpis);
  Label9 = vysledek(GroupBox7, "Label9", du(2, 18, 253, 19), "Jih Ameriky", times(17, true),
                    kKastanova, kNaMiste);
  GroupBox8 = skupina(GroupBox4, "GroupBox8", du(10, 101, 257, 41), kPracoval, nadpis);
  Label10 = vysledek(GroupBox8, "Label10", du(2, 18, 253, 19), "Alchymista", times(17, true),
                     kFialova, kPracoval);

  GroupBox9 = skupina(this, "GroupBox9", du(187, 146, 90, 51), kZnameni, arial(15));
  Label11 = vysledek(GroupBox9, "Label11", du(2, 15, 85, 18), "Blíženci", arial(15, true), kModra,
                     kZnameni);
  Label12 = vysledek(GroupBox9, "Label12", du(2, 31, 85, 17), "Opice", arial(15, true), kOlivova,
                     kCinskyHoroskop);
  Label12->setToolTip(q(kCinskyHoroskop));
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

QString TForm1::textPodekovani() {
  return QStringLiteral("© 2026 tým Zorvilky");
}

QString TForm1::textSpoluprace() {
  return QStringLiteral("Technická spolupráce: vývojáři Kelmory");
}

QString TForm1::textOProgramu() {
  return QStringLiteral(
             "<h3>Zorvilka %1</h3><p>%2</p><p>Tento program je svobodný software: můžete jej "
             "šířit a upravovat podle GNU General Public License verze 3 nebo (podle vaší volby) "
             "kterékoli pozdější verze (GPL-3.0-or-later).</p>")
      .arg(QStringLiteral(ZORVILKA_VERSION), QStringLiteral(ZORVILKA_POPIS));
}

void TForm1::oProgramu() {
  QMessageBox::about(this, QStringLiteral("O programu Zorvilka"), textOProgramu());
  activateWindow();
}

QPoint TForm1::umisteni(QPoint navrh, QSize velikost, QRect plocha) {
  if (velikost.width() > plocha.width() || velikost.height() > plocha.height())
    return plocha.topLeft() + QPoint((plocha.width() - velikost.width()) / 2,
                                     (plocha.height() - velikost.height()) / 2);
  return {std::clamp(navrh.x(), plocha.left(), plocha.left() + plocha.width() - velikost.width()),
          std::clamp(navrh.y(), plocha.top(), plocha.top() + plocha.height() - velikost.height())};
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
  SpinEdit3->setMaximum(posledniRok(Calendar1->element(1)));
  GroupBox3->setToolTip(QStringLiteral("Dnes je %1.%2.%3")
                            .arg(Calendar1->element(3))
                            .arg(Calendar1->element(2))
                            .arg(Calendar1->element(1)));
}

void TForm1::FormActivate() {
  setFixedSize(GroupBox4->x() + GroupBox4->width() + du(2), Label6->y() + Label6->height() + du(2));
  obnovDnes();
}

void TForm1::Button1Click() {
  obnovDnes();
  const int rok = SpinEdit3->hodnotaVRozsahu();
  const int mesic = SpinEdit2->hodnotaVRozsahu();
  const int den = SpinEdit1->hodnotaVRozsahu();
  // Show what was read, so the fields never disagree with the reading.
  SpinEdit3->ukazPrectene(rok);
  SpinEdit2->ukazPrectene(mesic);
  SpinEdit1->ukazPrectene(den);

  nastav(den, mesic, rok);

  stav.textcislo = std::to_string(stav.stastne);
  Label4->ukaz(q(stav.textcislo));
  Label11->ukaz(q(stav.textznameni));
  Label12->ukaz(q(stav.textcina));
  stav.textcislo = std::to_string(stav.rokzivota);
  Label7->ukaz(q(stav.textcislo));
  Label8->ukaz(q(nazevpohlavi(stav.pohlavi)));
  Label9->ukaz(q(stav.textmista));
  Label10->ukaz(q(stav.textpovolani));
  Kopirovat->setEnabled(true);

  QStringList radky = textVysledku().split(u'\n', Qt::SkipEmptyParts);
  for (QString& r : radky) r = r.trimmed();
  Hlaseni->oznam(radky.join(QStringLiteral(", ")));
}

QString TForm1::textVysledku() const {
  return QString::fromStdString(jakoText(stav, posledniVek_));
}

void TForm1::kopirujVysledek() {
  if (!Kopirovat->isEnabled()) return;
  QGuiApplication::clipboard()->setText(textVysledku());
}

void TForm1::Label6Click() {
  QMessageBox::information(this, windowTitle(), textPodekovani() + u'\n' + textSpoluprace());
  // Back to this window, whichever the desktop would have chosen; activation refreshes today.
  activateWindow();
}

void TForm1::nastav(int den, int mesic, int rok) {
  zorvilka::nastav(den, mesic, rok);
  vek(den, mesic, rok);
}

void TForm1::vek(int den, int mesic, int rok) {
  const Datum dnes{Calendar1->element(3), Calendar1->element(2), Calendar1->element(1)};
  posledniVek_ = zorvilka::vek(den, mesic, rok, dnes);
  Label5->ukaz(QString::number(posledniVek_));
}

}  // namespace zorvilka::ui
