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
};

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
  g->setFont(f);
  g->setStyle(klasickyStyl());
  return g;
}

// Hands the result to screen readers as the description of the label, whose accessible name is
// what the result is.
void ukaz(QLabel* l, const QString& text) {
  l->setText(text);
  l->setAccessibleDescription(text);
}

QLabel* vysledek(QWidget* rodic, const char* jmeno, QRect kde, const char* text, const QFont& f,
                 QColor barva, std::string_view coToJe) {
  auto* l = pojmenuj(new QLabel(rodic), jmeno, kde);
  ukaz(l, QString::fromUtf8(text));
  l->setAccessibleName(q(coToJe));
  l->setFont(f);
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Scaled to 0.8, a label's height can round to a pixel less than its font needs.
  l->resize(l->width(), qMax(l->height(), QFontMetrics(f).height()));
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, barva);
  l->setPalette(p);
  return l;
}

}  // namespace zorvilka::ui
