// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a user would: fields, keys, the OK button, the credits box.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QtTest>

#include "cestina/cestina.h"
#include "engine/cina.h"
#include "engine/kod.h"
#include "engine/misto.h"
#include "engine/nastav.h"
#include "engine/pohlavi.h"
#include "engine/povolani.h"
#include "engine/stav.h"
#include "engine/vek.h"
#include "engine/znameni.h"
#include "okno/popis.h"
#include "tests/support/kazde_datum.h"
#include "ui/pristupnost.h"
#include "ui/spinedit.h"
#include "ui/tform1.h"
#include "ui/vzhled.h"

using zorvilka::ui::q;
using zorvilka::ui::TForm1;
using zorvilka::ui::TSpinEdit;

class WindowTest : public QObject {
  Q_OBJECT

  QDate dnes_{2024, 12, 14};
  QPalette paleta_;  // the application's at start
  TForm1::Dnes dnes() {
    return [this] { return dnes_; };
  }

  // A fresh window, shown and active, its fields empty of any earlier typing.
  std::unique_ptr<TForm1> okno() {
    zorvilka::inicializuj();
    auto w = std::make_unique<TForm1>(dnes());
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get())) qWarning("window not active");
    return w;
  }

  static TSpinEdit* policko(TForm1& w, int i) {
    return i == 1 ? w.SpinEdit1 : i == 2 ? w.SpinEdit2 : w.SpinEdit3;
  }

  // Types `text` key by key, as a keyboard would, whatever its letters.
  static void pis(QWidget* w, const QString& text) {
    for (QChar c : text) {
      QKeyEvent stisk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &stisk);
      QKeyEvent uvolneni(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &uvolneni);
    }
  }

  static QStringList vysledky(const TForm1& w) {
    return {w.Label4->text(), w.Label5->text(), w.Label11->text(), w.Label12->text(),
            w.Label7->text(), w.Label8->text(), w.Label9->text(),  w.Label10->text()};
  }

 private slots:
  void initTestCase() { paleta_ = QApplication::palette(); }
  void init() { dnes_ = QDate(2024, 12, 14); }
  void cleanup() { QApplication::setPalette(paleta_); }

  void qtSpeaksCzech() {
    QVERIFY(zorvilka::nastavCestinu());
    QCOMPARE(QLocale().language(), QLocale::Czech);
    // The spin fields' context menu and the message box's buttons come from these.
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Kopírovat"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Zrušit"));
  }

  void startingCaptionsAndTheirReading() {
    auto w = okno();
    QCOMPARE(w->windowTitle(), QStringLiteral("Zorvilka"));
    QCOMPARE(w->SpinEdit1->value(), 15);
    QCOMPARE(w->SpinEdit2->value(), 6);
    QCOMPARE(w->SpinEdit3->value(), 1980);
    const QStringList start{"3",    "??",  "Blíženci",    "Opice",
                            "1200", "Muž", "Jih Ameriky", "Alchymista"};
    QCOMPARE(vysledky(*w), start);
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    QStringList poOk = start;
    poOk[1] = "44";
    QCOMPARE(vysledky(*w), poOk);
    QCOMPARE(zorvilka::stav.textcislo, std::string("1200"));
  }

  void enterInEachFieldPressesOk_data() {
    QTest::addColumn<int>("pole");
    QTest::newRow("day") << 1;
    QTest::newRow("month") << 2;
    QTest::newRow("year") << 3;
  }
  void enterInEachFieldPressesOk() {
    QFETCH(int, pole);
    auto w = okno();
    TSpinEdit* s = policko(*w, pole);
    s->setFocus();
    QTRY_VERIFY(s->hasFocus());
    QTest::keyClick(s, Qt::Key_Return);
    QCOMPARE(w->Label5->text(), QStringLiteral("44"));
    QVERIFY(w->isVisible());
  }

  // Typed text, then Enter: the reading uses the value the reading rules give.
  void typedInput_data() {
    QTest::addColumn<int>("pole");
    QTest::addColumn<QString>("psano");
    QTest::addColumn<int>("cteno");
    const QString deset000(10000, u'9');
    const QString desetinna = QLocale().decimalPoint();
    QTest::newRow("day 0") << 1 << "0" << 1;
    QTest::newRow("month empty") << 2 << "" << 1;
    QTest::newRow("year 2500") << 3 << "2500" << 2024;
    QTest::newRow("day 31 of February") << 1 << "31" << 31;
    QTest::newRow("day 40") << 1 << "40" << 31;
    QTest::newRow("year 1899") << 3 << "1899" << 1900;
    QTest::newRow("letters") << 1 << "ab" << 1;
    QTest::newRow("minus five") << 1 << "-5" << 1;
    QTest::newRow("plus alone") << 2 << "+" << 1;
    QTest::newRow("plus seven") << 2 << "+7" << 7;
    QTest::newRow("1e3 keeps the digits") << 1 << "1e3" << 13;
    QTest::newRow("spaces refused") << 1 << " 2 " << 2;
    QTest::newRow("decimal") << 2 << "1" + desetinna + "5" << 1;
    QTest::newRow("10,000 digits in the day") << 1 << deset000 << 31;
    QTest::newRow("10,000 digits in the year") << 3 << deset000 << 2024;
    QTest::newRow("arabic-indic digits") << 2 << QStringLiteral("٣") << 1;
    QTest::newRow("fullwidth digits") << 3 << QStringLiteral("１９９０") << 1900;
  }
  void typedInput() {
    QFETCH(int, pole);
    QFETCH(QString, psano);
    QFETCH(int, cteno);
    auto w = okno();
    TSpinEdit* s = policko(*w, pole);
    s->setFocus();
    s->selectAll();
    QTest::keyClick(s, Qt::Key_Backspace);
    if (psano.size() > 100)
      s->findChild<QLineEdit*>()->insert(psano);  // as a paste: through the field's validation
    else
      pis(s, psano);
    QTest::keyClick(s, Qt::Key_Return);
    const int precteno[] = {0, zorvilka::stav.den, zorvilka::stav.mesic, zorvilka::stav.rok};
    QCOMPARE(precteno[pole], cteno);
    QCOMPARE(s->value(), cteno);
    QVERIFY(w->Label5->text() != QStringLiteral("??"));
  }

  void arrowsStepWithinTheRange_data() {
    QTest::addColumn<int>("pole");
    QTest::addColumn<int>("od");
    QTest::addColumn<int>("klavesa");
    QTest::addColumn<int>("na");
    QTest::newRow("day up") << 1 << 15 << int(Qt::Key_Up) << 16;
    QTest::newRow("day down") << 1 << 15 << int(Qt::Key_Down) << 14;
    QTest::newRow("day up at 31") << 1 << 31 << int(Qt::Key_Up) << 31;
    QTest::newRow("month down at 1") << 2 << 1 << int(Qt::Key_Down) << 1;
    QTest::newRow("year up at today's year") << 3 << 2024 << int(Qt::Key_Up) << 2024;
  }
  void arrowsStepWithinTheRange() {
    QFETCH(int, pole);
    QFETCH(int, od);
    QFETCH(int, klavesa);
    QFETCH(int, na);
    auto w = okno();
    TSpinEdit* s = policko(*w, pole);
    s->setValue(od);
    s->setFocus();
    QTest::keyClick(s, static_cast<Qt::Key>(klavesa));
    QCOMPARE(s->value(), na);
  }

  void leavingAFieldBringsItIntoRange() {
    auto w = okno();
    w->SpinEdit1->setFocus();
    w->SpinEdit1->selectAll();
    QTest::keyClicks(w->SpinEdit1, "45");
    QCOMPARE(w->SpinEdit1->text(), QStringLiteral("45"));
    w->SpinEdit2->setFocus();
    QTRY_COMPARE(w->SpinEdit1->text(), QStringLiteral("31"));
  }

  void escapeDoesNotClose() {
    auto w = okno();
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QVERIFY(w->isVisible());
  }

  void activationSizesTheWindowAndTakesToday() {
    dnes_ = QDate(2024, 3, 5);
    auto w = okno();
    QCOMPARE(w->GroupBox3->toolTip(), QStringLiteral("Dnes je 5.3.2024"));
    QCOMPARE(w->SpinEdit3->maximum(), 2024);
    QCOMPARE(w->SpinEdit3->minimum(), 1900);
    // 279 x 368 design units, each measure rounded on its own: 222 + 2 and 280 + 13 + 2.
    QCOMPARE(w->size(), QSize(224, 295));
    QCOMPARE(w->Label12->toolTip(), QStringLiteral("Čínský horoskop"));
    // Midnight passes with the window open: OK takes the new date.
    dnes_ = QDate(2025, 1, 1);
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    QCOMPARE(w->GroupBox3->toolTip(), QStringLiteral("Dnes je 1.1.2025"));
    QCOMPARE(w->SpinEdit3->maximum(), 2025);
    QCOMPARE(w->Label5->text(), QStringLiteral("44"));
    dnes_ = QDate(2024, 12, 14);
  }

  void creditsBoxNamesBothCreditsAndReactivates() {
    auto w = okno();
    QString text;
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    dnes_ = QDate(2024, 12, 15);
    QTimer::singleShot(0, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      text = box->text();
      ikona = box->icon();
      box->accept();
    });
    QTest::mouseClick(w->Label6, Qt::LeftButton);
    QVERIFY(text.contains(TForm1::textPodekovani()));
    QVERIFY(text.contains(TForm1::textSpoluprace()));
    QCOMPARE(ikona, QMessageBox::Information);
    QTRY_COMPARE(w->GroupBox3->toolTip(), QStringLiteral("Dnes je 15.12.2024"));
    dnes_ = QDate(2024, 12, 14);
  }

  // A screen reader reads each field by its label, each result as text with what it is, each
  // group box by its own caption, and hears each new reading.
  void everyResultCanBeReadBackThroughAccessibility() {
    dnes_ = QDate(2024, 12, 14);
    auto w = okno();
    w->SpinEdit1->setValue(31);
    w->SpinEdit2->setValue(12);
    w->SpinEdit3->setValue(1999);
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    const auto rozhrani = [](QObject* o) { return QAccessible::queryAccessibleInterface(o); };
    QCOMPARE(rozhrani(w->SpinEdit1)->text(QAccessible::Name), QStringLiteral("Den"));
    QCOMPARE(rozhrani(w->SpinEdit2)->text(QAccessible::Name), QStringLiteral("Měsíc"));
    QCOMPARE(rozhrani(w->SpinEdit3)->text(QAccessible::Name), QStringLiteral("Rok"));
    const struct {
      QLabel* label;
      const char* vysledek;
      const char* nahlas;
    } kVysledky[] = {
        {w->Label4, "8", "Šťastné číslo: 8"},
        {w->Label5, "24", "Věk: 24"},
        {w->Label11, "Kozoroh", "Znamení: Kozoroh"},
        {w->Label12, "Králík", "Čínský horoskop: Králík"},
        {w->Label7, "1400", "žil(a) kolem roku: 1400"},
        {w->Label8, "Žena", "byl(a): Žena"},
        {w->Label9, "Moskva", "žil(a) na místě zvaném: Moskva"},
        {w->Label10, "Porodní bába", "pracoval(a) jako: Porodní bába"},
    };
    for (const auto& v : kVysledky) {
      QAccessibleInterface* a = rozhrani(v.label);
      QVERIFY(a);
      QCOMPARE(v.label->text(), QString::fromUtf8(v.vysledek));
      QCOMPARE(a->text(QAccessible::Name), QString::fromUtf8(v.nahlas));
      QCOMPARE(a->role(), QAccessible::StaticText);
      QAccessibleTextInterface* t = a->textInterface();
      QVERIFY2(t, v.nahlas);
      QCOMPARE(t->text(0, t->characterCount()), QString::fromUtf8(v.nahlas));
    }
    // The window is the application's frame, and its texts are in the program's language.
    zorvilka::nastavCestinu();
    QCOMPARE(rozhrani(w.get())->role(), QAccessible::Window);
    int od = -1, po = -1;
    QCOMPARE(rozhrani(w->Label4)->textInterface()->attributes(0, &od, &po),
             QStringLiteral("language:cs;"));
    // Each group box is named by its caption and holds it as text where it is drawn, which a
    // review of the window's text reads above the results.
    for (QGroupBox* g : w->findChildren<QGroupBox*>()) {
      QCOMPARE(rozhrani(g)->text(QAccessible::Name), g->title());
      QAccessibleTextInterface* t = rozhrani(g)->textInterface();
      QVERIFY2(t, qPrintable(g->title()));
      QCOMPARE(t->text(0, t->characterCount()), g->title());
      const QRect prvni = t->characterRect(0), posledni = t->characterRect(t->characterCount() - 1);
      const QRect box(g->mapToGlobal(QPoint(0, 0)), g->size());
      QVERIFY2(box.contains(prvni) && box.contains(posledni), qPrintable(g->title()));
      QVERIFY(prvni.right() < posledni.left() && prvni.top() == posledni.top());
    }
    QCOMPARE(rozhrani(w->GroupBox3)->text(QAccessible::Description),
             QStringLiteral("Dnes je 14.12.2024"));

    // The reading is announced as a notification that has just appeared.
    QAccessibleInterface* hlaseni = rozhrani(w->Hlaseni);
    QCOMPARE(hlaseni->role(), QAccessible::Notification);
    QVERIFY(w->Hlaseni->isVisible());
    QVERIFY(!hlaseni->state().invisible);
    QCOMPARE(hlaseni->text(QAccessible::Name),
             QStringLiteral(
                 "Datum narození 31. 12. 1999. Šťastné číslo 8, věk 24, znamení Kozoroh, čínský "
                 "horoskop Králík. V minulém životě kolem roku 1400, žena, místo Moskva, "
                 "povolání Porodní bába."));
  }

  // The credits line is a button to screen readers, and their press opens the credits box.
  void creditsLineCanBePressedByAScreenReader() {
    auto w = okno();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w->Label6);
    QCOMPARE(a->role(), QAccessible::Button);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Poděkování, 2026 tým Zorvilky"));
    QCOMPARE(a->text(QAccessible::Description),
             QStringLiteral("Otevře poděkování, mezerníkem nebo Enterem"));
    QAccessibleActionInterface* akce = a->actionInterface();
    QVERIFY(akce);
    QVERIFY(akce->actionNames().contains(QAccessibleActionInterface::pressAction()));
    bool otevreno = false;
    QTimer zavirac;
    connect(&zavirac, &QTimer::timeout, this, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        otevreno = box->text().contains(TForm1::textSpoluprace());
        box->accept();
      }
    });
    zavirac.start(10);
    akce->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(otevreno);
  }

  // Only the primary button opens the credits box; the secondary one opens the context menu.
  void onlyThePrimaryButtonOpensTheCredits() {
    auto w = okno();
    int boxy = 0, menu = 0;
    QTimer zavirac;
    connect(&zavirac, &QTimer::timeout, this, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ++boxy;
        box->accept();
      }
      if (QWidget* p = QApplication::activePopupWidget()) {
        ++menu;
        p->close();
      }
    });
    zavirac.start(10);
    const struct {
      Qt::MouseButton tlacitko;
      int boxu;
    } kTlacitka[] = {{Qt::RightButton, 0}, {Qt::MiddleButton, 0}, {Qt::LeftButton, 1}};
    for (const auto& t : kTlacitka) {
      boxy = 0;
      QTest::mouseClick(w->Label6, t.tlacitko);
      QTest::qWait(50);
      QVERIFY2(boxy == t.boxu, qPrintable(QString::number(t.tlacitko)));
    }
  }

  // After OK by Enter, Ctrl+C copies the reading, whichever field has the focus; a selection
  // made there afterwards copies as usual.
  void copyAfterEnterInEachField_data() {
    QTest::addColumn<int>("pole");
    QTest::addColumn<QString>("hodnota");
    QTest::newRow("day") << 1 << "15";
    QTest::newRow("month") << 2 << "6";
    QTest::newRow("year") << 3 << "1980";
  }
  void copyAfterEnterInEachField() {
    QFETCH(int, pole);
    QFETCH(QString, hodnota);
    auto w = okno();
    policko(*w, pole)->setFocus();
    QTRY_VERIFY(policko(*w, pole)->hasFocus());
    QApplication::clipboard()->setText(QStringLiteral("předtím"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(w->Label5->text(), QStringLiteral("44"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), w->textVysledku());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), hodnota);
  }

  // A year far too long, clamped by Enter, shows whole in the field that still has the focus:
  // painted as it is, the field's caret stands where it stands in the same field painted afresh.
  void clampedYearShowsWhole() {
    auto w = okno();
    TSpinEdit* s = w->SpinEdit3;
    auto* pole = s->findChild<QLineEdit*>();
    s->setFocus();
    QTRY_VERIFY(s->hasFocus());
    pole->selectAll();
    pis(QApplication::focusWidget(), QString(40, u'9'));
    pole->grab();  // painted as the user saw it, scrolled to the end of the long number
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(s->hasFocus());
    QCOMPARE(pole->text(), QStringLiteral("2024"));
    QCOMPARE(pole->selectedText(), QStringLiteral("2024"));
    const auto kurzor = [pole] {
      pole->grab();
      return pole->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    };
    const int kde = pole->cursorPosition();
    const QRect poOk = kurzor();
    // Afresh: typed anew, then the caret put back.
    pole->setText(QStringLiteral("2024"));
    pole->home(false);
    kurzor();
    pole->setCursorPosition(kde);
    QCOMPARE(poOk, kurzor());
  }

  // After OK, typing in the field replaces the number read.
  void typingAfterEnterReplacesTheNumber() {
    auto w = okno();
    w->SpinEdit2->setFocus();
    QTRY_VERIFY(w->SpinEdit2->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    pis(QApplication::focusWidget(), QStringLiteral("9"));
    QCOMPARE(w->SpinEdit2->text(), QStringLiteral("9"));
  }

  void ctrlQCloses_data() {
    QTest::addColumn<int>("kde");
    QTest::newRow("OK button") << 0;
    QTest::newRow("day field") << 1;
    QTest::newRow("year field") << 3;
    QTest::newRow("credits line") << 4;
  }
  void ctrlQCloses() {
    QFETCH(int, kde);
    auto w = okno();
    QWidget* cil = kde == 0   ? w->Button1
                   : kde == 4 ? static_cast<QWidget*>(w->Label6)
                              : policko(*w, kde);
    cil->setFocus();
    QTRY_VERIFY(cil->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!w->isVisible());
  }

  void aboutBoxFromTheContextMenu() {
    auto w = okno();
    QCOMPARE(w->actions(), (QList<QAction*>{w->Kopirovat, w->OProgramu}));
    QCOMPARE(w->OProgramu->text(), QStringLiteral("O programu"));
    QString titulek, text;
    QTimer::singleShot(0, this, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        titulek = box->windowTitle();
        text = box->text();
        box->accept();
      }
    });
    w->OProgramu->trigger();
    QCOMPARE(titulek, QStringLiteral("O programu Zorvilka"));
    QVERIFY2(text.contains(QStringLiteral("Zorvilka " ZORVILKA_VERSION)), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("podle licence GNU GPL verze 3 nebo pozdější")));
    QVERIFY(text.contains(QStringLiteral("GPL-3.0-or-later")));
  }

  // The window opens at its design position where it fits the screen's available area, else
  // where it fits, else centred.
  void placementFitsTheScreen_data() {
    QTest::addColumn<QRect>("plocha");
    QTest::addColumn<QPoint>("kde");
    const QPoint navrh(zorvilka::ui::du(226), zorvilka::ui::du(103));  // 181, 82
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << navrh;
    QTest::newRow("1024x768, panel on top") << QRect(0, 27, 1024, 741) << navrh;
    QTest::newRow("panel over the design place") << QRect(0, 100, 1024, 668) << QPoint(181, 100);
    QTest::newRow("400x300") << QRect(0, 0, 400, 300) << QPoint(176, 5);
    QTest::newRow("exactly the window") << QRect(0, 0, 224, 295) << QPoint(0, 0);
    QTest::newRow("320x240: fits nowhere") << QRect(0, 0, 320, 240) << QPoint(48, -27);
    // 1024x768 at QT_SCALE_FACTOR=3 is 341x256 logical pixels.
    QTest::newRow("1024x768 at 3x") << QRect(0, 0, 341, 256) << QPoint(58, -19);
    QTest::newRow("too narrow") << QRect(0, 0, 200, 1000) << QPoint(-12, 352);
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QPoint(1920, 82);
  }
  void placementFitsTheScreen() {
    QFETCH(QRect, plocha);
    QFETCH(QPoint, kde);
    const QPoint navrh(zorvilka::ui::du(226), zorvilka::ui::du(103));
    QCOMPARE(TForm1::umisteni(navrh, QSize(224, 295), plocha), kde);
  }

  void opensAtItsDesignPositionWhereItFits() {
    auto w = okno();
    QVERIFY(w->screen()->availableGeometry().contains(QRect(181, 82, 224, 295)));
    QCOMPARE(w->frameGeometry().topLeft(), QPoint(181, 82));
    QCOMPARE(w->windowIcon().availableSizes(),
             (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
  }

  // Each result's colour against the window, light and dark, by the WCAG contrast formula.
  void resultsStayLegibleUnderAnyPalette_data() {
    QTest::addColumn<QPalette>("paleta");
    QTest::addColumn<bool>("tmava");
    const auto tmava = [](QColor okno, QColor text, QColor pole) {
      QPalette p(text, okno, okno.lighter(150), okno.darker(150), okno.darker(120), text, text,
                 pole, okno);
      return p;
    };
    QTest::newRow("light, Fusion")
        << std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")))
               ->standardPalette()
        << false;
    QTest::newRow("light, white") << tmava(Qt::white, Qt::black, Qt::white) << false;
    QTest::newRow("dark, Fusion") << tmava(QColor(53, 53, 53), Qt::white, QColor(42, 42, 42))
                                  << true;
    QTest::newRow("dark, near black")
        << tmava(QColor(30, 30, 30), QColor(220, 220, 220), QColor(20, 20, 20)) << true;
    QTest::newRow("dark, bluish grey")
        << tmava(QColor(49, 54, 59), QColor(252, 252, 252), QColor(35, 38, 41)) << true;
    QTest::newRow("dark, lighter grey")
        << tmava(QColor(80, 80, 80), QColor(240, 240, 240), QColor(60, 60, 60)) << true;
  }
  void resultsStayLegibleUnderAnyPalette() {
    QFETCH(QPalette, paleta);
    QFETCH(bool, tmava);
    using namespace zorvilka::ui;
    auto w = okno();  // under the light palette: the change comes while it runs
    QApplication::setPalette(paleta);
    QTRY_COMPARE(w->palette().color(QPalette::Window), paleta.color(QPalette::Window));
    QCOMPARE(jeTmava(w->palette()), tmava);
    const QColor okno = w->palette().color(QPalette::Window);
    const struct {
      TVysledek* label;
      QColor navrh;
    } kBarvy[] = {{w->Label4, qBarva(zorvilka::okno::kZelena)},
                  {w->Label5, qBarva(zorvilka::okno::kSeda)},
                  {w->Label7, qBarva(zorvilka::okno::kNamornicka)},
                  {w->Label8, qBarva(zorvilka::okno::kModrozelena)},
                  {w->Label9, qBarva(zorvilka::okno::kKastanova)},
                  {w->Label10, qBarva(zorvilka::okno::kFialova)},
                  {w->Label11, qBarva(zorvilka::okno::kModra)},
                  {w->Label12, qBarva(zorvilka::okno::kOlivova)}};
    for (const auto& b : kBarvy) {
      const QColor c = b.label->palette().color(QPalette::WindowText);
      const QString radek = QStringLiteral("%1 %2 on %3: %4:1 (design %5, %6:1)")
                                .arg(b.label->objectName(), c.name(), okno.name())
                                .arg(kontrast(c, okno), 0, 'f', 2)
                                .arg(b.navrh.name())
                                .arg(kontrast(b.navrh, okno), 0, 'f', 2);
      qInfo("%s", qPrintable(radek));
      QCOMPARE(b.label->navrh(), b.navrh);
      if (!tmava) {
        QCOMPARE(c, b.navrh);
        continue;
      }
      QVERIFY2(kontrast(c, okno) >= 4.5, qPrintable(radek));
      QVERIFY2(c.lightness() >= b.navrh.lightness(), qPrintable(radek));
      QCOMPARE(c.hslHue() < 0, b.navrh.hslHue() < 0);
      if (b.navrh.hslHue() >= 0)
        QVERIFY2(qAbs(c.hslHue() - b.navrh.hslHue()) <= 2, qPrintable(radek));
    }
    for (QGroupBox* g : w->findChildren<QGroupBox*>()) {
      QStyleOptionGroupBox o;
      o.initFrom(g);
      const QColor c = QColor::fromRgba(
          static_cast<QRgb>(g->style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, &o, g)));
      QVERIFY2(kontrast(c, okno) >= 4.5, qPrintable(g->objectName() + ": " + c.name()));
      if (!tmava) QCOMPARE(c, paleta.color(QPalette::Text));
    }
    // Back to the light palette: the design colours exactly.
    QApplication::setPalette(paleta_);
    for (const auto& b : kBarvy)
      QTRY_COMPARE(b.label->palette().color(QPalette::WindowText), b.navrh);
  }

  // From the OK button, Tab goes through the three fields to the credits line, and Space there
  // opens the credits box.
  void okAndCreditsAreReachableByKeyboard() {
    auto w = okno();
    QTRY_VERIFY(w->Button1->hasFocus());
    QList<QWidget*> cesta;
    for (int i = 0; i < 4; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      cesta << QApplication::focusWidget();
    }
    const QList<QWidget*> cekano{w->SpinEdit1, w->SpinEdit2, w->SpinEdit3, w->Label6};
    // The spin fields give the focus to their inner line edits.
    for (int i = 0; i < 4; ++i)
      QVERIFY2(cesta[i] == cekano[i] || cesta[i]->parentWidget() == cekano[i],
               qPrintable(QString::number(i)));
    bool otevreno = false;
    QTimer::singleShot(0, this, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        otevreno = true;
        box->accept();
      }
    });
    QTest::keyClick(w->Label6, Qt::Key_Space);
    QVERIFY(otevreno);
  }

  void copyPutsTheReadingOnTheClipboard() {
    auto w = okno();
    QVERIFY(!w->Kopirovat->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("předtím"));
    QTest::keySequence(w.get(), QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("předtím"));
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    QVERIFY(w->Kopirovat->isEnabled());
    QVERIFY(w->actions().contains(w->Kopirovat));
    QCOMPARE(w->contextMenuPolicy(), Qt::ActionsContextMenu);
    w->Button1->setFocus();
    QTest::keySequence(w.get(), QKeySequence::Copy);
    const QString text = QApplication::clipboard()->text();
    // The text itself is the engine's, checked there; here it must be the reading shown.
    QCOMPARE(text, QString::fromStdString(zorvilka::jakoText(zorvilka::stav, 44)));
    QVERIFY(text.startsWith(QStringLiteral("Datum vašeho narození: 15.6.1980\n")));
    QVERIFY(text.contains(QStringLiteral("Věk: 44\n")));
    QCOMPARE(w->Kopirovat->text(), QStringLiteral("Kopírovat výsledek"));
  }

  // Every date through the window, each label against a reading from a fresh engine state.
  void sweepMatchesTheEngine() {
    dnes_ = QDate(2099, 12, 31);
    auto w = okno();
    QString prvniRozdil;
    zorvilka::testy::kazdeDatum([&](zorvilka::Datum d) {
      if (!prvniRozdil.isEmpty()) return;
      w->SpinEdit1->setValue(d.den);
      w->SpinEdit2->setValue(d.mesic);
      w->SpinEdit3->setValue(d.rok);
      w->Button1Click();
      const QStringList ukazano = vysledky(*w);
      zorvilka::inicializuj();
      zorvilka::nastav(d.den, d.mesic, d.rok);
      const auto& s = zorvilka::stav;
      const QStringList cekano{
          QString::number(s.stastne),
          QString::number(zorvilka::vek(d.den, d.mesic, d.rok, {31, 12, 2099})),
          q(s.textznameni),
          q(s.textcina),
          QString::number(s.rokzivota),
          q(zorvilka::nazevpohlavi(s.pohlavi)),
          q(s.textmista),
          q(s.textpovolani)};
      if (ukazano != cekano)
        prvniRozdil = QStringLiteral("%1.%2.%3: %4 != %5")
                          .arg(d.den)
                          .arg(d.mesic)
                          .arg(d.rok)
                          .arg(ukazano.join(u'|'), cekano.join(u'|'));
    });
    QVERIFY2(prvniRozdil.isEmpty(), qPrintable(prvniRozdil));
    dnes_ = QDate(2024, 12, 14);
  }

  // Every text a result label can show fits it, in the label's own font.
  void everyResultFitsItsLabel() {
    auto w = okno();
    QList<std::pair<QLabel*, QStringList>> texty;
    QStringList cisla, veky, roky, znameni, zvirata, mista, povolani;
    for (int i = 1; i <= 9; ++i) cisla << QString::number(i);
    for (int i = 0; i <= 199; ++i) veky << QString::number(i);
    for (const auto& radek : zorvilka::kRokyZivota)
      for (int r : radek) roky << QString::number(r);
    for (const auto& z : zorvilka::kZverokruh) znameni << q(z.nazev);
    for (auto z : zorvilka::kZvirata) zvirata << q(z);
    for (const auto& p : zorvilka::kPasma)
      mista << q(zorvilka::kNazvyMist[p.muz]) << q(zorvilka::kNazvyMist[p.zena]);
    for (const auto* t : {&zorvilka::kPovolaniMuze, &zorvilka::kPovolaniZeny})
      for (const auto& radek : *t)
        for (auto p : radek) povolani << q(p);
    texty = {{w->Label4, cisla},           {w->Label5, veky},    {w->Label7, roky},
             {w->Label8, {"Muž", "Žena"}}, {w->Label9, mista},   {w->Label10, povolani},
             {w->Label11, znameni},        {w->Label12, zvirata}};
    for (const auto& [label, seznam] : texty) {
      const QFontMetrics fm(label->font());
      QVERIFY2(fm.height() <= label->height(), qPrintable(label->objectName()));
      for (const QString& t : seznam)
        QVERIFY2(fm.horizontalAdvance(t) <= label->contentsRect().width(),
                 qPrintable(label->objectName() + ": " + t));
    }
    for (QGroupBox* g : w->findChildren<QGroupBox*>()) {
      QStyleOptionGroupBox o;
      o.initFrom(g);
      o.text = g->title();
      o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
      const QRect r =
          g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
      QVERIFY2(
          r.right() < g->width() && r.width() >= g->fontMetrics().horizontalAdvance(g->title()),
          qPrintable(g->objectName()));
    }
  }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
