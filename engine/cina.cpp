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

// The new-year table's entry of `rok` with its animals, or nullptr outside the table: the one
// place that reads the table.
constexpr const NovyRok* zapis(std::int32_t rok) {
  if (!vRozsahu(rok, kPrvniRokNovychLet, kPosledniRokNovychLet)) return nullptr;
  return &kNovaLetaSeZviraty[static_cast<std::size_t>(rok - kPrvniRokNovychLet)];
}

// Whether a birth on `den`.`mesic` falls on or after a new year on `denNoveho`.`mesicNoveho`.
constexpr bool odNovehoRoku(std::int32_t denNoveho, std::int32_t mesicNoveho, std::int32_t den,
                            std::int32_t mesic) {
  return mesicNoveho < mesic || (mesicNoveho == mesic && denNoveho <= den);
}

// The new year of `rok` as a date, or Datum{} outside the table.
constexpr Datum novyRok(std::int32_t rok) {
  const NovyRok* n = zapis(rok);
  return n ? Datum{n->den, n->mesic, rok} : Datum{};
}

}  // namespace

RokCiny rokCiny(Datum d) {
  // The animal as cina finds it: the birth year's entry, its new animal or the one before.
  const NovyRok* n = zapis(d.rok);
  const bool odNoveho = n && odNovehoRoku(n->den, n->mesic, d.den, d.mesic);
  const std::int32_t rok = odNoveho ? d.rok : d.rok - 1;
  // 1900 is a metal year; years before it count backwards in the cycle.
  const std::int32_t odPrvniho = rok - kPrvniRokNovychLet;
  RokCiny r{n ? (odNoveho ? n->nove : n->predchozi) : std::string_view{},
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
  if (const NovyRok* n = zapis(stav.rok)) t9(n->den, n->mesic, stav.rok, n->nove, n->predchozi);
}

void t9(std::int32_t den, std::int32_t mesic, std::int32_t rok, std::string_view nove,
        std::string_view predchozi) {
  stav.stoleti = stav.rok / 100 * 100;
  if (rok != stav.rok) return;
  // On or after the new year its animal, before it the one of the year that ends.
  stav.textcina = odNovehoRoku(den, mesic, stav.den, stav.mesic) ? nove : predchozi;
}

}  // namespace zorvilka
