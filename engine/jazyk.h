// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the program speaks, and the translations of its Czech texts. Both come from the
// PO files of po/, compiled by po/preklady.py into engine/preklady.h in the build folder: the
// list of languages from po/LINGUAS, and each language's texts as a sorted table that the
// catalogues read at compile time. A text with no translation fails the build.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/preklady.h"

namespace zorvilka {

inline constexpr std::size_t kPocetJazyku = kVsechnyJazyky.size();

constexpr std::size_t index(Jazyk j) {
  return static_cast<std::size_t>(j);
}

// The language's code as in po/LINGUAS: "cs", "en", "sk"...
constexpr std::string_view kodJazyka(Jazyk j) {
  return kKodyJazyku[index(j)];
}

// The language of exactly one of those codes (a `--lang` value; the pseudo-language's too, in a
// build that has it); nothing for anything else.
constexpr std::optional<Jazyk> jazykZKodu(std::string_view kod) {
  for (Jazyk j : kVsechnyJazyky)
    if (kodJazyka(j) == kod) return j;
  return std::nullopt;
}

// The Czech text `cesky`, used where `kontext` says, in `j`. Only for constant evaluation: a
// text that the PO file lacks throws, which stops the compiler at the table that asked for it.
consteval std::string_view preloz(std::string_view kontext, std::string_view cesky, Jazyk j) {
  if (j == Jazyk::cs || cesky.empty()) return cesky;
  const auto tabulka = kPreklady[index(j)];
  std::size_t od = 0, po = tabulka.size();
  while (od < po) {
    const std::size_t i = od + (po - od) / 2;
    const Preklad& p = tabulka[i];
    if (p.kontext < kontext || (p.kontext == kontext && p.cesky < cesky))
      od = i + 1;
    else
      po = i;
  }
  if (od == tabulka.size() || tabulka[od].kontext != kontext || tabulka[od].cesky != cesky)
    throw "no translation of this text in the PO file: add it to po/zorvilka.pot and translate it";
  return tabulka[od].text;
}

// A table of Czech texts used where `kontext` says, in `j`; an empty slot stays empty.
template <std::size_t N>
consteval std::array<std::string_view, N> preloz(std::string_view kontext,
                                                 const std::array<std::string_view, N>& cesky,
                                                 Jazyk j) {
  std::array<std::string_view, N> t{};
  for (std::size_t i = 0; i < N; ++i) t[i] = preloz(kontext, cesky[i], j);
  return t;
}

// One text of a catalogue: its key, its Czech text and, for translators, where it appears and
// what it looks like there (the PO file's comment on the entry). A catalogue is an array of
// these in the order of its keys; its size is the number of its texts.
template <class Klic>
struct Zaznam {
  Klic klic;
  std::string_view cesky;
  std::string_view poznamka = {};
};

// True when entry i of the catalogue `t` has the key numbered i, so that a key indexes it.
template <class Z, std::size_t N>
consteval bool poKlicich(const Z (&t)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (static_cast<std::size_t>(t[i].klic) != i) return false;
  return true;
}

// The Czech texts of the catalogue `t`, used where `kontext` says, in `j`, by key.
template <class Z, std::size_t N>
consteval std::array<std::string_view, N> preloz(std::string_view kontext, const Z (&t)[N],
                                                 Jazyk j) {
  std::array<std::string_view, N> p{};
  for (std::size_t i = 0; i < N; ++i) p[i] = preloz(kontext, t[i].cesky, j);
  return p;
}

// `f(j)` for every language, in the order of kVsechnyJazyky: a table per language, indexed by
// index(j).
template <class F>
consteval auto vKazdemJazyce(F f) {
  using T = decltype(f(Jazyk::cs));
  std::array<T, kPocetJazyku> t{};
  for (std::size_t i = 0; i < kPocetJazyku; ++i) t[i] = f(kVsechnyJazyky[i]);
  return t;
}

// The text `vzor` with "%1", "%2"... (up to %9) replaced by `hodnoty` in their order: every text
// with values in it is one message, so that a translation can put them where its language wants.
// Appended to `ven` (dosadDo), or as a text of its own (dosad).
inline void dosadDo(std::string& ven, std::string_view vzor,
                    std::initializer_list<std::string_view> hodnoty) {
  std::size_t od = 0;  // the start of the text not yet appended
  for (std::size_t i = 0; i + 1 < vzor.size(); ++i) {
    const auto k = static_cast<std::size_t>(vzor[i + 1] - '1');
    if (vzor[i] != '%' || k >= hodnoty.size()) continue;
    ven.append(vzor.substr(od, i - od)).append(hodnoty.begin()[k]);
    od = ++i + 1;
  }
  ven.append(vzor.substr(od));
}
inline std::string dosad(std::string_view vzor, std::initializer_list<std::string_view> hodnoty) {
  std::string ven;
  ven.reserve(vzor.size() + 16);
  dosadDo(ven, vzor, hodnoty);
  return ven;
}

}  // namespace zorvilka
