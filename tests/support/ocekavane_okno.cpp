// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a window in a language must show for a birth date, from the catalogue and the engine, as
// one JSON object for the tests that read a running window back (AT-SPI, Wine): the captions by
// designer name, what each result is called, the reading as JSON and its announcement.
// The reading is the one every window shows (cti). A helper program of the tests, not a test.
// Usage: ocekavane_okno CODE D.M.YYYY TODAY(D.M.YYYY), CODE the language's: cs or one of
// po/LINGUAS
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/jazyk.h"
#include "engine/stav.h"
#include "okno/rozvrzeni.h"
#include "vyklad/cteni.h"
#include "vyklad/katalog.h"
#include "vyklad/popis.h"

namespace {

using namespace zorvilka;

bool datum(std::string_view t, Datum& d) {
  return std::sscanf(std::string(t).c_str(), "%d.%d.%d", &d.den, &d.mesic, &d.rok) == 3;
}

void polozka(std::string& ven, std::string_view klic, std::string_view hodnota) {
  if (ven.back() != '{') ven += ',';
  pripojJsonRetezec(ven, klic);
  ven += ':';
  pripojJsonRetezec(ven, hodnota);
}

}  // namespace

int main(int argc, char* argv[]) {
  Datum narozeni{}, dnes{};
  const auto jazyk = argc == 4 ? jazykZKodu(argv[1]) : std::nullopt;
  if (!jazyk || !datum(argv[2], narozeni) || !datum(argv[3], dnes)) {
    std::fputs("usage: ocekavane_okno CODE D.M.YYYY TODAY (CODE: cs or one of po/LINGUAS)\n",
               stderr);
    return 2;
  }
  const Jazyk j = *jazyk;
  std::string ven = R"({"popisky":{)";
  for (const okno::Skupina* s : okno::kSkupiny) polozka(ven, s->jmeno, okno::titulek(*s, j));
  for (const okno::Pole* p : {&okno::kDen, &okno::kMesic, &okno::kRok})
    polozka(ven, p->jmenoPopisku, okno::text(*p, j));
  polozka(ven, "OK", okno::text(okno::Text::ok, j));
  polozka(ven, "podekovaniJmeno", okno::text(okno::Text::podekovaniJmeno, j));
  polozka(ven, "dnesJe", okno::dnesJe(dnes, j));
  ven += R"(},"coToJe":{)";
  for (const okno::Vysledek* v : okno::kVysledky) polozka(ven, v->jmeno, okno::coToJe(*v, j));
  ven += R"(},"vychozi":{)";
  for (const okno::Vysledek* v : okno::kVysledky) polozka(ven, v->jmeno, okno::vychozi(*v, j));
  ven += R"(},"cteni":)";
  inicializuj();
  const okno::Vyklad v = okno::cti(narozeni, dnes, j, okno::Obsah::json | okno::Obsah::ohlaseni);
  if (!v.chyba.empty()) {
    std::fprintf(stderr, "ocekavane_okno: %s\n", v.chyba.c_str());
    return 1;
  }
  ven += v.json;
  ven += ',';
  pripojJsonRetezec(ven, "ohlaseni");
  ven += ':';
  pripojJsonRetezec(ven, v.ohlaseni);
  ven += "}\n";
  std::fwrite(ven.data(), 1, ven.size(), stdout);
  uvolni();
  return 0;
}
