// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's look and place: the screen it opens on, colours under any palette, and every
// text of every language fitting its label.
#include "tests/support/okno_test.h"

class WindowLookTest : public OknoTest {
  Q_OBJECT

 private slots:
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

  // The Czech window after OK on its starting date is, pixel for pixel, the picture the README
  // shows (docs/screenshot.png, which scripts/screenshot.sh takes under X after Return; the age
  // is 46 on this today, as on the day it was taken).
  void theCzechWindowIsItsPicture() {
    dnes_ = QDate(2026, 12, 16);
    auto w = okno();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const QImage obraz = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage snimek =
        QImage(QStringLiteral(ZORVILKA_SNIMEK)).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(obraz.size(), snimek.size());
    int jinych = 0;
    for (int y = 0; y < obraz.height(); ++y)
      for (int x = 0; x < obraz.width(); ++x) jinych += obraz.pixel(x, y) != snimek.pixel(x, y);
    if (jinych != 0) obraz.save(QDir::temp().filePath(QStringLiteral("zorvilka-okno.png")));
    QCOMPARE(jinych, 0);
  }

  void everyTextFitsItsLabel_data() {
    QTest::addColumn<zorvilka::Jazyk>("jazyk");
    for (zorvilka::Jazyk j : zorvilka::kJazyky) QTest::newRow(zorvilka::kodJazyka(j).data()) << j;
  }

  // Every text the window shows in a language fits the place it is drawn in, measured in the
  // window's own fonts: the field captions their labels, each group's caption its frame line
  // clear of any group drawn over it, the button and the credits line their text, and every text
  // of the catalogue (and number) that a result label can show that label.
  void everyTextFitsItsLabel() {
    QFETCH(zorvilka::Jazyk, jazyk);
    using zorvilka::okno::Co;
    auto w = okno(jazyk);
    const auto sirka = [](const QWidget* kde, const QString& t) {
      return kde->fontMetrics().horizontalAdvance(t);
    };
    const auto vejdeSe = [&](const QWidget* kde, const QString& t, int mista) {
      QVERIFY2(sirka(kde, t) <= mista, qPrintable(QStringLiteral("%1: \"%2\" is %3 px in %4")
                                                      .arg(kde->objectName(), t)
                                                      .arg(sirka(kde, t))
                                                      .arg(mista)));
    };
    for (QLabel* l : {w->Label1, w->Label2, w->Label3}) {
      vejdeSe(l, l->text(), l->contentsRect().width());
      QVERIFY2(l->fontMetrics().height() <= l->height(), qPrintable(l->objectName()));
    }
    vejdeSe(w->Button1, w->Button1->text(), w->Button1->width() - 8);
    vejdeSe(w->Label6, w->Label6->text(), w->Label6->width());

    for (QGroupBox* g : w->findChildren<QGroupBox*>()) {
      QStyleOptionGroupBox o;
      o.initFrom(g);
      o.text = g->title();
      o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
      const QRect r =
          g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
      vejdeSe(g, g->title(), r.width());
      // The caption as drawn, centred in the label's place: inside the frame, and clear of a
      // group made later, which is drawn over this one where they overlap.
      const int s = sirka(g, g->title());
      const QRect text(r.left() + (r.width() - s) / 2, r.top(), s, r.height());
      QVERIFY2(text.right() < g->width(), qPrintable(g->objectName() + ": " + g->title()));
      const QRect vRodici = text.translated(g->pos());
      const QObjectList& sourozenci = g->parentWidget()->children();
      // Outside the design's Czech, whose captions fill their groups to the pixel, the frame
      // line shows after a caption for as long as before it, clear of a group drawn over it.
      const QRect sRamem =
          jazyk == zorvilka::Jazyk::cs ? vRodici : vRodici.adjusted(0, 0, text.left(), 0);
      for (qsizetype i = sourozenci.indexOf(g) + 1; i < sourozenci.size(); ++i)
        if (auto* nad = qobject_cast<QGroupBox*>(sourozenci[i]))
          QVERIFY2(!nad->geometry().intersects(sRamem),
                   qPrintable(g->title() + " runs under " + nad->objectName()));
      if (jazyk != zorvilka::Jazyk::cs)
        QVERIFY2(text.right() + text.left() < g->width(),
                 qPrintable(g->objectName() + ": " + g->title() + " leaves no frame after it"));
    }

    const zorvilka::TextyEnginu& t = zorvilka::texty(jazyk);
    const auto vse = [](const auto& tabulka) {
      QStringList s;
      for (std::string_view text : tabulka)
        if (!text.empty()) s << q(text);
      return s;
    };
    const auto cisla = [](auto od, auto po) {
      QStringList s;
      for (auto i = od; i <= po; ++i) s << QString::number(i);
      return s;
    };
    QStringList roky, povolani;
    for (const auto& radek : zorvilka::kRokyZivota)
      for (int r : radek) roky << QString::number(r);
    for (const auto* tabulka : {&t.muzi, &t.zeny})
      for (const auto& radek : *tabulka) povolani << vse(radek);
    const auto texty = [&](Co co) -> QStringList {
      switch (co) {
        case Co::stastne:
          return cisla(1, 9);
        case Co::vek:
          return cisla(0, 199) << q(zorvilka::okno::text(zorvilka::okno::Text::vekNeznamy, jazyk));
        case Co::rokzivota:
          return roky;
        case Co::pohlavi:
          return vse(t.pohlavi);
        case Co::misto:
          return vse(t.mista);
        case Co::povolani:
          return povolani;
        case Co::znameni:
          return vse(t.znameni);
        case Co::cina:
          return vse(t.zvirata);
      }
      return {};
    };
    for (const zorvilka::okno::Vysledek* v : zorvilka::okno::kVysledky) {
      auto* l = w->findChild<QLabel*>(q(v->jmeno));
      QVERIFY(l);
      QVERIFY2(l->fontMetrics().height() <= l->height(), qPrintable(l->objectName()));
      const QStringList seznam = texty(v->co);
      QVERIFY(seznam.contains(l->text()) || v->co == Co::stastne);
      for (const QString& text : seznam) vejdeSe(l, text, l->contentsRect().width());
    }
  }
};

QTEST_MAIN(WindowLookTest)
#include "window_look_test.moc"
