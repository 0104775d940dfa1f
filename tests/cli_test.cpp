// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// zorvilka-cli run as a process: dates in, readings and messages out, exit statuses, and how it
// fails: closed descriptors, a full disk, a reader that goes away, unreadable input, hostile
// bytes, memory. And the window program's command line, with no display.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "cli/navrat.h"
#include "cli/ozvena.h"
#include "cli/texty.h"
#include "engine/katalog.h"
#include "engine/nastav.h"
#include "engine/pohlavi.h"
#include "engine/stav.h"
#include "engine/vek.h"
#include "okno/katalog.h"
#include "okno/popis.h"
#include "tests/support/kazde_datum.h"

// QStrings in a failure's report as text, not as a list of UTF-16 units.
void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace {

using namespace zorvilka::cli;

const QString kNastroj = QStringLiteral(ZORVILKA_CLI);

struct Beh {
  int kod = -1;  // -1: did not end by itself within the time limit
  QString ven;
  QString chyby;
  QByteArray chybyBajty;
};

// How a program is run, besides the tool itself with its input and output on pipes.
struct Jak {
  QString vstupZeSouboru = {};   // empty: the bytes given to spust
  QString vystupDoSouboru = {};  // empty: captured
  // A bash command that runs the program as "$@" (a closed descriptor, a pipeline, a
  // measurement, bytes that are not UTF-8); empty: the program itself.
  QString obal = {};
  QString program = kNastroj;
  QStringList prostredi = {};   // "NAME=value" is set, a bare "NAME" removed
  QList<QByteArray> kusy = {};  // written one by one, 200 ms apart, before the rest of the input
  int limit = 60000;            // ms; a run that takes longer is killed
};

// The one way the tests start a program.
void zacni(QProcess& p, const QStringList& argumenty, const Jak& jak = {}) {
  QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
  // The C locale, whatever the caller's: the programs speak Czech unless a test says otherwise.
  for (const char* promenna : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    prostredi.remove(QString::fromLatin1(promenna));
  for (const QString& z : jak.prostredi) {
    const qsizetype rovnitko = z.indexOf(u'=');
    if (rovnitko < 0)
      prostredi.remove(z);
    else
      prostredi.insert(z.left(rovnitko), z.mid(rovnitko + 1));
  }
  p.setProcessEnvironment(prostredi);
  if (!jak.vstupZeSouboru.isEmpty()) p.setStandardInputFile(jak.vstupZeSouboru);
  if (!jak.vystupDoSouboru.isEmpty()) p.setStandardOutputFile(jak.vystupDoSouboru);
  if (jak.obal.isEmpty())
    p.start(jak.program, argumenty);
  else
    p.start(QStringLiteral("/bin/bash"),
            QStringList{QStringLiteral("-c"), jak.obal, QStringLiteral("bash"), jak.program} +
                argumenty);
}

Beh spust(const QStringList& argumenty, const QByteArray& vstup = {}, const Jak& jak = {}) {
  QProcess p;
  zacni(p, argumenty, jak);
  if (!p.waitForStarted()) return {};
  if (jak.vstupZeSouboru.isEmpty()) {
    for (const QByteArray& kus : jak.kusy) {
      p.write(kus);
      p.waitForBytesWritten();
      QThread::msleep(200);
    }
    p.write(vstup);
    p.closeWriteChannel();
  }
  const bool skoncil = p.waitForFinished(jak.limit);
  if (!skoncil) {
    p.kill();
    p.waitForFinished();
  }
  const QByteArray chyby = p.readAllStandardError();
  return {skoncil && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(chyby), chyby};
}

const QStringList kDnes{QStringLiteral("--today"), QStringLiteral("14.12.2024")};
const QString kCteni = QStringLiteral("Datum vašeho narození");

TEST(Cli, StartingDatePrintsTheStartingReading) {
  const Beh b = spust(kDnes + QStringList{QStringLiteral("15.6.1980")});
  EXPECT_EQ(b.kod, kVsePrijato);
  EXPECT_TRUE(b.chyby.isEmpty()) << b.chyby.toStdString();
  for (const char* radek :
       {"Šťastné číslo: 3\n", "Věk: 44\n", "Znamení: Blíženci\n", "Čínský horoskop: Opice\n",
        "V minulém životě jste...\n", "žil(a) kolem roku: 1200\n", "byl(a): Muž\n",
        "žil(a) na místě zvaném: Jih Ameriky\n", "pracoval(a) jako: Alchymista\n"})
    EXPECT_TRUE(b.ven.contains(QString::fromUtf8(radek))) << radek << "\n" << b.ven.toStdString();
}

TEST(Cli, JsonHasExactlyTheReadingsKeys) {
  const Beh b =
      spust(kDnes + QStringList{QStringLiteral("--json")}, "15.6.1980\n\n   \n31.12.1999\r\n");
  ASSERT_EQ(b.kod, kVsePrijato) << b.chyby.toStdString();
  const QStringList radky = b.ven.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(radky.size(), 2);
  QStringList klice{"den",          "mesic",   "rok",         "kod",      "rokzivota",
                    "pohlavi",      "skupina", "typ",         "misto",    "textmista",
                    "textpovolani", "stastne", "textznameni", "textcina", "vek"};
  klice.sort();
  const QJsonObject prvni = QJsonDocument::fromJson(radky[0].toUtf8()).object();
  EXPECT_EQ(prvni.keys(), klice);
  EXPECT_EQ(prvni["rokzivota"].toInt(), 1200);
  EXPECT_EQ(prvni["pohlavi"].toString(), QStringLiteral("Muž"));
  EXPECT_EQ(prvni["vek"].toInt(), 44);
  EXPECT_TRUE(prvni["kod"].isDouble()) << "numbers are JSON numbers";
  const QJsonObject druhy = QJsonDocument::fromJson(radky[1].toUtf8()).object();
  EXPECT_EQ(druhy["textpovolani"].toString(), QStringLiteral("Porodní bába"));
  EXPECT_EQ(druhy["textcina"].toString(), QStringLiteral("Králík"));
  EXPECT_EQ(druhy["vek"].toInt(), 24);
}

// Each line on its own: good ones are read, bad ones get one message each, naming the line.
TEST(Cli, InputLines) {
  const struct {
    const char* radek;
    const char* chyba;  // nullptr: accepted
  } kCases[] = {
      {"15.6.1980", nullptr},
      {" 05.06.1980\t", nullptr},
      {"31.2.1999", nullptr},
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
      {"99999999999.1.1980", "den musí být od 1 do 31"},
      {"15/6/1980", "datum musí mít tvar D.M.RRRR"},
      {"15.6", "datum musí mít tvar D.M.RRRR"},
      {"15.6.1980.1", "datum musí mít tvar D.M.RRRR"},
      {"-1.6.1980", "datum musí mít tvar D.M.RRRR"},
      {"1 5.6.1980", "datum musí mít tvar D.M.RRRR"},
      {"15 .6 .1980", "datum musí mít tvar D.M.RRRR"},
      {"15.6.19a0", "datum musí mít tvar D.M.RRRR"},
      {"١٥.٦.١٩٨٠", "datum musí mít tvar D.M.RRRR"},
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
       "zorvilka-cli: řádek 1: „15-6-1980“: datum musí mít tvar D.M.RRRR\n"},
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
       "zorvilka-cli: --today: „zítra“: datum musí mít tvar D.M.RRRR\n" + kNapoveda},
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
       "zorvilka-cli: u volby „--today“ chybí hodnota\n" + kNapoveda},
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

// Descriptors 0..2 closed at start: the tool never waits on a descriptor that Qt opened in their
// place, never writes its output into one, and ends within the time limit. What it does not use
// may be closed.
TEST(Cli, ClosedDescriptors) {
  const struct {
    const char* obal;
    QStringList argumenty;
    int kod;
    const char* chyby;  // the whole of standard error
  } kCases[] = {
      {R"(exec "$@" <&- >&-)", kDnes, kChybaVstupuVystupu,
       "zorvilka-cli: standardní výstup není otevřen\n"},
      {R"(exec "$@" >&-)", kDnes + QStringList{"--json", "15.6.1980"}, kChybaVstupuVystupu,
       "zorvilka-cli: standardní výstup není otevřen\n"},
      {R"(exec "$@" >&-)",
       {"--help"},
       kChybaVstupuVystupu,
       "zorvilka-cli: standardní výstup není otevřen\n"},
      // Dates as arguments need no standard input.
      {R"(exec "$@" <&-)", kDnes + QStringList{"15.6.1980"}, kVsePrijato, ""},
      {R"(exec "$@" <&-)", {"--version"}, kVsePrijato, ""},
      // A message that cannot be written is an output failure, though nothing says so.
      {R"(exec "$@" 2>&-)", kDnes + QStringList{"15.6.1980"}, kVsePrijato, ""},
      {R"(exec "$@" 2>&- <&-)", kDnes, kChybaVstupuVystupu, ""},
      {R"(exec "$@" 2>&-)", kDnes + QStringList{"x"}, kChybaVstupuVystupu, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.obal) + " " + c.argumenty.join(u' ').toStdString());
    const Beh b = spust(c.argumenty, "15.6.1980\n", {.obal = c.obal, .limit = 10000});
    EXPECT_EQ(b.kod, c.kod);
    EXPECT_EQ(b.chyby, QString::fromUtf8(c.chyby));
    if (c.kod == kVsePrijato && c.argumenty.contains(u"15.6.1980")) {
      EXPECT_EQ(b.ven.count(kCteni), 1) << "the reading on standard output, not elsewhere";
    }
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

TEST(Cli, ArgumentsAreNamedByPosition) {
  const Beh b = spust(kDnes + QStringList{QStringLiteral("1.1.2000"), QStringLiteral("1.13.2000")});
  EXPECT_EQ(b.kod, kNecoOdmitnuto);
  EXPECT_EQ(b.chyby,
            QStringLiteral("zorvilka-cli: argument 2: „1.13.2000“: měsíc musí být od 1 do 12\n"));
}

// Bytes of an argument that are not UTF-8 are echoed as '?', as the same bytes on standard input
// are; the arguments are not read through the locale's decoder.
TEST(Cli, ArgumentBytesAreEchoedAsGiven) {
  const QString kZprava = QStringLiteral("„??15.6.1980“: datum musí mít tvar D.M.RRRR\n");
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
  EXPECT_TRUE(dnes.chyby.startsWith(QStringLiteral("zorvilka-cli: --today: „1.1.?2000“: ")))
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
         {"Zjistěte podle data narození, kým jste byli v minulém životě.\n"
          "Není-li zadáno žádné DATUM, čte data ze standardního vstupu (jedno na řádek).\n",
          "-h, --help            Zobrazit tuto nápovědu.\n",
          "-v, --version         Zobrazit informace o verzi.\n",
          "--json                Vypsat výsledky jako JSON, jeden objekt na řádek (JSON\n",
          "--today <D.M.RRRR>    Počítat věk k zadanému datu místo dnešního.\n",
          "DATUM                 Datum narození ve tvaru D.M.RRRR, např. 15.6.1980.\n"})
      EXPECT_TRUE(b.ven.contains(QString::fromUtf8(radek))) << radek << b.ven.toStdString();
    for (const char* anglicky : {"Displays", "help on", "YYYY", "Usage", "Options"})
      EXPECT_FALSE(b.ven.contains(QString::fromUtf8(anglicky))) << b.ven.toStdString();
  }
}

// A failed write ends the tool with status 3 and one message naming the cause, whatever was
// being written (the table of messages has a full disk under lines of standard input, and a
// directory as input).
TEST(Cli, OutputFailures) {
  const QString kPlnyDisk = QStringLiteral(
      "zorvilka-cli: nelze zapsat na standardní výstup: na zařízení není volné místo\n");
  const struct {
    const char* nazev;
    QStringList argumenty;
    QByteArray vstup;
  } kCases[] = {
      {"an argument", kDnes + QStringList{"15.6.1980"}, {}},
      {"JSON", kDnes + QStringList{"--json", "15.6.1980"}, {}},
      {"JSON from standard input", kDnes + QStringList{"--json"}, "15.6.1980\n"},
      {"a refused date after a reading", kDnes + QStringList{"15.6.1980", "x"}, {}},
      {"help", {"--help"}, {}},
      {"version", {"--version"}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nazev);
    const Beh b = spust(c.argumenty, c.vstup, {.vystupDoSouboru = QStringLiteral("/dev/full")});
    EXPECT_EQ(b.kod, kChybaVstupuVystupu);
    EXPECT_EQ(b.chyby, kPlnyDisk);
  }
}

// A reader that goes away while SIGPIPE is ignored, as under many service managers: the tool
// stops at its first failed write, quietly, though its input never ends.
TEST(Cli, StopsWhenTheReaderGoesAway) {
  for (const QStringList& rezim : {QStringList{}, QStringList{QStringLiteral("--json")}}) {
    SCOPED_TRACE(rezim.join(u' ').toStdString());
    // Prints the tool's status; `timeout` ends a tool that would read forever.
    const Beh b = spust(kDnes + rezim, {},
                        {.obal = QStringLiteral("yes 15.6.1980 2>/dev/null | (trap '' PIPE; exec "
                                                "timeout 30 \"$@\") | head -n 1 >/dev/null; echo "
                                                "\"${PIPESTATUS[1]}\"")});
    EXPECT_EQ(b.ven, QString::number(kChybaVstupuVystupu) + u'\n');
    EXPECT_EQ(b.chyby, QString()) << "quietly";
  }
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

// A program that writes one date and waits for its answer gets it before it writes the next,
// the answers to good and to bad lines alike.
TEST(Cli, AnswersLineByLine) {
  const struct {
    QStringList argumenty;
    const char* konecCteni;  // the last bytes of one reading
  } kCases[] = {
      {{}, "pracoval(a) jako: "},
      {{QStringLiteral("--json")}, "\"vek\":"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.argumenty.join(u' ').toStdString());
    QProcess p;
    zacni(p, kDnes + c.argumenty);
    ASSERT_TRUE(p.waitForStarted());
    // Waits, at most 10 s, until the stream holds `kolik` whole lines ending with `konec`.
    const auto pockej = [&p](QProcess::ProcessChannel kanal, QByteArray& prijato,
                             const QByteArray& konec, qsizetype kolik) {
      p.setReadChannel(kanal);
      const auto hotovo = [&] {
        qsizetype nalezeno = 0;
        for (const QByteArray& radek : prijato.split('\n'))
          nalezeno += radek.contains(konec) ? 1 : 0;
        return nalezeno >= kolik && prijato.endsWith('\n');
      };
      while (!hotovo() && p.waitForReadyRead(10000)) prijato += p.readAll();
      return hotovo();
    };
    QByteArray ven, chyby;
    p.write("15.6.1980\n");
    ASSERT_TRUE(pockej(QProcess::StandardOutput, ven, c.konecCteni, 1)) << ven.toStdString();
    p.write("x\n");
    ASSERT_TRUE(pockej(QProcess::StandardError, chyby, "řádek 2", 1)) << chyby.toStdString();
    p.write("31.12.1999\n");
    ASSERT_TRUE(pockej(QProcess::StandardOutput, ven, c.konecCteni, 2)) << ven.toStdString();
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), kNecoOdmitnuto);
  }
}

// Every accepted date 1900..2099, one a line: 74,400 lines.
QByteArray kazdeDatumNaRadku() {
  QByteArray vstup;
  vstup.reserve(zorvilka::testy::kPocetDat * 11);
  zorvilka::testy::kazdeDatum([&vstup](zorvilka::Datum d) {
    char radek[40];
    vstup.append(radek, std::snprintf(radek, sizeof radek, "%d.%d.%d\n", d.den, d.mesic, d.rok));
  });
  return vstup;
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
        {QStringLiteral("skupina"), stav.skupina},
        {QStringLiteral("typ"), stav.typ},
        {QStringLiteral("misto"), stav.misto},
        {QStringLiteral("textmista"), text(stav.textmista)},
        {QStringLiteral("textpovolani"), text(stav.textpovolani)},
        {QStringLiteral("stastne"), stav.stastne},
        {QStringLiteral("textznameni"), text(stav.textznameni)},
        {QStringLiteral("textcina"), text(stav.textcina)},
        {QStringLiteral("vek"), vek(d.den, d.mesic, d.rok, dnes)},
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
// text under the same caption, the birth date as that language writes it in a reading.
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
  QString ven;
  QString pohlavi;
  for (const QString& radek : cesky.split(u'\n')) {
    if (radek.isEmpty()) {
      ven += u'\n';
      continue;
    }
    const qsizetype odsazeni = radek.size() - radek.trimmed().size();
    const qsizetype dvojtecka = radek.indexOf(QStringLiteral(": "));
    const QString popisek = radek.mid(odsazeni, dvojtecka < 0 ? -1 : dvojtecka - odsazeni);
    const QString preklad = q(prelozPopisek(popisek.toStdString(), j));
    EXPECT_FALSE(preklad.isEmpty()) << "no caption: " << radek.toStdString();
    ven += radek.left(odsazeni) + preklad;
    if (dvojtecka >= 0) {
      QString hodnota = radek.mid(dvojtecka + 2);
      if (popisek == kDatum) {
        const QStringList dmr = hodnota.split(u'.');
        if (j == Jazyk::en)
          hodnota = q(datumVTextu({dmr[0].toInt(), dmr[1].toInt(), dmr[2].toInt()}, j));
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
  }
  ven.chop(1);  // the split's empty last piece
  return ven;
}

// Every accepted date in English and in Slovak: as text and as JSON, every number the Czech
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
  for (Jazyk j : {Jazyk::en, Jazyk::sk}) {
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

    // The same chosen by the locale, as the table of the locale rule below chooses it.
    const QStringList prostredi = j == Jazyk::en ? QStringList{"LANG=en_US.UTF-8"}
                                                 : QStringList{"LANGUAGE=sk", "LANG=en_US.UTF-8"};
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
    EXPECT_TRUE(napoveda.contains(q(zorvilka::okno::text(zorvilka::okno::Text::popisProgramu, j))));
    for (TextNastroje t : kPopisy)
      EXPECT_TRUE(napoveda.contains(jednimRadkem(q(t, j)))) << q(t, j).toStdString();
    EXPECT_TRUE(napoveda.contains("--today <" + q(TextNastroje::tvarData, j) + ">"));
    EXPECT_TRUE(
        napoveda.contains(q(TextNastroje::jmenoArgumentu, j) + u' ' +
                          q(TextNastroje::popisArgumentu, j).arg(q(TextNastroje::tvarData, j))))
        << napoveda.toStdString();
    for (const QString& nadpis : kNadpisy.at(j))
      EXPECT_TRUE(b.ven.contains(nadpis)) << nadpis.toStdString();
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
  const auto t = [](TextNastroje k, Jazyk j, std::initializer_list<std::string_view> h = {}) {
    return q(cli::text(k, j, h));
  };
  const auto uvozovky = [&](const char* text, Jazyk j) {
    return t(TextNastroje::uvozovkyZacatek, j) + QString::fromUtf8(text) +
           t(TextNastroje::uvozovkyKonec, j);
  };
  const auto rozsah = [](Jazyk, std::string_view zprava, int od, int po) {
    return q(dosad(zprava, {std::to_string(od), std::to_string(po)}));
  };
  for (Jazyk j : kJazyky) {
    SCOPED_TRACE(std::string(kodJazyka(j)));
    const ZpravyRozsahu& r = texty(j).rozsah;
    const QString napoveda = t(TextNastroje::napovedaVypise, j, {"zorvilka-cli"}) + u'\n';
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
             t(TextNastroje::tvarDatumu, j, {cli::text(TextNastroje::tvarData, j)}) + u'\n'},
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
         "zorvilka-cli: " + t(TextNastroje::neznamaVolba, j, {cli::vUvozovkach("--bogus", j)}) +
             u'\n' + napoveda},
        {{"15.6.1980", "--today"},
         {},
         {},
         kSpatnaVolba,
         "zorvilka-cli: " + t(TextNastroje::chybiHodnota, j, {cli::vUvozovkach("--today", j)}) +
             u'\n' + napoveda},
        {{"--json=1"},
         {},
         {},
         kSpatnaVolba,
         "zorvilka-cli: " + t(TextNastroje::neprijimaHodnotu, j, {cli::vUvozovkach("--json", j)}) +
             u'\n' + napoveda},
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
    const QString chyba = c.hodnota ? "--lang: " + q(cli::vUvozovkach(c.hodnota, c.jazyk)) + ": " +
                                          q(cli::text(TextNastroje::jazykMusiByt, c.jazyk,
                                                      {cli::kodyJazyku(", ")}))
                                    : q(cli::text(TextNastroje::chybiHodnota, c.jazyk,
                                                  {cli::vUvozovkach("--lang", c.jazyk)}));
    EXPECT_EQ(b.kod, kSpatnaVolba);
    EXPECT_TRUE(b.ven.isEmpty()) << b.ven.toStdString();
    EXPECT_EQ(b.chyby, "zorvilka-cli: " + chyba + u'\n' +
                           q(cli::text(TextNastroje::napovedaVypise, c.jazyk, {"zorvilka-cli"})) +
                           u'\n');
  }
}

// Peak resident memory in KiB of the tool reading the file `vstup`, measured by /usr/bin/time
// (which bash becomes): a small parent, since the kernel carries a parent's peak over into its
// child's figure.
qint64 spickovaPamet(const QStringList& argumenty, const QString& vstup) {
  QTemporaryDir adresar;
  const QString zprava = adresar.filePath(QStringLiteral("pamet"));
  Jak jak{
      .vstupZeSouboru = vstup,
      .obal =
          QStringLiteral(R"(exec /usr/bin/time -f %M -o "%1" "$@" >/dev/null 2>&1)").arg(zprava),
      .limit = 120000};
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer keeps freed memory aside (256 MiB) to catch its later use, so a tool that
  // allocates and frees a little per line grows until that is full. With the quarantine off, the
  // figure is the tool's own again.
  jak.prostredi = {QStringLiteral("ASAN_OPTIONS=") + qEnvironmentVariable("ASAN_OPTIONS") +
                   QStringLiteral(":quarantine_size_mb=0")};
#endif
  if (spust(argumenty, {}, jak).kod < 0) return -1;
  QFile soubor(zprava);
  if (!soubor.open(QIODevice::ReadOnly)) return -1;
  // The last line; a line before it says when the tool's status was not 0.
  return soubor.readAll().trimmed().split('\n').last().toLongLong();
}

// Memory stays flat whatever the input's size: the peak for eight times the input is not
// noticeably higher (less than 2 MiB). Before, JSON mode kept about 95 bytes per line and one long
// line was held whole.
TEST(Cli, MemoryStaysFlat) {
  QTemporaryDir adresar;
  ASSERT_TRUE(adresar.isValid());
  // 10,000 and 80,000 lines: enough to see the 95 bytes a line that JSON mode once kept, few
  // enough for a quick run under AddressSanitizer.
  const QByteArray data = kazdeDatumNaRadku().repeated(2);
  const auto radky = [&data](qsizetype kolik) {
    qsizetype konec = 0;
    for (qsizetype i = 0; i < kolik; ++i) konec = data.indexOf('\n', konec) + 1;
    return data.left(konec);
  };
  const auto soubor = [&adresar](const char* nazev, const QByteArray& obsah) {
    QFile f(adresar.filePath(QString::fromUtf8(nazev)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(obsah) == obsah.size());
    return f.fileName();
  };
  const QByteArray deset = radky(10'000), osmdesat = radky(80'000);
  ASSERT_EQ(osmdesat.count('\n'), 80'000);
  const QString mensi = soubor("mensi", deset), vetsi = soubor("vetsi", osmdesat);
  const struct {
    const char* nazev;
    QStringList argumenty;
    QString mensi, vetsi;
  } kCases[] = {
      {"text", {}, mensi, vetsi},
      {"JSON", {QStringLiteral("--json")}, mensi, vetsi},
      {"one line without a newline",
       {},
       soubor("radek1", QByteArray(2'000'000, '7')),
       soubor("radek8", QByteArray(16'000'000, '7'))},
  };
  const QStringList dnes{QStringLiteral("--today"), QStringLiteral("1.1.2100")};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nazev);
    const qint64 pametMensi = spickovaPamet(dnes + c.argumenty, c.mensi);
    const qint64 pametVetsi = spickovaPamet(dnes + c.argumenty, c.vetsi);
    ASSERT_GT(pametMensi, 0);
    ASSERT_GT(pametVetsi, 0);
    EXPECT_LT(pametVetsi - pametMensi, 2048) << pametMensi << " KiB, then " << pametVetsi << " KiB";
  }
}

// The window program's command line with no display: the options are read before a display is
// opened, and the messages begin with the command's name as typed.
TEST(WindowProgram, OptionsWithoutADisplay) {
  // Its exit statuses, as its manual page lists them.
  constexpr int kHotovo = 0, kChybnaVolba = 1;
  const QStringList kBezDispleje{QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
                                 QStringLiteral("QT_QPA_PLATFORM=xcb")};
  const struct {
    const char* obal;  // empty: the program itself
    QStringList argumenty;
    int kod;
    const char* ve_vystupu;  // on standard output
    const char* chyby;       // on standard error
  } kCases[] = {
      {"",
       {"--bogus"},
       kChybnaVolba,
       "",
       "zorvilka: neznámá volba „--bogus“\nNápovědu vypíše zorvilka --help.\n"},
      {R"(exec -a /usr/games/kelmora "$@")",
       {"--bogus"},
       kChybnaVolba,
       "",
       "kelmora: neznámá volba „--bogus“\nNápovědu vypíše kelmora --help.\n"},
      {"",
       {"-platform", "xcb", "--bogus"},
       kChybnaVolba,
       "",
       "zorvilka: neznámá volba „--bogus“\n"},
      {"", {"--version=2"}, kChybnaVolba, "", "zorvilka: volba „--version“ nepřijímá hodnotu\n"},
      {"", {"--version"}, kHotovo, "Kelmora " ZORVILKA_VERSION "\n", ""},
      {"",
       {"--help"},
       kHotovo,
       "Zjistěte podle data narození, kým jste byli v minulém životě.\n",
       ""},
      {"", {"-h"}, kHotovo, "  -h, --help     Zobrazit tuto nápovědu.\n", ""},
      {"", {"--help-all"}, kHotovo, "Zobrazit nápovědu včetně voleb Qt.", ""},
      {"", {"--help-all"}, kHotovo, "--platform", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.obal) + " " + c.argumenty.join(u' ').toStdString());
    const Beh b = spust(c.argumenty, {},
                        {.obal = QString::fromUtf8(c.obal),
                         .program = QStringLiteral(ZORVILKA_OKNO),
                         .prostredi = kBezDispleje,
                         .limit = 20000});
    EXPECT_EQ(b.kod, c.kod) << b.chyby.toStdString();
    EXPECT_TRUE(b.ven.contains(QString::fromUtf8(c.ve_vystupu))) << b.ven.toStdString();
    EXPECT_TRUE(b.chyby.contains(QString::fromUtf8(c.chyby))) << b.chyby.toStdString();
    for (const char* cizi : {"Displays", "qt.qpa", "display"}) {
      EXPECT_FALSE(b.ven.contains(QString::fromUtf8(cizi))) << b.ven.toStdString();
      EXPECT_FALSE(b.chyby.contains(QString::fromUtf8(cizi))) << b.chyby.toStdString();
    }
  }
}

}  // namespace
