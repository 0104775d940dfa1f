// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a user would: its fields, keys, the OK button, copying, and a
// sweep of every date against the engine.
#include "tests/support/okno_test.h"

// Drives a live main window with key presses, mouse clicks and field values, then compares its
// captions, the clipboard and the engine's global state with what is expected. Each slot opens its
// own window through okno(); a slot with a _data companion runs once per row of it and fetches the
// columns by name. The engine state zorvilka::stav, the clipboard and today's date in dnes_
// outlive a window. The slots that change dnes_ therefore set it before okno() and put 14 December
// 2024 back at their end.
class WindowTest : public OknoTest {
  Q_OBJECT

 private slots:
  // translate() looks a text up by its context and its exact source, ampersand included, and
  // returns the source unchanged when it finds nothing, so a missing translation shows here as
  // "&Copy".
  void qtSpeaksCzech() {
    QVERIFY(zorvilka::nastavJazykQt(zorvilka::Jazyk::cs));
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
    // Before OK the age alone is unknown; the other seven captions already hold the reading for
    // 15.6.1980. The order is that of vysledky(), which the sweep below relies on too.
    const QStringList start{"3",    "??",  "Blíženci",    "Opice",
                            "1200", "Muž", "Jih Ameriky", "Alchymista"};
    QCOMPARE(vysledky(*w), start);
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    QStringList poOk = start;
    // 2024 - 1980 = 44, the birthday of 15 June being past on 14 December. No other caption may
    // change.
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
    // Focus can arrive only after the event loop has run, so it is waited for before the key is
    // sent.
    QTRY_VERIFY(s->hasFocus());
    QTest::keyClick(s, Qt::Key_Return);
    QCOMPARE(w->Label5->text(), QStringLiteral("44"));
    // Return must press OK without closing the window.
    QVERIFY(w->isVisible());
  }

  // Typed text, then Enter: the reading uses the value the reading rules give.
  void typedInput_data() {
    QTest::addColumn<int>("pole");
    QTest::addColumn<QString>("psano");
    QTest::addColumn<int>("cteno");
    const QString deset000(10000, u'9');
    // Taken from the default locale, so the row types whichever decimal sign is in force.
    const QString desetinna = QLocale().decimalPoint();
    // A number out of range goes to the nearer bound: 0 to 1, 40 to 31, 1899 to 1900. Input with
    // no number in it, empty or letters, gives the lower bound.
    QTest::newRow("day 0") << 1 << "0" << 1;
    QTest::newRow("month empty") << 2 << "" << 1;
    QTest::newRow("year 2500") << 3 << "2500" << 2024;
    QTest::newRow("day 31 of February") << 1 << "31" << 31;
    QTest::newRow("day 40") << 1 << "40" << 31;
    QTest::newRow("year 1899") << 3 << "1899" << 1900;
    QTest::newRow("letters") << 1 << "ab" << 1;
    // The sign counts: were it dropped, the result would be 5.
    QTest::newRow("minus five") << 1 << "-5" << 1;
    QTest::newRow("plus alone") << 2 << "+" << 1;
    QTest::newRow("plus seven") << 2 << "+7" << 7;
    // The letter is refused as it is typed and 1 and 3 remain; read as an exponent, 1000 would be
    // clamped to 31.
    QTest::newRow("1e3 keeps the digits") << 1 << "1e3" << 13;
    QTest::newRow("spaces refused") << 1 << " 2 " << 2;
    // The fraction is cut off. Were the sign merely skipped, 15 would be clamped to month 12.
    QTest::newRow("decimal") << 2 << "1" + desetinna + "5" << 1;
    // Far beyond what an int holds, yet it must still end at the upper bound.
    QTest::newRow("10,000 digits in the day") << 1 << deset000 << 31;
    QTest::newRow("10,000 digits in the year") << 3 << deset000 << 2024;
    // Digits outside ASCII do not count as a number: this 3 gives the lower bound 1, and the
    // fullwidth 1990 below gives 1900.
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
    // Deletes the selected starting value, so that the row with empty input really leaves the
    // field empty.
    QTest::keyClick(s, Qt::Key_Backspace);
    if (psano.size() > 100)
      s->findChild<QLineEdit*>()->insert(psano);  // as a paste: through the field's validation
    else
      pis(s, psano);
    QTest::keyClick(s, Qt::Key_Return);
    // The unused 0 in front lets the field number 1 to 3 serve as the index. The values are copied
    // here, so this must come after Return.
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
    // At a bound the arrow stays put and does not wrap round to the other end.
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
    // While the field has the focus, a number out of range stays as typed; only leaving the field
    // clamps it.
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
    // 2025 - 1980 = 45, less one because 15 June has not come yet on 1 January.
    QCOMPARE(w->Label5->text(), QStringLiteral("44"));
    dnes_ = QDate(2024, 12, 14);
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
    // A known text, so that a Ctrl+C that does nothing cannot pass on what an earlier row left
    // behind.
    QApplication::clipboard()->setText(QStringLiteral("předtím"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(w->Label5->text(), QStringLiteral("44"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), w->textVysledku());
    // Home drops the selection and goes to the start; Shift+End then selects the whole number,
    // which Ctrl+C must prefer to the reading.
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
    // OK leaves the number selected, which is why the next typed digit replaces it.
    QCOMPARE(pole->selectedText(), QStringLiteral("2024"));
    // Paints before asking, because the line edit updates its horizontal scroll when it is
    // painted.
    const auto kurzor = [pole] {
      pole->grab();
      return pole->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    };
    const int kde = pole->cursorPosition();
    const QRect poOk = kurzor();
    // Afresh: typed anew, then the caret put back.
    pole->setText(QStringLiteral("2024"));
    // Painting with the caret at the start brings the scroll back to zero before the caret returns
    // to its place; a scroll left over from the 40 digits would make the two rectangles differ.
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
    // The field held 6, so a digit merely added would give 69 or 96.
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
    // 0 is the button, 4 the credits line, and anything else a field number for policko(). The
    // cast gives the inner branches a common pointer type.
    QWidget* cil = kde == 0   ? w->Button1
                   : kde == 4 ? static_cast<QWidget*>(w->Label6)
                              : policko(*w, kde);
    cil->setFocus();
    QTRY_VERIFY(cil->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!w->isVisible());
  }

  void copyPutsTheReadingOnTheClipboard() {
    auto w = okno();
    // Until the first OK the action is disabled, and Ctrl+C must leave the clipboard as it was.
    QVERIFY(!w->Kopirovat->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("předtím"));
    QTest::keySequence(w.get(), QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("předtím"));
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    QVERIFY(w->Kopirovat->isEnabled());
    QVERIFY(w->actions().contains(w->Kopirovat));
    // With this policy a right click lists the window's own actions, so the copy action has to be
    // among them.
    QCOMPARE(w->contextMenuPolicy(), Qt::ActionsContextMenu);
    // Moves the focus to the button, where no field's selection can be copied instead of the
    // reading.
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
    // Raises the year field's maximum to 2099, so that setValue() does not clamp later years in
    // the sweep.
    dnes_ = QDate(2099, 12, 31);
    auto w = okno();
    QString prvniRozdil;
    zorvilka::testy::kazdeDatum([&](zorvilka::Datum d) {
      // The callback cannot stop the sweep, so after the first difference it skips the remaining
      // dates.
      if (!prvniRozdil.isEmpty()) return;
      w->SpinEdit1->setValue(d.den);
      w->SpinEdit2->setValue(d.mesic);
      w->SpinEdit3->setValue(d.rok);
      w->Button1Click();
      // The captions are read before the engine is reset, since the window and the check below
      // share one global state.
      const QStringList ukazano = vysledky(*w);
      // Starting afresh for each date exposes anything the window's reading carried over from the
      // date before.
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
    // Checked out here because a failed check inside the lambda would return from the lambda only,
    // not from the test.
    QVERIFY2(prvniRozdil.isEmpty(), qPrintable(prvniRozdil));
    dnes_ = QDate(2024, 12, 14);
  }
};

// Supplies a main() that creates the QApplication and runs the private slots. The .moc include
// after it brings in the meta-object code that a Q_OBJECT class declared in a .cpp needs.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
