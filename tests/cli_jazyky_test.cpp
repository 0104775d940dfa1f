// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// zorvilka-cli run as a process in each language: the readings, the help and every message in
// every language, and the language chosen by the locale and --lang.
#include <gtest/gtest.h>

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "cli/navrat.h"
#include "cli/texty.h"
#include "engine/katalog.h"
#include "qt/ozvena.h"
#include "qt/texty.h"
#include "tests/support/proces.h"
#include "tests/support/pseudo.h"
#include "vyklad/katalog.h"
#include "vyklad/popis.h"

namespace {

using namespace zorvilka::cli;
using namespace zorvilka::testy;

// ---- The tool in each language. Every expected text is read from the catalogues, never
// written out here: a test of the wording would only restate the tables.

using zorvilka::Jazyk;
using zorvilka::cli::TextNastroje;

QString q(std::string_view t) {
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}
QString q(TextNastroje t, Jazyk j) {
  return q(zorvilka::cli::text(t, j));
}
QString q(zorvilka::okno::Popisek p, Jazyk j) {
  return q(zorvilka::okno::popisek(p, j));
}

QStringList sJazykem(Jazyk j) {
  return {QStringLiteral("--lang"), q(zorvilka::kodJazyka(j))};
}

// The one translation into `j` of each Czech result text, keyed by the JSON key it stands under
// (an occupation's by the Czech sex too), read off the engine's tables slot by slot.
using Preklady = std::map<std::pair<QString, QString>, QString>;
Preklady prekladyVysledku(Jazyk j) {
  using namespace zorvilka;
  Preklady p;
  const auto pridej = [&](const QString& kde, std::string_view c, std::string_view t) {
    if (c.empty()) return;
    const auto [it, novy] = p.try_emplace({kde, q(c)}, q(t));
    EXPECT_EQ(it->second, q(t)) << "two translations of " << c;
  };
  const TextyEnginu& c = texty(Jazyk::cs);
  const TextyEnginu& t = texty(j);
  for (std::size_t i = 0; i < c.mista.size(); ++i) pridej("textmista", c.mista[i], t.mista[i]);
  for (std::size_t g = 0; g < c.muzi.size(); ++g)
    for (std::size_t k = 0; k < c.muzi[g].size(); ++k) {
      pridej("textpovolani" + q(c.pohlavi[0]), c.muzi[g][k], t.muzi[g][k]);
      pridej("textpovolani" + q(c.pohlavi[1]), c.zeny[g][k], t.zeny[g][k]);
    }
  for (std::size_t i = 0; i < 12; ++i) {
    pridej("textznameni", c.znameni[i], t.znameni[i]);
    pridej("textcina", c.zvirata[i], t.zvirata[i]);
  }
  for (std::size_t i = 0; i < 2; ++i) pridej("pohlavi", c.pohlavi[i], t.pohlavi[i]);
  return p;
}

// The first line where `ven` and `ocekavano` differ, or empty when they are equal.
std::string prvniRozdil(const QString& ven, const QString& ocekavano) {
  if (ven == ocekavano) return {};
  const QStringList a = ven.split(u'\n'), b = ocekavano.split(u'\n');
  for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
    if (a.value(i) != b.value(i))
      return "line " + std::to_string(i + 1) + ":\n" + a.value(i).toStdString() + "\nexpected:\n" +
             b.value(i).toStdString();
  return "the same lines, yet different";
}

// The Czech text output of several readings turned into `j` through the catalogue: each caption
// into its translation, each number kept, each result text into the translation of the Czech
// text under the same caption, the birth date in the language's short form of a date.
QString prelozCteni(const QString& cesky, Jazyk j, const Preklady& p) {
  using namespace zorvilka::okno;
  using zorvilka::Jazyk;
  // The results' captions in Czech and the JSON key whose texts they show.
  const std::map<QString, QString> kKontext{{q(Popisek::znameni, Jazyk::cs), "textznameni"},
                                            {q(Popisek::cinskyHoroskop, Jazyk::cs), "textcina"},
                                            {q(Popisek::byl, Jazyk::cs), "pohlavi"},
                                            {q(Popisek::naMiste, Jazyk::cs), "textmista"},
                                            {q(Popisek::pracoval, Jazyk::cs), "textpovolani"}};
  const QString kDatum = q(Popisek::datumNarozeni, Jazyk::cs);
  // One line turned into `j`, the sex of the reading so far beside it (the occupation's
  // translation depends on it); the same line after the same sex is turned once.
  const auto prelozRadek = [&](const QString& radek, QString pohlavi) {
    QString ven;
    // How rare the past life is: its count in the language's words and numbers.
    const std::string_view vzacnost = text(Text::vzacnost, Jazyk::cs);
    const QString zacatekVzacnosti = q(vzacnost.substr(0, vzacnost.find("%1")));
    if (radek.startsWith(zacatekVzacnosti)) {
      const qsizetype od = zacatekVzacnosti.size();
      const std::int32_t n = radek.mid(od, radek.indexOf(u' ', od) - od).toInt();
      ven += q(zorvilka::dosad(
                 text(Text::vzacnost, j),
                 {zorvilka::cisloVTextu(n, j), zorvilka::cisloVTextu(zorvilka::kDnuKalendare, j),
                  std::to_string(zorvilka::kPrvniRokKalendare),
                  std::to_string(zorvilka::kPosledniRokKalendare)})) +
             u'\n';
      return std::pair{ven, pohlavi};
    }
    const qsizetype odsazeni = radek.size() - radek.trimmed().size();
    const qsizetype dvojtecka = radek.indexOf(QStringLiteral(": "));
    const QString popisek = radek.mid(odsazeni, dvojtecka < 0 ? -1 : dvojtecka - odsazeni);
    // The zodiac sign's line has the sign's own caption, not the window group's over both signs.
    const QString preklad =
        popisek == q(Popisek::znameni, Jazyk::cs)
            ? q(zorvilka::okno::text(zorvilka::okno::Text::znameniZverokruhu, j))
            : q(prelozPopisek(popisek.toStdString(), j));
    EXPECT_FALSE(preklad.isEmpty()) << "no caption: " << radek.toStdString();
    ven += radek.left(odsazeni) + preklad;
    if (dvojtecka >= 0) {
      QString hodnota = radek.mid(dvojtecka + 2);
      if (popisek == kDatum) {
        const QStringList dmr = hodnota.split(u'.');
        const TextyFrontEndu& t = kTextyFrontEndu[zorvilka::index(j)];
        hodnota = q(zorvilka::dosad(
            t.tvaryData[static_cast<std::size_t>(TvarData::kratky)],
            {dmr[0].toStdString(), t.mesiceVDatu[static_cast<std::size_t>(dmr[1].toInt())],
             dmr[2].toStdString()}));
      } else if (const auto k = kKontext.find(popisek); k != kKontext.end()) {
        if (k->second == "pohlavi") pohlavi = hodnota;
        const QString kontext = k->second == "textpovolani" ? k->second + pohlavi : k->second;
        const auto t = p.find({kontext, hodnota});
        EXPECT_NE(t, p.end()) << "no translation: " << radek.toStdString();
        if (t != p.end()) hodnota = t->second;
      }
      ven += QStringLiteral(": ") + hodnota;
    }
    ven += u'\n';
    return std::pair{ven, pohlavi};
  };
  QHash<QString, std::pair<QString, QString>> prelozeno;
  QString ven;
  QString pohlavi;
  for (const QString& radek : cesky.split(u'\n')) {
    if (radek.isEmpty()) {
      ven += u'\n';
      continue;
    }
    const QString klic = pohlavi + u'\n' + radek;
    auto r = prelozeno.find(klic);
    if (r == prelozeno.end()) r = prelozeno.insert(klic, prelozRadek(radek, pohlavi));
    ven += r->first;
    pohlavi = r->second;
  }
  ven.chop(1);  // the split's empty last piece
  return ven;
}

// Every accepted date in every language but Czech: as text and as JSON, every number the Czech
// reading's and every text the catalogue's translation of the Czech text in its place; the JSON
// with the Czech JSON's keys. The locale chooses the same as --lang.
TEST(CliJazyky, EveryDateInEachLanguageFollowsTheCzech) {
  const QByteArray vstup = kazdeDatumNaRadku();
  const QStringList dnes{QStringLiteral("--today"), QStringLiteral("31.12.2099")};
  const QStringList json{QStringLiteral("--json")};
  const auto beh = [&](const QStringList& argumenty, const QStringList& prostredi = {}) {
    const Beh b = spust(dnes + argumenty, vstup, {.prostredi = prostredi, .limit = 120000});
    EXPECT_EQ(b.kod, kVsePrijato) << b.chyby.toStdString();
    return b.ven;
  };
  const QString ceskyText = beh({});
  const QStringList ceskyJson = beh(json).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(ceskyJson.size(), zorvilka::testy::kPocetDat);
  for (Jazyk j : zorvilka::kJazyky) {
    if (j == Jazyk::cs) continue;
    SCOPED_TRACE(std::string(zorvilka::kodJazyka(j)));
    const Preklady p = prekladyVysledku(j);
    const QString text = beh(sJazykem(j));
    EXPECT_EQ(prvniRozdil(text, prelozCteni(ceskyText, j, p)), "");

    const QString jsonJ = beh(sJazykem(j) + json);
    const QStringList radky = jsonJ.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(radky.size(), ceskyJson.size());
    for (qsizetype i = 0; i < radky.size(); ++i) {
      const QJsonObject c = QJsonDocument::fromJson(ceskyJson[i].toUtf8()).object();
      const QJsonObject o = QJsonDocument::fromJson(radky[i].toUtf8()).object();
      ASSERT_EQ(o.keys(), c.keys()) << radky[i].toStdString();
      for (const QString& k : c.keys()) {
        if (c[k].isDouble()) {
          ASSERT_EQ(o[k], c[k]) << k.toStdString() << " in " << radky[i].toStdString();
          continue;
        }
        const QString kontext = k == "textpovolani" ? k + c["pohlavi"].toString() : k;
        const auto t = p.find({kontext, c[k].toString()});
        ASSERT_NE(t, p.end()) << k.toStdString() << " in " << ceskyJson[i].toStdString();
        ASSERT_EQ(o[k].toString(), t->second)
            << k.toStdString() << " in " << radky[i].toStdString();
      }
    }

    // The same chosen by the locale, as the table of the locale rule below chooses it: by
    // LANGUAGE, over a LANG of a language the program does not speak.
    const QStringList prostredi{"LANGUAGE=" + q(zorvilka::kodJazyka(j)), "LANG=de_DE.UTF-8"};
    EXPECT_EQ(prvniRozdil(beh(json, prostredi), jsonJ), "");
    EXPECT_EQ(prvniRozdil(beh({}, prostredi), text), "");
  }
}

// The language through the process: the locale as gettext programs read it, the C locale
// Czech, and --lang before the locale.
TEST(CliJazyky, TheLanguageFromTheLocaleAndLang) {
  const struct {
    QStringList prostredi;
    QStringList argumenty;
    Jazyk jazyk;
  } kCases[] = {
      {{}, {}, Jazyk::cs},
      {{"LANG=C"}, {}, Jazyk::cs},
      {{"LANG=C.UTF-8"}, {}, Jazyk::cs},
      {{"LANG=en_GB.UTF-8"}, {}, Jazyk::en},
      {{"LANG=sk_SK.UTF-8"}, {}, Jazyk::sk},
      {{"LANG=cs_CZ.UTF-8"}, {}, Jazyk::cs},
      {{"LANG=de_DE.UTF-8"}, {}, Jazyk::cs},
      {{"LANGUAGE=sk:en", "LANG=en_US.UTF-8"}, {}, Jazyk::sk},
      {{"LANGUAGE=de:en", "LANG=sk_SK.UTF-8"}, {}, Jazyk::en},
      {{"LC_ALL=C", "LANGUAGE=en"}, {}, Jazyk::cs},
      {{"LANG=C.UTF-8", "LANGUAGE=uk"}, {}, Jazyk::uk},  // as ls and sed answer
      {{"LC_ALL=POSIX", "LANGUAGE=uk"}, {}, Jazyk::cs},
      {{"LANGUAGE=en"}, {}, Jazyk::cs},
      {{"LC_ALL=en_US.UTF-8", "LANG=sk_SK.UTF-8"}, {}, Jazyk::en},
      {{"LC_MESSAGES=sk_SK.UTF-8", "LANG=en_US.UTF-8"}, {}, Jazyk::sk},
      {{"LC_ALL=C", "LANG=en_US.UTF-8"}, {}, Jazyk::cs},
      {{"LANG=en_GB.UTF-8"}, {"--lang", "cs"}, Jazyk::cs},
      {{"LANG=en_GB.UTF-8"}, {"--lang=sk"}, Jazyk::sk},
      {{}, {"--lang", "en"}, Jazyk::en},
      {{}, {"--lang", "sk", "--lang", "en"}, Jazyk::en},  // the last one, as for every option
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE((c.prostredi.join(u' ') + u' ' + c.argumenty.join(u' ')).toStdString());
    const Beh b = spust(kDnes + c.argumenty + QStringList{QStringLiteral("15.6.1980")}, {},
                        {.prostredi = c.prostredi});
    EXPECT_EQ(b.kod, kVsePrijato) << b.chyby.toStdString();
    EXPECT_TRUE(b.ven.startsWith(q(zorvilka::okno::Popisek::datumNarozeni, c.jazyk) + ": "))
        << b.ven.toStdString();
    EXPECT_TRUE(b.ven.contains(q(zorvilka::okno::Popisek::pracoval, c.jazyk) + ": "))
        << b.ven.toStdString();
  }
}

// Runs of spaces and line breaks as one space: the help wraps its descriptions at the terminal's
// width.
QString jednimRadkem(const QString& t) {
  return t.simplified();
}

// The help in each language: the program's description, every option's and the argument's
// from the catalogues, Qt's headings in the same language, and none of another language's texts.
TEST(CliJazyky, HelpInEachLanguage) {
  using zorvilka::kJazyky;
  const TextNastroje kPopisy[] = {TextNastroje::popisVstupu, TextNastroje::volbaNapoveda,
                                  TextNastroje::volbaVerze,  TextNastroje::volbaJson,
                                  TextNastroje::volbaDnes,   TextNastroje::volbaJazyk};
  // Qt's headings, from Debian's translations (and the few the program adds).
  const std::map<Jazyk, QStringList> kNadpisy{
      {Jazyk::cs,
       {"Použití: ", "zorvilka-cli [volby] [DATUM...]\n", "\nVolby:\n", "\nArgumenty:\n"}},
      {Jazyk::en,
       {"Usage: ", "zorvilka-cli [options] [DATE...]\n", "\nOptions:\n", "\nArguments:\n"}},
      {Jazyk::sk,
       {"Použitie: ", "zorvilka-cli [voľby] [DÁTUM...]\n", "\nVoľby:\n", "\nArgumenty:\n"}},
      {Jazyk::uk,
       {"Використання: ", "zorvilka-cli [параметри] [ДАТА...]\n", "\nПараметри:\n",
        "\nАргументи:\n"}}};
  std::map<Jazyk, QString> napovedy;
  for (Jazyk j : kJazyky) {
    SCOPED_TRACE(std::string(zorvilka::kodJazyka(j)));
    const Beh b = spust(sJazykem(j) + QStringList{QStringLiteral("--help")});
    ASSERT_EQ(b.kod, kVsePrijato) << b.chyby.toStdString();
    const QString napoveda = jednimRadkem(b.ven);
    napovedy[j] = napoveda;
    // (simplified as the help is: its no-break spaces become spaces)
    EXPECT_TRUE(napoveda.contains(
        jednimRadkem(q(zorvilka::okno::text(zorvilka::okno::Text::popisProgramu, j)))));
    for (TextNastroje t : kPopisy)
      EXPECT_TRUE(napoveda.contains(jednimRadkem(q(t, j)))) << q(t, j).toStdString();
    EXPECT_TRUE(napoveda.contains("--today <" + q(TextNastroje::tvarData, j) + ">"));
    // The accepted years and where the JSON keys are explained.
    EXPECT_TRUE(
        napoveda.contains(q(zorvilka::cli::text(TextNastroje::rokyNarozeni, j, {"1900", "2099"}))))
        << napoveda.toStdString();
    EXPECT_TRUE(napoveda.contains(
        jednimRadkem(q(zorvilka::cli::text(TextNastroje::manualovaStranka, j, {"zorvilka-cli"})))));
    EXPECT_TRUE(napoveda.contains(
        jednimRadkem(q(TextNastroje::jmenoArgumentu, j) + u' ' +
                     q(TextNastroje::popisArgumentu, j)
                         .arg(q(TextNastroje::tvarData, j), q(TextNastroje::tvarIso, j)))))
        << napoveda.toStdString();
    // Written out for the languages known here; a language added since has none to check.
    if (const auto it = kNadpisy.find(j); it != kNadpisy.end()) {
      for (const QString& nadpis : it->second)
        EXPECT_TRUE(b.ven.contains(nadpis)) << nadpis.toStdString();
    }
  }
  for (Jazyk j : kJazyky)
    for (Jazyk jiny : kJazyky) {
      if (j == jiny) continue;
      for (TextNastroje t : kPopisy)
        EXPECT_FALSE(napovedy[j].contains(jednimRadkem(q(t, jiny))))
            << zorvilka::kodJazyka(j) << ": " << q(t, jiny).toStdString();
    }
}

// The messages in each language, whole, each made of the catalogues' texts: a refused date of
// each kind, a wrong --today, a wrong command line, a wrong --lang, and a stream that fails.
TEST(CliJazyky, MessagesInEachLanguage) {
  using namespace zorvilka;
  // The tool's own texts and the command line's, which both programs share.
  const auto t = [](auto k, Jazyk j, std::initializer_list<std::string_view> h = {}) {
    return q(text(k, j, h));
  };
  const auto uvozovky = [&](const char* text, Jazyk j) {
    return t(TextVoleb::uvozovkyZacatek, j) + QString::fromUtf8(text) +
           t(TextVoleb::uvozovkyKonec, j);
  };
  const auto rozsah = [](Jazyk, std::string_view zprava, int od, int po) {
    return q(dosad(zprava, {std::to_string(od), std::to_string(po)}));
  };
  for (Jazyk j : kJazyky) {
    SCOPED_TRACE(std::string(kodJazyka(j)));
    const ZpravyRozsahu& r = texty(j).rozsah;
    const QString napoveda = t(TextVoleb::napovedaVypise, j, {"zorvilka-cli"}) + u'\n';
    const QString radek1 = "zorvilka-cli: " + t(TextNastroje::radek, j) + " 1: ";
    const struct {
      QStringList argumenty;
      QByteArray vstup;
      Jak jak;
      int kod;
      QString chyby;
    } kCases[] = {
        {kDnes,
         "32.1.1980\n",
         {},
         kNecoOdmitnuto,
         radek1 + uvozovky("32.1.1980", j) + ": " + rozsah(j, r.den, 1, 31) + u'\n'},
        {kDnes,
         "1.13.1980\n",
         {},
         kNecoOdmitnuto,
         radek1 + uvozovky("1.13.1980", j) + ": " + rozsah(j, r.mesic, 1, 12) + u'\n'},
        {kDnes,
         "1.1.1899\n",
         {},
         kNecoOdmitnuto,
         radek1 + uvozovky("1.1.1899", j) + ": " + q(dosad(r.drivejsi, {"1900"})) + "\n"},
        // Every reason of one date in one message, joined as the language joins them.
        {kDnes,
         "45.13.1850\n",
         {},
         kNecoOdmitnuto,
         radek1 + uvozovky("45.13.1850", j) + ": " +
             q(dosad(r.dveZpravy,
                     {dosad(r.dveZpravy, {dosad(r.den, {"1", "31"}), dosad(r.mesic, {"1", "12"})}),
                      dosad(r.drivejsi, {"1900"})})) +
             u'\n'},
        {kDnes,
         "15.6.80\n",
         {},
         kNecoOdmitnuto,
         radek1 + uvozovky("15.6.80", j) + ": " + q(dosad(r.ctyrmi, {"1980", "80"})) + u'\n'},
        {kDnes + QStringList{"1.1.2025"},
         {},
         {},
         kNecoOdmitnuto,
         "zorvilka-cli: " + t(TextNastroje::argument, j) + " 1: " + uvozovky("1.1.2025", j) + ": " +
             q(dosad(r.pozdejsi, {"2024"})) + "\n"},
        {kDnes,
         "15-6-1980\n",
         {},
         kNecoOdmitnuto,
         radek1 + uvozovky("15-6-1980", j) + ": " +
             t(TextNastroje::tvarDatumu, j,
               {cli::text(TextNastroje::tvarData, j), cli::text(TextNastroje::tvarIso, j)}) +
             u'\n'},
        {kDnes,
         QByteArray(5000, '7'),
         {},
         kNecoOdmitnuto,
         radek1 + uvozovky((std::string(60, '7') + "…").c_str(), j) + ": " +
             t(TextNastroje::radekDlouhy, j, {"4096"}) + u'\n'},
        {{"--today", "30.2.2024", "15.6.1980"},
         {},
         {},
         kSpatnaVolba,
         "zorvilka-cli: --today: " + uvozovky("30.2.2024", j) + ": " +
             t(TextNastroje::mesicRokuMaJen, j, {cli::tabulkaMesicu(j)[2], "2024", "29"}) + u'\n' +
             napoveda},
        {{"--today", "31.4.2024", "15.6.1980"},
         {},
         {},
         kSpatnaVolba,
         "zorvilka-cli: --today: " + uvozovky("31.4.2024", j) + ": " +
             t(TextNastroje::mesicMaJen, j, {cli::tabulkaMesicu(j)[4], "30"}) + u'\n' + napoveda},
        {{"--today", "1.1.10000", "15.6.1980"},
         {},
         {},
         kSpatnaVolba,
         "zorvilka-cli: --today: " + uvozovky("1.1.10000", j) + ": " +
             rozsah(j, cli::text(TextNastroje::rokMusiByt, j), 1900, 9999) + u'\n' + napoveda},
        {{"--today", "0.1.2024", "15.6.1980"},
         {},
         {},
         kSpatnaVolba,
         "zorvilka-cli: --today: " + uvozovky("0.1.2024", j) + ": " + rozsah(j, r.den, 1, 31) +
             u'\n' + napoveda},
        {{"--bogus"},
         {},
         {},
         kSpatnaVolba,
         "zorvilka-cli: " + t(TextVoleb::neznamaVolba, j, {vUvozovkach("--bogus", j)}) + u'\n' +
             napoveda},
        {{"15.6.1980", "--today"},
         {},
         {},
         kSpatnaVolba,
         "zorvilka-cli: " + t(TextVoleb::chybiHodnota, j, {vUvozovkach("--today", j)}) + u'\n' +
             napoveda},
        {{"--json=1"},
         {},
         {},
         kSpatnaVolba,
         "zorvilka-cli: " + t(TextVoleb::neprijimaHodnotu, j, {vUvozovkach("--json", j)}) + u'\n' +
             napoveda},
        {kDnes,
         "15.6.1980\n",
         {.vystupDoSouboru = QStringLiteral("/dev/full")},
         kChybaVstupuVystupu,
         "zorvilka-cli: " + t(TextNastroje::nelzeZapsat, j) + ": " +
             t(TextNastroje::chybaEnospc, j) + u'\n'},
        {kDnes,
         {},
         {.obal = R"(exec "$@" 0>/dev/null)"},
         kChybaVstupuVystupu,
         "zorvilka-cli: " + t(TextNastroje::nelzeCist, j) + ": " + t(TextNastroje::chybaEbadf, j) +
             u'\n'},
        {kDnes + QStringList{"15.6.1980"},
         {},
         {.obal = R"(exec "$@" >&-)"},
         kChybaVstupuVystupu,
         "zorvilka-cli: " + t(TextNastroje::vystupZavren, j) + u'\n'},
    };
    for (const auto& c : kCases) {
      SCOPED_TRACE(c.argumenty.join(u' ').toStdString());
      const Beh b = spust(sJazykem(j) + c.argumenty, c.vstup, c.jak);
      EXPECT_EQ(b.kod, c.kod);
      EXPECT_EQ(b.chyby, c.chyby);
    }
  }
}

// The output and the messages in the locale's codeset, as iconv writes the UTF-8 text in it (a
// character it lacks as "?" or a likeness), whether or not the system has that locale; JSON
// always in UTF-8; the C locale in UTF-8, as the tool speaks Czech there.
TEST(CliJazyky, WritesInTheLocalesCodeset) {
  const struct {
    QStringList prostredi;
    QStringList argumenty;
    const char* kodovani;  // what iconv is asked for; nullptr: UTF-8 unchanged
  } kCases[] = {
      {{"LANG=uk_UA.KOI8-U"}, {"15.6.1980", "32.1.1980"}, "KOI8-U"},
      {{"LC_ALL=sk_SK.ISO-8859-2", "LANG=en_US.UTF-8"}, {"15.6.1980", "x"}, "ISO-8859-2"},
      {{"LANG=de_DE.ISO-8859-1", "LANGUAGE=uk"}, {"15.6.1980", "x"}, "ISO-8859-1"},
      {{"LANG=uk_UA.KOI8-U"}, {"--json", "15.6.1980"}, nullptr},
      {{"LC_ALL=C"}, {"15.6.1980", "x"}, nullptr},
      {{"LANG=uk_UA.UTF-8"}, {"15.6.1980", "x"}, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE((c.prostredi.join(u' ') + u' ' + c.argumenty.join(u' ')).toStdString());
    const Beh b = spust(kDnes + c.argumenty, {}, {.prostredi = c.prostredi});
    // The same run in the UTF-8 locale of the same language, through iconv.
    QStringList utf8;
    for (const QString& z : c.prostredi)
      utf8 << (z.startsWith(QStringLiteral("LANGUAGE")) ? z : z.section(u'.', 0, 0) + ".UTF-8");
    const QString prevod =
        c.kodovani ? QStringLiteral(" | iconv -f UTF-8 -t %1//TRANSLIT").arg(c.kodovani) : "";
    const auto ocekavany = [&](const char* presmerovani) {
      return spust(kDnes + c.argumenty, {},
                   {.obal = QStringLiteral("\"$@\" %1%2; exit ${PIPESTATUS[0]}")
                                .arg(QLatin1StringView(presmerovani), prevod),
                    .prostredi = utf8});
    };
    const Beh ven = ocekavany("");
    EXPECT_EQ(b.kod, ven.kod);
    EXPECT_FALSE(b.venBajty.isEmpty());
    EXPECT_EQ(b.venBajty, ven.venBajty);
    EXPECT_EQ(b.chybyBajty, ocekavany("2>&1 >/dev/null").venBajty);
  }
}

// A wrong --lang: one line and the hint in the locale's language, nothing read, status 2.
TEST(CliJazyky, WrongLang) {
  using namespace zorvilka;
  const struct {
    QStringList prostredi;
    QStringList argumenty;
    Jazyk jazyk;          // of the message
    const char* hodnota;  // nullptr: the value is missing
  } kCases[] = {
      {{}, {"--lang", "de"}, Jazyk::cs, "de"},
      {{"LANG=en_GB.UTF-8"}, {"--lang=EN"}, Jazyk::en, "EN"},
      {{"LANG=sk_SK.UTF-8"}, {"--lang", "sk_SK"}, Jazyk::sk, "sk_SK"},
      {{"LANG=sk_SK.UTF-8"}, {"--lang="}, Jazyk::sk, ""},
      {{"LANG=en_GB.UTF-8"}, {"15.6.1980", "--lang"}, Jazyk::en, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE((c.prostredi.join(u' ') + u' ' + c.argumenty.join(u' ')).toStdString());
    const Beh b = spust(kDnes + c.argumenty, "15.6.1980\n", {.prostredi = c.prostredi});
    const QString chyba =
        c.hodnota ? "--lang: " + q(vUvozovkach(c.hodnota, c.jazyk)) + ": " +
                        q(cli::text(TextNastroje::jazykMusiByt, c.jazyk, {cli::kodyJazyku(", ")}))
                  : q(text(TextVoleb::chybiHodnota, c.jazyk, {vUvozovkach("--lang", c.jazyk)}));
    EXPECT_EQ(b.kod, kSpatnaVolba);
    EXPECT_TRUE(b.ven.isEmpty()) << b.ven.toStdString();
    EXPECT_EQ(b.chyby, "zorvilka-cli: " + chyba + u'\n' +
                           q(text(TextVoleb::napovedaVypise, c.jazyk, {"zorvilka-cli"})) + u'\n');
  }
}

// In the pseudo-language, chosen by the locale, every word the tool writes comes from the
// translations: a reading, the help, and a message of every kind, refused dates from the
// arguments and from standard input, a wrong --today, option or --lang, a failed write.
TEST(CliJazyky, PseudoLanguageLeavesNoWordOutsideItsBrackets) {
  if (!zorvilka::kSPseudojazykem) GTEST_SKIP() << "built without the pseudo-language";
  const struct {
    QStringList argumenty;
    QByteArray vstup;
    QString obal;
  } kCases[] = {
      {kDnes + QStringList{"15.6.1980", "3.11.1992"}, {}, {}},
      {{"--help"}, {}, {}},
      // The refused texts that the messages echo have no word of their own.
      {kDnes + QStringList{"45.1.1980", "1.13.1980", "1.1.1899", "1.1.2100", "1x"}, {}, {}},
      {kDnes, "31.2.2023\n31.4.2020\n15.6\n" + QByteArray(5000, '1') + "\n", {}},
      {{"--today", "32.1.2024", "15.6.1980"}, {}, {}},
      {{"--bogus"}, {}, {}},
      {{"15.6.1980", "--today"}, {}, {}},
      {{"--json=1"}, {}, {}},
      {{"--lang", "d"}, {}, {}},
      {kDnes + QStringList{"15.6.1980"}, {}, R"("$@" >/dev/full)"},
      {kDnes, {}, R"("$@" <&-)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.argumenty.join(u' ').toStdString() + " " + c.obal.toStdString());
    const Beh b = spust(c.argumenty, c.vstup, {.obal = c.obal, .prostredi = {"LANG=qps_XA.UTF-8"}});
    EXPECT_FALSE(b.ven.isEmpty() && b.chyby.isEmpty());
    for (const QString& vystup : {b.ven, b.chyby})
      EXPECT_EQ(slovaMimoZavorky(vystup.toStdString()), std::vector<std::string>{})
          << vystup.toStdString();
  }
}

}  // namespace
