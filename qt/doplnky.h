// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts that the program's --help shows, in Czech: no Qt here, so that the translations'
// template can list them.
#pragma once

#include <string_view>

namespace zorvilka {

// Qt's own texts that the program's --help shows, by context and English source, with their
// Czech, which the other languages translate (Qt's own translations lack some of them, and use
// other words than the tool for the rest).
struct Doplnek {
  std::string_view kontext, anglicky, cesky;
};
inline constexpr Doplnek kDoplnky[] = {
    {"QCommandLineParser", "Displays help on commandline options.", "Zobrazit tuto nápovědu."},
    {"QCommandLineParser", "Displays help including Qt specific options.",
     "Zobrazit nápovědu včetně voleb Qt."},
    {"QCommandLineParser", "Displays version information.", "Zobrazit informace o\u00A0verzi."},
    {"QCommandLineParser", "Usage: %1", "Použití: %1"},
    {"QCommandLineParser", "[options]", "[volby]"},
    {"QCommandLineParser", "Options:", "Volby:"},
    {"QCommandLineParser", "Arguments:", "Argumenty:"},
};
inline constexpr std::string_view kKontextQt = "Qt's command-line help";

}  // namespace zorvilka
