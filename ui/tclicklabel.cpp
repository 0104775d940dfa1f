// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A label that can be clicked.
#include "ui/tclicklabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zorvilka::ui {

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  // The primary button only: the secondary one opens the window's context menu.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
  QLabel::mouseReleaseEvent(event);
}

void TClickLabel::keyPressEvent(QKeyEvent* event) {
  // Space as on a button, and Enter, which a dialog would otherwise give its default button.
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
      event->key() == Qt::Key_Enter) {
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

void TClickLabel::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  update();
}

void TClickLabel::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  update();
}

void TClickLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  // A dotted frame around the text, whatever the style draws for a label (often nothing).
  QPainter p(this);
  p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
  const int sirka = fontMetrics().horizontalAdvance(text()) + 6;
  p.drawRect(QRect((width() - sirka) / 2, 0, sirka, height() - 1));
}

}  // namespace zorvilka::ui
