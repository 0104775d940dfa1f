// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer on the tool's date parsing and echo: whatever the bytes, the echo is short, valid
// UTF-8 with no control or bidirectional formatting character; a parsed date reads back the same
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

void zkontrolujOzvenu(std::string_view text) {
  const std::string ozvena = proZpravu(text);
  std::u32string body;
  if (!dekodujUtf8(ozvena, body)) selhani("echo is not UTF-8", text);
  if (body.size() > kNejdelsiOzvena + 1) selhani("echo too long", text);
  if (body.size() == kNejdelsiOzvena + 1 && body.back() != U'…')
    selhani("a cut echo without its mark", text);
  for (const char32_t z : body)
    if (z < 0x20 || (z >= 0x7F && z <= 0x9F) || (z >= 0x202A && z <= 0x202E) ||
        (z >= 0x2066 && z <= 0x2069))
      selhani("echo holds a control or formatting character", text);
  // Valid UTF-8 without those characters, short enough, comes back unchanged.
  std::u32string vstup;
  if (text.size() <= kNejdelsiOzvena && dekodujUtf8(text, vstup) && vstup == body && ozvena != text)
    selhani("a harmless text was changed", text);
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
