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

// The characters that an echo shows by their code: those that show nothing or drive the line.
// The controls (Cc), the format characters (Cf), the line and paragraph separators (Zl, Zp) and
// every other default-ignorable code point, as Unicode 15.1 lists them (and the unassigned code
// points it keeps ignorable for later ones).
struct Usek {
  char32_t od, po;
};
constexpr Usek kSkryte[] = {
    {0x0000, 0x001F},    // C0 controls, escape and tab included
    {0x007F, 0x009F},    // DEL and the C1 controls
    {0x00AD, 0x00AD},    // soft hyphen
    {0x034F, 0x034F},    // combining grapheme joiner
    {0x0600, 0x0605},    // Arabic number signs
    {0x061C, 0x061C},    // Arabic letter mark
    {0x06DD, 0x06DD},    // Arabic end of ayah
    {0x070F, 0x070F},    // Syriac abbreviation mark
    {0x0890, 0x0891},    // Arabic pound and piastre marks above
    {0x08E2, 0x08E2},    // Arabic disputed end of ayah
    {0x115F, 0x1160},    // Hangul fillers
    {0x17B4, 0x17B5},    // Khmer inherent vowels
    {0x180B, 0x180F},    // Mongolian variation selectors and vowel separator
    {0x200B, 0x200F},    // zero-width space, non-joiner and joiner, directional marks
    {0x2028, 0x202E},    // line and paragraph separators, bidirectional embeddings and overrides
    {0x2060, 0x206F},    // word joiner, invisible operators, bidirectional isolates, deprecated
    {0x3164, 0x3164},    // Hangul filler
    {0xFE00, 0xFE0F},    // variation selectors
    {0xFEFF, 0xFEFF},    // zero-width no-break space, the byte-order mark
    {0xFFA0, 0xFFA0},    // halfwidth Hangul filler
    {0xFFF0, 0xFFFB},    // unassigned and ignorable; interlinear annotation
    {0x110BD, 0x110BD},  // Kaithi number sign
    {0x110CD, 0x110CD},  // Kaithi number sign above
    {0x13430, 0x1343F},  // Egyptian hieroglyph format controls
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical symbol format controls
    {0xE0000, 0xE0FFF},  // tags, variation selectors supplement, and unassigned ignorable ones
};

constexpr bool jeSkryty(char32_t z) {
  for (const Usek& u : kSkryte)
    if (z >= u.od && z <= u.po) return true;
  return false;
}

// `n` as `cislic` hexadecimal digits, upper case.
void pripojHex(std::string& v, char32_t n, int cislic) {
  constexpr std::string_view kCislice = "0123456789ABCDEF";
  for (int i = cislic - 1; i >= 0; --i) v.push_back(kCislice[(n >> (4 * i)) & 0xF]);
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
    if (z.delka == 0) {
      v += "\\x";
      pripojHex(v, static_cast<unsigned char>(text.front()), 2);
      text.remove_prefix(1);
      continue;
    }
    if (z.bod == U'\\') {
      v += "\\\\";
    } else if (jeSkryty(z.bod)) {
      v += z.bod > 0xFFFF ? "\\U" : "\\u";
      pripojHex(v, z.bod, z.bod > 0xFFFF ? 8 : 4);
    } else {
      v.append(text.substr(0, z.delka));
    }
    text.remove_prefix(z.delka);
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
