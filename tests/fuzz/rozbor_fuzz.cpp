// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer on the tool's date parsing and echo: whatever the bytes, the echo is valid UTF-8 with
// no control, bidirectional formatting or invisible character, and its escapes read back give
// the text or, cut, its first characters; a parsed date reads back the same
// from its compact form and, with a year of four digits, from its ISO form; today's date given by
// hand is a parsed date that the calendar has.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "cli/rozbor.h"
#include "qt/ozvena.h"

namespace {

using namespace zorvilka;

[[noreturn]] void selhani(const char* co, std::string_view text) {
  std::fprintf(stderr, "%s, input of %zu bytes\n", co, text.size());
  std::abort();
}

// The code points of `t` when it is well-formed UTF-8 (shortest forms, no surrogates, at most
// U+10FFFF), by the bit patterns of RFC 3629; false otherwise.
bool dekodujUtf8(std::string_view t, std::u32string& body) {
  for (std::size_t i = 0; i < t.size();) {
    const auto b = static_cast<unsigned char>(t[i]);
    const std::size_t delka = b < 0x80           ? 1
                              : (b >> 5) == 0x6  ? 2
                              : (b >> 4) == 0xE  ? 3
                              : (b >> 3) == 0x1E ? 4
                                                 : 0;
    if (delka == 0 || i + delka > t.size()) return false;
    char32_t z = delka == 1 ? b : b & (0xFF >> (delka + 1));
    for (std::size_t k = 1; k < delka; ++k) {
      const auto d = static_cast<unsigned char>(t[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      z = (z << 6) | (d & 0x3F);
    }
    constexpr char32_t kNejmensi[] = {0, 0, 0x80, 0x800, 0x10000};
    if (z < kNejmensi[delka] || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF)) return false;
    body.push_back(z);
    i += delka;
  }
  return true;
}

// The UTF-8 of code point `z`.
void pripojUtf8(std::string& v, char32_t z) {
  if (z < 0x80) {
    v.push_back(static_cast<char>(z));
    return;
  }
  const int delka = z < 0x800 ? 2 : z < 0x10000 ? 3 : 4;
  v.push_back(static_cast<char>((0xF00 >> delka) | (z >> (6 * (delka - 1)))));
  for (int i = delka - 2; i >= 0; --i)
    v.push_back(static_cast<char>(0x80 | ((z >> (6 * i)) & 0x3F)));
}

// What an echo shows with its escapes undone (\\, \xHH a byte, \uHHHH and \UHHHHHHHH a code
// point), and how many characters it shows, an escape counting as one; false when an escape is
// malformed.
bool zpet(std::string_view e, std::string& text, std::size_t& znaku) {
  const auto hex = [&e](std::size_t od, std::size_t n, std::uint32_t& h) {
    if (e.size() < od + n) return false;
    h = 0;
    for (std::size_t i = od; i < od + n; ++i) {
      const char c = e[i];
      const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (d < 0) return false;
      h = h * 16 + static_cast<std::uint32_t>(d);
    }
    return true;
  };
  znaku = 0;
  for (std::size_t i = 0; i < e.size(); ++znaku) {
    if (e[i] != '\\') {
      const auto b = static_cast<unsigned char>(e[i]);
      const std::size_t delka = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
      text.append(e.substr(i, delka));
      i += delka;
      continue;
    }
    std::uint32_t h = 0;
    const char druh = i + 1 < e.size() ? e[i + 1] : '\0';
    if (druh == '\\') {
      text.push_back('\\');
      i += 2;
    } else if (druh == 'x' && hex(i + 2, 2, h)) {
      text.push_back(static_cast<char>(h));
      i += 4;
    } else if (druh == 'u' && hex(i + 2, 4, h)) {
      pripojUtf8(text, h);
      i += 6;
    } else if (druh == 'U' && hex(i + 2, 8, h) && h <= 0x10FFFF) {
      pripojUtf8(text, h);
      i += 10;
    } else {
      return false;
    }
  }
  return true;
}

// The characters that no echo holds as they are: the controls, the bidirectional formatting and
// the invisible characters that a refused text may hide in a date.
bool jeZakazany(char32_t z) {
  constexpr char32_t kUseky[][2] = {
      {0x00, 0x1F},     {0x7F, 0x9F},     {0xAD, 0xAD},     {0x061C, 0x061C}, {0x200B, 0x200F},
      {0x2028, 0x202E}, {0x2060, 0x2064}, {0x2066, 0x2069}, {0xFEFF, 0xFEFF},
  };
  for (const auto& u : kUseky)
    if (z >= u[0] && z <= u[1]) return true;
  return false;
}

void zkontrolujOzvenu(std::string_view text) {
  const std::string ozvena = proZpravu(text);
  std::u32string body;
  if (!dekodujUtf8(ozvena, body)) selhani("echo is not UTF-8", text);
  for (const char32_t z : body)
    if (jeZakazany(z)) selhani("echo holds a control, formatting or invisible character", text);
  // The echo shows the text itself, each escape read back: all of it, or its first
  // kNejdelsiOzvena characters and the mark of the cut.
  std::string ukazano;
  std::size_t znaku = 0;
  if (zpet(ozvena, ukazano, znaku) && ukazano == text && znaku <= kNejdelsiOzvena) return;
  constexpr std::string_view kZnacka = "…";
  if (!ozvena.ends_with(kZnacka)) selhani("echo differs from the text, and is not cut", text);
  ukazano.clear();
  if (!zpet(std::string_view(ozvena).substr(0, ozvena.size() - kZnacka.size()), ukazano, znaku))
    selhani("echo has a malformed escape", text);
  if (znaku != kNejdelsiOzvena || !text.starts_with(ukazano) || ukazano.size() == text.size())
    selhani("a cut echo is not the text's start", text);
}

void zkontrolujRozbor(std::string_view text) {
  const auto rozbor = cli::rozeberDatum(text);
  const auto dnes = cli::rozeberDnes(text);
  const auto* d = std::get_if<Datum>(&rozbor);
  if (d == nullptr) {
    if (dnes != rozbor) selhani("today's date read where the date is malformed", text);
    return;
  }
  if (d->den < 0 || d->mesic < 0 || d->rok < 0) selhani("a negative number", text);
  const std::string kratce =
      std::to_string(d->den) + "." + std::to_string(d->mesic) + "." + std::to_string(d->rok);
  if (cli::rozeberDatum(kratce) != rozbor) selhani("the compact form reads differently", text);
  if (d->rok >= 1000 && d->rok <= 9999) {
    const std::string iso =
        std::to_string(d->rok) + "-" + std::to_string(d->mesic) + "-" + std::to_string(d->den);
    if (cli::rozeberDatum(iso) != rozbor) selhani("the ISO form reads differently", text);
  }
  if (const auto* dd = std::get_if<Datum>(&dnes)) {
    if (*dd != *d) selhani("today's date differs from the date", text);
    namespace ch = std::chrono;
    const ch::year_month_day kalendar{ch::year{d->rok}, ch::month{static_cast<unsigned>(d->mesic)},
                                      ch::day{static_cast<unsigned>(d->den)}};
    if (!kalendar.ok() || d->rok < 1900 || d->rok > cli::kNejvyssiDnesniRok)
      selhani("today's date is not a date of the calendar's years", text);
  } else {
    std::u32string body;
    if (!dekodujUtf8(std::get<std::string>(dnes), body)) selhani("a reason not in UTF-8", text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  zkontrolujOzvenu(text);
  zkontrolujRozbor(text);
  return 0;
}
