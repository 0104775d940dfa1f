// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's look: design units, fonts, colours, the classic group boxes and the result labels.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>
#include <string_view>

#include "okno/barvy.h"
#include "okno/rozvrzeni.h"
#include "qt/text.h"

class QGroupBox;
class QPalette;
class QWidget;

namespace zorvilka::ui {

// The layout is drawn in design units at 120 pixels per inch; Qt's logical grid has 96, so a
// unit is 0.8 of a logical pixel. Qt scales the logical grid to the screen.
constexpr int du(int x) {
  return okno::naPixely(x, 96);
}
inline QRect du(okno::Obdelnik r) {
  return {du(r.x), du(r.y), du(r.w), du(r.h)};
}

// Metric-compatible stand-ins, by pixel height at 120 dpi: "Arial CE" and "MS Sans Serif" by
// Liberation Sans, "Times New Roman CE" by Liberation Serif.
QFont pismo(okno::Pismo p);

// An engine text (UTF-8) for the screen.
using zorvilka::q;

// Names a widget after its designer name (for tests' findChild) and places it.
template <typename W>
W* pojmenuj(W* w, std::string_view jmeno, okno::Obdelnik kde) {
  w->setObjectName(q(jmeno));
  w->setGeometry(du(kde));
  return w;
}

// A group box of the design drawn the classic way, its caption in `j` set into the frame line.
QGroupBox* skupina(QWidget* rodic, const okno::Skupina& s, Jazyk j);

// A result: a label that shows one value of the reading in its design colour and tells screen
// readers what it is ("Šťastné číslo: 3").
class TVysledek : public QLabel {
  Q_OBJECT

 public:
  TVysledek(QString coToJe, QColor barva, QWidget* rodic);
  // Shows a value, for the eye and for screen readers.
  void ukaz(const QString& text);
  // What the label shows, with what it is: the label's accessible name and text.
  QString celyText() const { return coToJe_ + QStringLiteral(": ") + text(); }
  QColor navrh() const { return barva_; }
  // Takes the design colour, or when the window's palette `okna` is dark a lighter one of the
  // same hue.
  void obarvi(const QPalette& okna);

 private:
  QString coToJe_;
  QColor barva_;
};

// A result label of the design: docked to the top of its group box, centred, in its own font
// and colour, named and starting in `j`.
TVysledek* vysledek(QWidget* rodic, const okno::Vysledek& v, Jazyk j);

// The colour rules of okno/barvy.h for Qt's colours and palettes.
inline QColor qBarva(okno::Barva b) {
  return {b.r, b.g, b.b};
}
inline okno::Barva barva(QColor c) {
  return {c.red(), c.green(), c.blue()};
}
inline double kontrast(QColor a, QColor b) {
  return okno::kontrast(barva(a), barva(b));
}
bool jeTmava(const QPalette& p);
inline QColor citelna(QColor c, QColor pozadi) {
  return qBarva(okno::citelna(barva(c), barva(pozadi)));
}

}  // namespace zorvilka::ui
