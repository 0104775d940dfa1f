// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The language chosen from the locale.
#include "vyklad/jazyk.h"

#include <cstdlib>

namespace zorvilka::okno {

namespace {

// The C locale, in which gettext ignores LANGUAGE: "C" and "POSIX" only, as glibc has it (its
// C.UTF-8 is a locale of its own, untranslated but with LANGUAGE); an unset locale is C too.
bool jeC(std::string_view lokal) {
  return lokal.empty() || lokal == "C" || lokal == "POSIX";
}

}  // namespace

std::optional<Jazyk> jazykLokalu(std::string_view lokal) {
  return jazykZKodu(lokal.substr(0, lokal.find_first_of("_-.@")));
}

Jazyk jazykZProstredi(const Prostredi& p) {
  std::string_view lokal = p.lcAll;
  if (lokal.empty()) lokal = p.lcMessages;
  if (lokal.empty()) lokal = p.lang;
  if (jeC(lokal)) return Jazyk::cs;
  if (!p.language.empty()) {
    std::string_view zbytek = p.language;
    while (!zbytek.empty()) {
      const std::size_t dvojtecka = zbytek.find(':');
      const std::string_view polozka = zbytek.substr(0, dvojtecka);
      zbytek =
          dvojtecka == std::string_view::npos ? std::string_view{} : zbytek.substr(dvojtecka + 1);
      if (polozka == "C" || polozka == "POSIX") return Jazyk::cs;
      if (const auto j = jazykLokalu(polozka)) return *j;
    }
    return Jazyk::cs;
  }
  return jazykLokalu(lokal).value_or(Jazyk::cs);
}

Jazyk jazykProstredi() {
  const auto promenna = [](const char* jmeno) {
    const char* hodnota = std::getenv(jmeno);
    return std::string_view(hodnota == nullptr ? "" : hodnota);
  };
  return jazykZProstredi(
      {promenna("LANGUAGE"), promenna("LC_ALL"), promenna("LC_MESSAGES"), promenna("LANG")});
}

}  // namespace zorvilka::okno
