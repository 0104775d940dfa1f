// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The reading engine for the web page: a few C functions exported from the WebAssembly module.
// A reading comes back as one line of JSON with the keys and the layout of `zorvilka-cli --json`
// (keys in alphabetical order, no spaces), so the page and the tool show the very same reading.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/datum.h"
#include "engine/nastav.h"
#include "engine/pohlavi.h"
#include "engine/rozsah.h"
#include "engine/stav.h"
#include "engine/vek.h"
#include "okno/popis.h"

namespace {

using namespace zorvilka;

// What the last call returned; JavaScript reads it before the next call.
std::string vystup;
std::int32_t posledniVek = 0;

// A JSON string; the engine's texts hold no quote, backslash or control character, but a
// caption passed through here stays valid JSON whatever it holds.
void retezec(std::string& ven, std::string_view t) {
  ven.push_back('"');
  for (char c : t) {
    if (c == '"' || c == '\\') ven.push_back('\\');
    if (static_cast<unsigned char>(c) < 0x20) {
      constexpr char kHex[] = "0123456789abcdef";
      ven.append("\\u00").push_back(kHex[c >> 4]);
      ven.push_back(kHex[c & 15]);
      continue;
    }
    ven.push_back(c);
  }
  ven.push_back('"');
}

class Objekt {
 public:
  explicit Objekt(std::string& ven) : ven_(ven) { ven_ = "{"; }
  Objekt& cislo(std::string_view klic, std::int32_t n) {
    klic_(klic);
    ven_.append(std::to_string(n));
    return *this;
  }
  Objekt& text(std::string_view klic, std::string_view t) {
    klic_(klic);
    retezec(ven_, t);
    return *this;
  }
  void konec() { ven_.push_back('}'); }

 private:
  void klic_(std::string_view klic) {
    if (ven_.size() > 1) ven_.push_back(',');
    retezec(ven_, klic);
    ven_.push_back(':');
  }
  std::string& ven_;
};

}  // namespace

extern "C" {

// The reading of den.mesic.rok with its age on today's date dnesDen.dnesMesic.dnesRok, as
// zorvilka-cli --json prints it (without the newline). A date outside the accepted range gives
// {"chyba":"<the Czech reason>"} and leaves the last reading as it was.
EMSCRIPTEN_KEEPALIVE const char* zorvilka_cteni(std::int32_t den, std::int32_t mesic,
                                                std::int32_t rok, std::int32_t dnesDen,
                                                std::int32_t dnesMesic, std::int32_t dnesRok) {
  const Datum dnes{dnesDen, dnesMesic, dnesRok};
  const std::string chyba = zkontrolujDatum({den, mesic, rok}, posledniRok(dnes.rok));
  if (!chyba.empty()) {
    Objekt(vystup).text("chyba", chyba).konec();
    return vystup.c_str();
  }
  nastav(den, mesic, rok);
  posledniVek = vek(den, mesic, rok, dnes);
  vystup.clear();
  pripojJson(vystup, stav, posledniVek);
  return vystup.c_str();
}

// The last reading as plain text, one caption and result a line (the window's copy text).
EMSCRIPTEN_KEEPALIVE const char* zorvilka_text() {
  vystup = jakoText(stav, posledniVek);
  return vystup.c_str();
}

// The accepted years: the first, the highest the tables cover, and the last for today's year.
EMSCRIPTEN_KEEPALIVE std::int32_t zorvilka_prvni_rok() {
  return kPrvniRok;
}
EMSCRIPTEN_KEEPALIVE std::int32_t zorvilka_nejvyssi_rok() {
  return kNejvyssiRok;
}
EMSCRIPTEN_KEEPALIVE std::int32_t zorvilka_posledni_rok(std::int32_t dnesniRok) {
  return posledniRok(dnesniRok);
}

// The window's captions, as a JSON object keyed by their names in the engine; the site's build
// writes them into the page.
EMSCRIPTEN_KEEPALIVE const char* zorvilka_popisky() {
  using namespace popisky;
  Objekt(vystup)
      .text("kDatumNarozeni", kDatumNarozeni)
      .text("kDen", kDen)
      .text("kMesic", kMesic)
      .text("kRok", kRok)
      .text("kStastneCislo", kStastneCislo)
      .text("kVek", kVek)
      .text("kZnameni", kZnameni)
      .text("kCinskyHoroskop", kCinskyHoroskop)
      .text("kMinulyZivot", kMinulyZivot)
      .text("kKolemRoku", kKolemRoku)
      .text("kByl", kByl)
      .text("kNaMiste", kNaMiste)
      .text("kPracoval", kPracoval)
      .konec();
  return vystup.c_str();
}

}  // extern "C"
