// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The safe echo of a refused text in a message.
#include "qt/ozvena.h"

#include "qt/texty.h"

namespace zorvilka {

namespace {

// The well-formed UTF-8 sequences by their first byte: the sequence's length and the range of
// its second byte, which rules out overlong forms, surrogates and code points past U+10FFFF.
// Every later byte is 0x80..0xBF.
struct PrvniBajt {
  unsigned char od, po;
  std::size_t delka;
  unsigned char druhyOd, druhyPo;
};
constexpr PrvniBajt kPrvniBajty[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

struct Znak {
  std::size_t delka;  // 0: not the start of a well-formed sequence
  char32_t bod;
};

// The character at the start of `t` (not empty).
Znak dekoduj(std::string_view t) {
  const auto bajt = [t](std::size_t i) { return static_cast<unsigned char>(t[i]); };
  if (bajt(0) < 0x80) return {1, bajt(0)};
  for (const PrvniBajt& p : kPrvniBajty) {
    if (bajt(0) < p.od || bajt(0) > p.po) continue;
    if (t.size() < p.delka || bajt(1) < p.druhyOd || bajt(1) > p.druhyPo) return {0, 0};
    char32_t bod = bajt(0) & (0x7F >> p.delka);
    for (std::size_t i = 1; i < p.delka; ++i) {
      if (i > 1 && (bajt(i) & 0xC0) != 0x80) return {0, 0};
      bod = (bod << 6) | (bajt(i) & 0x3F);
    }
    return {p.delka, bod};
  }
  return {0, 0};
}

// The characters that an echo shows as '?': controls and the bidirectional formatting that
// would reorder the rest of the line.
struct Usek {
  char32_t od, po;
};
constexpr Usek kNebezpecne[] = {
    {0x00, 0x1F},      // C0 controls, escape included
    {0x7F, 0x9F},      // DEL and the C1 controls
    {0x202A, 0x202E},  // embeddings and overrides
    {0x2066, 0x2069},  // isolates
};

constexpr bool jeNebezpecny(char32_t z) {
  for (const Usek& u : kNebezpecne)
    if (z >= u.od && z <= u.po) return true;
  return false;
}

}  // namespace

std::string proZpravu(std::string_view text) {
  std::string v;
  std::size_t znaku = 0;
  while (!text.empty()) {
    if (++znaku > kNejdelsiOzvena) {
      v += "…";
      break;
    }
    const Znak z = dekoduj(text);
    if (z.delka == 0 || jeNebezpecny(z.bod)) {
      v.push_back('?');
      text.remove_prefix(z.delka == 0 ? 1 : z.delka);
    } else {
      v.append(text.substr(0, z.delka));
      text.remove_prefix(z.delka);
    }
  }
  return v;
}

std::string vUvozovkach(std::string_view text, Jazyk jazyk) {
  std::string ven(zorvilka::text(TextVoleb::uvozovkyZacatek, jazyk));
  ven += proZpravu(text);
  ven += zorvilka::text(TextVoleb::uvozovkyKonec, jazyk);
  return ven;
}

}  // namespace zorvilka
