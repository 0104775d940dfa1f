// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardsticks for start-up and memory: a bare Qt window of the main window's size, and with
// the argument "text" the same window with one line of text, the least a window can show.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget w;
  w.setWindowTitle(QStringLiteral("Zorvilka"));
  w.setFixedSize(224, 295);
  if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("text"))
    new QLabel(QStringLiteral("Datum vašeho narození"), &w);
  w.show();
  return QApplication::exec();
}
