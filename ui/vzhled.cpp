// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's look.
#include "ui/vzhled.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>

namespace zorvilka::ui {

namespace {

// A font given by its pixel height at 120 dpi, in points so that no rounding creeps in.
QFont pismo(const char* rodina, int pixelu120, bool tucne = false) {
  QFont f(QString::fromLatin1(rodina));
  f.setPointSizeF(pixelu120 * 72.0 / 120.0);
  f.setBold(tucne);
  return f;
}

// Group boxes are drawn the classic way, with the caption set into the frame line, so that the
// labels placed just below the caption clear the frame. The caption sits a little nearer the
// corner than Qt's classic style puts it, so that "Šťastné číslo" fits its narrow box.
class KlasickyStyl : public QProxyStyle {
 public:
  KlasickyStyl() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

  QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* o, SubControl sc,
                       const QWidget* w) const override {
    QRect r = QProxyStyle::subControlRect(cc, o, sc, w);
    if (cc == CC_GroupBox && sc == SC_GroupBoxLabel) r.translate(-3, 0);
    return r;
  }

  // Captions take the palette's text colour; under a dark palette, one legible on the window.
  int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w,
                QStyleHintReturn* r) const override {
    if (h == SH_GroupBox_TextLabelColor && o && jeTmava(o->palette))
      return static_cast<int>(
          citelna(o->palette.color(QPalette::Text), o->palette.color(QPalette::Window)).rgba());
    return QProxyStyle::styleHint(h, o, w, r);
  }
};

// The relative luminance of an sRGB colour.
double svitivost(QColor c) {
  const auto slozka = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * slozka(c.red()) + 0.7152 * slozka(c.green()) + 0.0722 * slozka(c.blue());
}

QStyle* klasickyStyl() {
  static QStyle* styl = [] {
    QStyle* s = new KlasickyStyl;
    s->setParent(qApp);
    return s;
  }();
  return styl;
}

}  // namespace

QFont arial(int px, bool tucne) {
  return pismo("Liberation Sans", px, tucne);
}
QFont times(int px, bool tucne) {
  return pismo("Liberation Serif", px, tucne);
}

QGroupBox* skupina(QWidget* rodic, const char* jmeno, QRect kde, std::string_view titulek,
                   const QFont& f) {
  auto* g = pojmenuj(new QGroupBox(q(titulek), rodic), jmeno, kde);
  // Named by its own caption: Qt would give a group box inside another the outer one's.
  g->setAccessibleName(g->title());
  g->setFont(f);
  g->setStyle(klasickyStyl());
  return g;
}

double kontrast(QColor a, QColor b) {
  const double la = svitivost(a), lb = svitivost(b);
  return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

bool jeTmava(const QPalette& p) {
  return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
}

QColor citelna(QColor barva, QColor pozadi) {
  if (kontrast(barva, pozadi) >= kNejmensiKontrast) return barva;
  const QColor hsl = barva.toHsl();
  QColor c = barva;
  for (int svetlost = hsl.lightness(); svetlost <= 255; ++svetlost) {
    c = QColor(QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), svetlost).rgb());
    if (kontrast(c, pozadi) >= kNejmensiKontrast) break;
  }
  return c;
}

TVysledek::TVysledek(QString coToJe, QColor barva, QWidget* rodic)
    : QLabel(rodic), coToJe_(std::move(coToJe)), barva_(barva) {}

void TVysledek::ukaz(const QString& text) {
  setText(text);
  setAccessibleName(celyText());
}

void TVysledek::obarvi(const QPalette& okna) {
  const QColor b = jeTmava(okna) ? citelna(barva_, okna.color(QPalette::Window)) : barva_;
  if (palette().color(QPalette::WindowText) == b && testAttribute(Qt::WA_SetPalette)) return;
  QPalette p = palette();
  p.setColor(QPalette::WindowText, b);
  setPalette(p);
}

TVysledek* vysledek(QWidget* rodic, const char* jmeno, QRect kde, const char* text, const QFont& f,
                    QColor barva, std::string_view coToJe) {
  auto* l = pojmenuj(new TVysledek(q(coToJe), barva, rodic), jmeno, kde);
  l->ukaz(QString::fromUtf8(text));
  l->setFont(f);
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Scaled to 0.8, a label's height can round to a pixel less than its font needs.
  l->resize(l->width(), qMax(l->height(), QFontMetrics(f).height()));
  l->obarvi(rodic->palette());
  return l;
}

}  // namespace zorvilka::ui
