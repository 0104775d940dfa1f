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

class QGroupBox;
class QPalette;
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

// A result label: docked to the top of its group box, centred, in its own font and colour.
TVysledek* vysledek(QWidget* rodic, const char* jmeno, QRect kde, const char* text, const QFont& f,
                    QColor barva, std::string_view coToJe);

// Colours that stay legible under a dark desktop theme.
// The contrast ratio of two colours (1 to 21), by the WCAG 2 formula.
double kontrast(QColor a, QColor b);
// A palette is dark when its window is darker than the window's text.
bool jeTmava(const QPalette& p);
// `barva` with its hue and saturation, lightened until it reaches 4.5:1 against `pozadi`; `barva`
// itself when it already does.
QColor citelna(QColor barva, QColor pozadi);
inline constexpr double kNejmensiKontrast = 4.5;

inline const QColor kZelena(0, 128, 0), kSeda(128, 128, 128), kNamornicka(0, 0, 128),
    kModrozelena(0, 128, 128), kKastanova(128, 0, 0), kFialova(128, 0, 128), kModra(0, 0, 255),
    kOlivova(128, 128, 0);

}  // namespace zorvilka::ui
