// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// zorvilka-cli: past-life readings for birth dates given as arguments or one per input line.
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <string>

#include "cestina/cestina.h"
#include "cli/navrat.h"
#include "cli/ozvena.h"
#include "cli/proud.h"
#include "cli/rozbor.h"
#include "cli/volby.h"
#include "engine/nastav.h"
#include "engine/rozsah.h"
#include "engine/stav.h"
#include "engine/vek.h"
#include "okno/popis.h"

namespace {

using namespace zorvilka;
using namespace zorvilka::cli;

constexpr std::string_view kPrikaz = "zorvilka-cli";

// A text in Czech quotes, echoed safely.
std::string vUvozovkach(std::string_view text) {
  return "„" + proZpravu(text) + "“";
}

class Ctenar {
 public:
  Ctenar(bool json, Datum dnes, cli::Vystup& vystup)
      : json_(json), dnes_(dnes), posledniRok_(posledniRok(dnes.rok)), vystup_(vystup) {}

  // One date, `druh` and `cislo` naming where it came from ("řádek", 3). False when refused.
  bool zpracuj(std::string_view text, std::string_view druh, std::uint64_t cislo) {
    auto rozbor = rozeberDatum(text);
    if (auto* d = std::get_if<Datum>(&rozbor)) {
      std::string chyba = zkontrolujDatum(*d, posledniRok_);
      if (chyba.empty()) {
        vypis(*d);
        return true;
      }
      return odmitni(text, druh, cislo, chyba);
    }
    return odmitni(text, druh, cislo, std::get<std::string>(rozbor));
  }

  // One message naming the refused text and why; the readings before it are written first.
  bool odmitni(std::string_view text, std::string_view druh, std::uint64_t cislo,
               std::string_view duvod) {
    vystup_.vyprazdni();
    std::string zprava(kPrikaz);
    zprava.append(": ").append(druh).append(" ").append(std::to_string(cislo)).append(": ");
    zprava.append(vUvozovkach(text)).append(": ").append(duvod).append("\n");
    chybovyVystupSelhal_ |= !cli::naChybovyVystup(zprava);
    return false;
  }

  bool chybovyVystupSelhal() const { return chybovyVystupSelhal_; }

 private:
  void vypis(const Datum& d) {
    nastav(d.den, d.mesic, d.rok);
    const std::int32_t roky = vek(d.den, d.mesic, d.rok, dnes_);
    std::string& ven = vystup_.buffer();
    if (json_) {
      pripojJson(ven, stav, roky);
      ven.push_back('\n');
    } else {
      if (vypsano_) ven.push_back('\n');
      ven += jakoText(stav, roky);
      vypsano_ = true;
    }
    vystup_.hotovo();
  }

  bool json_;
  Datum dnes_;
  std::int32_t posledniRok_;
  cli::Vystup& vystup_;
  bool vypsano_ = false;
  bool chybovyVystupSelhal_ = false;
};

// The tool's own options, with Czech descriptions (Qt's help and version options bring theirs
// from Qt's translations, where some are missing).
struct Volby {
  QCommandLineOption napoveda{{QStringLiteral("h"), QStringLiteral("help")},
                              QStringLiteral("Zobrazit tuto nápovědu.")};
  // What Qt's tools offer as help with Qt's own options; this tool has none, so it is the help.
  QCommandLineOption napovedaVse{QStringLiteral("help-all"), QStringLiteral("Totéž co --help.")};
  QCommandLineOption verze{{QStringLiteral("v"), QStringLiteral("version")},
                           QStringLiteral("Zobrazit informace o verzi.")};
  QCommandLineOption json{
      QStringLiteral("json"),
      QStringLiteral("Vypsat výsledky jako JSON, jeden objekt na řádek (JSON Lines).")};
  QCommandLineOption dnes{QStringLiteral("today"),
                          QStringLiteral("Počítat věk k zadanému datu místo dnešního."),
                          QString::fromUtf8(kTvarData)};

  Volby() { napovedaVse.setFlags(QCommandLineOption::HiddenFromHelp); }
};

int spust(const QCommandLineParser& parser, const Volby& volby, Vystup& vystup) {
  if (parser.isSet(volby.napoveda) || parser.isSet(volby.napovedaVse)) {
    vystup.buffer() += parser.helpText().toStdString();
    vystup.vyprazdni();
    return kVsePrijato;
  }
  if (parser.isSet(volby.verze)) {
    vystup.buffer() += (QCoreApplication::applicationName() + u' ' +
                        QCoreApplication::applicationVersion() + u'\n')
                           .toStdString();
    vystup.vyprazdni();
    return kVsePrijato;
  }

  const QDate systemoveDnes = QDate::currentDate();
  Datum dnes{systemoveDnes.day(), systemoveDnes.month(), systemoveDnes.year()};
  if (parser.isSet(volby.dnes)) {
    const std::string text = parser.value(volby.dnes).toLatin1().toStdString();
    const auto zadane = rozeberDnes(text);
    if (const auto* duvod = std::get_if<std::string>(&zadane)) {
      naChybovyVystup(zpravaOVolbach(kPrikaz, "--today: " + vUvozovkach(text) + ": " + *duvod));
      return kSpatnaVolba;
    }
    dnes = std::get<Datum>(zadane);
  }

  Ctenar ctenar(parser.isSet(volby.json), dnes, vystup);
  bool vsePrijato = true;
  const QStringList data = parser.positionalArguments();
  if (!data.isEmpty()) {
    for (qsizetype i = 0; i < data.size(); ++i)
      vsePrijato &= ctenar.zpracuj(data[i].toLatin1().toStdString(), "argument", i + 1);
  } else {
    ctiRadky(STDIN_FILENO, vystup, [&](const cli::Radek& r) {
      if (r.prilisDlouhy) {
        vsePrijato &=
            ctenar.odmitni(r.text, "řádek", r.cislo,
                           "řádek je delší než " + std::to_string(kNejdelsiRadek) + " bajtů");
      } else if (r.text.find_first_not_of(" \t\r\v\f") != std::string_view::npos) {
        vsePrijato &= ctenar.zpracuj(r.text, "řádek", r.cislo);
      }
    });
  }
  vystup.vyprazdni();
  if (ctenar.chybovyVystupSelhal()) return kChybaVstupuVystupu;
  return vsePrijato ? kVsePrijato : kNecoOdmitnuto;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Before Qt opens a descriptor of its own on a closed 0, 1 or 2.
  const ZavreneProudy zavrene = zabezpecProudy();
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QString::fromUtf8(kPrikaz));
  QCoreApplication::setApplicationVersion(QStringLiteral(ZORVILKA_VERSION));
  zorvilka::nastavCestinu();

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QString::fromUtf8(okno::kPopisProgramu) +
      QStringLiteral("\nNení-li zadáno žádné DATUM, čte data ze standardního vstupu (jedno na "
                     "řádek)."));
  const Volby volby;
  parser.addOptions({volby.napoveda, volby.napovedaVse, volby.verze, volby.json, volby.dnes});
  parser.addPositionalArgument(QStringLiteral("DATUM"),
                               QStringLiteral("Datum narození ve tvaru %1, např. 15.6.1980.")
                                   .arg(QString::fromUtf8(kTvarData)),
                               QStringLiteral("[DATUM...]"));

  const QStringList argumenty = argumentyBezZtraty(argc, argv);
  if (!parser.parse(argumenty)) {
    naChybovyVystup(zpravaOVolbach(kPrikaz, chybaVoleb(parser, argumenty, volby.dnes.names())));
    return kSpatnaVolba;
  }
  // A closed stream that the tool would use: its output always, its input when no date is given
  // and no text asked for.
  const bool jenText =
      parser.isSet(volby.napoveda) || parser.isSet(volby.napovedaVse) || parser.isSet(volby.verze);
  const char* zavreny = nullptr;
  if (zavrene[STDOUT_FILENO])
    zavreny = "standardní výstup není otevřen";
  else if (zavrene[STDIN_FILENO] && !jenText && parser.positionalArguments().isEmpty())
    zavreny = "standardní vstup není otevřen";
  if (zavreny != nullptr) {
    naChybovyVystup(std::string(kPrikaz) + ": " + zavreny + "\n");
    return kChybaVstupuVystupu;
  }

  inicializuj();
  Vystup vystup(STDOUT_FILENO);
  int kod;
  try {
    kod = spust(parser, volby, vystup);
  } catch (const ChybaProudu& e) {
    kod = kChybaVstupuVystupu;
    // A reader that has gone away wants no more output, not even a message.
    if (!(e.smer == ChybaProudu::Smer::zapis && e.chyba == EPIPE))
      naChybovyVystup(std::string(kPrikaz) +
                      (e.smer == ChybaProudu::Smer::cteni
                           ? ": nelze číst standardní vstup: "
                           : ": nelze zapsat na standardní výstup: ") +
                      popisChyby(e.chyba, e.smer) + "\n");
  }
  uvolni();
  return kod;
}
