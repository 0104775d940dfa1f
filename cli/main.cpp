// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// zorvilka-cli: past-life readings for birth dates given as arguments or one per input line.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <iostream>
#include <string>
#include <unordered_map>

#include "cestina/cestina.h"
#include "cli/datum.h"
#include "engine/nastav.h"
#include "engine/pohlavi.h"
#include "engine/popis.h"
#include "engine/rozsah.h"
#include "engine/stav.h"
#include "engine/znameni.h"

namespace {

using namespace zorvilka;

class Ctenar {
 public:
  Ctenar(bool json, Datum dnes) : json_(json), dnes_(dnes), posledniRok_(posledniRok(dnes.rok)) {}

  // One date, `kde` naming where it came from ("řádek 3"). False when it was refused.
  bool zpracuj(std::string_view text, const std::string& kde) {
    auto rozbor = cli::rozeberDatum(text);
    std::string chyba;
    if (auto* d = std::get_if<Datum>(&rozbor)) {
      chyba = zkontrolujDatum(*d, posledniRok_);
      if (chyba.empty()) {
        vypis(*d);
        return true;
      }
    } else {
      chyba = std::get<std::string>(rozbor);
    }
    std::fflush(stdout);
    std::fprintf(stderr, "zorvilka-cli: %s: \"%s\": %s\n", kde.c_str(),
                 cli::proZpravu(text).c_str(), chyba.c_str());
    return false;
  }

 private:
  void vypis(const Datum& d) {
    nastav(d.den, d.mesic, d.rok);
    const std::int32_t roky = vek(d.den, d.mesic, d.rok, dnes_);
    std::string ven;
    if (json_) {
      // One object reused line after line: replacing values is far cheaper than building it.
      QJsonObject& o = objekt_;
      o[QLatin1StringView("den")] = stav.den;
      o[QLatin1StringView("mesic")] = stav.mesic;
      o[QLatin1StringView("rok")] = stav.rok;
      o[QLatin1StringView("kod")] = stav.kod;
      o[QLatin1StringView("rokzivota")] = stav.rokzivota;
      o[QLatin1StringView("pohlavi")] = text(nazevpohlavi(stav.pohlavi));
      o[QLatin1StringView("skupina")] = stav.skupina;
      o[QLatin1StringView("typ")] = stav.typ;
      o[QLatin1StringView("misto")] = stav.misto;
      o[QLatin1StringView("textmista")] = text(stav.textmista);
      o[QLatin1StringView("textpovolani")] = text(stav.textpovolani);
      o[QLatin1StringView("stastne")] = stav.stastne;
      o[QLatin1StringView("textznameni")] = text(stav.textznameni);
      o[QLatin1StringView("textcina")] = text(stav.textcina);
      o[QLatin1StringView("vek")] = roky;
      ven = QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
      ven.push_back('\n');
    } else {
      if (vypsano_) ven.push_back('\n');
      ven += jakoText(stav, roky);
    }
    std::fwrite(ven.data(), 1, ven.size(), stdout);
    vypsano_ = true;
  }

  // The engine's texts are constant literals, so each is turned into a QString only once.
  QString text(std::string_view t) {
    auto [it, nove] = texty_.try_emplace(t);
    if (nove) it->second = QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
    return it->second;
  }

  bool json_;
  QJsonObject objekt_;
  std::unordered_map<std::string_view, QString> texty_;
  Datum dnes_;
  std::int32_t posledniRok_;
  bool vypsano_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("zorvilka-cli"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ZORVILKA_VERSION));
  zorvilka::nastavCestinu();

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Zorvilka: kdo jste byli v minulém životě, podle data narození.\n"
                     "Bez DATA čte data ze standardního vstupu, jedno na řádek."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption jsonVolba(QStringLiteral("json"),
                                     QStringLiteral("Jeden objekt JSON na řádek."));
  const QCommandLineOption dnesVolba(QStringLiteral("today"),
                                     QStringLiteral("Dnešní datum pro výpočet věku."),
                                     QStringLiteral("D.M.YYYY"));
  parser.addOption(jsonVolba);
  parser.addOption(dnesVolba);
  parser.addPositionalArgument(QStringLiteral("DATUM"),
                               QStringLiteral("Datum narození D.M.YYYY, např. 15.6.1980."),
                               QStringLiteral("[DATUM...]"));

  const auto spatnaVolba = [&parser](const QString& zprava) {
    std::fprintf(stderr, "zorvilka-cli: %s\n\n%s", qPrintable(zprava),
                 qPrintable(parser.helpText()));
    return 2;
  };
  if (!parser.parse(QCoreApplication::arguments())) return spatnaVolba(parser.errorText());
  if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
  if (parser.isSet(QStringLiteral("version"))) parser.showVersion();

  const QDate systemoveDnes = QDate::currentDate();
  Datum dnes{systemoveDnes.day(), systemoveDnes.month(), systemoveDnes.year()};
  if (parser.isSet(dnesVolba)) {
    const std::string text = parser.value(dnesVolba).toStdString();
    const auto rozbor = cli::rozeberDatum(text);
    const auto* d = std::get_if<Datum>(&rozbor);
    if (d == nullptr || !QDate(d->rok, d->mesic, d->den).isValid() || d->rok < kPrvniRok)
      return spatnaVolba(QStringLiteral("--today: \"%1\" není platné datum D.M.YYYY od roku %2")
                             .arg(QString::fromStdString(cli::proZpravu(text)))
                             .arg(kPrvniRok));
    dnes = *d;
  }

  inicializuj();
  Ctenar ctenar(parser.isSet(jsonVolba), dnes);
  bool vsePrijato = true;
  const QStringList data = parser.positionalArguments();
  if (!data.isEmpty()) {
    for (qsizetype i = 0; i < data.size(); ++i)
      vsePrijato &= ctenar.zpracuj(data[i].toStdString(), "argument " + std::to_string(i + 1));
  } else {
    std::ios::sync_with_stdio(false);
    std::string radek;
    for (long cislo = 1; std::getline(std::cin, radek); ++cislo) {
      if (radek.find_first_not_of(" \t\r\v\f") == std::string::npos) continue;
      vsePrijato &= ctenar.zpracuj(radek, "řádek " + std::to_string(cislo));
    }
  }
  std::fflush(stdout);
  uvolni();
  return vsePrijato ? 0 : 1;
}
