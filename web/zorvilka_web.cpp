// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The reading engine for the web page: a few C functions exported from the WebAssembly module,
// wrapped for JavaScript once, in site/rozhrani.js. Every call carries all it needs (the birth
// date, today's date): nothing is kept from one call for the next. Texts come back as UTF-8
// owned by the module, valid until the next call; objects as one line of JSON.
#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/datum.h"
#include "engine/jazyk.h"
#include "engine/rozsah.h"
#include "okno/rozvrzeni.h"
#include "vyklad/cteni.h"
#include "vyklad/dvojice.h"
#include "vyklad/katalog.h"
#include "vyklad/popis.h"
#include "vyklad/zapis.h"

namespace {

using namespace zorvilka;

// The text handed back by the last call; JavaScript copies it out at once.
std::string vystup;

const char* vrat(std::string t) {
  vystup = std::move(t);
  return vystup.c_str();
}

// A JSON object written key by key: {"a":1,"b":"x"}.
class Objekt {
 public:
  Objekt() : t_("{") {}
  // An object whose first members `zacatek` ("{\"a\":1") already wrote.
  explicit Objekt(std::string zacatek) : t_("{" + std::move(zacatek)) {}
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
  Objekt& objekt(std::string_view klic, const Objekt& o) {
    klic_(klic);
    t_ += o.t_ + '}';
    return *this;
  }
  // A member whose value `json` is written already.
  Objekt& json(std::string_view klic, std::string_view json) {
    klic_(klic);
    t_ += json;
    return *this;
  }
  std::string hotovy() const { return t_ + '}'; }
  const char* vrat() { return ::vrat(hotovy()); }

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

// A reading as the page takes it, one line of JSON: {"pole":[{"hodnota":15,"text":"15",
// "zprava":""},...], "posledniRok":2026,"chyba":"","hlaseni":"…"}; with no reading "oprava", the
// field to put right first (see okno::Vyklad); and, when the date was read, the results by the
// keys of the reading's JSON ("vysledky":{"stastne":"3",...}), the facts behind the signs
// ("znameni", "cina"), how rare the past life is ("vzacnost"), "datum" (the date read as
// running text writes it, in `jazyk`), "vyzvaDruhe" (what asks for a second date beside it),
// "precteno", "kalendar", "duvody", "text", "ohlaseni" and
// "json" (the reading as zorvilka-cli --json prints it, as a string). See okno::Vyklad.
std::string jsonCteni(const okno::Vyklad& v, Jazyk jazyk) {
  std::string t = "\"pole\":[";
  for (const okno::PrectenePole& p : v.pole) {
    if (t.back() != '[') t += ',';
    t += "{\"hodnota\":" + std::to_string(p.precteno.hodnota) + ",\"text\":";
    pripojJsonRetezec(t, p.text);
    t += ",\"zprava\":";
    pripojJsonRetezec(t, p.zprava);
    t += '}';
  }
  t += "]";
  Objekt o(std::move(t));
  o.cislo("posledniRok", v.posledniRok).text("chyba", v.chyba).text("hlaseni", v.hlaseni);
  if (!v.chyba.empty()) o.cislo("oprava", v.oprava);
  if (v.chyba.empty()) {
    Objekt vysledky;
    for (std::size_t i = 0; i < okno::kVysledky.size(); ++i)
      vysledky.text(okno::klicJson(okno::kVysledky[i]->co), v.vysledky[i]);
    o.objekt("vysledky", vysledky)
        .text("znameni", v.faktaZnameni)
        .text("cina", v.faktaCiny)
        .text("vzacnost", v.vzacnost)
        .text("datum", okno::datumVTextu(v.datum, jazyk))
        .text("vyzvaDruhe", dosad(okno::text(okno::TextStranky::vyzvaDruhe, jazyk),
                                  {okno::datumVTextu(v.datum, jazyk)}))
        .text("precteno", v.precteno)
        .text("kalendar", v.kalendar)
        .text("duvody", v.duvody)
        .text("text", v.text)
        .text("ohlaseni", v.ohlaseni)
        .text("json", v.json);
  }
  return o.hotovy();
}

const char* vrat(const okno::Vyklad& v, Jazyk jazyk) {
  return vrat(jsonCteni(v, jazyk));
}

// The texts of one block as rozhrani.js writes it: their lengths in bytes, N numbers of 32 bits,
// then the texts one after another. A text may hold any byte, a NUL too: none ends a text.
template <std::size_t N>
std::array<std::string_view, N> textyBloku(const char* blok) {
  std::array<std::uint32_t, N> delky{};
  std::memcpy(delky.data(), blok, sizeof delky);
  const char* kde = blok + sizeof delky;
  std::array<std::string_view, N> t;
  for (std::size_t i = 0; i < N; ++i) {
    t[i] = {kde, delky[i]};
    kde += delky[i];
  }
  return t;
}

// The fields' texts from `i`: the day's, the month's and the year's.
template <std::size_t N>
okno::TextyPoli textyPoli(const std::array<std::string_view, N>& t, std::size_t i = 0) {
  return {t[i], t[i + 1], t[i + 2]};
}

}  // namespace

extern "C" {

// One OK of the page: the fields' texts in the block `texty` (the day's, the month's and the
// year's, as textyBloku reads them), read on today's date dnesDen.dnesMesic.dnesRok in language j
// (0 cs, 1 en..., the order of zorvilka_jazyky, as every call here), as the page's rules take them
// (a year written short is not read; the text as typed isolated in a message). One call, one
// reading: see vrat above for what comes back.
EMSCRIPTEN_KEEPALIVE const char* zorvilka_cti(const char* texty, std::int32_t dnesDen,
                                              std::int32_t dnesMesic, std::int32_t dnesRok,
                                              std::int32_t j) {
  return vrat(okno::cti(textyPoli(textyBloku<3>(texty)), {dnesDen, dnesMesic, dnesRok}, jazyk(j),
                        okno::kPravidlaStranky, okno::kObsahStranky),
              jazyk(j));
}

// Two dates side by side, as a link "#3.11.1992+15.6.1980" gives them: the block `texty` holds
// the first date's three fields and then the second's, six texts, each date read as zorvilka_cti
// reads the fields. {"a":{...},"b":{...}}, each the JSON of zorvilka_cti; when both
// were read, also "spolecne" (the keys of what both have alike, see okno::kKliceSpolecnych),
// "datum" (both dates), "veta" (the sentence that names what they share) and "text" (both, as
// copied).
EMSCRIPTEN_KEEPALIVE const char* zorvilka_dvojice(const char* texty, std::int32_t dnesDen,
                                                  std::int32_t dnesMesic, std::int32_t dnesRok,
                                                  std::int32_t j) {
  const auto t = textyBloku<6>(texty);
  const Datum dnes{dnesDen, dnesMesic, dnesRok};
  const okno::Vyklad a =
      okno::cti(textyPoli(t), dnes, jazyk(j), okno::kPravidlaStranky, okno::kObsahStranky);
  const okno::Vyklad b =
      okno::cti(textyPoli(t, 3), dnes, jazyk(j), okno::kPravidlaStranky, okno::kObsahStranky);
  Objekt o;
  o.json("a", jsonCteni(a, jazyk(j))).json("b", jsonCteni(b, jazyk(j)));
  if (a.chyba.empty() && b.chyba.empty()) {
    const okno::Dvojice d = okno::dvojice(a, b, jazyk(j));
    std::string klice = "[";
    for (std::size_t i = 0; i < okno::kPocetSpolecnych; ++i) {
      if (!d.spolecne[i]) continue;
      if (klice.size() > 1) klice += ',';
      pripojJsonRetezec(klice, okno::kKliceSpolecnych[i]);
    }
    o.json("spolecne", klice + ']')
        .text("datum", d.datum)
        .text("veta", d.veta)
        .text("text", d.text);
  }
  return o.vrat();
}

// The reading of den.mesic.rok as given, as the tool reads a date it parsed: refused with the
// tool's reason ("chyba") when it is no accepted birth date on today's date. The same JSON as
// zorvilka_cti's.
EMSCRIPTEN_KEEPALIVE const char* zorvilka_cteni(std::int32_t den, std::int32_t mesic,
                                                std::int32_t rok, std::int32_t dnesDen,
                                                std::int32_t dnesMesic, std::int32_t dnesRok,
                                                std::int32_t j) {
  return vrat(okno::cti(Datum{den, mesic, rok}, {dnesDen, dnesMesic, dnesRok}, jazyk(j),
                        okno::kObsahStranky),
              jazyk(j));
}

// A link's date (the address after '#', one text of a block as textyBloku reads it, so that a
// NUL in it is one of its characters) as the fields' three texts, the day's, the month's and the
// year's, as ["15","6","1980"]: a whole date's parts, else the text split at its dots
// (okno::poleOdkazu, the one reader of a whole date that the fields and the tool share).
EMSCRIPTEN_KEEPALIVE const char* zorvilka_pole_odkazu(const char* blok) {
  std::string t = "[";
  for (const std::string_view cast : okno::poleOdkazu(textyBloku<1>(blok)[0])) {
    if (t.size() > 1) t += ',';
    pripojJsonRetezec(t, cast);
  }
  return vrat(t + ']');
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
  Objekt o;
  for (const okno::Vysledek* v : okno::kVysledky) {
    const std::string_view klic = okno::klicJson(v->co);
    // Written by hand: printf would bring a formatter as big as the engine into the module.
    constexpr std::string_view kCislice = "0123456789abcdef";
    std::string hex = "#";
    for (const int c : {v->barva.r, v->barva.g, v->barva.b})
      hex.append({kCislice[(c >> 4) & 15], kCislice[c & 15]});
    o.text(klic, hex);
  }
  return o.vrat();
}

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

// The window's captions and texts and the page's own, in language j, keyed by their names in
// vyklad/katalog.h (the captions and the window's texts with a k, as in vyklad/popis.h); the site's
// build writes them into each language's page, and the page takes its messages from here.
EMSCRIPTEN_KEEPALIVE const char* zorvilka_popisky(std::int32_t j) {
  using P = okno::Popisek;
  using T = okno::Text;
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
  for (std::size_t i = 0; i < okno::kJmenaTextuStranky.size(); ++i)
    o.text(okno::kJmenaTextuStranky[i], okno::text(static_cast<okno::TextStranky>(i), l));
  return o.vrat();
}

}  // extern "C"
