// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// zorvilka-cli run as a process, its input and messages: dates in, readings out as text and as
// JSON, refused lines and arguments with their messages and exit statuses, the options and the
// help, and hostile bytes in what it echoes.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <string_view>
#include <unordered_map>

#include "cli/navrat.h"
#include "engine/nastav.h"
#include "engine/pohlavi.h"
#include "engine/rozsah.h"
#include "engine/stav.h"
#include "engine/vek.h"
#include "engine/vzacnost.h"
#include "tests/support/cela_data.h"
#include "tests/support/proces.h"

namespace {

using namespace zorvilka::cli;
using namespace zorvilka::testy;

TEST(Cli, StartingDatePrintsTheStartingReading) {
  const Beh b = spust(kDnes + QStringList{QStringLiteral("15.6.1980")});
  EXPECT_EQ(b.kod, kVsePrijato);
  EXPECT_TRUE(b.chyby.isEmpty()) << b.chyby.toStdString();
  for (const char* radek :
       {"Šťastné číslo: 3\n", "Věk: 44\n", "Znamení: Blíženci\n", "Čínský horoskop: Opice\n",
        "V minulém životě jste...\n", "žil(a) kolem roku: 1200\n", "byl(a): Muž\n",
        "žil(a) na místě zvaném: Jih Ameriky\n", "pracoval(a) jako: Alchymista\n",
        "Stejný minulý život: 42 ze\u00A073\u00A0049 dnů narození v\u00A0letech 1900–2099\n"})
    EXPECT_TRUE(b.ven.contains(QString::fromUtf8(radek))) << radek << "\n" << b.ven.toStdString();
}

// A day that its month lacks (31. 2., 29. 2. of a common year) is read as the tables read it, and
// a note on standard error says that the calendar has no such day; the exit status stays 0.
TEST(Cli, DayPastTheMonthsEndIsReadWithANote) {
  const struct {
    QStringList argumenty;
    QByteArray vstup;
    QString chyby;
  } kCases[] = {
      {{"31.2.2000"},
       {},
       "zorvilka-cli: argument 1: „31.2.2000“: 31.\u00A02. v\u00A0kalendáři není, výklad ho čte "
       "jako každý jiný den.\n"},
      {{},
       "1.1.2000\n2001-02-29\n",
       "zorvilka-cli: řádek 2: „2001-02-29“: 29.\u00A02. v\u00A0kalendáři není, výklad ho čte "
       "jako každý jiný den.\n"},
      {{"--lang", "en", "31.4.1980"},
       {},
       "zorvilka-cli: argument 1: “31.4.1980”: There is no 31\u00A0April in the calendar; the "
       "reading treats it like any other day.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.argumenty.join(u' ').toStdString() + c.vstup.toStdString());
    const Beh b = spust(kDnes + c.argumenty, c.vstup);
    EXPECT_EQ(b.kod, kVsePrijato);
    EXPECT_EQ(b.chyby, c.chyby);
    EXPECT_EQ(b.ven.count(u'\n') - b.ven.count(QStringLiteral("\n\n")), c.vstup.isEmpty() ? 11 : 22)
        << "every date is still read: " << b.ven.toStdString();
  }
  // The reading is the tables' reading of the day as written: 31.2.2000 as JSON.
  const Beh json = spust(kDnes + QStringList{"--json", "31.2.2000"});
  const QJsonObject o = QJsonDocument::fromJson(json.ven.toUtf8()).object();
  EXPECT_EQ(o["den"].toInt(), 31);
  EXPECT_EQ(o["mesic"].toInt(), 2);
  // 29.2.2000 is a real day: no note.
  EXPECT_TRUE(spust(kDnes + QStringList{"29.2.2000"}).chyby.isEmpty());
}

TEST(Cli, JsonHasExactlyTheReadingsKeys) {
  const Beh b =
      spust(kDnes + QStringList{QStringLiteral("--json")}, "15.6.1980\n\n   \n31.12.1999\r\n");
  ASSERT_EQ(b.kod, kVsePrijato) << b.chyby.toStdString();
  const QStringList radky = b.ven.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(radky.size(), 2);
  QStringList klice{"den",         "mesic",    "rok",   "kod",        "rokzivota",    "pohlavi",
                    "skupina",     "typ",      "misto", "textmista",  "textpovolani", "stastne",
                    "textznameni", "textcina", "vek",   "kodpohlavi", "vzacnost"};
  klice.sort();
  const QJsonObject prvni = QJsonDocument::fromJson(radky[0].toUtf8()).object();
  EXPECT_EQ(prvni.keys(), klice);
  EXPECT_EQ(prvni["rokzivota"].toInt(), 1200);
  EXPECT_EQ(prvni["pohlavi"].toString(), QStringLiteral("Muž"));
  EXPECT_EQ(prvni["kodpohlavi"].toInt(), zorvilka::MUZ);
  EXPECT_EQ(prvni["vek"].toInt(), 44);
  EXPECT_EQ(prvni["vzacnost"].toInt(), 42);
  EXPECT_TRUE(prvni["kod"].isDouble()) << "numbers are JSON numbers";
  const QJsonObject druhy = QJsonDocument::fromJson(radky[1].toUtf8()).object();
  EXPECT_EQ(druhy["textpovolani"].toString(), QStringLiteral("Porodní bába"));
  EXPECT_EQ(druhy["textcina"].toString(), QStringLiteral("Králík"));
  EXPECT_EQ(druhy["vek"].toInt(), 24);
  EXPECT_EQ(druhy["pohlavi"].toString(), QStringLiteral("Žena"));
  EXPECT_EQ(druhy["kodpohlavi"].toInt(), zorvilka::ZENA);
}

// Each line on its own: good ones are read, bad ones get one message each, naming the line.
TEST(Cli, InputLines) {
  const struct {
    const char* radek;
    const char* chyba;  // nullptr: accepted
  } kCases[] = {
      {"15.6.1980", nullptr},
      {" 05.06.1980\t", nullptr},
      {"1980-06-15", nullptr},  // ISO 8601, as other programs write a date
      {"1980-6-5", nullptr},
      {"29.2.2000", nullptr},
      {"1.1.1900", nullptr},
      {"14.12.2024", nullptr},
      {"15. 6. 1980", nullptr},
      {"15.\xC2\xA0"
       "6.\xC2\xA0"
       "1980",
       nullptr},  // no-break spaces, as a word processor writes
      {"32.1.1980", "den musí být od 1 do 31"},
      {"0.1.1980", "den musí být od 1 do 31"},
      {"1.13.1980", "měsíc musí být od 1 do 12"},
      {"1.0.1980", "měsíc musí být od 1 do 12"},
      {"1.1.1899", "rok narození nesmí být dřívější než 1900"},
      {"1.1.2025", "rok narození nesmí být pozdější než 2024"},
      {"99.1.1980", "den musí být od 1 do 31"},
      {"0099.1.1980", "den musí být od 1 do 31"},  // leading zeros never count
      {"99999999999.1.1980", "datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD"},  // no day: too long
      {"45.13.1850",
       "den musí být od 1 do 31; měsíc musí být od 1 do 12; rok narození nesmí být dřívější než "
       "1900"},
      // A year of two digits: the example is the year they most likely mean (today is
      // 14.12.2024 here).
      {"15.6.80", "rok zadejte čtyřmi číslicemi (1980, ne 80)"},
      {"15.6.92", "rok zadejte čtyřmi číslicemi (1992, ne 92)"},
      {"15.6.08", "rok zadejte čtyřmi číslicemi (2008, ne 8)"},
      {"15.6.24", "rok zadejte čtyřmi číslicemi (2024, ne 24)"},
      {"15.6.25", "rok zadejte čtyřmi číslicemi (1925, ne 25)"},
      {"0.6.92", "den musí být od 1 do 31; rok zadejte čtyřmi číslicemi (1992, ne 92)"},
      {"80-06-15", "datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD"},  // ISO's year has four digits
      {"1980-13-45",
       "den musí být od 1 do 31; měsíc musí být od 1 do 12"},  // ISO: year, month, day
      {"15/6/1980", nullptr},                                  // slashes, the day first
      {"3/11/1992", nullptr},
      {"15-6-1980", "datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD"},
      {"15.6", "datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD"},
      {"15.6.1980.1", "datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD"},
      {"-1.6.1980", "datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD"},
      {"1 5.6.1980", "datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD"},
      {"15 .6 .1980", "datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD"},
      {"15.6.19a0", "datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD"},
      {"١٥.٦.١٩٨٠", "datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD"},
      {"1980-06", "datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD"},
      {"1980-06-15-1", "datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD"},
      {"1980 -06-15", "datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD"},
      {"1980-06.15", "datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD"},
  };
  for (const auto& c : kCases) {
    const Beh b = spust(kDnes, QByteArray("\n1.1.2000\n") + c.radek + "\n2.2.2002\n");
    SCOPED_TRACE(c.radek);
    EXPECT_EQ(b.kod, c.chyba ? kNecoOdmitnuto : kVsePrijato);
    EXPECT_EQ(b.ven.count(kCteni), c.chyba ? 2 : 3) << "the other lines are still read";
    if (c.chyba) {
      const QString zprava =
          QStringLiteral("zorvilka-cli: řádek 3: „%1“: %2\n")
              .arg(QString::fromUtf8(c.radek).trimmed(), QString::fromUtf8(c.chyba));
      EXPECT_EQ(b.chyby, zprava);
    } else {
      EXPECT_TRUE(b.chyby.isEmpty()) << b.chyby.toStdString();
    }
  }
}

// The messages that a script may parse, whole: one line each, the command's name, where the
// refused text came from, the text in Czech quotes, the reason; a wrong command line adds where
// the help is. Each with its exit status.
TEST(Cli, Messages) {
  QTemporaryDir adresar;
  ASSERT_TRUE(adresar.isValid());
  const QString kNapoveda = QStringLiteral("Nápovědu vypíše zorvilka-cli --help.\n");
  const struct {
    QStringList argumenty;
    QByteArray vstup;
    Jak jak;
    int kod;
    QString chyby;  // the whole of standard error
  } kCases[] = {
      {kDnes,
       "32.1.1980\n",
       {},
       kNecoOdmitnuto,
       "zorvilka-cli: řádek 1: „32.1.1980“: den musí být od 1 do 31\n"},
      {kDnes,
       "\n1.13.1980\n",
       {},
       kNecoOdmitnuto,
       "zorvilka-cli: řádek 2: „1.13.1980“: měsíc musí být od 1 do 12\n"},
      {kDnes,
       "1.1.1899\n",
       {},
       kNecoOdmitnuto,
       "zorvilka-cli: řádek 1: „1.1.1899“: rok narození nesmí být dřívější než 1900\n"},
      {kDnes,
       "1.1.2025\n",
       {},
       kNecoOdmitnuto,
       "zorvilka-cli: řádek 1: „1.1.2025“: rok narození nesmí být pozdější než 2024\n"},
      {kDnes,
       "15-6-1980\n",
       {},
       kNecoOdmitnuto,
       "zorvilka-cli: řádek 1: „15-6-1980“: datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD\n"},
      {kDnes,
       QByteArray(5000, '7'),
       {},
       kNecoOdmitnuto,
       "zorvilka-cli: řádek 1: „" + QString(60, u'7') + "…“: řádek je delší než 4096 bajtů\n"},
      {kDnes + QStringList{"1.1.2000", "45.6.1980"},
       {},
       {},
       kNecoOdmitnuto,
       "zorvilka-cli: argument 2: „45.6.1980“: den musí být od 1 do 31\n"},
      {{"--today", "30.2.2024", "15.6.1980"},
       {},
       {},
       kSpatnaVolba,
       "zorvilka-cli: --today: „30.2.2024“: únor roku 2024 má jen 29 dní\n" + kNapoveda},
      {{"--today", "31.4.2024", "15.6.1980"},
       {},
       {},
       kSpatnaVolba,
       "zorvilka-cli: --today: „31.4.2024“: duben má jen 30 dní\n" + kNapoveda},
      {{"--today", "1.1.10000", "15.6.1980"},
       {},
       {},
       kSpatnaVolba,
       "zorvilka-cli: --today: „1.1.10000“: rok musí být od 1900 do 9999\n" + kNapoveda},
      {{"--today=zítra", "15.6.1980"},
       {},
       {},
       kSpatnaVolba,
       "zorvilka-cli: --today: „zítra“: datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD\n" +
           kNapoveda},
      {{"--bogus", "15.6.1980"},
       {},
       {},
       kSpatnaVolba,
       "zorvilka-cli: neznámá volba „--bogus“\n" + kNapoveda},
      {{"-x", "15.6.1980"}, {}, {}, kSpatnaVolba, "zorvilka-cli: neznámá volba „-x“\n" + kNapoveda},
      {{"15.6.1980", "--today"},
       {},
       {},
       kSpatnaVolba,
       "zorvilka-cli: u\u00A0volby „--today“ chybí hodnota\n" + kNapoveda},
      {{"--json=ano", "15.6.1980"},
       {},
       {},
       kSpatnaVolba,
       "zorvilka-cli: volba „--json“ nepřijímá hodnotu\n" + kNapoveda},
      {kDnes,
       "15.6.1980\n",
       {.obal = R"(exec "$@" <&-)", .limit = 10000},
       kChybaVstupuVystupu,
       "zorvilka-cli: standardní vstup není otevřen\n"},
      {kDnes + QStringList{"15.6.1980"},
       {},
       {.obal = R"(exec "$@" >&-)", .limit = 10000},
       kChybaVstupuVystupu,
       "zorvilka-cli: standardní výstup není otevřen\n"},
      {kDnes,
       "15.6.1980\n",
       {.vystupDoSouboru = QStringLiteral("/dev/full")},
       kChybaVstupuVystupu,
       "zorvilka-cli: nelze zapsat na standardní výstup: na zařízení není volné místo\n"},
      {kDnes,
       {},
       {.vstupZeSouboru = adresar.path()},
       kChybaVstupuVystupu,
       "zorvilka-cli: nelze číst standardní vstup: je to adresář\n"},
      {kDnes,
       {},
       {.obal = R"(exec "$@" 0>/dev/null)"},
       kChybaVstupuVystupu,
       "zorvilka-cli: nelze číst standardní vstup: není otevřen pro čtení\n"},
      {kDnes + QStringList{"15.6.1980"},
       {},
       {.obal = R"(exec "$@" 1</dev/null)"},
       kChybaVstupuVystupu,
       "zorvilka-cli: nelze zapsat na standardní výstup: není otevřen pro zápis\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE((c.jak.obal + u' ' + c.argumenty.join(u' ')).toStdString());
    const Beh b = spust(c.argumenty, c.vstup, c.jak);
    EXPECT_EQ(b.kod, c.kod);
    EXPECT_EQ(b.chyby, c.chyby);
  }
}

TEST(Cli, HugeLineIsRefusedWithAShortMessage) {
  const QByteArray obr = QByteArray(100000, '7');  // longer than one read of the input
  const Beh b = spust(kDnes, "15.6.1980\n" + obr + "\n1.1.2000\n");
  EXPECT_EQ(b.kod, kNecoOdmitnuto);
  EXPECT_EQ(b.ven.count(kCteni), 2);
  EXPECT_TRUE(b.chyby.startsWith(QStringLiteral("zorvilka-cli: řádek 2: „7777")));
  EXPECT_TRUE(b.chyby.endsWith(QStringLiteral("“: řádek je delší než 4096 bajtů\n")));
  EXPECT_LT(b.chyby.size(), 200);
}

// A line longer than 4096 bytes is refused by its number, wherever it ends; a line of 4096
// bytes is still read as a date.
TEST(Cli, OverlongLines) {
  const auto datumDelky = [](qsizetype delka) {
    return "15.6." + QByteArray(delka - 9, '0') + "1980";  // leading zeros are allowed
  };
  const QString kDlouhy = QStringLiteral("řádek je delší než 4096 bajtů");
  const struct {
    const char* nazev;
    QByteArray vstup;
    int kod;
    int cteni;        // readings written
    QString zacatek;  // the message's start, or empty for none
  } kCases[] = {
      {"4096 bytes", "1.1.2000\n" + datumDelky(4096) + "\n2.2.2002\n", kVsePrijato, 3, {}},
      {"4097 bytes", "1.1.2000\n" + datumDelky(4097) + "\n2.2.2002\n", kNecoOdmitnuto, 2,
       QStringLiteral("zorvilka-cli: řádek 2: „15.6.000")},
      {"the last line, without a newline", "1.1.2000\n2.2.2002\n" + QByteArray(100000, '7'),
       kNecoOdmitnuto, 2, QStringLiteral("zorvilka-cli: řádek 3: „7777")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nazev);
    const Beh b = spust(kDnes, c.vstup);
    EXPECT_EQ(b.kod, c.kod);
    EXPECT_EQ(b.ven.count(kCteni), c.cteni);
    if (c.zacatek.isEmpty()) {
      EXPECT_TRUE(b.chyby.isEmpty()) << b.chyby.toStdString();
    } else {
      EXPECT_TRUE(b.chyby.startsWith(c.zacatek)) << b.chyby.toStdString();
      EXPECT_TRUE(b.chyby.endsWith("“: " + kDlouhy + u'\n')) << b.chyby.toStdString();
      EXPECT_EQ(b.chyby.count(u'\n'), 1);
      EXPECT_LT(b.chyby.size(), 200);
    }
  }
}

// A byte-order mark is skipped at the start of the input only, and does not count towards the
// first line's 4096 bytes, however a slow writer splits it.
TEST(Cli, ByteOrderMark) {
  const QByteArray kBom = "\xEF\xBB\xBF";
  const QByteArray k4096 = "15.6." + QByteArray(4096 - 9, '0') + "1980";
  const QByteArray k4097 = "15.6." + QByteArray(4097 - 9, '0') + "1980";
  const struct {
    const char* nazev;
    QList<QByteArray> kusy;  // written 200 ms apart before the rest
    QByteArray vstup;
    int kod;
    int cteni;
  } kCases[] = {
      {"CR LF lines", {}, kBom + "15.6.1980\r\n1.1.2000\r\n", kVsePrijato, 2},
      {"an empty first line", {}, kBom + "\n15.6.1980\n", kVsePrijato, 1},
      {"nothing else", {}, kBom, kVsePrijato, 0},
      {"not at the start", {}, "15.6.1980\n" + kBom + "1.1.2000\n", kNecoOdmitnuto, 1},
      {"twice", {}, kBom + kBom + "15.6.1980\n", kNecoOdmitnuto, 0},
      {"4096 bytes after it", {}, kBom + k4096 + "\n", kVsePrijato, 1},
      {"4096 bytes after it, no newline", {}, kBom + k4096, kVsePrijato, 1},
      {"split after its first byte", {"\xEF"}, "\xBB\xBF" + k4096 + "\n", kVsePrijato, 1},
      {"split after its second byte", {"\xEF\xBB"}, "\xBF" + k4096, kVsePrijato, 1},
      {"split byte by byte", {"\xEF", "\xBB", "\xBF"}, k4096 + "\n1.1.2000\n", kVsePrijato, 2},
      {"a whole read of its own", {kBom}, k4096 + "\n", kVsePrijato, 1},
      {"4097 bytes after it, split", {"\xEF\xBB"}, "\xBF" + k4097 + "\n", kNecoOdmitnuto, 0},
      {"a mark's start, then no mark", {"\xEF\xBB"}, "x\n15.6.1980\n", kNecoOdmitnuto, 1},
      {"a mark's start, then the end", {}, "\xEF\xBB", kNecoOdmitnuto, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nazev);
    const Beh b = spust(kDnes, c.vstup, {.kusy = c.kusy});
    EXPECT_EQ(b.kod, c.kod) << b.chyby.toStdString();
    EXPECT_EQ(b.ven.count(kCteni), c.cteni);
  }
}

// The tool reads a whole date as the page does: the table that the page's test runs too
// (tests/support/cela_data.txt), every text of it given as an argument. A text read is one
// reading of that date; a text with a year written short is asked for in four digits; any other
// text is refused as no date.
TEST(Cli, WholeDatesAreReadAsThePageReadsThem) {
  const std::vector<ZapsaneDatum> data = celaData();
  QStringList argumenty = kDnes + QStringList{QStringLiteral("--json"), QStringLiteral("--")};
  for (const ZapsaneDatum& z : data) argumenty << QString::fromStdString(z.text);
  const Beh b = spust(argumenty);
  // Each refused argument's reason, by its number.
  std::unordered_map<int, QString> duvody;
  static const QRegularExpression kZprava(
      QStringLiteral("^zorvilka-cli: argument (\\d+): „.*“: (.*)$"));
  for (const QString& r : b.chyby.split(u'\n', Qt::SkipEmptyParts)) {
    const QRegularExpressionMatch m = kZprava.match(r);
    ASSERT_TRUE(m.hasMatch()) << r.toStdString();
    duvody[m.captured(1).toInt()] = m.captured(2);
  }
  // The readings come out in the arguments' order, one line each.
  const QStringList cteni = b.ven.split(u'\n', Qt::SkipEmptyParts);
  qsizetype dalsi = 0;
  const std::int32_t posledni = zorvilka::posledniRok(2024);
  for (std::size_t i = 0; i < data.size(); ++i) {
    const ZapsaneDatum& z = data[i];
    SCOPED_TRACE("\"" + z.text + "\"");
    const auto duvod = duvody.find(static_cast<int>(i) + 1);
    if (duvod == duvody.end()) {
      ASSERT_LT(dalsi, cteni.size());
      const QJsonObject o = QJsonDocument::fromJson(cteni[dalsi++].toUtf8()).object();
      EXPECT_EQ(z.datum,
                (zorvilka::Datum{o[u"den"].toInt(), o[u"mesic"].toInt(), o[u"rok"].toInt()}))
          << "read";
    } else if (!z.datum) {
      EXPECT_EQ(duvod->second, QStringLiteral("datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD"));
    } else if (zorvilka::jeKratkyRok(z.datum->rok)) {
      EXPECT_EQ(duvod->second, QString::fromStdString(zorvilka::zpravaKratkyRok(
                                   z.datum->rok, posledni, zorvilka::Jazyk::cs)));
    } else {
      ADD_FAILURE() << "refused: " << duvod->second.toStdString();
    }
  }
  EXPECT_EQ(dalsi, cteni.size());
}

TEST(Cli, ArgumentsAreNamedByPosition) {
  const Beh b = spust(kDnes + QStringList{QStringLiteral("1.1.2000"), QStringLiteral("1.13.2000")});
  EXPECT_EQ(b.kod, kNecoOdmitnuto);
  EXPECT_EQ(b.chyby,
            QStringLiteral("zorvilka-cli: argument 2: „1.13.2000“: měsíc musí být od 1 do 12\n"));
}

// Bytes of an argument that are not UTF-8 are echoed by their codes (\xFF), as the same bytes on
// standard input are; the arguments are not read through the locale's decoder.
TEST(Cli, ArgumentBytesAreEchoedAsGiven) {
  const QString kZprava =
      QStringLiteral("„\\xFF\\xFE15.6.1980“: datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD\n");
  const Beh argument =
      spust(kDnes, {}, {.obal = R"sh(exec "$@" "$(printf '\xff\xfe15.6.1980')")sh"});
  EXPECT_EQ(argument.kod, kNecoOdmitnuto);
  EXPECT_EQ(argument.chyby, "zorvilka-cli: argument 1: " + kZprava);
  const Beh radek = spust(kDnes,
                          "\xff\xfe"
                          "15.6.1980\n");
  EXPECT_EQ(radek.chyby, "zorvilka-cli: řádek 1: " + kZprava);
  // The same under a locale that is not UTF-8, and for --today's value.
  const Beh dnes = spust({}, {},
                         {.obal = R"sh(exec "$@" --today "$(printf '1.1.\xe92000')" 15.6.1980)sh",
                          .prostredi = {QStringLiteral("LC_ALL=C")}});
  EXPECT_EQ(dnes.kod, kSpatnaVolba);
  EXPECT_TRUE(dnes.chyby.startsWith(QStringLiteral("zorvilka-cli: --today: „1.1.\\xE92000“: ")))
      << dnes.chyby.toStdString();
}

TEST(Cli, Options) {
  const struct {
    QStringList argumenty;
    int kod;
    const char* ve_vystupu;
  } kCases[] = {
      {{"--help"}, kVsePrijato, "--today"},
      {{"--version"}, kVsePrijato, "zorvilka-cli " ZORVILKA_VERSION},
      {{"--today", "1.1.1990", "15.6.1980", "1.1.1991"},
       kNecoOdmitnuto,
       "rok narození nesmí být pozdější než 1990"},
      {{"--today", "31.12.9999", "15.6.1980"}, kVsePrijato, "Věk: 8019\n"},
      {{"--today", "14. 12. 2024", "15. 6. 1980"}, kVsePrijato, "Věk: 44\n"},
      {{"--today=14.12.2024", "15.6.1980"}, kVsePrijato, "Věk: 44\n"},
      {{"--today", "1.1.99999999999", "15.6.1980"}, kSpatnaVolba, "rok musí být od 1900 do 9999"},
      {{"--today", "31.12.1899", "15.6.1980"}, kSpatnaVolba, "rok musí být od 1900 do 9999"},
      {{"--today", "29.2.2023", "15.6.1980"}, kSpatnaVolba, "únor roku 2023 má jen 28 dní"},
      {{"--today", "0.13.24", "15.6.1980"},
       kSpatnaVolba,
       "den musí být od 1 do 31; měsíc musí být od 1 do 12; rok musí být od 1900 do 9999"},
      {{"--", "-1.6.1980"}, kNecoOdmitnuto, "argument 1: „-1.6.1980“"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.argumenty.join(u' ').toStdString());
    const Beh b = spust(c.argumenty, "1.1.2000\n");
    EXPECT_EQ(b.kod, c.kod);
    EXPECT_TRUE((b.ven + b.chyby).contains(QString::fromUtf8(c.ve_vystupu)))
        << b.ven.toStdString() << b.chyby.toStdString();
  }
}

// A wrong command line gets one line and a hint, not the help: standard output stays empty and
// standard error holds two lines.
TEST(Cli, WrongCommandLineIsShort) {
  for (const QStringList& argumenty :
       {QStringList{"--bogus"}, QStringList{"--today"}, QStringList{"--today", "30.2.2024"},
        QStringList{"--today", "nope", "15.6.1980"}, QStringList{"-hx"}}) {
    SCOPED_TRACE(argumenty.join(u' ').toStdString());
    const Beh b = spust(argumenty, "15.6.1980\n");
    EXPECT_EQ(b.kod, kSpatnaVolba);
    EXPECT_TRUE(b.ven.isEmpty()) << b.ven.toStdString();
    EXPECT_EQ(b.chyby.count(u'\n'), 2) << b.chyby.toStdString();
    EXPECT_TRUE(b.chyby.endsWith(QStringLiteral("\nNápovědu vypíše zorvilka-cli --help.\n")));
  }
}

// Every option that the help lists works, and the help is Czech, also with a date waiting on
// standard input.
TEST(Cli, Help) {
  for (const char* volba : {"-h", "--help", "--help-all"}) {
    SCOPED_TRACE(volba);
    const Beh b = spust({QString::fromUtf8(volba)}, "15.6.1980\n");
    EXPECT_EQ(b.kod, kVsePrijato);
    EXPECT_TRUE(b.chyby.isEmpty()) << b.chyby.toStdString();
    EXPECT_FALSE(b.ven.contains(kCteni)) << "no reading";
    for (const char* radek :
         {"Zjistěte podle data narození, kým jste byli v\xC2\xA0minulém životě.\n"
          "Není-li zadáno žádné DATUM, čte data ze standardního vstupu (jedno na řádek).\n",
          "-h, --help            Zobrazit tuto nápovědu.\n",
          "-v, --version         Zobrazit informace o\u00A0verzi.\n",
          "--json                Vypsat výsledky jako JSON, jeden objekt na řádek (JSON\n",
          "--today <D.M.RRRR>    Počítat věk k\xC2\xA0zadanému datu místo dnešního.\n",
          "DATUM                 Datum narození ve tvaru D.M.RRRR (např. 15.6.1980) nebo\n"
          "                        RRRR-MM-DD (1980-06-15).\n",
          // Which years, and where the rest is explained.
          "Rok narození musí být od 1900 do letošního roku (nejvýše 2099), psaný čtyřmi "
          "číslicemi.\n",
          "Klíče výstupu JSON a\xC2\xA0vše ostatní vysvětluje manuálová stránka: man "
          "zorvilka-cli\n"})
      EXPECT_TRUE(b.ven.contains(QString::fromUtf8(radek))) << radek << b.ven.toStdString();
    for (const char* anglicky : {"Displays", "help on", "YYYY", "Usage", "Options"})
      EXPECT_FALSE(b.ven.contains(QString::fromUtf8(anglicky))) << b.ven.toStdString();
  }
}

// A refused text that hides a character which shows nothing is echoed with that character's code
// in its place, so that the message never shows what looks like a valid date refused.
TEST(Cli, InvisibleCharactersInARefusedTextAreShown) {
  const struct {
    const char* znak;
    const char* kod;
  } kZnaky[] = {
      {"\u200B", "\\u200B"},          // zero-width space
      {"\u200E", "\\u200E"},          // left-to-right mark
      {"\u200F", "\\u200F"},          // right-to-left mark
      {"\u061C", "\\u061C"},          // Arabic letter mark
      {"\uFEFF", "\\uFEFF"},          // zero-width no-break space
      {"\u2028", "\\u2028"},          // line separator
      {"\u2029", "\\u2029"},          // paragraph separator
      {"\u00AD", "\\u00AD"},          // soft hyphen
      {"\u2060", "\\u2060"},          // word joiner
      {"\U000E0031", "\\U000E0031"},  // tag digit one
  };
  QStringList argumenty = kDnes;
  QString ocekavano;
  for (std::size_t i = 0; i < std::size(kZnaky); ++i) {
    argumenty << QString::fromUtf8(std::string("1.1.") + kZnaky[i].znak + "2000");
    ocekavano += QStringLiteral("zorvilka-cli: argument ") + QString::number(i + 1) +
                 QStringLiteral(": „1.1.") + QLatin1String(kZnaky[i].kod) +
                 QStringLiteral("2000“: datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD\n");
  }
  const Beh b = spust(argumenty);
  EXPECT_EQ(b.kod, kNecoOdmitnuto);
  EXPECT_EQ(b.chyby, ocekavano);
}

// Standard error stays valid UTF-8 without control or bidirectional formatting characters,
// whatever the bad lines that it echoes hold.
TEST(Cli, EchoedLinesCannotDriveTheTerminal) {
  const QByteArray kNepratelske[] = {
      "\x1B]0;titulek\x07",
      "1\xC2\x9B"
      "2J",
      "\x9B"
      "2J\x1B[H",
      "15.6.\xE2\x80\xAE"
      "0891",
      "\xE2\x81\xA6"
      "1.1.2000\xE2\x81\xA9",
      "\xFF\xFE\xC0\xAF\xED\xA0\x80",
      "\x80\x9F\r.",
  };
  QByteArray vstup = "1.1.2000\n";
  for (const QByteArray& radek : kNepratelske) vstup += radek + '\n';
  vstup += "2.2.2002\n";
  const Beh b = spust(kDnes, vstup);
  EXPECT_EQ(b.kod, kNecoOdmitnuto);
  EXPECT_EQ(b.ven.count(kCteni), 2);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8(b.chybyBajty);
  EXPECT_FALSE(utf8.hasError()) << b.chybyBajty.toHex().toStdString();
  EXPECT_EQ(text.count(u'\n'), std::size(kNepratelske)) << text.toStdString();
  for (const char32_t z : text.toUcs4()) {
    const bool nebezpecny = (z < 0x20 && z != u'\n') || (z >= 0x7F && z <= 0x9F) ||
                            (z >= 0x202A && z <= 0x202E) || (z >= 0x2066 && z <= 0x2069);
    EXPECT_FALSE(nebezpecny) << "U+" << std::hex << static_cast<unsigned>(z);
  }
}

// The JSON Lines of every accepted date, byte for byte what QJsonDocument writes for the same
// reading, so that whatever compares with `--json` output may build it with Qt's JSON.
TEST(Cli, JsonMatchesQJsonDocumentForEveryDate) {
  using namespace zorvilka;
  const Datum dnes{31, 12, 2099};
  QByteArray ocekavano;
  // The engine's texts as QStrings, each made once (the keys are QStringLiterals): allocations
  // are what makes this loop slow under AddressSanitizer.
  std::unordered_map<std::string_view, QString> texty;
  const auto text = [&texty](std::string_view t) -> const QString& {
    auto [it, nove] = texty.try_emplace(t);
    if (nove) it->second = QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
    return it->second;
  };
  inicializuj();
  testy::kazdeDatum([&](Datum d) {
    nastav(d.den, d.mesic, d.rok);
    const QJsonObject o{
        {QStringLiteral("den"), stav.den},
        {QStringLiteral("mesic"), stav.mesic},
        {QStringLiteral("rok"), stav.rok},
        {QStringLiteral("kod"), stav.kod},
        {QStringLiteral("rokzivota"), stav.rokzivota},
        {QStringLiteral("pohlavi"), text(nazevpohlavi(stav.pohlavi))},
        {QStringLiteral("kodpohlavi"), stav.pohlavi},
        {QStringLiteral("skupina"), stav.skupina},
        {QStringLiteral("typ"), stav.typ},
        {QStringLiteral("misto"), stav.misto},
        {QStringLiteral("textmista"), text(stav.textmista)},
        {QStringLiteral("textpovolani"), text(stav.textpovolani)},
        {QStringLiteral("stastne"), stav.stastne},
        {QStringLiteral("textznameni"), text(stav.textznameni)},
        {QStringLiteral("textcina"), text(stav.textcina)},
        {QStringLiteral("vek"), vek(d.den, d.mesic, d.rok, dnes)},
        {QStringLiteral("vzacnost"), vzacnost(stav)},
    };
    ocekavano += QJsonDocument(o).toJson(QJsonDocument::Compact);
    ocekavano += '\n';
  });
  uvolni();

  const Beh b =
      spust({QStringLiteral("--json"), QStringLiteral("--today"), QStringLiteral("31.12.2099")},
            kazdeDatumNaRadku(), {.limit = 120000});
  EXPECT_EQ(b.kod, kVsePrijato) << b.chyby.toStdString();
  const QByteArray ven = b.ven.toUtf8();
  EXPECT_EQ(ven.count('\n'), testy::kPocetDat);
  // On a difference, the first line that differs rather than 18 MB of output.
  const auto rozdil = std::mismatch(ven.begin(), ven.end(), ocekavano.begin(), ocekavano.end());
  if (rozdil.first != ven.end() || rozdil.second != ocekavano.end()) {
    const qsizetype i = rozdil.first - ven.begin();
    const qsizetype zacatek = i == 0 ? 0 : ven.lastIndexOf('\n', i - 1) + 1;
    const auto radek = [zacatek](const QByteArray& t) {
      return t.mid(zacatek, t.indexOf('\n', zacatek) - zacatek).toStdString();
    };
    FAIL() << "line " << ven.left(i).count('\n') + 1 << ":\n"
           << radek(ven) << "\nexpected:\n"
           << radek(ocekavano);
  }
}

}  // namespace
