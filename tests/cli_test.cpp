// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// zorvilka-cli run as a process: dates in, readings and messages out, exit statuses, and how it
// fails: a full disk, a reader that goes away, unreadable input, hostile bytes, memory.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string_view>
#include <unordered_map>

#include "engine/nastav.h"
#include "engine/pohlavi.h"
#include "engine/stav.h"
#include "engine/vek.h"
#include "tests/support/kazde_datum.h"

namespace {

const QString kNastroj = QStringLiteral(ZORVILKA_CLI);

struct Beh {
  int kod = -1;
  QString ven;
  QString chyby;
};

// Where standard input comes from and standard output goes, besides the default pipes.
struct Proudy {
  QString vstupZeSouboru;   // empty: the bytes given to spust
  QString vystupDoSouboru;  // empty: captured
};

Beh spust(const QStringList& argumenty, const QByteArray& vstup = {}, const Proudy& proudy = {}) {
  QProcess p;
  if (!proudy.vstupZeSouboru.isEmpty()) p.setStandardInputFile(proudy.vstupZeSouboru);
  if (!proudy.vystupDoSouboru.isEmpty()) p.setStandardOutputFile(proudy.vystupDoSouboru);
  p.start(kNastroj, argumenty);
  if (!p.waitForStarted()) return {};
  if (proudy.vstupZeSouboru.isEmpty()) {
    p.write(vstup);
    p.closeWriteChannel();
  }
  if (!p.waitForFinished(60000)) p.kill();
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

// Exit statuses.
constexpr int kVsePrijato = 0;
constexpr int kNecoOdmitnuto = 1;
constexpr int kSpatnaVolba = 2;
constexpr int kChybaVstupuVystupu = 3;

const QStringList kDnes{QStringLiteral("--today"), QStringLiteral("14.12.2024")};

TEST(Cli, StartingDatePrintsTheStartingReading) {
  const Beh b = spust(kDnes + QStringList{QStringLiteral("15.6.1980")});
  EXPECT_EQ(b.kod, 0);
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
  ASSERT_EQ(b.kod, 0) << b.chyby.toStdString();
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
      {"32.1.1980", "den musí být 1 až 31"},
      {"0.1.1980", "den musí být 1 až 31"},
      {"1.13.1980", "měsíc musí být 1 až 12"},
      {"1.0.1980", "měsíc musí být 1 až 12"},
      {"1.1.1899", "rok musí být 1900 až 2024"},
      {"1.1.2025", "rok musí být 1900 až 2024"},
      {"99999999999.1.1980", "den musí být 1 až 31"},
      {"15/6/1980", "datum musí mít tvar D.M.RRRR"},
      {"15.6", "datum musí mít tvar D.M.RRRR"},
      {"15.6.1980.1", "datum musí mít tvar D.M.RRRR"},
      {"-1.6.1980", "datum musí mít tvar D.M.RRRR"},
      {"1 5.6.1980", "datum musí mít tvar D.M.RRRR"},
      {"15.6.19a0", "datum musí mít tvar D.M.RRRR"},
      {"١٥.٦.١٩٨٠", "datum musí mít tvar D.M.RRRR"},
  };
  for (const auto& c : kCases) {
    const Beh b = spust(kDnes, QByteArray("\n1.1.2000\n") + c.radek + "\n2.2.2002\n");
    SCOPED_TRACE(c.radek);
    EXPECT_EQ(b.kod, c.chyba ? 1 : 0);
    EXPECT_EQ(b.ven.count(QStringLiteral("Datum vašeho narození")), c.chyba ? 2 : 3)
        << "the other lines are still read";
    if (c.chyba) {
      const QString zprava =
          QStringLiteral("zorvilka-cli: řádek 3: \"%1\": %2\n")
              .arg(QString::fromUtf8(c.radek).trimmed(), QString::fromUtf8(c.chyba));
      EXPECT_TRUE(b.chyby.startsWith(QStringLiteral("zorvilka-cli: řádek 3: ")));
      EXPECT_TRUE(b.chyby.endsWith(QString::fromUtf8(c.chyba) + u'\n')) << b.chyby.toStdString();
      EXPECT_EQ(b.chyby.count(u'\n'), 1) << "one message per bad line";
      if (QString::fromUtf8(c.radek) == QString::fromUtf8(c.radek).trimmed()) {
        EXPECT_EQ(b.chyby, zprava);
      }
    } else {
      EXPECT_TRUE(b.chyby.isEmpty()) << b.chyby.toStdString();
    }
  }
}

TEST(Cli, HugeLineIsRefusedWithAShortMessage) {
  const QByteArray obr = QByteArray(100000, '7');  // longer than one read of the input
  const Beh b = spust(kDnes, "15.6.1980\n" + obr + "\n1.1.2000\n");
  EXPECT_EQ(b.kod, 1);
  EXPECT_EQ(b.ven.count(QStringLiteral("Datum vašeho narození")), 2);
  EXPECT_TRUE(b.chyby.startsWith(QStringLiteral("zorvilka-cli: řádek 2: \"7777")));
  EXPECT_TRUE(b.chyby.endsWith(QStringLiteral("\": řádek je delší než 4096 bajtů\n")));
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
       QStringLiteral("zorvilka-cli: řádek 2: \"15.6.000")},
      {"the last line, without a newline", "1.1.2000\n2.2.2002\n" + QByteArray(100000, '7'),
       kNecoOdmitnuto, 2, QStringLiteral("zorvilka-cli: řádek 3: \"7777")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nazev);
    const Beh b = spust(kDnes, c.vstup);
    EXPECT_EQ(b.kod, c.kod);
    EXPECT_EQ(b.ven.count(QStringLiteral("Datum vašeho narození")), c.cteni);
    if (c.zacatek.isEmpty()) {
      EXPECT_TRUE(b.chyby.isEmpty()) << b.chyby.toStdString();
    } else {
      EXPECT_TRUE(b.chyby.startsWith(c.zacatek)) << b.chyby.toStdString();
      EXPECT_TRUE(b.chyby.endsWith("\": " + kDlouhy + u'\n')) << b.chyby.toStdString();
      EXPECT_EQ(b.chyby.count(u'\n'), 1);
      EXPECT_LT(b.chyby.size(), 200);
    }
  }
}

// A byte-order mark is skipped at the start of the input only.
TEST(Cli, ByteOrderMark) {
  const struct {
    QByteArray vstup;
    int kod;
    int cteni;
  } kCases[] = {
      {"\xEF\xBB\xBF"
       "15.6.1980\r\n1.1.2000\r\n",
       kVsePrijato, 2},
      {"\xEF\xBB\xBF\n15.6.1980\n", kVsePrijato, 1},
      {"\xEF\xBB\xBF", kVsePrijato, 0},
      {"15.6.1980\n\xEF\xBB\xBF"
       "1.1.2000\n",
       kNecoOdmitnuto, 1},
      {"\xEF\xBB\xBF\xEF\xBB\xBF"
       "15.6.1980\n",
       kNecoOdmitnuto, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.vstup.toHex().toStdString());
    const Beh b = spust(kDnes, c.vstup);
    EXPECT_EQ(b.kod, c.kod) << b.chyby.toStdString();
    EXPECT_EQ(b.ven.count(QStringLiteral("Datum vašeho narození")), c.cteni);
  }
}

TEST(Cli, ArgumentsAreNamedByPosition) {
  const Beh b = spust(kDnes + QStringList{QStringLiteral("1.1.2000"), QStringLiteral("1.13.2000")});
  EXPECT_EQ(b.kod, 1);
  EXPECT_EQ(b.chyby,
            QStringLiteral("zorvilka-cli: argument 2: \"1.13.2000\": měsíc musí být 1 až 12\n"));
}

TEST(Cli, Options) {
  const struct {
    QStringList argumenty;
    int kod;
    const char* ve_vystupu;
  } kCases[] = {
      {{"--help"}, 0, "--today"},
      {{"--version"}, 0, "zorvilka-cli " ZORVILKA_VERSION},
      {{"--bogus", "15.6.1980"}, 2, "--json"},
      {{"--today"}, 2, "--today"},
      {{"--today", "30.2.2024", "15.6.1980"}, 2, "--today"},
      {{"--today", "nope", "15.6.1980"}, 2, "--today"},
      {{"--today", "1.1.1990", "15.6.1980", "1.1.1991"}, 1, "rok musí být 1900 až 1990"},
      {{"--today", "31.12.9999", "15.6.1980"}, 0, "Věk: 8019\n"},
      {{"--today", "1.1.10000", "15.6.1980"},
       2,
       "--today: \"1.1.10000\" není platné datum D.M.RRRR v letech 1900 až 9999\n"},
      {{"--today", "1.1.99999999999", "15.6.1980"}, 2, "v letech 1900 až 9999"},
      {{"--today", "31.12.1899", "15.6.1980"}, 2, "v letech 1900 až 9999"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.argumenty.join(u' ').toStdString());
    const Beh b = spust(c.argumenty, "1.1.2000\n");
    EXPECT_EQ(b.kod, c.kod);
    EXPECT_TRUE((b.ven + b.chyby).contains(QString::fromUtf8(c.ve_vystupu)))
        << b.ven.toStdString() << b.chyby.toStdString();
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
    EXPECT_FALSE(b.ven.contains(QStringLiteral("Datum vašeho narození"))) << "no reading";
    for (const char* radek : {"-h, --help          Zobrazit tuto nápovědu.\n",
                              "-v, --version       Zobrazit informace o verzi.\n",
                              "--json              Jeden objekt JSON na řádek (JSON Lines).\n",
                              "--today <D.M.RRRR>  Dnešní datum pro výpočet věku.\n",
                              "DATUM               Datum narození D.M.RRRR, např. 15.6.1980.\n"})
      EXPECT_TRUE(b.ven.contains(QString::fromUtf8(radek))) << radek << b.ven.toStdString();
    for (const char* anglicky : {"Displays", "help on", "YYYY"})
      EXPECT_FALSE(b.ven.contains(QString::fromUtf8(anglicky))) << b.ven.toStdString();
  }
}

// A failed write or read ends the tool with status 3 and one message naming the cause.
TEST(Cli, InputAndOutputFailures) {
  QTemporaryDir adresar;
  ASSERT_TRUE(adresar.isValid());
  const QString kPlnyDisk = QStringLiteral(
      "zorvilka-cli: nelze zapsat na standardní výstup: na zařízení není volné místo\n");
  const Proudy kNaPlnyDisk{{}, QStringLiteral("/dev/full")};
  const struct {
    const char* nazev;
    QStringList argumenty;
    QByteArray vstup;
    Proudy proudy;
    QString chyby;  // the whole of standard error
  } kCases[] = {
      {"full disk, an argument", kDnes + QStringList{"15.6.1980"}, {}, kNaPlnyDisk, kPlnyDisk},
      {"full disk, JSON", kDnes + QStringList{"--json", "15.6.1980"}, {}, kNaPlnyDisk, kPlnyDisk},
      {"full disk, standard input", kDnes, "15.6.1980\n", kNaPlnyDisk, kPlnyDisk},
      {"full disk, JSON from standard input", kDnes + QStringList{"--json"}, "15.6.1980\n",
       kNaPlnyDisk, kPlnyDisk},
      {"full disk, a refused date after a reading",
       kDnes + QStringList{"15.6.1980", "x"},
       {},
       kNaPlnyDisk,
       kPlnyDisk},
      {"full disk, help", {"--help"}, {}, kNaPlnyDisk, kPlnyDisk},
      {"full disk, version", {"--version"}, {}, kNaPlnyDisk, kPlnyDisk},
      {"a directory as input",
       kDnes,
       {},
       {adresar.path(), {}},
       QStringLiteral("zorvilka-cli: nelze číst standardní vstup: je to adresář\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nazev);
    const Beh b = spust(c.argumenty, c.vstup, c.proudy);
    EXPECT_EQ(b.kod, kChybaVstupuVystupu);
    EXPECT_EQ(b.chyby, c.chyby);
  }
}

// A reader that goes away while SIGPIPE is ignored, as under many service managers: the tool
// stops at its first failed write, quietly, though its input never ends.
TEST(Cli, StopsWhenTheReaderGoesAway) {
  for (const QStringList& rezim : {QStringList{}, QStringList{QStringLiteral("--json")}}) {
    SCOPED_TRACE(rezim.join(u' ').toStdString());
    QProcess p;
    // Prints the tool's status; `timeout` ends a tool that would read forever.
    p.start(QStringLiteral("/bin/bash"),
            QStringList{QStringLiteral("-c"),
                        QStringLiteral("yes 15.6.1980 2>/dev/null | (trap '' PIPE; exec timeout 30 "
                                       "\"$@\") | head -n 1 >/dev/null; echo \"${PIPESTATUS[1]}\""),
                        QStringLiteral("bash"), kNastroj} +
                kDnes + rezim);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.readAllStandardOutput(), QByteArray::number(kChybaVstupuVystupu) + '\n');
    EXPECT_EQ(p.readAllStandardError(), QByteArray()) << "quietly";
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
  QProcess p;
  p.start(kNastroj, kDnes);
  ASSERT_TRUE(p.waitForStarted());
  p.write(vstup);
  p.closeWriteChannel();
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), kNecoOdmitnuto);
  EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).count(QStringLiteral("Datum vašeho")), 2);
  const QByteArray chyby = p.readAllStandardError();
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8(chyby);
  EXPECT_FALSE(utf8.hasError()) << chyby.toHex().toStdString();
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
    p.start(kNastroj, kDnes + c.argumenty);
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

  QProcess p;
  p.start(kNastroj,
          {QStringLiteral("--json"), QStringLiteral("--today"), QStringLiteral("31.12.2099")});
  ASSERT_TRUE(p.waitForStarted());
  p.write(kazdeDatumNaRadku());
  p.closeWriteChannel();
  ASSERT_TRUE(p.waitForFinished(120000));
  EXPECT_EQ(p.exitCode(), kVsePrijato) << p.readAllStandardError().toStdString();
  const QByteArray ven = p.readAllStandardOutput();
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

// Peak resident memory in KiB of the tool reading the file `vstup`, measured by /usr/bin/time:
// a small parent, since the kernel carries a parent's peak over into its child's figure.
qint64 spickovaPamet(const QStringList& argumenty, const QString& vstup) {
  QTemporaryDir adresar;
  const QString zprava = adresar.filePath(QStringLiteral("pamet"));
  QProcess p;
  p.setStandardInputFile(vstup);
  p.setStandardOutputFile(QProcess::nullDevice());
  p.setStandardErrorFile(QProcess::nullDevice());
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer keeps freed memory aside (256 MiB) to catch its later use, so a tool that
  // allocates and frees a little per line grows until that is full. With the quarantine off, the
  // figure is the tool's own again.
  QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
  prostredi.insert(QStringLiteral("ASAN_OPTIONS"), prostredi.value(QStringLiteral("ASAN_OPTIONS")) +
                                                       QStringLiteral(":quarantine_size_mb=0"));
  p.setProcessEnvironment(prostredi);
#endif
  p.start(QStringLiteral("/usr/bin/time"), QStringList{QStringLiteral("-f"), QStringLiteral("%M"),
                                                       QStringLiteral("-o"), zprava, kNastroj} +
                                               argumenty);
  if (!p.waitForFinished(120000)) return -1;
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

}  // namespace
