// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// zorvilka-cli run as a process, its streams and memory: closed descriptors, a full disk, a
// reader that goes away, unreadable input, answers line by line, and memory that stays flat.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "cli/navrat.h"
#include "tests/support/proces.h"

namespace {

using namespace zorvilka::cli;
using namespace zorvilka::testy;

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

// A program that writes one date and waits for its answer gets it before it writes the next,
// the answers to good and to bad lines alike.
TEST(Cli, AnswersLineByLine) {
  const struct {
    QStringList argumenty;
    const char* konecCteni;  // the last bytes of one reading
  } kCases[] = {
      {{}, "Stejný minulý život: "},
      {{QStringLiteral("--json")}, "\"vzacnost\":"},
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

}  // namespace
