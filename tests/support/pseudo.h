// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The pseudo-language's check, for every surface's tests: in the pseudo-language every text from
// the translations stands in brackets, so any word left outside them was written into the code.
// Plain C++, for the Qt tests and the Windows tests alike.
#pragma once

#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/jazyk.h"

namespace zorvilka::testy {

// The words of `text` (UTF-8) that stand outside every bracket of the pseudo-language, once the
// names that no language translates are taken out: the programs' names, the options, the
// language codes (every language's, the engine's list). A word is two letters or more, Latin or
// Cyrillic.
inline std::vector<std::string> slovaMimoZavorky(std::string_view text) {
  std::string t(text);
  // Innermost brackets first: a translated text may hold another one ("[Den 45 …~]").
  static const std::regex kZavorka(R"(\[[^\[\]]*\])");
  for (std::string dalsi; (dalsi = std::regex_replace(t, kZavorka, " ")) != t;) t = dalsi;
  static const std::regex kJmena = [] {
    std::string kody;
    for (std::string_view k : kKodyJazyku) kody.append(kody.empty() ? "" : "|").append(k);
    return std::regex(R"(zorvilka-cli|zorvilka|Kelmora|--?[a-z][a-z-]*|\b()" + kody + R"()\b)");
  }();
  t = std::regex_replace(t, kJmena, " ");
  std::vector<std::string> slova;
  std::string slovo;
  int pismen = 0;
  const auto konec = [&] {
    if (pismen >= 2) slova.push_back(slovo);
    slovo.clear();
    pismen = 0;
  };
  for (std::size_t i = 0; i < t.size(); ++i) {
    const auto c = static_cast<unsigned char>(t[i]);
    const bool ascii = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // Two-byte UTF-8 from U+00C0 to U+052F: Latin letters with marks, Greek, Cyrillic.
    const bool dvoubajtove = c >= 0xC3 && c <= 0xD4 && i + 1 < t.size();
    if (ascii) {
      slovo += t[i];
      ++pismen;
    } else if (dvoubajtove) {
      slovo.append(t, i, 2);
      ++i;
      ++pismen;
    } else {
      konec();
    }
  }
  konec();
  return slova;
}

}  // namespace zorvilka::testy
