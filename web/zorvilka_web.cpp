// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The reading engine for the web page: a few C functions exported from the WebAssembly module,
// wrapped for JavaScript once, in site/rozhrani.js. Every call carries all it needs (the birth
// date, today's date): nothing is kept from one call for the next. Texts come back as UTF-8
// owned by the module, valid until the next call; objects as one line of JSON.
#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/cina.h"
#include "engine/datum.h"
#include "engine/jazyk.h"
#include "engine/katalog.h"
#include "engine/nastav.h"
#include "engine/rozsah.h"
#include "engine/stav.h"
#include "engine/vek.h"
#include "engine/znameni.h"
#include "okno/katalog.h"
#include "okno/pole.h"
#include "okno/popis.h"
#include "okno/rozvrzeni.h"

namespace {

using namespace zorvilka;

// The text handed back by the last call; JavaScript copies it out at once.
std::string vystup;

// The number that one or two digits write.
std::int32_t cisliceRoku(std::string_view t) {
  std::int32_t n = 0;
  for (char c : t) n = n * 10 + (c - '0');
  return n;
}

const char* vrat(std::string t) {
  vystup = std::move(t);
  return vystup.c_str();
}

// A JSON object written key by key: {"a":1,"b":"x"}.
class Objekt {
 public:
  Objekt() : t_("{") {}
  Objekt& cislo(std::string_view klic, std::int32_t n) {
    klic_(klic);
    t_ += std::to_string(n);
    return *this;
  }
  Objekt& text(std::string_view klic, std::string_view hodnota) {
    klic_(klic);
    pripojJsonRetezec(t_, hodnota);
    return *this;
  }
  Objekt& pravda(std::string_view klic, bool b) {
    klic_(klic);
    t_ += b ? "true" : "false";
    return *this;
  }
  const char* vrat() { return ::vrat(t_ + '}'); }

 private:
  void klic_(std::string_view klic) {
    if (t_.size() > 1) t_ += ',';
    pripojJsonRetezec(t_, klic);
    t_ += ':';
  }
  std::string t_;
};

// The language of its number, in the order of kJazyky (0 is Czech); Czech for any other.
Jazyk jazyk(std::int32_t j) {
  return j >= 0 && j < static_cast<std::int32_t>(kVsechnyJazyky.size()) ? kVsechnyJazyky[j]
                                                                        : Jazyk::cs;
}

// Reads den.mesic.rok into the engine's state when it is an accepted date on today's date
// dnes; otherwise returns the engine's reason.
std::string precti(Datum d, Datum dnes, Jazyk j) {
  std::string chyba = zkontrolujDatum(d, posledniRok(dnes.rok), j);
  if (chyba.empty()) nastav(d.den, d.mesic, d.rok);
  return chyba;
}

// The reading of d on today's date dnes in language j as one text of the window rules (`popis`
// is jakoText or ohlaseni); empty for a refused date.
using Popis = std::string (*)(const Stav&, std::int32_t, Jazyk);
const char* popisCteni(Datum d, Datum dnes, Jazyk j, Popis popis) {
  if (!precti(d, dnes, j).empty()) return vrat({});
  return vrat(popis(stav, vek(d.den, d.mesic, d.rok, dnes), j));
}

}  // namespace

extern "C" {

// The reading of den.mesic.rok with its age on today's date dnesDen.dnesMesic.dnesRok, as
// zorvilka-cli --json --lang prints it (without the newline), its texts in language j (0 cs, 1
// en, 2 sk, as every call here). A date outside the accepted range gives {"chyba":"<the reason>"}.
EMSCRIPTEN_KEEPALIVE const char* zorvilka_cteni(std::int32_t den, std::int32_t mesic,
                                                std::int32_t rok, std::int32_t dnesDen,
                                                std::int32_t dnesMesic, std::int32_t dnesRok,
                                                std::int32_t j) {
  const Datum dnes{dnesDen, dnesMesic, dnesRok};
  const std::string chyba = precti({den, mesic, rok}, dnes, jazyk(j));
  if (!chyba.empty()) return Objekt().text("chyba", chyba).vrat();
  std::string t;
  pripojJson(t, stav, vek(den, mesic, rok, dnes), jazyk(j));
  return vrat(std::move(t));
}

// The same reading as plain text, one caption and result a line (what the window copies), and
// as the sentences a screen reader announces; empty for a refused date.
EMSCRIPTEN_KEEPALIVE const char* zorvilka_text(std::int32_t den, std::int32_t mesic,
                                               std::int32_t rok, std::int32_t dnesDen,
                                               std::int32_t dnesMesic, std::int32_t dnesRok,
                                               std::int32_t j) {
  return popisCteni({den, mesic, rok}, {dnesDen, dnesMesic, dnesRok}, jazyk(j), jakoText);
}
EMSCRIPTEN_KEEPALIVE const char* zorvilka_ohlaseni(std::int32_t den, std::int32_t mesic,
                                                   std::int32_t rok, std::int32_t dnesDen,
                                                   std::int32_t dnesMesic, std::int32_t dnesRok,
                                                   std::int32_t j) {
  return popisCteni({den, mesic, rok}, {dnesDen, dnesMesic, dnesRok}, jazyk(j), ohlaseni);
}

// The facts behind the signs of den.mesic.rok (day 1..31, month 1..12, year 1900..2099):
// {"cina":"Opice, živel kov: od …","znameni":"Blíženci: 21. 5. – 21. 6."}; {} outside.
EMSCRIPTEN_KEEPALIVE const char* zorvilka_fakta(std::int32_t den, std::int32_t mesic,
                                                std::int32_t rok, std::int32_t j) {
  if (!zkontrolujDatum({den, mesic, rok}, kNejvyssiRok).empty()) return Objekt().vrat();
  return Objekt()
      .text("cina", okno::faktaCiny(rokCiny({den, mesic, rok}), jazyk(j)))
      .text("znameni", okno::faktaZnameni(znameniDne(den, mesic), jazyk(j)))
      .vrat();
}

// The field rule for the text (UTF-8) of field `cast` (0 day, 1 month, 2 year) when today's
// year is dnesniRok: {"hodnota":31,"presne":false,"zprava":"Den 45 neexistuje, použit 31.",
// "ctyrmi":false}, the message empty when the text was read as typed, the text as typed in it
// between U+2068 and U+2069, which the page shows as <bdi>. A year of one or two digits ("80")
// is no year to read as 1900: "ctyrmi" is true and the message asks for four digits, with the
// year those digits most likely mean ("rok zadejte čtyřmi číslicemi (1992, ne 92)").
EMSCRIPTEN_KEEPALIVE const char* zorvilka_pole(const char* text, std::int32_t cast,
                                               std::int32_t dnesniRok, std::int32_t j) {
  const auto c = cast == 0 ? okno::Cast::den : cast == 1 ? okno::Cast::mesic : okno::Cast::rok;
  const okno::Precteno p = okno::ctiPole(text, okno::mezePole(c, dnesniRok));
  std::string_view t(text);
  while (!t.empty() && okno::jeMezera(t.front())) t.remove_prefix(1);
  while (!t.empty() && okno::jeMezera(t.back())) t.remove_suffix(1);
  const bool ctyrmi = c == okno::Cast::rok && !t.empty() && t.size() <= 2 &&
                      t.find_first_not_of("0123456789") == std::string_view::npos;
  return Objekt()
      .cislo("hodnota", p.hodnota)
      .pravda("presne", p.cteni == okno::Cteni::presne)
      .text("zprava",
            ctyrmi ? dosad(texty(jazyk(j)).rozsah.ctyrmi,
                           {std::to_string(celyRok(cisliceRoku(t), posledniRok(dnesniRok))), t})
                   : okno::zpravaPole(c, text, p, dnesniRok, jazyk(j), true))
      .pravda("ctyrmi", ctyrmi)
      .vrat();
}

// What the page says of the date it read, den.mesic.rok (an accepted date): {"datum":"Přečteno
// jako 31. 12. 1900","kalendar":""}, "kalendar" saying that the calendar has no such day when
// the day is past its month's end in that year (31. 2., or 29. 2. of a common year), which the
// reading's tables read like any other day.
EMSCRIPTEN_KEEPALIVE const char* zorvilka_precteno(std::int32_t den, std::int32_t mesic,
                                                   std::int32_t rok, std::int32_t j) {
  const Jazyk l = jazyk(j);
  namespace ch = std::chrono;
  const ch::year_month_day_last posledni{ch::year{rok} / ch::month{static_cast<unsigned>(mesic)} /
                                         ch::last};
  const bool neni = den > static_cast<std::int32_t>(static_cast<unsigned>(posledni.day()));
  return Objekt()
      .text("datum", dosad(okno::text(okno::TextStranky::prectenoJako, l),
                           {okno::datumVTextu({den, mesic, rok}, l)}))
      .text("kalendar", neni ? dosad(okno::text(okno::TextStranky::denNeexistuje, l),
                                     {okno::denAMesic(den, mesic, l)})
                             : std::string())
      .vrat();
}

// The accepted parts of a date: days, months, the first year and the highest the tables cover.
EMSCRIPTEN_KEEPALIVE const char* zorvilka_meze() {
  return Objekt()
      .cislo("denMin", kDny.min)
      .cislo("denMax", kDny.max)
      .cislo("mesicMin", kMesice.min)
      .cislo("mesicMax", kMesice.max)
      .cislo("prvniRok", kPrvniRok)
      .cislo("nejvyssiRok", kNejvyssiRok)
      .vrat();
}
// The last accepted birth year when today's year is dnesniRok.
EMSCRIPTEN_KEEPALIVE std::int32_t zorvilka_posledni_rok(std::int32_t dnesniRok) {
  return posledniRok(dnesniRok);
}

// The window's colours of the results, as {"stastne":"#008000",...}: keyed as the reading's
// JSON names the values they show.
EMSCRIPTEN_KEEPALIVE const char* zorvilka_barvy() {
  using okno::Co;
  Objekt o;
  for (const okno::Vysledek* v : okno::kVysledky) {
    const std::string_view klic = v->co == Co::stastne     ? "stastne"
                                  : v->co == Co::vek       ? "vek"
                                  : v->co == Co::rokzivota ? "rokzivota"
                                  : v->co == Co::pohlavi   ? "pohlavi"
                                  : v->co == Co::misto     ? "textmista"
                                  : v->co == Co::povolani  ? "textpovolani"
                                  : v->co == Co::znameni   ? "textznameni"
                                                           : "textcina";
    // Written by hand: printf would bring a formatter as big as the engine into the module.
    constexpr std::string_view kCislice = "0123456789abcdef";
    std::string hex = "#";
    for (const int c : {v->barva.r, v->barva.g, v->barva.b})
      hex.append({kCislice[(c >> 4) & 15], kCislice[c & 15]});
    o.text(klic, hex);
  }
  return o.vrat();
}

// The window's captions and texts and the page's own, in language j, keyed by their names in
// okno/katalog.h (the captions and the window's texts with a k, as in okno/popis.h); the site's
// build writes them into each language's page, and the page takes its messages from here.
// The codes of the languages, in the order of their numbers: ["cs","en",...] (in a build for
// tests, the pseudo-language last).
EMSCRIPTEN_KEEPALIVE const char* zorvilka_jazyky() {
  static std::string t;
  t = "[";
  for (Jazyk j : kVsechnyJazyky) {
    if (t.size() > 1) t += ',';
    pripojJsonRetezec(t, kodJazyka(j));
  }
  t += ']';
  return t.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* zorvilka_popisky(std::int32_t j) {
  using P = okno::Popisek;
  using T = okno::Text;
  using S = okno::TextStranky;
  const Jazyk l = jazyk(j);
  Objekt o;
  o.text("jazyk", kodJazyka(l));
  const auto p = [&](std::string_view k, P c) { o.text(k, okno::popisek(c, l)); };
  p("kDatumNarozeni", P::datumNarozeni);
  p("kDen", P::den);
  p("kMesic", P::mesic);
  p("kRok", P::rok);
  p("kStastneCislo", P::stastneCislo);
  p("kVek", P::vek);
  // The page's box holds the zodiac sign alone: its own caption, not the window's group's.
  o.text("kZnameni", okno::text(T::znameniZverokruhu, l));
  p("kCinskyHoroskop", P::cinskyHoroskop);
  p("kMinulyZivot", P::minulyZivot);
  p("kKolemRoku", P::kolemRoku);
  p("kByl", P::byl);
  p("kNaMiste", P::naMiste);
  p("kPracoval", P::pracoval);
  const auto t = [&](std::string_view k, T c) { o.text(k, okno::text(c, l)); };
  t("kTitulek", T::titulek);
  t("kOk", T::ok);
  t("kKopirovat", T::kopirovat);
  t("kPodekovani", T::podekovani);
  t("kSpoluprace", T::spoluprace);
  t("kPodekovaniJmeno", T::podekovaniJmeno);
  t("kPodekovaniPopis", T::podekovaniPopis);
  t("kPopisProgramu", T::popisProgramu);
  // The page's texts, by the names of their keys.
  for (std::size_t i = 0; i < okno::kPocetTextuStranky; ++i)
    o.text(okno::kTextyStrankyCs[i].klic, okno::text(static_cast<S>(i), l));
  return o.vrat();
}

}  // extern "C"
