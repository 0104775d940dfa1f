// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the engine's state, the application, the command line, the main window, the event
// loop.
#include <QApplication>
#include <QCommandLineParser>
#include <algorithm>
#include <string_view>

#include "cestina/cestina.h"
#include "engine/stav.h"
#include "ui/tform1.h"

namespace {

// The options that print a text and end the program before any window is made.
constexpr std::string_view kVolbyBezOkna[] = {"-h", "--help", "--help-all", "-v", "--version"};

bool chceJenVypis(int argc, char* argv[]) {
  return std::any_of(argv + 1, argv + argc, [](std::string_view volba) {
    return std::ranges::find(kVolbyBezOkna, volba) != std::end(kVolbyBezOkna);
  });
}

}  // namespace

int main(int argc, char* argv[]) {
  zorvilka::inicializuj();
  // Help and version need no display: on a console or in a build with no X server they would
  // otherwise end in Qt's "could not connect to display". The offscreen platform still gives
  // --help-all the window system's own options.
  if (chceJenVypis(argc, argv)) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The application's name, not its display name: Qt would append a display name to every
  // window title.
  QApplication::setApplicationName(QStringLiteral("Kelmora"));
  QApplication::setApplicationVersion(QStringLiteral(ZORVILKA_VERSION));
  // Ties the window to its desktop entry, for the icon and name a Wayland desktop shows.
  QGuiApplication::setDesktopFileName(QStringLiteral(ZORVILKA_APP_ID));
  zorvilka::nastavCestinu();

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Kelmora (Zorvilka): kdo jste byli v minulém životě, podle data narození.\n"
                     "Otevře okno, ve kterém nastavíte den, měsíc a rok narození."));
  parser.addHelpOption();
  parser.addVersionOption();
  // Prints the help, the version or a wrong option's message, and ends the program.
  parser.process(app);

  zorvilka::ui::TForm1 Form1;
  Form1.show();
  const int kod = QApplication::exec();
  zorvilka::uvolni();
  return kod;
}
