// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// An integer spin field that lets any number be typed and brings it into range when read.
#pragma once

#include <QSpinBox>

namespace zorvilka::ui {

class TSpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  TSpinEdit(int minimum, int maximum, int hodnota, QWidget* parent = nullptr);

  // A text by the field rule (vyklad/pole.h) within [minimum, maximum].
  static int cti(const QString& text, int minimum, int maximum);
  // Shows `hodnota` as read for a reading: the whole number, selected so that typing replaces
  // it; Ctrl+C copies the reading until the user changes the selection.
  void ukazPrectene(int hodnota);

 protected:
  // Typing accepts digits, the signs + and - and the locale's decimal separator, whatever number
  // they make; the range is applied when the field is read or loses focus.
  QValidator::State validate(QString& text, int& pos) const override;
  int valueFromText(const QString& text) const override;
  void fixup(QString& text) const override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* o, QEvent* event) override;

 private:
  // The locale's decimal separator, which the field rule lets be typed; 0 when it is no one
  // character.
  char32_t desetinna() const;
  bool vyberPoCteni_ = false;  // the selection is the one ukazPrectene made
  // Whether a key is Copy with nothing selected, which the window's Copy action should take.
  bool kopiePrazdna(QEvent* event) const;
};

}  // namespace zorvilka::ui
