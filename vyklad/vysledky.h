// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The eight results of a reading that every front end shows: what each is, its text, and the key
// of the reading's JSON whose value it shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/jazyk.h"
#include "engine/stav.h"
#include "vyklad/popis.h"

namespace zorvilka::okno {

// The results, in the order the copied text and the announcement name them (the window places
// each where its design puts it).
enum class Co { stastne, vek, rokzivota, pohlavi, misto, povolani, znameni, cina };

// The key of the reading's JSON (kKliceJson) whose value a result shows: the page's result
// elements and the colours it draws them in go by it. In the order of Co; their count is the
// results'.
inline constexpr std::string_view kKlicePodleCo[] = {"stastne",     "vek",       "rokzivota",
                                                     "pohlavi",     "textmista", "textpovolani",
                                                     "textznameni", "textcina"};
inline constexpr std::size_t kPocetVysledku = std::size(kKlicePodleCo);
static_assert(static_cast<std::size_t>(Co::cina) + 1 == kPocetVysledku, "one key for each result");
constexpr std::string_view klicJson(Co co) {
  return kKlicePodleCo[static_cast<std::size_t>(co)];
}
constexpr bool vysledkyVJsonu() {
  for (std::string_view k : kKlicePodleCo)
    if (!jeKlicJson(k)) return false;
  return true;
}
static_assert(vysledkyVJsonu(), "every result shows a value of the reading's JSON");

// The text of the result `co` for the reading in `s` with its age `vek`, in `jazyk` or Czech.
std::string hodnota(Co co, const Stav& s, std::int32_t vek, Jazyk jazyk);
std::string hodnota(Co co, const Stav& s, std::int32_t vek);

}  // namespace zorvilka::okno
