// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// zorvilka-cli: past-life readings for birth dates given as arguments or one per input line.
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include "cli/navrat.h"
#include "cli/proud.h"
#include "cli/rozbor.h"
#include "cli/texty.h"
#include "engine/cislo.h"
#include "engine/rozsah.h"
#include "engine/stav.h"
#include "qt/ozvena.h"
#include "qt/preklad.h"
#include "qt/text.h"
#include "qt/volby.h"
#include "vyklad/cteni.h"
#include "vyklad/jazyk.h"
#include "vyklad/katalog.h"
#include "vyklad/popis.h"

namespace {

using namespace zorvilka;
using namespace zorvilka::cli;

constexpr std::string_view kPrikaz = "zorvilka-cli";

class Ctenar {
 public:
  Ctenar(bool json, Datum dnes, Jazyk jazyk, cli::Vystup& vystup)
      : json_(json), dnes_(dnes), jazyk_(jazyk), vystup_(vystup) {}

  // One date, `druh` and `cislo` naming where it came from ("řádek", 3). False when refused.
  bool zpracuj(std::string_view text, std::string_view druh, std::uint64_t cislo) {
    auto rozbor = rozeberDatum(text, jazyk_);
    const auto* d = std::get_if<Datum>(&rozbor);
    if (d == nullptr) return odmitni(text, druh, cislo, std::get<std::string>(rozbor));
    const okno::Vyklad v =
        okno::cti(*d, dnes_, jazyk_, json_ ? okno::Obsah::json : okno::Obsah::text);
    if (!v.chyba.empty()) return odmitni(text, druh, cislo, v.chyba);
    if (!v.kalendar.empty()) oznam(text, druh, cislo, v.kalendar);
    std::string& ven = vystup_.buffer();
    if (json_) {
      ven += v.json;
      ven.push_back('\n');
    } else {
      if (vypsano_) ven.push_back('\n');
      ven += v.text;
      vypsano_ = true;
    }
    vystup_.hotovo();
    return true;
  }

  // One message naming the refused text and why; the readings before it are written first.
  bool odmitni(std::string_view text, std::string_view druh, std::uint64_t cislo,
               std::string_view duvod) {
    oznam(text, druh, cislo, duvod);
    return false;
  }

  bool chybovyVystupSelhal() const { return chybovyVystupSelhal_; }

 private:
  // One message on standard error naming the text and what there is to say of it ("řádek 3:
  // „31.2.2000“: 31. 2. v kalendáři není, …"); the readings before it are written first.
  void oznam(std::string_view text, std::string_view druh, std::uint64_t cislo,
             std::string_view co) {
    vystup_.vyprazdni();
    std::string zprava(kPrikaz);
    zprava.append(": ").append(druh).append(" ").append(std::to_string(cislo)).append(": ");
    zprava.append(vUvozovkach(text, jazyk_)).append(": ").append(co).append("\n");
    chybovyVystupSelhal_ |= !cli::naChybovyVystup(zprava);
  }

  bool json_;
  Datum dnes_;
  Jazyk jazyk_;
  cli::Vystup& vystup_;
  bool vypsano_ = false;
  bool chybovyVystupSelhal_ = false;
};

// The command line in one language: the tool's own options with their descriptions (Qt's help
// and version options bring theirs from Qt's translations, where some are missing), and the parser
// that knows them.
struct Radka {
  explicit Radka(Jazyk j)
      : jazyk(j),
        napoveda({QStringLiteral("h"), QStringLiteral("help")}, t(TextNastroje::volbaNapoveda)),
        napovedaVse(QStringLiteral("help-all"), t(TextNastroje::volbaNapovedaVse)),
        verze({QStringLiteral("v"), QStringLiteral("version")}, t(TextNastroje::volbaVerze)),
        json(QStringLiteral("json"), t(TextNastroje::volbaJson)),
        dnes(QStringLiteral("today"), t(TextNastroje::volbaDnes), t(TextNastroje::tvarData)),
        volbaJazyk(QStringLiteral("lang"), t(TextNastroje::volbaJazyk),
                   QString::fromStdString(kodyJazyku("|"))) {
    // What Qt's tools offer as help with Qt's own options; this tool has none, so it is the help.
    napovedaVse.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.setApplicationDescription(
        q(okno::text(okno::Text::popisProgramu, j)) + u'\n' + t(TextNastroje::popisVstupu) + u'\n' +
        q(cli::text(TextNastroje::rokyNarozeni, j,
                    {std::to_string(kPrvniRok), std::to_string(kNejvyssiRok)})) +
        u'\n' + q(cli::text(TextNastroje::manualovaStranka, j, {kPrikaz})));
    parser.addOptions({napoveda, napovedaVse, verze, json, dnes, volbaJazyk});
    const QString datum = t(TextNastroje::jmenoArgumentu);
    parser.addPositionalArgument(
        datum,
        t(TextNastroje::popisArgumentu).arg(t(TextNastroje::tvarData), t(TextNastroje::tvarIso)),
        u'[' + datum + QStringLiteral("...]"));
  }
  QString t(TextNastroje k) const { return q(cli::text(k, jazyk)); }

  Jazyk jazyk;
  QCommandLineOption napoveda, napovedaVse, verze, json, dnes, volbaJazyk;
  QCommandLineParser parser;
};

int spust(const Radka& radka, Vystup& vystup) {
  const QCommandLineParser& parser = radka.parser;
  const Jazyk jazyk = radka.jazyk;
  if (parser.isSet(radka.napoveda) || parser.isSet(radka.napovedaVse)) {
    vystup.buffer() += parser.helpText().toStdString();
    vystup.vyprazdni();
    return kVsePrijato;
  }
  if (parser.isSet(radka.verze)) {
    vystup.buffer() += (QCoreApplication::applicationName() + u' ' +
                        QCoreApplication::applicationVersion() + u'\n')
                           .toStdString();
    vystup.vyprazdni();
    return kVsePrijato;
  }

  const QDate systemoveDnes = QDate::currentDate();
  Datum dnes{systemoveDnes.day(), systemoveDnes.month(), systemoveDnes.year()};
  if (parser.isSet(radka.dnes)) {
    const std::string text = parser.value(radka.dnes).toLatin1().toStdString();
    const auto zadane = rozeberDnes(text, jazyk);
    if (const auto* duvod = std::get_if<std::string>(&zadane)) {
      naChybovyVystup(
          zpravaOVolbach(kPrikaz, "--today: " + vUvozovkach(text, jazyk) + ": " + *duvod, jazyk));
      return kSpatnaVolba;
    }
    dnes = std::get<Datum>(zadane);
  }

  Ctenar ctenar(parser.isSet(radka.json), dnes, jazyk, vystup);
  const std::string argument(cli::text(TextNastroje::argument, jazyk));
  const std::string radek(cli::text(TextNastroje::radek, jazyk));
  bool vsePrijato = true;
  const QStringList data = parser.positionalArguments();
  if (!data.isEmpty()) {
    for (qsizetype i = 0; i < data.size(); ++i)
      vsePrijato &= ctenar.zpracuj(data[i].toLatin1().toStdString(), argument, i + 1);
  } else {
    ctiRadky(STDIN_FILENO, vystup, [&](const cli::Radek& r) {
      if (r.prilisDlouhy) {
        vsePrijato &= ctenar.odmitni(
            r.text, radek, r.cislo,
            cli::text(TextNastroje::radekDlouhy, jazyk, {std::to_string(kNejdelsiRadek)}));
      } else if (!orizni(r.text).empty()) {
        vsePrijato &= ctenar.zpracuj(r.text, radek, r.cislo);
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
  // Every text in the locale's codeset (JSON aside, which is UTF-8 by definition).
  std::setlocale(LC_CTYPE, "");
  pisVKodovani(kodovaniLokalu());
  QCoreApplication::setApplicationName(QString::fromUtf8(kPrikaz));
  QCoreApplication::setApplicationVersion(QStringLiteral(ZORVILKA_VERSION));

  // The command line is read in the locale's language; a valid --lang (the last one given) then
  // has it read once more in its own, so that every text, its errors included, is in one language.
  const QStringList argumenty = argumentyBezZtraty(argc, argv);
  std::optional<Radka> radka(std::in_place, okno::jazykProstredi());
  nastavJazykQt(radka->jazyk);
  bool rozebrano = radka->parser.parse(argumenty);
  std::optional<std::string> spatnyJazyk;  // a --lang value that is no language of ours
  if (radka->parser.isSet(radka->volbaJazyk)) {
    spatnyJazyk = radka->parser.value(radka->volbaJazyk).toLatin1().toStdString();
    if (const auto j = jazykZKodu(*spatnyJazyk)) {
      spatnyJazyk.reset();
      if (*j != radka->jazyk) {
        radka.emplace(*j);
        nastavJazykQt(*j);
        rozebrano = radka->parser.parse(argumenty);
      }
    }
  }
  const Jazyk jazyk = radka->jazyk;
  const QCommandLineParser& parser = radka->parser;
  if (!rozebrano) {
    naChybovyVystup(zpravaOVolbach(
        kPrikaz,
        chybaVoleb(parser, argumenty, radka->dnes.names() + radka->volbaJazyk.names(), jazyk),
        jazyk));
    return kSpatnaVolba;
  }
  if (spatnyJazyk) {
    naChybovyVystup(
        zpravaOVolbach(kPrikaz,
                       "--lang: " + vUvozovkach(*spatnyJazyk, jazyk) + ": " +
                           cli::text(TextNastroje::jazykMusiByt, jazyk, {kodyJazyku(", ")}),
                       jazyk));
    return kSpatnaVolba;
  }
  // A closed stream that the tool would use: its output always, its input when no date is given
  // and no text asked for.
  const bool jenText = parser.isSet(radka->napoveda) || parser.isSet(radka->napovedaVse) ||
                       parser.isSet(radka->verze);
  std::optional<TextNastroje> zavreny;
  if (zavrene[STDOUT_FILENO])
    zavreny = TextNastroje::vystupZavren;
  else if (zavrene[STDIN_FILENO] && !jenText && parser.positionalArguments().isEmpty())
    zavreny = TextNastroje::vstupZavren;
  if (zavreny) {
    naChybovyVystup(std::string(kPrikaz) + ": " + std::string(cli::text(*zavreny, jazyk)) + "\n");
    return kChybaVstupuVystupu;
  }

  inicializuj();
  Vystup vystup(STDOUT_FILENO, !parser.isSet(radka->json));
  int kod;
  try {
    kod = spust(*radka, vystup);
  } catch (const ChybaProudu& e) {
    kod = kChybaVstupuVystupu;
    // A reader that has gone away wants no more output, not even a message.
    if (!(e.smer == ChybaProudu::Smer::zapis && e.chyba == EPIPE))
      naChybovyVystup(
          std::string(kPrikaz) + ": " +
          std::string(cli::text(e.smer == ChybaProudu::Smer::cteni ? TextNastroje::nelzeCist
                                                                   : TextNastroje::nelzeZapsat,
                                jazyk)) +
          ": " + popisChyby(e.chyba, e.smer, jazyk) + "\n");
  }
  uvolni();
  return kod;
}
