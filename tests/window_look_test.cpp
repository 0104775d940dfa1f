// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's look and place: the screen it opens on, colours under any palette, and every
// text of the tables fitting its label.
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

QTEST_MAIN(WindowLookTest)
#include "window_look_test.moc"
