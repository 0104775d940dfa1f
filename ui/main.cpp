// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the engine's state, the command line, the application, the main window, the event
// loop.
#include <QApplication>
#include <QCommandLineParser>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/stav.h"
#include "qt/preklad.h"
#include "qt/text.h"
#include "qt/volby.h"
#include "ui/tform1.h"
#include "vyklad/jazyk.h"
#include "vyklad/katalog.h"
#include "vyklad/popis.h"

namespace {

// The application's name, not its display name: Qt would append a display name to every window
// title. Then Qt's own texts (context menus, message boxes) in the window's language.
void nastavAplikaci() {
  QApplication::setApplicationName(QStringLiteral("Kelmora"));
  QApplication::setApplicationVersion(QStringLiteral(ZORVILKA_VERSION));
  // Ties the window to its desktop entry, for the icon and name a Wayland desktop shows.
  QGuiApplication::setDesktopFileName(QStringLiteral(ZORVILKA_APP_ID));
  zorvilka::nastavJazykQt(zorvilka::okno::jazykProstredi());
}

// Reads the command line and ends the program when it asks for a text (help, version) or is
// wrong: exit status 0 or 1, the message beginning with the command's name as typed. Runs on the
// offscreen platform, since none of that needs a display; QApplication has taken Qt's own
// options (-style, -platform, ...) out of argv.
void prectiVolby(int argc, char* argv[], std::string_view prikaz) {
  QCommandLineParser parser;
  const zorvilka::Jazyk jazyk = zorvilka::okno::jazykProstredi();
  const auto text = [jazyk](zorvilka::okno::Text t) {
    return zorvilka::q(zorvilka::okno::text(t, jazyk));
  };
  parser.setApplicationDescription(text(zorvilka::okno::Text::popisProgramu) + u'\n' +
                                   text(zorvilka::okno::Text::napovedaOkna));
  parser.addHelpOption();
  parser.addVersionOption();
  const QStringList argumenty = zorvilka::argumentyBezZtraty(argc, argv);
  if (!parser.parse(argumenty)) {
    const std::string zprava =
        zorvilka::zpravaOVolbach(prikaz, zorvilka::chybaVoleb(parser, argumenty, {}, jazyk), jazyk);
    std::fwrite(zprava.data(), 1, zprava.size(), stderr);
    std::exit(1);
  }
  // Prints the help or the version and ends the program; else returns.
  parser.process(argumenty);
}

}  // namespace

int main(int argc, char* argv[]) {
  zorvilka::inicializuj();
  // The command's name as typed, for the messages.
  std::string_view prikaz = argv[0];
  prikaz.remove_prefix(std::min(prikaz.size(), prikaz.rfind('/') + 1));

  // Any option is read before a display is opened: on a console or with no X server, help,
  // version and a wrong option would otherwise end in Qt's "could not connect to display". The
  // offscreen platform, named last so that it wins over a -platform of the user's, still gives
  // --help-all the window system's own options. QApplication takes its options out of the array
  // it is given, so the window's own QApplication below gets them from the original again.
  const bool sVolbami = std::any_of(
      argv + 1, argv + argc, [](std::string_view a) { return a.size() > 1 && a.front() == '-'; });
  if (sVolbami) {
    std::vector<char*> bezOkna(argv, argv + argc);
    char platforma[] = "-platform", offscreen[] = "offscreen";
    bezOkna.insert(bezOkna.end(), {platforma, offscreen, nullptr});
    int pocet = static_cast<int>(bezOkna.size()) - 1;
    // Help, version and a wrong option print nothing but themselves: outside a desktop session
    // Qt would warn of its runtime folder first, which has nothing to do with them.
    const QtMessageHandler predtim =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(pocet, bezOkna.data());
    nastavAplikaci();
    prectiVolby(pocet, bezOkna.data(), prikaz);
    qInstallMessageHandler(predtim);
  }
  // No options, or only Qt's own: the window.
  QApplication app(argc, argv);
  nastavAplikaci();
  zorvilka::ui::TForm1 Form1(&QDate::currentDate, zorvilka::okno::jazykProstredi());
  Form1.show();
  const int kod = QApplication::exec();
  zorvilka::uvolni();
  return kod;
}
