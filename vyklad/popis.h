// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the front ends show around a reading, made from the catalogues (katalog.h): dates
// in running text, a field's message, the facts behind the signs, and a reading written out as
// plain text, as a spoken announcement and as JSON.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/cina.h"
#include "engine/datum.h"
#include "engine/jazyk.h"
#include "engine/katalog.h"
#include "engine/stav.h"
#include "engine/vzacnost.h"
#include "engine/znameni.h"
#include "vyklad/pole.h"

namespace zorvilka::okno {

// The about box's heading: the program's name and version.
std::string nadpisOProgramu(std::string_view verze, Jazyk jazyk);
// The age group's hint: "Dnes je 16.12.2026", in English "Today is 16 December 2026".
std::string dnesJe(Datum dnes, Jazyk jazyk);
std::string dnesJe(Datum dnes);
// A date as written in running text: "15. 6. 1980", in English "15 June 1980".
std::string datumVTextu(Datum d, Jazyk jazyk);
std::string datumVTextu(Datum d);
// A day and month without the year: "21. 5.", in English "21 May".
std::string denAMesic(std::int32_t den, std::int32_t mesic, Jazyk jazyk);

// What a field's text became, said next to the field whenever it was not read as typed:
// "Den 45 neexistuje, použit 31."; empty when it was. A long text is shortened to its start.
// With `izolovat`, the text as typed stands between U+2068 and U+2069 (a bidirectional
// isolate, as the page's <bdi>), so that a right-to-left mark in it turns no word of the message.
std::string zpravaPole(Cast c, std::string_view text, Precteno p, std::int32_t dnesniRok,
                       Jazyk jazyk = Jazyk::cs, bool izolovat = false);
// What is said beside field `c` left empty on the page, which then reads no date, in `jazyk`:
// "Den není vyplněn."
std::string zpravaPrazdnePole(Cast c, Jazyk jazyk);

// The facts behind the signs of a reading: the zodiac sign's dates, "Blíženci: 21. 5. – 21. 6.",
// and the Chinese year's, "Opice, živel kov: od 16. 2. 1980 do 4. 2. 1981"; in English
// "Gemini: 21 May – 21 June", "Monkey, element metal: from 16 February 1980 to 4 February 1981".
std::string faktaZnameni(const Znameni& z, Jazyk jazyk = Jazyk::cs);
std::string faktaCiny(const RokCiny& r, Jazyk jazyk = Jazyk::cs);
// The element of a Chinese year (a text of kZivly) in `jazyk`.
std::string_view nazevZivlu(std::string_view cesky, Jazyk jazyk);

}  // namespace zorvilka::okno

namespace zorvilka {

// The reading in `s` with its age, one caption and result a line, starting with the birth date
// (D.M.YYYY) and ending with a newline: what the window copies.
// In English the date is written "15 June 1980".
std::string jakoText(const Stav& s, std::int32_t vek, Jazyk jazyk);
std::string jakoText(const Stav& s, std::int32_t vek);

// The reading in `s` with its age as screen readers announce it: sentences to be heard,
// without colons, brackets or other signs that a synthesizer spells out.
std::string ohlaseni(const Stav& s, std::int32_t vek, Jazyk jazyk);
std::string ohlaseni(const Stav& s, std::int32_t vek);
// The sex MUZ or ZENA as a word inside a sentence ("žena"); empty for any other value.
std::string_view pohlaviVeVete(std::int32_t pohlavi, Jazyk j);

// How rare the past life in `s` is, as a line of the copied text ("Stejný minulý život: 42 ze
// 73 049 dnů narození v letech 1900–2099", see vzacnost), without the newline; and as the page
// tells screen readers, a sentence.
std::string vzacnostVTextu(const Stav& s, Jazyk jazyk);
std::string ohlaseniVzacnosti(const Stav& s, Jazyk jazyk);
// `n` as `jazyk` writes a number, its thousands apart: "73 049" (a no-break space), in English
// "73,049".
std::string cisloVTextu(std::int32_t n, Jazyk jazyk);

// The keys of a reading as JSON, in the order it writes them (alphabetical, as Qt's JSON writer
// orders them), each with where its value comes from: a number of the state or the age, or a
// text of the reading in its language. The one list of them: the JSON, the page's results and
// the tests take their keys from here. Every language has the same keys and numbers; only the
// texts differ. The sex is there twice: "pohlavi", its text in the language, and "kodpohlavi",
// its code (MUZ 13 or ZENA 26), which a script can rely on.
struct KlicJson {
  std::string_view klic;
  std::int32_t (*cislo)(const Stav& s, std::int32_t vek);  // for a number; else null
  std::string_view TextyCteni::*text;                      // for a text; else null
};
inline constexpr KlicJson kKliceJson[] = {
    {"den", [](const Stav& s, std::int32_t) { return s.den; }, nullptr},
    {"kod", [](const Stav& s, std::int32_t) { return s.kod; }, nullptr},
    {"kodpohlavi", [](const Stav& s, std::int32_t) { return s.pohlavi; }, nullptr},
    {"mesic", [](const Stav& s, std::int32_t) { return s.mesic; }, nullptr},
    {"misto", [](const Stav& s, std::int32_t) { return s.misto; }, nullptr},
    {"pohlavi", nullptr, &TextyCteni::pohlavi},
    {"rok", [](const Stav& s, std::int32_t) { return s.rok; }, nullptr},
    {"rokzivota", [](const Stav& s, std::int32_t) { return s.rokzivota; }, nullptr},
    {"skupina", [](const Stav& s, std::int32_t) { return s.skupina; }, nullptr},
    {"stastne", [](const Stav& s, std::int32_t) { return s.stastne; }, nullptr},
    {"textcina", nullptr, &TextyCteni::cina},
    {"textmista", nullptr, &TextyCteni::misto},
    {"textpovolani", nullptr, &TextyCteni::povolani},
    {"textznameni", nullptr, &TextyCteni::znameni},
    {"typ", [](const Stav& s, std::int32_t) { return s.typ; }, nullptr},
    {"vek", [](const Stav&, std::int32_t vek) { return vek; }, nullptr},
    {"vzacnost", [](const Stav& s, std::int32_t) { return vzacnost(s); }, nullptr},
};
constexpr bool jeKlicJson(std::string_view klic) {
  for (const KlicJson& k : kKliceJson)
    if (k.klic == klic) return true;
  return false;
}
constexpr bool kliceJsonPoPorade() {
  for (std::size_t i = 1; i < std::size(kKliceJson); ++i)
    if (!(kKliceJson[i - 1].klic < kKliceJson[i].klic)) return false;
  return true;
}
static_assert(kliceJsonPoPorade(), "the JSON's keys in alphabetical order, each once");

// Appends the reading in `s` with its age to `ven` as one JSON object (no newline): the keys of
// kKliceJson, numbers as JSON numbers, no spaces; byte for byte what Qt's compact JSON writes for
// the same object.
void pripojJson(std::string& ven, const Stav& s, std::int32_t vek, Jazyk jazyk);
void pripojJson(std::string& ven, const Stav& s, std::int32_t vek);
// `t` as a JSON string, quotes included, escaped as Qt's JSON writer does.
void pripojJsonRetezec(std::string& ven, std::string_view t);

}  // namespace zorvilka
