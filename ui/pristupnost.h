// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers get beyond Qt's defaults: the results as text, the credits line as a
// button, and an announcement of each new reading.
#pragma once

#include <QWidget>

namespace zorvilka::ui {

// An announcement for screen readers, never seen: a notification that is shown anew with each
// reading. Qt 6.4 has no announcement call; a notification that appears is what screen readers
// speak whatever has the focus.
class THlaseni : public QWidget {
  Q_OBJECT

 public:
  explicit THlaseni(QWidget* rodic);
  // Shows `text` as a new notification.
  void oznam(const QString& text);

 protected:
  void paintEvent(QPaintEvent*) override {}
};

// While it lives, screen readers hear nothing of what changes in a widget and its children: a
// field shown anew for a reading, whose value the reading's announcement says. Without it the
// field's new selection would be spoken before the reading ("1992 vybráno").
class TTicho {
 public:
  explicit TTicho(QWidget* w);
  ~TTicho();
  TTicho(const TTicho&) = delete;
  TTicho& operator=(const TTicho&) = delete;

 private:
  QWidget* predchozi_;
};

// Gives the window's own widgets their accessible interfaces; once per application.
void nastavPristupnost();

}  // namespace zorvilka::ui
