// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the engine's state, the application, the main window, the event loop.
#include <QApplication>

#include "cestina/cestina.h"
#include "engine/stav.h"
#include "ui/tform1.h"

int main(int argc, char* argv[]) {
  zorvilka::inicializuj();
  QApplication app(argc, argv);
  // The application's name, not its display name: Qt would append a display name to every
  // window title.
  QApplication::setApplicationName(QStringLiteral("Kelmora"));
  QApplication::setApplicationVersion(QStringLiteral(ZORVILKA_VERSION));
  // Ties the window to its desktop entry, for the icon and name a Wayland desktop shows.
  QGuiApplication::setDesktopFileName(QStringLiteral(ZORVILKA_APP_ID));
  zorvilka::nastavCestinu();

  zorvilka::ui::TForm1 Form1;
  Form1.show();
  const int kod = QApplication::exec();
  zorvilka::uvolni();
  return kod;
}
