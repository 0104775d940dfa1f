// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// zorvilka-cli run as a process: dates in, readings and messages out, exit statuses.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

namespace {

struct Beh {
  int kod = -1;
  QString ven;
  QString chyby;
};

Beh spust(const QStringList& argumenty, const QByteArray& vstup = {}) {
  QProcess p;
  p.start(QStringLiteral(ZORVILKA_CLI), argumenty);
  if (!p.waitForStarted()) return {};
  p.write(vstup);
  p.closeWriteChannel();
  p.waitForFinished(60000);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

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
  const QByteArray obr = QByteArray(100000, '7');
  const Beh b = spust(kDnes, "15.6.1980\n" + obr + "\n1.1.2000\n");
  EXPECT_EQ(b.kod, 1);
  EXPECT_EQ(b.ven.count(QStringLiteral("Datum vašeho narození")), 2);
  EXPECT_TRUE(b.chyby.startsWith(QStringLiteral("zorvilka-cli: řádek 2: \"7777")));
  EXPECT_LT(b.chyby.size(), 200);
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
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.argumenty.join(u' ').toStdString());
    const Beh b = spust(c.argumenty);
    EXPECT_EQ(b.kod, c.kod);
    EXPECT_TRUE((b.ven + b.chyby).contains(QString::fromUtf8(c.ve_vystupu)))
        << b.ven.toStdString() << b.chyby.toStdString();
  }
}

}  // namespace
