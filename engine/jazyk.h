// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the program speaks, and their codes.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zorvilka {

// Czech is the program's own language; English and Slovak are translations of it.
enum class Jazyk { cs, en, sk };

inline constexpr std::array<Jazyk, 3> kJazyky{Jazyk::cs, Jazyk::en, Jazyk::sk};

// The language's ISO 639-1 code: "cs", "en", "sk".
constexpr std::string_view kodJazyka(Jazyk j) {
  switch (j) {
    case Jazyk::cs:
      return "cs";
    case Jazyk::en:
      return "en";
    case Jazyk::sk:
      return "sk";
  }
  return "cs";
}

// The language of exactly "cs", "en" or "sk" (a `--lang` value); nothing for anything else.
constexpr std::optional<Jazyk> jazykZKodu(std::string_view kod) {
  for (Jazyk j : kJazyky)
    if (kodJazyka(j) == kod) return j;
  return std::nullopt;
}

// Whether a translated table has a text exactly where the Czech one has one.
template <std::size_t N>
constexpr bool jakoCesky(const std::array<std::string_view, N>& t,
                         const std::array<std::string_view, N>& cs) {
  for (std::size_t i = 0; i < N; ++i)
    if (t[i].empty() != cs[i].empty()) return false;
  return true;
}

}  // namespace zorvilka
