// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's texts in every language: one table per language of the same shape as the Czech
// tables, which stay the program's own texts; and lookups of a result's text by code and language.
// The words that recur, and why they read as they do, are in slovnik.md beside this file.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/cina.h"
#include "engine/datum.h"
#include "engine/jazyk.h"
#include "engine/misto.h"
#include "engine/pohlavi.h"
#include "engine/povolani.h"
#include "engine/rozsah.h"
#include "engine/stav.h"
#include "engine/znameni.h"

namespace zorvilka {

using NazvyMist = std::array<std::string_view, 75>;
using Dvanact = std::array<std::string_view, 12>;

// One language's texts of the engine.
struct TextyEnginu {
  NazvyMist mista;                          // by place code 1..74; slot 0 empty
  TabulkaPovolani muzi;                     // by group 1..4 and life type 1..7
  TabulkaPovolani zeny;                     // by group 1..4 and life type 1..7
  Dvanact znameni;                          // in the order of kZverokruh, from Vodnář
  Dvanact zvirata;                          // in the order of kZvirata, from Myš
  std::array<std::string_view, 2> pohlavi;  // the man, the woman
  ZpravyRozsahu rozsah;
};

// The zodiac's names as they stand in kZverokruh.
inline constexpr Dvanact kNazvyZnameni = [] {
  Dvanact t{};
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = kZverokruh[i].nazev;
  return t;
}();

// Czech: the engine's own tables.
inline constexpr TextyEnginu kTextyCs{kNazvyMist, kPovolaniMuze, kPovolaniZeny, kNazvyZnameni,
                                      kZvirata,   kPohlavi,      kZpravyRozsahu};

// clang-format off
inline constexpr TextyEnginu kTextyEn{
    {{
        "",
        "Alaska", "Yukon", "Canada", "Ontario", "Quebec",
        "Labrador", "New Zealand", "Paris", "North America", "South America",
        "Ireland", "Wales", "Scotland", "Austria", "France",
        "Greece", "Italy", "Tibet", "Russia", "Siberia",
        "Korea", "China", "Poland", "Persia", "Corsica",
        "Sicily", "Southern Africa", "North Africa", "Pacific Islands", "Mexico",
        "Barama", "Palestine", "Spain", "Turkey", "Portugal",
        "Tasmania", "Sumatra", "Java", "Borneo", "Korea",
        "Yalta", "Kuwait", "New Guinea", "Philippines", "Galápagos",
        "Chile", "Cyprus", "Greenland", "South China", "Rome",
        "Romania", "Bulgaria", "Hungary", "Australia", "Prague",
        "Switzerland", "Moscow", "Thessaloniki", "Athens", "Egypt",
        "Lapland", "Far East", "Mongolia", "Bali", "Bahamas",
        "Hawaii", "Azores", "Brazil", "Bern", "Granada",
        "Fiji", "Patagonia", "Ohio", "Tokyo",
    }},
    {{
        {"Sailor", "Digger", "Cook", "Chemist", "Murderer", "Goldsmith", "Butcher"},
        {"Preacher", "Librarian", "Teacher", "Monk", "Shepherd", "Banker", "Huntsman"},
        {"Builder", "Alchemist", "Astrologer", "Explorer", "Inquisitor", "Thief", "Actor"},
        {"Usurer", "Scribe", "Executioner", "Gambler", "Jester", "Soldier", "Fisherman"},
    }},
    {{
        {"Washerwoman", "Prostitute", "Dancer", "Market woman", "Midwife", "Sutler", "Healer"},
        {"Contortionist", "Priestess", "Lady-in-waiting", "Herbalist", "Nun", "Artist", "Thief"},
        {"Noblewoman", "Wise woman", "Actress", "Seamstress", "Maid", "Juggler", "Swindler"},
        {"Gardener", "Teacher", "Singer", "Nanny", "Witch or enchantress", "Weaver",
         "Woman of the upper class"},
    }},
    {"Aquarius", "Pisces", "Aries", "Taurus", "Gemini", "Cancer",
     "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius", "Capricorn"},
    {"Rat", "Ox", "Tiger", "Rabbit", "Dragon", "Snake",
     "Horse", "Goat", "Monkey", "Rooster", "Dog", "Pig"},
    {"Man", "Woman"},
    {"day must be", "month must be", " from ", " to ", "the year of birth must not be before ",
     "the year of birth must not be after "},
};

inline constexpr TextyEnginu kTextySk{
    {{
        "",
        "Aljaška", "Yukon", "Kanada", "Ontário", "Québec",
        "Labrador", "Nový Zéland", "Paríž", "Severná Amerika", "Južná Amerika",
        "Írsko", "Wales", "Škótsko", "Rakúsko", "Francúzsko",
        "Grécko", "Taliansko", "Tibet", "Rusko", "Sibír",
        "Kórea", "Čína", "Poľsko", "Perzia", "Korzika",
        "Sicília", "Južná Afrika", "Severná Afrika", "Tichomorie", "Mexiko",
        "Barama", "Palestína", "Španielsko", "Turecko", "Portugalsko",
        "Tasmánia", "Sumatra", "Jáva", "Borneo", "Kórea",
        "Jalta", "Kuvajt", "Nová Guinea", "Filipíny", "Galapágy",
        "Čile", "Cyprus", "Grónsko", "Južná Čína", "Rím",
        "Rumunsko", "Bulharsko", "Maďarsko", "Austrália", "Praha",
        "Švajčiarsko", "Moskva", "Solún", "Atény", "Egypt",
        "Laponsko", "Ďaleký východ", "Mongolsko", "Bali", "Bahamy",
        "Havaj", "Azory", "Brazília", "Bern", "Granada",
        "Fidži", "Patagónia", "Ohio", "Tokio",
    }},
    {{
        {"Námorník", "Kopáč", "Kuchár", "Chemik", "Vrah", "Zlatník", "Mäsiar"},
        {"Kazateľ", "Knihovník", "Učiteľ", "Mních", "Pastier", "Bankár", "Poľovník"},
        {"Staviteľ", "Alchymista", "Astrológ", "Bádateľ", "Inkvizítor", "Zlodej", "Herec"},
        {"Úžerník", "Pisár", "Kat", "Hráč", "Šašo", "Vojak", "Rybár"},
    }},
    {{
        {"Práčka", "Prostitútka", "Tanečnica", "Kramárka", "Pôrodná baba", "Markytánka", "Liečiteľka"},
        {"Hadia žena", "Kňažka", "Dvorná dáma", "Bylinkárka", "Mníška", "Umelkyňa", "Zlodejka"},
        {"Šľachtičná", "Veštica", "Herečka", "Švadlena", "Slúžka", "Kaukliarka", "Podvodníčka"},
        {"Záhradníčka", "Učiteľka", "Speváčka", "Pestúnka", "Čarodejnica alebo zariekávačka",
         "Tkáčka", "Žena z vyššej vrstvy"},
    }},
    {"Vodnár", "Ryby", "Baran", "Býk", "Blíženci", "Rak",
     "Lev", "Panna", "Váhy", "Škorpión", "Strelec", "Kozorožec"},
    {"Myš", "Byvol", "Tiger", "Králik", "Drak", "Had",
     "Kôň", "Koza", "Opica", "Kohút", "Pes", "Diviak"},
    {"Muž", "Žena"},
    {"deň musí byť", "mesiac musí byť", " od ", " do ", "rok narodenia nesmie byť skorší ako ",
     "rok narodenia nesmie byť neskorší ako "},
};
// clang-format on

constexpr const TextyEnginu& texty(Jazyk j) {
  switch (j) {
    case Jazyk::cs:
      break;
    case Jazyk::en:
      return kTextyEn;
    case Jazyk::sk:
      return kTextySk;
  }
  return kTextyCs;
}

constexpr bool jakoCesky(const TextyEnginu& t) {
  const TextyEnginu& cs = kTextyCs;
  for (std::size_t s = 0; s < cs.muzi.size(); ++s)
    if (!jakoCesky(t.muzi[s], cs.muzi[s]) || !jakoCesky(t.zeny[s], cs.zeny[s])) return false;
  const ZpravyRozsahu& r = t.rozsah;
  return jakoCesky(t.mista, cs.mista) && jakoCesky(t.znameni, cs.znameni) &&
         jakoCesky(t.zvirata, cs.zvirata) && jakoCesky(t.pohlavi, cs.pohlavi) &&
         jakoCesky(std::array{r.den, r.mesic, r.od, r.az, r.drivejsi, r.pozdejsi},
                   std::array{cs.rozsah.den, cs.rozsah.mesic, cs.rozsah.od, cs.rozsah.az,
                              cs.rozsah.drivejsi, cs.rozsah.pozdejsi});
}
static_assert(jakoCesky(kTextyEn), "the English engine texts must fill every Czech slot");
static_assert(jakoCesky(kTextySk), "the Slovak engine texts must fill every Czech slot");

// The name of place code 1..74 in `j`; empty for any other code.
constexpr std::string_view nazevMista(std::int32_t misto, Jazyk j) {
  return vRozsahu(misto, 1, 74) ? texty(j).mista[misto] : std::string_view{};
}

// The occupation of a sex (MUZ, ZENA), group 1..4 and life type 1..7 in `j`; empty outside.
constexpr std::string_view nazevPovolani(std::int32_t pohlavi, std::int32_t skupina,
                                         std::int32_t typ, Jazyk j) {
  if (!vRozsahu(skupina, 1, 4) || !vRozsahu(typ, 1, 7)) return {};
  if (pohlavi == MUZ) return texty(j).muzi[skupina - 1][typ - 1];
  if (pohlavi == ZENA) return texty(j).zeny[skupina - 1][typ - 1];
  return {};
}

// "Muž" or "Žena" in `j` for MUZ or ZENA; empty for anything else.
constexpr std::string_view nazevpohlavi(std::int32_t p, Jazyk j) {
  if (p == MUZ) return texty(j).pohlavi[0];
  if (p == ZENA) return texty(j).pohlavi[1];
  return {};
}

// The zodiac sign or the Chinese animal whose Czech name is `cesky`, in `j`; empty when `cesky`
// is no such name (as before the first reading).
constexpr std::string_view nazevZnameni(std::string_view cesky, Jazyk j) {
  for (std::size_t i = 0; i < kNazvyZnameni.size(); ++i)
    if (!cesky.empty() && kNazvyZnameni[i] == cesky) return texty(j).znameni[i];
  return {};
}
constexpr std::string_view nazevZvirete(std::string_view cesky, Jazyk j) {
  for (std::size_t i = 0; i < kZvirata.size(); ++i)
    if (!cesky.empty() && kZvirata[i] == cesky) return texty(j).zvirata[i];
  return {};
}

// The texts of the reading in `s` in `j`: in Czech the state's own texts, in another language
// the entries of its tables that stand where the state's Czech texts stand (a text the state
// does not hold yet stays empty).
struct TextyCteni {
  std::string_view pohlavi;
  std::string_view znameni;
  std::string_view cina;
  std::string_view misto;
  std::string_view povolani;
};
constexpr TextyCteni textyCteni(const Stav& s, Jazyk j) {
  if (j == Jazyk::cs)
    return {nazevpohlavi(s.pohlavi), s.textznameni, s.textcina, s.textmista, s.textpovolani};
  return {
      nazevpohlavi(s.pohlavi, j), nazevZnameni(s.textznameni, j), nazevZvirete(s.textcina, j),
      s.textmista.empty() ? std::string_view{} : nazevMista(s.misto, j),
      s.textpovolani.empty() ? std::string_view{} : nazevPovolani(s.pohlavi, s.skupina, s.typ, j)};
}

}  // namespace zorvilka
