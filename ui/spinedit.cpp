// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// An integer spin field that lets any number be typed and brings it into range when read.
#include "ui/spinedit.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/pristupnost.h"
#include "vyklad/pole.h"

namespace zorvilka::ui {

TSpinEdit::TSpinEdit(int minimum, int maximum, int hodnota, QWidget* parent) : QSpinBox(parent) {
  setRange(minimum, maximum);
  setValue(hodnota);
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  setAccelerated(true);
  lineEdit()->installEventFilter(this);
  // Any change of the selection after a reading is the user's.
  connect(lineEdit(), &QLineEdit::selectionChanged, this, [this] { vyberPoCteni_ = false; });
}

int TSpinEdit::cti(const QString& text, int minimum, int maximum) {
  return okno::ctiPole(text.toStdString(), {minimum, maximum}).hodnota;
}

void TSpinEdit::ukazPrectene(int hodnota) {
  const TTicho ticho(this);  // the reading's announcement says the value
  // A line edit works out its scroll as it paints, from the scroll it had; after a number far
  // wider than the field, a short one would show cut at its start. Painted empty once, off
  // screen, the field forgets that scroll. A text that fits with room to spare (the frame, the
  // margins and the caret) scrolled nothing, and needs no such paint.
  {
    QLineEdit* pole = lineEdit();
    const QSignalBlocker ticho(pole);
    const bool posunuto =
        pole->fontMetrics().horizontalAdvance(pole->text()) > pole->contentsRect().width() - 8;
    pole->clear();
    if (posunuto) {
      QImage obraz(pole->size(), QImage::Format_ARGB32_Premultiplied);
      pole->render(&obraz);
    }
  }
  setValue(hodnota);
  // In the field with the focus, selected as after Enter so that typing replaces it, the caret
  // at its start (selectAll); the other fields show no selection.
  if (!hasFocus()) return;
  selectAll();
  vyberPoCteni_ = true;
}

bool TSpinEdit::kopiePrazdna(QEvent* event) const {
  return event->type() == QEvent::ShortcutOverride &&
         static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
         (vyberPoCteni_ || !lineEdit()->hasSelectedText());
}

// The line edit claims Copy even with nothing selected; then, and while it holds only the
// selection a reading left, Copy is left to the window.
bool TSpinEdit::event(QEvent* event) {
  if (kopiePrazdna(event)) {
    event->ignore();
    return false;
  }
  return QSpinBox::event(event);
}

bool TSpinEdit::eventFilter(QObject* o, QEvent* event) {
  if (o == lineEdit() && kopiePrazdna(event)) {
    event->ignore();
    return true;
  }
  return QSpinBox::eventFilter(o, event);
}

char32_t TSpinEdit::desetinna() const {
  const QString d = locale().decimalPoint();
  return d.size() == 1 ? d[0].unicode() : char32_t{0};
}

QValidator::State TSpinEdit::validate(QString& text, int&) const {
  const std::u16string_view znaky(reinterpret_cast<const char16_t*>(text.utf16()),
                                  static_cast<std::size_t>(text.size()));
  if (!okno::povolenyText(znaky, desetinna())) return QValidator::Invalid;
  bool ok = false;
  const int n = text.toInt(&ok);
  return ok && n >= minimum() && n <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

int TSpinEdit::valueFromText(const QString& text) const {
  return cti(text, minimum(), maximum());
}

void TSpinEdit::fixup(QString& text) const {
  text = QString::number(cti(text, minimum(), maximum()));
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
  const QString t = event->text();
  if (t.size() == 1 && t[0].isPrint() && !okno::povolenyZnak(t[0].unicode(), desetinna()) &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    QApplication::beep();
    event->accept();
    return;
  }
  QSpinBox::keyPressEvent(event);
}

}  // namespace zorvilka::ui
