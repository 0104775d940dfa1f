// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// How rare a past life is: the days of every past life the calendar gives, worked out by the
// compiler from the tables of the steps and kept as one byte for each birth month, year code and
// band of days.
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
// life type (which, with the sex, name the occupation).
constexpr std::uint32_t klic(std::int32_t rokzivota, std::int32_t pohlavi, std::int32_t misto,
                             std::int32_t skupina, std::int32_t typ) {
  std::uint32_t k = static_cast<std::uint32_t>(rokzivota);
  k = k << 1 | (pohlavi == ZENA ? 1u : 0u);
  k = k << 7 | static_cast<std::uint32_t>(misto);
  k = k << 2 | static_cast<std::uint32_t>(skupina - 1);
  return k << 3 | static_cast<std::uint32_t>(typ);
}

// The year enters a reading only through its code: a birth month, a year code and a day give
// one past life. Each such cell with its past life and how many days of the calendar have that
// month, a year of that code and that day.
struct Bunka {
  std::uint32_t klic = 0;
  std::int32_t dnu = 0;
};
constexpr std::size_t kDnuVMesici = 31;
constexpr std::size_t kPocetBunek = std::size_t{12} * kPocetKodu * kDnuVMesici;
constexpr std::size_t bunka(std::int32_t mesic, std::int32_t kod, std::int32_t den) {
  return (static_cast<std::size_t>(mesic - 1) * kPocetKodu +
          static_cast<std::size_t>(kod - kPrvniKod)) *
             kDnuVMesici +
         static_cast<std::size_t>(den - 1);
}

constexpr std::array<Bunka, kPocetBunek> bunky() {
  // Years of each code, by month and the month's length (28..31 days) in that year.
  std::array<std::array<std::array<std::int32_t, 4>, 12>, kPocetKodu> roky{};
  for (std::int32_t rok = kPrvniRokKalendare; rok <= kPosledniRokKalendare; ++rok) {
    const std::int32_t kod = kTabulkaKodu[(rok % 100) / 10][rok % 10];
    for (std::int32_t mesic = 1; mesic <= 12; ++mesic)
      ++roky[kod - kPrvniKod][mesic - 1][dniVMesici(mesic, rok) - 28];
  }
  std::array<Bunka, kPocetBunek> t{};
  for (std::int32_t mesic = 1; mesic <= 12; ++mesic) {
    for (std::int32_t kod = kPrvniKod; kod <= kPosledniKod; ++kod) {
      const Osud& o = kOsudy[mesic - 1][kod - kPrvniKod];
      const std::int32_t rokzivota = kRokyZivota[mesic - 1][kod - kPrvniKod];
      const auto& delky = roky[kod - kPrvniKod][mesic - 1];
      for (std::int32_t den = 1; den <= 31; ++den) {
        const std::int32_t misto = kMistaPodleDne[o.typ - 1][den - 1][o.pohlavi == ZENA];
        std::int32_t dnu = 0;
        for (std::int32_t delka = std::max(den, 28); delka <= 31; ++delka) dnu += delky[delka - 28];
        t[bunka(mesic, kod, den)] = {klic(rokzivota, o.pohlavi, misto, o.skupina, o.typ), dnu};
      }
    }
  }
  return t;
}

// The order of each day's band among the bands of its life type (kPasma), from 0.
constexpr int kNejvicPasem = 6;
using PoradiPasem = std::array<std::array<std::uint8_t, 31>, 7>;
constexpr PoradiPasem poradiPasem() {
  PoradiPasem t{};
  std::array<std::uint8_t, 7> dalsi{};
  for (const Pasmo& p : kPasma) {
    for (std::int32_t d = p.od; d <= p.po; ++d) t[p.typ - 1][d - 1] = dalsi[p.typ - 1];
    ++dalsi[p.typ - 1];
  }
  return t;
}
constexpr PoradiPasem kPoradiPasem = poradiPasem();
constexpr bool pasemNejvys() {
  for (const auto& typ : kPoradiPasem)
    for (std::uint8_t p : typ)
      if (p >= kNejvicPasem) return false;
  return true;
}
static_assert(pasemNejvys(), "no life type with more bands than a cell of kVzacnosti has room for");

// The days of the past life of each birth month, year code and band: every day of a band gives
// the same place, so the same past life. 0 where no day of the calendar gives it.
using Vzacnosti = std::array<std::array<std::array<std::uint8_t, kNejvicPasem>, kPocetKodu>, 12>;
// Or nothing, when a band's days do not share one past life or a past life has more days than a
// cell holds: the static_assert below stops the build then.
struct SlozeneVzacnosti {
  Vzacnosti t{};
  bool platne = false;
};
constexpr SlozeneVzacnosti slozVzacnosti() {
  const auto t = bunky();
  auto serazene = t;
  const auto podleKlice = [](const Bunka& a, const Bunka& b) { return a.klic < b.klic; };
  std::sort(serazene.begin(), serazene.end(), podleKlice);
  SlozeneVzacnosti v;
  for (std::int32_t mesic = 1; mesic <= 12; ++mesic) {
    for (std::int32_t kod = kPrvniKod; kod <= kPosledniKod; ++kod) {
      const std::int32_t typ = kOsudy[mesic - 1][kod - kPrvniKod].typ;
      std::array<bool, kNejvicPasem> vyplneno{};
      for (std::int32_t den = 1; den <= 31; ++den) {
        const Bunka& b = t[bunka(mesic, kod, den)];
        const auto [od, po] = std::equal_range(serazene.begin(), serazene.end(), b, podleKlice);
        std::int32_t dnu = 0;
        for (auto i = od; i != po; ++i) dnu += i->dnu;
        if (dnu > 255) return {};
        const std::uint8_t pasmo = kPoradiPasem[typ - 1][den - 1];
        std::uint8_t& cil = v.t[mesic - 1][kod - kPrvniKod][pasmo];
        if (vyplneno[pasmo] && cil != dnu) return {};
        cil = static_cast<std::uint8_t>(dnu);
        vyplneno[pasmo] = true;
      }
    }
  }
  std::int32_t vsech = 0;
  for (const Bunka& b : t) vsech += b.dnu;
  v.platne = vsech == kDnuKalendare;
  return v;
}
constexpr SlozeneVzacnosti kSlozeneVzacnosti = slozVzacnosti();
static_assert(kSlozeneVzacnosti.platne,
              "every day of the calendar counted once, each band's days one past life, and no "
              "past life of more than 255 days");
constexpr Vzacnosti kVzacnosti = kSlozeneVzacnosti.t;

}  // namespace

std::int32_t vzacnost(const Stav& s) {
  if (!vRozsahu(s.mesic, 1, 12) || !vRozsahu(s.kod, kPrvniKod, kPosledniKod) ||
      !vRozsahu(s.den, 1, 31))
    return 0;
  const std::int32_t typ = kOsudy[s.mesic - 1][s.kod - kPrvniKod].typ;
  return kVzacnosti[s.mesic - 1][s.kod - kPrvniKod][kPoradiPasem[typ - 1][s.den - 1]];
}

}  // namespace zorvilka
