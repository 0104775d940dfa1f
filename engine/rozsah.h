// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The birth dates that every front end accepts: day 1..31, month 1..12 (no calendar check) and
// year kPrvniRok..posledniRok(today). The years end where the new-year table ends. And the range
// test in front of every table.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/cina.h"
#include "engine/datum.h"
#include "engine/jazyk.h"

namespace zorvilka {

// Whether lo <= x <= hi; one comparison, for the bounds checks in front of every table.
constexpr bool vRozsahu(std::int32_t x, std::int32_t lo, std::int32_t hi) {
  return static_cast<std::uint32_t>(x) - static_cast<std::uint32_t>(lo) <=
         static_cast<std::uint32_t>(hi) - static_cast<std::uint32_t>(lo);
}

// The values one part of a date may take, both ends included.
struct Meze {
  std::int32_t min;
  std::int32_t max;
  bool operator==(const Meze&) const = default;
};

inline constexpr Meze kDny{1, 31};
inline constexpr Meze kMesice{1, 12};
inline constexpr std::int32_t kPrvniRok = kPrvniRokNovychLet;        // 1900
inline constexpr std::int32_t kNejvyssiRok = kPosledniRokNovychLet;  // 2099

// The last accepted birth year when today's year is `dnesniRok`: today's year, held within the
// years the tables cover.
constexpr std::int32_t posledniRok(std::int32_t dnesniRok) {
  return std::clamp(dnesniRok, kPrvniRok, kNejvyssiRok);
}

// The accepted birth years when today's year is `dnesniRok`.
constexpr Meze mezeRoku(std::int32_t dnesniRok) {
  return {kPrvniRok, posledniRok(dnesniRok)};
}

// Why a date is refused: a day or month outside its range, a year before the first or after the
// last accepted one, a year written with one or two digits (80 for 1980, the commonest slip), and
// how the reasons of one date are joined into one message.
struct ZpravyRozsahu {
  std::string_view den;        // %1, %2: the first and the last day
  std::string_view mesic;      // %1, %2: the first and the last month
  std::string_view drivejsi;   // %1: the first accepted year
  std::string_view pozdejsi;   // %1: the last accepted year
  std::string_view ctyrmi;     // %1: the year the digits most likely mean, %2: the digits
  std::string_view dveZpravy;  // %1, %2: two reasons (or %1 two already joined)
};
inline constexpr ZpravyRozsahu kZpravyRozsahu{"den musí být od %1 do %2",
                                              "měsíc musí být od %1 do %2",
                                              "rok narození nesmí být dřívější než %1",
                                              "rok narození nesmí být pozdější než %1",
                                              "rok zadejte čtyřmi číslicemi (%1, ne %2)",
                                              "%1; %2"};

// A year below this is a year written short ("80"), not one of long ago: the reading asks for
// four digits instead of naming the first accepted year.
inline constexpr std::int32_t kNejmensiCtyrmistnyRok = 100;

// Whether `rok` is a year written short: 0..99, however many leading zeros wrote it ("0092" is
// 92 as much as "92" is: no birth year of a reader, and one that four digits fix).
constexpr bool jeKratkyRok(std::int64_t rok) {
  return rok >= 0 && rok < kNejmensiCtyrmistnyRok;
}

// The year written short in the text of a year, as a field reads a number (celeCislo: blanks
// around, one sign, digits); nothing when the text is no such year. The tool and the page ask
// this one question of what was typed: "7", "07", "007", "0080", " 92" and "+92" are years
// written short, "1980" and "-5" are not.
std::optional<std::int32_t> kratkyRok(std::string_view text);

// The year that a year written short (0..99) most likely means when the last accepted year is
// `posledni`: the latest accepted year that ends in those digits (92 is 1992, 8 is 2008 in 2026,
// 30 is 1930), else the first century's.
constexpr std::int32_t celyRok(std::int32_t kratky, std::int32_t posledni) {
  const std::int32_t rok = (posledni / 100) * 100 + kratky;
  return rok <= posledni || rok - 100 < kPrvniRok ? rok : rok - 100;
}

// The request for four digits for the year written short `kratky` when the last accepted year is
// `posledni`: "rok zadejte čtyřmi číslicemi (1992, ne 92)", the year as read, without its zeros.
std::string zpravaKratkyRok(std::int32_t kratky, std::int32_t posledni, Jazyk jazyk);

// The days of `mesic` (1..12) in `rok`, as the calendar has them: February's by the year.
constexpr std::int32_t dniVMesici(std::int32_t mesic, std::int32_t rok) {
  namespace ch = std::chrono;
  const ch::year_month_day_last posledni{ch::year{rok} / ch::month{static_cast<unsigned>(mesic)} /
                                         ch::last};
  return static_cast<std::int32_t>(static_cast<unsigned>(posledni.day()));
}

// The reasons that refuse one date, joined into one message in their order ("den musí být od 1
// do 31; měsíc musí být od 1 do 12").
class Duvody {
 public:
  explicit Duvody(Jazyk jazyk);
  void pridej(std::string duvod);
  // A day and a month outside their ranges, the day's reason first.
  void denAMesic(const Datum& d);
  // `zprava` ("den musí být od %1 do %2") with the range's two ends.
  static std::string odDo(std::string_view zprava, Meze m);
  Jazyk jazyk() const { return jazyk_; }
  const std::string& text() const { return text_; }

 private:
  Jazyk jazyk_;
  std::string text_;
};

// Whether `d` is an accepted birth date when the last accepted year is `posledni`. Returns every
// reason in `jazyk`, the day's, the month's and the year's in this order, in one message ("den
// musí být od 1 do 31; měsíc musí být od 1 do 12"), or an empty string when the date is accepted.
std::string zkontrolujDatum(const Datum& d, std::int32_t posledni, Jazyk jazyk);
// The same in Czech.
std::string zkontrolujDatum(const Datum& d, std::int32_t posledni);

}  // namespace zorvilka
