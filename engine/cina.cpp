// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Chinese sign.
#include "engine/cina.h"

#include "engine/rozsah.h"
#include "engine/stav.h"

namespace zorvilka {

namespace {

constexpr bool novaLetaVLednuAUnoru() {
  for (const DenVRoce& d : kNovaLeta)
    if (!(d.mesic == 1 && d.den >= 21 && d.den <= 31) && !(d.mesic == 2 && d.den <= 20))
      return false;
  return true;
}
static_assert(novaLetaVLednuAUnoru(), "every Chinese new year falls between 21 Jan and 20 Feb");

// The table with each year's two animals beside its date, so that a reading needs no division.
struct NovyRok {
  std::int32_t den;
  std::int32_t mesic;
  std::string_view nove;
  std::string_view predchozi;
};
constexpr std::array<NovyRok, kNovaLeta.size()> kNovaLetaSeZviraty = [] {
  std::array<NovyRok, kNovaLeta.size()> t{};
  for (std::size_t i = 0; i < t.size(); ++i)
    t[i] = {kNovaLeta[i].den, kNovaLeta[i].mesic, kZvirata[i % 12], kZvirata[(i + 11) % 12]};
  return t;
}();

// The new year of `rok` as a date, or Datum{} outside the table.
constexpr Datum novyRok(std::int32_t rok) {
  if (!vRozsahu(rok, kPrvniRokNovychLet, kPosledniRokNovychLet)) return {};
  const DenVRoce& n = kNovaLeta[static_cast<std::size_t>(rok - kPrvniRokNovychLet)];
  return {n.den, n.mesic, rok};
}

}  // namespace

RokCiny rokCiny(Datum d) {
  const Datum novy = novyRok(d.rok);
  const bool predNovymRokem = d.mesic < novy.mesic || (d.mesic == novy.mesic && d.den < novy.den);
  const std::int32_t rok = predNovymRokem ? d.rok - 1 : d.rok;
  // 1900 is the rat's year and a metal year; years before it count backwards in both cycles.
  const std::int32_t odPrvniho = rok - kPrvniRokNovychLet;
  RokCiny r{kZvirata[static_cast<std::size_t>((odPrvniho % 12 + 12) % 12)],
            kZivly[static_cast<std::size_t>((odPrvniho % 10 + 10) % 10)],
            novyRok(rok),
            {}};
  const Datum dalsi = novyRok(rok + 1);
  // Every new year falls on 21 January .. 20 February, so the day before stays in that year.
  if (dalsi.rok != 0)
    r.po = dalsi.den > 1 ? Datum{dalsi.den - 1, dalsi.mesic, dalsi.rok} : Datum{31, 1, dalsi.rok};
  return r;
}

void cina() {
  stav.textcina = {};
  // One entry per year, so the birth year's entry is found by index and is the only one tested.
  const std::int32_t rok = stav.rok;
  if (!vRozsahu(rok, kPrvniRokNovychLet, kPosledniRokNovychLet)) return;
  const NovyRok& n = kNovaLetaSeZviraty[rok - kPrvniRokNovychLet];
  t9(n.den, n.mesic, rok, n.nove, n.predchozi);
}

void t9(std::int32_t den, std::int32_t mesic, std::int32_t rok, std::string_view nove,
        std::string_view predchozi) {
  stav.stoleti = stav.rok / 100 * 100;
  if (rok != stav.rok) return;
  if (mesic < stav.mesic || (mesic == stav.mesic && den <= stav.den)) stav.textcina = nove;
  if (mesic > stav.mesic || (mesic == stav.mesic && den > stav.den)) stav.textcina = predchozi;
}

}  // namespace zorvilka
