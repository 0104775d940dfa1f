// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of both programs as QCommandLineParser reads it: the arguments' bytes kept
// whole, and a refused command line told in one line and a hint, in the chosen language.
#pragma once

#include <QCommandLineParser>
#include <QStringList>
#include <string>
#include <string_view>

#include "engine/jazyk.h"

namespace zorvilka {

// argv[0..argc) decoded as Latin-1, one character a byte, so that toLatin1() gives each argument's
// bytes back whatever they are (a date that is not UTF-8 is echoed as the bytes given).
QStringList argumentyBezZtraty(int argc, char** argv);

// Why `parser` refused `argumenty` (made by argumentyBezZtraty), in `jazyk`, the option echoed
// safely in the language's quotes: an unknown option, a value missing after one of the options
// named in `sHodnotou` (without dashes), or a value given to an option that takes none.
std::string chybaVoleb(const QCommandLineParser& parser, const QStringList& argumenty,
                       const QStringList& sHodnotou, Jazyk jazyk = Jazyk::cs);

// A refused command line as coreutils tell it: "PRIKAZ: CHYBA", then where the help is, in
// `jazyk`.
std::string zpravaOVolbach(std::string_view prikaz, std::string_view chyba,
                           Jazyk jazyk = Jazyk::cs);

}  // namespace zorvilka
