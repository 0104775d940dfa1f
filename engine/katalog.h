// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's texts in every language: the Czech tables, which are the program's own texts, and
// their translations from the PO files, of the same shape; lookups of a result's text by code and
// language.
// The words that recur, and why they read as they do, are in slovnik.md beside this file.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/cina.h"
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

// Where each table's texts are used, as the PO files' contexts say it to translators.
inline constexpr std::string_view kKontextMista = "place";
inline constexpr std::string_view kKontextPovolaniMuze = "occupation of a man";
inline constexpr std::string_view kKontextPovolaniZeny = "occupation of a woman";
inline constexpr std::string_view kKontextZnameni = "zodiac sign";
inline constexpr std::string_view kKontextZvirete = "Chinese sign";
inline constexpr std::string_view kKontextPohlavi = "sex";
inline constexpr std::string_view kKontextRozsahu = "accepted dates";

// The engine's Czech tables in `j`.
consteval TextyEnginu textyEnginu(Jazyk j) {
  TextyEnginu t{};
  t.mista = preloz(kKontextMista, kNazvyMist, j);
  for (std::size_t s = 0; s < kPovolaniMuze.size(); ++s) {
    t.muzi[s] = preloz(kKontextPovolaniMuze, kPovolaniMuze[s], j);
    t.zeny[s] = preloz(kKontextPovolaniZeny, kPovolaniZeny[s], j);
  }
  t.znameni = preloz(kKontextZnameni, kNazvyZnameni, j);
  t.zvirata = preloz(kKontextZvirete, kZvirata, j);
  t.pohlavi = preloz(kKontextPohlavi, kPohlavi, j);
  const ZpravyRozsahu& r = kZpravyRozsahu;
  t.rozsah = {preloz(kKontextRozsahu, r.den, j),      preloz(kKontextRozsahu, r.mesic, j),
              preloz(kKontextRozsahu, r.drivejsi, j), preloz(kKontextRozsahu, r.pozdejsi, j),
              preloz(kKontextRozsahu, r.ctyrmi, j),   preloz(kKontextRozsahu, r.dveZpravy, j)};
  return t;
}

// By index(j); Czech first, the engine's own tables.
inline constexpr auto kTexty = vKazdemJazyce(textyEnginu);

constexpr const TextyEnginu& texty(Jazyk j) {
  return kTexty[index(j)];
}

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
