// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as screen readers and keyboard users meet it: names, the announcement, the
// credits line and box, the about box.
#include "tests/support/okno_test.h"
#include "tests/support/pseudo.h"

class WindowA11yTest : public OknoTest {
  Q_OBJECT

 private slots:
  // In the pseudo-language every word the window shows or gives assistive technology comes
  // from the translations, before and after a reading: captions, results, hints, names and
  // descriptions, the context menu, the unseen announcement, the credits and the about box.
  void pseudoLanguageLeavesNoWordOutsideItsBrackets() {
    const auto pseudo = zorvilka::jazykZKodu("qps");
    if (!pseudo) QSKIP("built without the pseudo-language");
    auto w = okno(*pseudo);
    QStringList nalezeno;
    const auto over = [&](const QObject* kde, const char* co, const QString& t) {
      const auto slova = zorvilka::testy::slovaMimoZavorky(t.toStdString());
      if (!slova.empty()) nalezeno << kde->objectName() + " " + co + ": " + t;
    };
    const auto celeOkno = [&](QWidget* koren) {
      QList<QWidget*> vse = koren->findChildren<QWidget*>();
      vse.prepend(koren);
      over(koren, "title", koren->windowTitle());
      for (QWidget* x : vse) {
        // A message box's own buttons speak Qt's translations, which have no pseudo-language.
        if (qobject_cast<QDialogButtonBox*>(x->parentWidget())) continue;
        over(x, "tooltip", x->toolTip());
        over(x, "accessible name", x->accessibleName());
        over(x, "accessible description", x->accessibleDescription());
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(x)) {
          over(x, "name", a->text(QAccessible::Name));
          over(x, "description", a->text(QAccessible::Description));
          over(x, "value", a->text(QAccessible::Value));
        }
        if (auto* l = qobject_cast<QLabel*>(x)) over(x, "text", l->text());
        if (auto* g = qobject_cast<QGroupBox*>(x)) over(x, "title", g->title());
        if (auto* b = qobject_cast<QAbstractButton*>(x)) over(x, "text", b->text());
        for (QAction* a : x->actions()) {
          over(a, "action", a->text());
          over(a, "action tip", a->toolTip());
        }
      }
    };
    celeOkno(w.get());
    QTest::keyClick(w->SpinEdit1, Qt::Key_Return);
    celeOkno(w.get());
    int boxy = 0;
    QTimer zavirac;
    connect(&zavirac, &QTimer::timeout, this, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        celeOkno(box);
        over(box, "text", box->text());
        ++boxy;
        box->accept();
      }
    });
    zavirac.start(10);
    QTest::mouseClick(w->Label6, Qt::LeftButton);
    QTRY_COMPARE(boxy, 1);
    w->OProgramu->trigger();
    QTRY_COMPARE(boxy, 2);
    QVERIFY2(nalezeno.isEmpty(), qPrintable(nalezeno.join(u'\n')));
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
    zorvilka::nastavJazykQt(zorvilka::Jazyk::cs);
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
    QCOMPARE(
        hlaseni->text(QAccessible::Name),
        QStringLiteral("Datum narození 31.\u00A012.\u00A01999. Šťastné číslo 8, věk 24, znamení "
                       "Kozoroh, čínský "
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

  void aboutBoxFromTheContextMenu() {
    auto w = okno();
    QCOMPARE(w->actions(), (QList<QAction*>{w->Kopirovat, w->OProgramu}));
    QCOMPARE(w->OProgramu->text(), QStringLiteral("O\u00A0programu"));
    QString titulek, text;
    QTimer::singleShot(0, this, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        titulek = box->windowTitle();
        text = box->text();
        box->accept();
      }
    });
    w->OProgramu->trigger();
    QCOMPARE(titulek, QStringLiteral("O\u00A0programu Zorvilka"));
    QVERIFY2(text.contains(QStringLiteral("Zorvilka " ZORVILKA_VERSION)), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("podle licence GNU GPL verze 3 nebo pozdější")));
    QVERIFY(text.contains(QStringLiteral("GPL-3.0-or-later")));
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

  // In each language the window's own texts, captions, results, announcement, copied text and
  // the language told to screen readers all come from that language's catalogue.
  void everyTextInTheWindowsLanguage_data() {
    QTest::addColumn<zorvilka::Jazyk>("jazyk");
    QTest::addColumn<QString>("kod");
    QTest::newRow("cs") << zorvilka::Jazyk::cs << "cs";
    QTest::newRow("en") << zorvilka::Jazyk::en << "en";
    QTest::newRow("sk") << zorvilka::Jazyk::sk << "sk";
  }

  void everyTextInTheWindowsLanguage() {
    QFETCH(zorvilka::Jazyk, jazyk);
    QFETCH(QString, kod);
    using namespace zorvilka::okno;
    auto w = okno(jazyk);
    const auto rozhrani = [](QObject* o) { return QAccessible::queryAccessibleInterface(o); };
    QCOMPARE(w->jazyk(), jazyk);
    QCOMPARE(w->Kopirovat->text(), q(text(Text::kopirovat, jazyk)));
    QCOMPARE(w->OProgramu->text(), q(text(Text::oProgramu, jazyk)));
    QCOMPARE(w->Label6->text(), q(text(Text::podekovani, jazyk)));
    QCOMPARE(rozhrani(w->Label6)->text(QAccessible::Name), q(text(Text::podekovaniJmeno, jazyk)));
    QCOMPARE(rozhrani(w->Label6)->text(QAccessible::Description),
             q(text(Text::podekovaniPopis, jazyk)));
    QCOMPARE(w->Label12->toolTip(), q(popisek(Popisek::cinskyHoroskop, jazyk)));
    QCOMPARE(w->GroupBox3->toolTip(), q(dnesJe({14, 12, 2024}, jazyk)));
    QVERIFY(TForm1::textOProgramu(jazyk).contains(q(text(Text::popisProgramu, jazyk))));
    for (const Skupina* s : kSkupiny)
      QCOMPARE(w->findChild<QGroupBox*>(q(s->jmeno))->title(), q(titulek(*s, jazyk)));
    for (const Pole* p : {&kDen, &kMesic, &kRok}) {
      QCOMPARE(w->findChild<QLabel*>(q(p->jmenoPopisku))->text(), q(text(*p, jazyk)));
      QCOMPARE(rozhrani(w->findChild<QWidget*>(q(p->jmeno)))->text(QAccessible::Name),
               q(text(*p, jazyk)));
    }
    w->SpinEdit1->setValue(5);
    w->SpinEdit2->setValue(2);
    w->SpinEdit3->setValue(2000);
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    for (const Vysledek* v : kVysledky) {
      auto* l = w->findChild<QLabel*>(q(v->jmeno));
      const QString ukazano = q(hodnota(v->co, zorvilka::stav, 24, jazyk));
      QCOMPARE(l->text(), ukazano);
      QCOMPARE(rozhrani(l)->text(QAccessible::Name), q(coToJe(*v, jazyk)) + ": " + ukazano);
      int od = -1, po = -1;
      QCOMPARE(rozhrani(l)->textInterface()->attributes(0, &od, &po),
               QStringLiteral("language:%1;").arg(kod));
    }
    QCOMPARE(rozhrani(w->Hlaseni)->text(QAccessible::Name),
             q(zorvilka::ohlaseni(zorvilka::stav, 24, jazyk)));
    QCOMPARE(w->textVysledku(), q(zorvilka::jakoText(zorvilka::stav, 24, jazyk)));
  }
};

QTEST_MAIN(WindowA11yTest)
#include "window_a11y_test.moc"
