// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line tool's date rules, in-process: parsing D.M.YYYY, the accepted range and the
// echo of a refused text.
#include "cli/datum.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "engine/rozsah.h"

namespace zorvilka::cli {
namespace {

// Three table-driven tests follow a typed date through the tool. The first turns text into three
// numbers without judging them, the second holds those numbers against day, month and year limits,
// and the third prepares a refused text for quoting in a message. Each test has its own table and
// shares no state with the others.
TEST(Datum, Parsing) {
  const struct {
    const char* text;
    std::optional<Datum> ocekavano;  // nullopt: refused as malformed
  } kPripady[] = {
      {"15.6.1980", Datum{15, 6, 1980}},
      {"  01.02.2003\t", Datum{1, 2, 2003}},
      {"31.2.1999", Datum{31, 2, 1999}},  // no calendar check
      {"0.0.0", Datum{0, 0, 0}},          // well-formed; the range check refuses it
      {"1.1.99999999999", Datum{1, 1, 2147483647}},
      {"", std::nullopt},
      {"15.6", std::nullopt},
      {"15.6.1980.1", std::nullopt},
      {"15..1980", std::nullopt},
      {"15.6.19a0", std::nullopt},
      {"-1.6.1980", std::nullopt},
      {"+1.6.1980", std::nullopt},
      {"15 . 6 . 1980", std::nullopt},
      {"15/6/1980", std::nullopt},
      {"١٥.٦.١٩٨٠", std::nullopt},  // digits other than ASCII
  };
  for (const auto& p : kPripady) {
    SCOPED_TRACE(p.text);
    // The result holds either a Datum or an error message. A year too big for 32 bits still
    // parses: 99999999999 comes back as 2147483647, which the year limit then refuses.
    const auto vysledek = rozeberDatum(p.text);
    if (!p.ocekavano) {
      // ASSERT ends the test here, because std::get on the wrong alternative would throw.
      ASSERT_TRUE(std::holds_alternative<std::string>(vysledek));
      EXPECT_EQ(std::get<std::string>(vysledek), "datum musí mít tvar D.M.RRRR");
    } else {
      ASSERT_TRUE(std::holds_alternative<Datum>(vysledek));
      EXPECT_EQ(std::get<Datum>(vysledek), *p.ocekavano);
    }
  }
}

TEST(Datum, AcceptedRange) {
  const struct {
    Datum d;
    // Passed in rather than read from the clock, so the cases give the same result in any year.
    std::int32_t dnesniRok;
    const char* chyba;  // "" when accepted
  } kPripady[] = {
      {{1, 1, 1900}, 2024, ""},
      {{31, 12, 2024}, 2024, ""},
      {{0, 1, 1980}, 2024, "den musí být 1 až 31"},
      {{32, 1, 1980}, 2024, "den musí být 1 až 31"},
      {{1, 0, 1980}, 2024, "měsíc musí být 1 až 12"},
      {{1, 13, 1980}, 2024, "měsíc musí být 1 až 12"},
      {{1, 1, 1899}, 2024, "rok musí být 1900 až 2024"},
      {{1, 1, 2025}, 2024, "rok musí být 1900 až 2024"},
      // The years end where the tables end, whatever today's year.
      {{31, 12, 2099}, 2500, ""},
      {{1, 1, 2100}, 2500, "rok musí být 1900 až 2099"},
      {{1, 1, 1900}, 1800, ""},
  };
  for (const auto& p : kPripady) {
    SCOPED_TRACE(std::to_string(p.d.den) + "." + std::to_string(p.d.mesic) + "." +
                 std::to_string(p.d.rok) + " on " + std::to_string(p.dnesniRok));
    // posledniRok keeps the last year within 1900 to 2099: 2024 stays 2024, 2500 becomes 2099, and
    // 1800 still lets 1900 through.
    EXPECT_EQ(zkontrolujDatum(p.d, posledniRok(p.dnesniRok)), p.chyba);
  }
}

// Tab, escape and DEL each become one question mark, so a quoted text can't send control sequences
// to the terminal, while accented letters pass unchanged. Sixty x's stay whole; the sixty-first is
// replaced by an ellipsis.
TEST(Datum, EchoOfARefusedText) {
  const struct {
    std::string text;
    std::string ocekavano;
  } kPripady[] = {
      {"abc", "abc"},
      {"a\tb\x1b[31m\x7f", "a?b?[31m?"},
      {"Žluťoučký kůň", "Žluťoučký kůň"},
      {std::string(60, 'x'), std::string(60, 'x')},
      {std::string(61, 'x'), std::string(60, 'x') + "…"},
      {std::string(100, 'x'), std::string(60, 'x') + "…"},
  };
  for (const auto& p : kPripady) EXPECT_EQ(proZpravu(p.text), p.ocekavano) << p.text;
}

}  // namespace
}  // namespace zorvilka::cli
