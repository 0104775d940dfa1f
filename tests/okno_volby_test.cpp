// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's command line, run as a process with no display.
#include <gtest/gtest.h>

#include "tests/support/proces.h"

namespace {

using namespace zorvilka::testy;

// The window program's command line with no display: the options are read before a display is
// opened, and the messages begin with the command's name as typed.
TEST(WindowProgram, OptionsWithoutADisplay) {
  // Its exit statuses, as its manual page lists them.
  constexpr int kHotovo = 0, kChybnaVolba = 1;
  // Outside a desktop session: no display, and no runtime folder either.
  const QStringList kBezDispleje{QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
                                 QStringLiteral("XDG_RUNTIME_DIR"),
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
       "Zjistěte podle data narození, kým jste byli v\xC2\xA0minulém životě.\n",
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
    // A text asked for comes alone: not a word of Qt's on standard error.
    if (c.kod == kHotovo) EXPECT_EQ(b.chyby, "");
    for (const char* cizi : {"Displays", "qt.qpa", "display"}) {
      EXPECT_FALSE(b.ven.contains(QString::fromUtf8(cizi))) << b.ven.toStdString();
      EXPECT_FALSE(b.chyby.contains(QString::fromUtf8(cizi))) << b.chyby.toStdString();
    }
  }
}

}  // namespace
