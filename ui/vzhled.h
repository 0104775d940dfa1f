// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's look: design units, fonts, colours, the classic group boxes and the result labels.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string_view>

class QGroupBox;
class QLabel;
class QWidget;

namespace zorvilka::ui {

// The layout is drawn in design units at 120 pixels per inch; Qt's logical grid has 96, so a
// unit is 0.8 of a logical pixel. Qt scales the logical grid to the screen.
constexpr int du(int x) {
  return (x * 4 + 2) / 5;
}
inline QRect du(int x, int y, int w, int h) {
  return {du(x), du(y), du(w), du(h)};
}

// Metric-compatible stand-ins, by pixel height at 120 dpi: "Arial CE" and "MS Sans Serif" by
// Liberation Sans, "Times New Roman CE" by Liberation Serif.
QFont arial(int px, bool tucne = false);
QFont times(int px, bool tucne = false);

// An engine text (UTF-8) for the screen.
inline QString q(std::string_view t) {
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// Names a widget after its designer name (for tests' findChild) and places it.
template <typename W>
W* pojmenuj(W* w, const char* jmeno, QRect kde) {
  w->setObjectName(QString::fromLatin1(jmeno));
  w->setGeometry(kde);
  return w;
}

// A group box drawn the classic way, its caption set into the frame line.
QGroupBox* skupina(QWidget* rodic, const char* jmeno, QRect kde, std::string_view titulek,
                   const QFont& f);

// A result label: docked to the top of its group box, centred, in its own font and colour.
QLabel* vysledek(QWidget* rodic, const char* jmeno, QRect kde, const char* text, const QFont& f,
                 QColor barva, std::string_view coToJe);
// Shows a result in its label, for the eye and for screen readers.
void ukaz(QLabel* l, const QString& text);

inline const QColor kZelena(0, 128, 0), kSeda(128, 128, 128), kNamornicka(0, 0, 128),
    kModrozelena(0, 128, 128), kKastanova(128, 0, 0), kFialova(128, 0, 128), kModra(0, 0, 255),
    kOlivova(128, 128, 0);

}  // namespace zorvilka::ui
