// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// One reading, the path every front end takes: from what it has (the three fields' texts, or the
// date the tool parsed), today and the language to everything it shows of a reading.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/datum.h"
#include "engine/jazyk.h"
#include "engine/stav.h"
#include "vyklad/pole.h"
#include "vyklad/vysledky.h"

namespace zorvilka::okno {

// The fields' texts, in the window's order.
struct TextyPoli {
  std::string_view den;
  std::string_view mesic;
  std::string_view rok;
};

// How a front end takes the fields.
struct Pravidla {
  // A year written short ("80", "007", see kratkyRok) is no year to read as 1900: no reading,
  // and the year's message asks for four digits (the page). Else the field rule reads it as any
  // other number (the windows, whose year is a spin box from 1900).
  bool kratkyRokNecist = false;
  // The text as typed stands between U+2068 and U+2069 in a field's message (see zpravaPole).
  bool izolovat = false;
  // An empty field is a date nobody typed: no reading, and its message says it is empty (the
  // page). Else the field rule reads it as the field's minimum (the windows).
  bool prazdneNecist = false;
  // A whole date typed or pasted into any field (celeDatum, vyklad/zapis.h) is that date, spread
  // over the three fields (the page, whose fields are text fields).
  bool celeDatum = false;
};
inline constexpr Pravidla kPravidlaOkna{};
inline constexpr Pravidla kPravidlaStranky{true, true, true, true};

// One field as read: its value, how it was read, and what is said of it when not as typed.
struct PrectenePole {
  std::string text;  // the text read: the field's, or its part of a whole date
  Precteno precteno;
  std::string zprava;
};

// What a front end shows of a reading, which is all the reading builds of its texts: the fields as
// read, the date, the age, the state and why there is no reading are always there.
enum class Obsah : std::uint32_t {
  vysledky = 1U << 0,  // each result's text
  fakta = 1U << 1,     // the facts behind the signs
  duvody = 1U << 2,    // what was read, and why when not as typed (precteno, kalendar, duvody)
  vzacnost = 1U << 3,  // how rare the past life is, as a line
  text = 1U << 4,      // what Copy puts on the clipboard
  ohlaseni = 1U << 5,  // the reading as screen readers are told it
  hlaseni = 1U << 6,   // what the page tells screen readers
  json = 1U << 7,      // as zorvilka-cli --json writes it
};
constexpr Obsah operator|(Obsah a, Obsah b) {
  return static_cast<Obsah>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool ma(Obsah co, Obsah cast) {
  return (static_cast<std::uint32_t>(co) & static_cast<std::uint32_t>(cast)) != 0;
}
// The windows: the results, the copied text and the announcement.
inline constexpr Obsah kObsahOkna = Obsah::vysledky | Obsah::text | Obsah::ohlaseni;
// The page: every text of a reading.
inline constexpr Obsah kObsahStranky = Obsah::vysledky | Obsah::fakta | Obsah::duvody |
                                       Obsah::vzacnost | Obsah::text | Obsah::ohlaseni |
                                       Obsah::hlaseni | Obsah::json;

// Everything a front end shows of one reading; a text it did not ask for (Obsah) stays empty.
struct Vyklad {
  std::array<PrectenePole, 3> pole;  // day, month and year, as read
  Datum datum;                       // the date read
  std::int32_t posledniRok = 0;      // the last accepted birth year today
  // With no reading, the field to put right first (0 day, 1 month, 2 year): the first empty
  // one, else the year written short; -1 when no field is to blame (a date the tool parsed).
  std::int32_t oprava = -1;
  // Why there is no reading: the fields' messages and the date's reasons in one text (the
  // request for four digits; a date out of range, which only the tool's dates can be). Empty when
  // the date was read, and then the rest is that reading's.
  std::string chyba;
  std::int32_t vek = 0;                              // completed years on today's date
  std::array<std::string, kPocetVysledku> vysledky;  // each result's text, in the order of Co
  std::string faktaZnameni;                          // "Blíženci: 21. 5. – 21. 6."
  std::string faktaCiny;  // "Opice, živel kov: od 16. 2. 1980 do 4. 2. 1981"
  // How rare the past life is: "Stejný minulý život: 42 ze 73 049 dnů narození v letech
  // 1900–2099", the last line of `text`; the page shows it under the past life.
  std::string vzacnost;
  std::string precteno;  // "Přečteno jako 31. 12. 1900"
  // A day past its month's end, which the tables read as any other day; always there, as the
  // tool says it of every date.
  std::string kalendar;
  std::string duvody;    // what was not read as typed, and why: the fields' messages, kalendar
  std::string text;      // what Copy puts on the clipboard, lines ending in \n
  std::string ohlaseni;  // the reading as screen readers are told it
  // What the page tells screen readers: the reasons when there is no reading; else what was read
  // and why (when something was not as typed), then the reading and how rare its past life is.
  std::string hlaseni;
  std::string json;  // as zorvilka-cli --json writes it, without the newline
  Stav stav;         // the engine's state that the reading left, for comparing two readings
};

// Reads the fields (the year first, then the month, then the day) by the field rule within their
// bounds on `dnes` (mezePole), as `pravidla` say, and runs the reading of the date read, building
// the texts `co`: the windows and the page.
Vyklad cti(TextyPoli texty, Datum dnes, Jazyk jazyk, Pravidla pravidla, Obsah co);
// Runs the reading of `narozeni` as given, when it is an accepted birth date on `dnes`
// (zkontrolujDatum), building the texts `co`; else `chyba` says why: the tool (its text or its
// JSON), and a window's reading of a date it set itself.
Vyklad cti(Datum narozeni, Datum dnes, Jazyk jazyk, Obsah co);

}  // namespace zorvilka::okno
