// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// How rare a past life is: a table of every past life the calendar gives, with its days, worked
// out by the compiler from the tables of the steps.
#include "engine/vzacnost.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/kod.h"
#include "engine/misto.h"
#include "engine/pohlavi.h"

namespace zorvilka {

namespace {

// A past life as one number: its year (a multiple of 25), sex, place code, occupation group and
// life type (which, with the sex, name the occupation). 0 for anything the tables never give.
constexpr std::uint32_t klic(std::int32_t rokzivota, std::int32_t pohlavi, std::int32_t misto,
                             std::int32_t skupina, std::int32_t typ) {
  if (rokzivota % 25 != 0 || !vRozsahu(rokzivota, 25, 3175) ||
      (pohlavi != MUZ && pohlavi != ZENA) || !vRozsahu(misto, 1, 127) ||
      !vRozsahu(skupina, 1, 4) || !vRozsahu(typ, 1, 7))
    return 0;
  std::uint32_t k = static_cast<std::uint32_t>(rokzivota / 25);  // 7 bits
  k = k << 1 | (pohlavi == ZENA ? 1u : 0u);                      // 1
  k = k << 7 | static_cast<std::uint32_t>(misto);                // 7
  k = k << 2 | static_cast<std::uint32_t>(skupina - 1);          // 2
  return k << 3 | static_cast<std::uint32_t>(typ);               // 3
}

// A table entry: the past life's key above the bits of its days.
constexpr int kBityDnu = 12;
constexpr std::uint32_t kMaskaDnu = (1u << kBityDnu) - 1;

// The past life of every birth month, year code and day (the year enters a reading only through
// its code), and how many days of the calendar have that month, a year of that code and that day.
struct Bunka {
  std::uint32_t klic = 0;
  std::int32_t dnu = 0;
};
constexpr std::size_t kPocetBunek = std::size_t{12} * kPocetKodu * 31;

constexpr std::array<Bunka, kPocetBunek> bunky() {
  // Years of each code, by month and the month's length (28..31 days) in that year.
  std::array<std::array<std::array<std::int32_t, 4>, 12>, kPocetKodu> roky{};
  for (std::int32_t rok = kPrvniRokKalendare; rok <= kPosledniRokKalendare; ++rok) {
    const std::int32_t kod = kTabulkaKodu[(rok % 100) / 10][rok % 10];
    for (std::int32_t mesic = 1; mesic <= 12; ++mesic)
      ++roky[kod - kPrvniKod][mesic - 1][dniVMesici(mesic, rok) - 28];
  }
  std::array<Bunka, kPocetBunek> t{};
  std::size_t i = 0;
  for (std::int32_t mesic = 1; mesic <= 12; ++mesic) {
    for (std::int32_t kod = kPrvniKod; kod <= kPosledniKod; ++kod) {
      const Osud& o = kOsudy[mesic - 1][kod - kPrvniKod];
      const std::int32_t rokzivota = kRokyZivota[mesic - 1][kod - kPrvniKod];
      const auto& delky = roky[kod - kPrvniKod][mesic - 1];
      for (std::int32_t den = 1; den <= 31; ++den) {
        const std::int32_t misto = kMistaPodleDne[o.typ - 1][den - 1][o.pohlavi == ZENA];
        std::int32_t dnu = 0;
        for (std::int32_t delka = std::max(den, 28); delka <= 31; ++delka) dnu += delky[delka - 28];
        t[i++] = {klic(rokzivota, o.pohlavi, misto, o.skupina, o.typ), dnu};
      }
    }
  }
  std::sort(t.begin(), t.end(), [](const Bunka& a, const Bunka& b) { return a.klic < b.klic; });
  return t;
}

// The cells' past lives merged: each with the days of all its cells, in the order of the keys,
// those no day of the calendar gives left out. `ven` gets them when it is given; the count of
// them is returned.
constexpr std::size_t slouc(std::uint32_t* ven) {
  const auto t = bunky();
  std::size_t n = 0;
  for (std::size_t i = 0; i < t.size();) {
    std::int32_t dnu = 0;
    std::size_t j = i;
    for (; j < t.size() && t[j].klic == t[i].klic; ++j) dnu += t[j].dnu;
    if (t[i].klic == 0 || dnu > static_cast<std::int32_t>(kMaskaDnu)) return 0;  // no table
    if (dnu > 0) {
      if (ven) ven[n] = t[i].klic << kBityDnu | static_cast<std::uint32_t>(dnu);
      ++n;
    }
    i = j;
  }
  return n;
}

constexpr std::size_t kPocetZivotu = slouc(nullptr);
static_assert(kPocetZivotu > 0, "every cell a past life, and no past life of 4096 days or more");

// Every past life the calendar gives, key and days in one number, ordered by the key.
constexpr std::array<std::uint32_t, kPocetZivotu> kZivoty = [] {
  std::array<std::uint32_t, kPocetZivotu> t{};
  slouc(t.data());
  return t;
}();

constexpr std::int32_t dnuCelkem() {
  std::int32_t dnu = 0;
  for (std::uint32_t z : kZivoty) dnu += static_cast<std::int32_t>(z & kMaskaDnu);
  return dnu;
}
static_assert(dnuCelkem() == kDnuKalendare, "every day of the calendar in exactly one past life");

}  // namespace

std::int32_t vzacnost(const Stav& s) {
  const std::uint32_t k = klic(s.rokzivota, s.pohlavi, s.misto, s.skupina, s.typ);
  if (k == 0) return 0;
  const auto it = std::lower_bound(kZivoty.begin(), kZivoty.end(), k,
                                   [](std::uint32_t z, std::uint32_t hledany) {
                                     return z >> kBityDnu < hledany;
                                   });
  if (it == kZivoty.end() || *it >> kBityDnu != k) return 0;
  return static_cast<std::int32_t>(*it & kMaskaDnu);
}

}  // namespace zorvilka
