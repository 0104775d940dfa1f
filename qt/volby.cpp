// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as QCommandLineParser reads it, and its errors in each language.
#include "qt/volby.h"

#include "qt/ozvena.h"
#include "qt/texty.h"

namespace zorvilka {

namespace {

std::string vUvozovkach(const QString& argument, Jazyk j) {
  return zorvilka::vUvozovkach(argument.toLatin1().toStdString(), j);
}

// An option's name without its leading dashes and without "=value".
QString jmeno(const QString& argument) {
  QString j = argument.section(u'=', 0, 0);
  while (j.startsWith(u'-')) j.remove(0, 1);
  return j;
}

}  // namespace

QStringList argumentyBezZtraty(int argc, char** argv) {
  QStringList a;
  a.reserve(argc);
  for (int i = 0; i < argc; ++i) a.append(QString::fromLatin1(argv[i]));
  return a;
}

std::string chybaVoleb(const QCommandLineParser& parser, const QStringList& argumenty,
                       const QStringList& sHodnotou, Jazyk j) {
  // The options: what stands before "--".
  QStringList volby;
  for (qsizetype i = 1; i < argumenty.size() && argumenty[i] != QLatin1String("--"); ++i)
    if (argumenty[i].startsWith(u'-')) volby.append(argumenty[i]);

  const QStringList nezname = parser.unknownOptionNames();
  if (!nezname.isEmpty()) {
    // The argument as typed: "--name", or "-xy" that Qt reads as the short options -x -y.
    const QString& n = nezname.first();
    for (const QString& v : volby) {
      const bool dlouha = v.startsWith(u"--");
      if ((dlouha && jmeno(v) == n) || (!dlouha && n.size() == 1 && jmeno(v).contains(n)))
        return text(TextVoleb::neznamaVolba, j, {vUvozovkach(v.section(u'=', 0, 0), j)});
    }
    return text(TextVoleb::neznamaVolba, j,
                {vUvozovkach(QLatin1String(n.size() == 1 ? "-" : "--") + n, j)});
  }
  // Qt's other two errors: the last argument is an option whose value is missing, or an option
  // that takes no value was given one as --name=value.
  if (!volby.isEmpty() && argumenty.last() == volby.last() && !volby.last().contains(u'=') &&
      sHodnotou.contains(jmeno(volby.last())))
    return text(TextVoleb::chybiHodnota, j, {vUvozovkach(volby.last(), j)});
  for (const QString& v : volby)
    if (v.contains(u'=') && !sHodnotou.contains(jmeno(v)))
      return text(TextVoleb::neprijimaHodnotu, j, {vUvozovkach(v.section(u'=', 0, 0), j)});
  return proZpravu(parser.errorText().toUtf8().toStdString());
}

std::string zpravaOVolbach(std::string_view prikaz, std::string_view chyba, Jazyk jazyk) {
  std::string z;
  z.append(prikaz).append(": ").append(chyba).append("\n");
  z.append(text(TextVoleb::napovedaVypise, jazyk, {prikaz})).append("\n");
  return z;
}

}  // namespace zorvilka
