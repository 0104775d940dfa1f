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

namespace zorvilka::ui {

namespace {

// Group boxes are drawn the classic way, with the caption set into the frame line, so that the
// labels placed just below the caption clear the frame. The caption sits a little nearer the
// corner than Qt's classic style puts it (okno::kPosunTitulku).
class KlasickyStyl : public QProxyStyle {
 public:
  KlasickyStyl() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

  QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* o, SubControl sc,
                       const QWidget* w) const override {
    QRect r = QProxyStyle::subControlRect(cc, o, sc, w);
    if (cc == CC_GroupBox && sc == SC_GroupBoxLabel) r.translate(-du(okno::kPosunTitulku), 0);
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

QStyle* klasickyStyl() {
  static QStyle* styl = [] {
    QStyle* s = new KlasickyStyl;
    s->setParent(qApp);
    return s;
  }();
  return styl;
}

}  // namespace

// A font given by its pixel height at 120 dpi, in points so that no rounding creeps in.
QFont pismo(okno::Pismo p) {
  QFont f(QString::fromLatin1(p.rodina == okno::Rodina::arial ? "Liberation Sans"
                                                              : "Liberation Serif"));
  f.setPointSizeF(p.px * 72.0 / 120.0);
  f.setBold(p.tucne);
  return f;
}

QGroupBox* skupina(QWidget* rodic, const okno::Skupina& s, Jazyk j) {
  auto* g = new QGroupBox(q(okno::titulek(s, j)), rodic);
  g->setObjectName(q(s.jmeno));
  g->setGeometry(du(okno::kde(s, j)));
  // Named by its own caption: Qt would give a group box inside another the outer one's.
  g->setAccessibleName(g->title());
  g->setFont(pismo(s.pismo));
  g->setStyle(klasickyStyl());
  return g;
}

bool jeTmava(const QPalette& p) {
  return okno::jeTmava(barva(p.color(QPalette::Window)), barva(p.color(QPalette::WindowText)));
}

TVysledek::TVysledek(QString coToJe, QColor barva, QWidget* rodic)
    : QLabel(rodic), coToJe_(std::move(coToJe)), barva_(barva) {}

void TVysledek::ukaz(const QString& text) {
  setText(text);
  setAccessibleName(celyText());
}

void TVysledek::obarvi(const QPalette& okna) {
  const QColor b = qBarva(okno::barvaNaOkne(barva(barva_), barva(okna.color(QPalette::Window)),
                                            barva(okna.color(QPalette::WindowText))));
  if (palette().color(QPalette::WindowText) == b && testAttribute(Qt::WA_SetPalette)) return;
  QPalette p = palette();
  p.setColor(QPalette::WindowText, b);
  setPalette(p);
}

TVysledek* vysledek(QWidget* rodic, const okno::Vysledek& v, Jazyk j) {
  auto* l = new TVysledek(q(okno::coToJe(v, j)), qBarva(v.barva), rodic);
  l->setObjectName(q(v.jmeno));
  l->setGeometry(du(okno::kde(v, j)));
  l->ukaz(q(okno::vychozi(v, j)));
  const QFont f = pismo(v.pismo);
  l->setFont(f);
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  l->resize(l->width(), okno::vyskaVysledku(l->height(), QFontMetrics(f).height()));
  l->obarvi(rodic->palette());
  return l;
}

}  // namespace zorvilka::ui
