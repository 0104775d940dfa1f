// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// One reading's path: the fields, the check, the engine's steps once, and every text of it.
#include "vyklad/cteni.h"

#include <string>

#include "engine/cina.h"
#include "engine/katalog.h"
#include "engine/nastav.h"
#include "engine/rozsah.h"
#include "engine/stav.h"
#include "engine/vek.h"
#include "engine/znameni.h"
#include "vyklad/katalog.h"
#include "vyklad/popis.h"
#include "vyklad/zapis.h"

namespace zorvilka::okno {

namespace {

// `a` and `b` joined by a space, either left out when empty.
void pripoj(std::string& a, std::string_view b) {
  if (b.empty()) return;
  if (!a.empty()) a += ' ';
  a += b;
}

// No reading: the fields' messages, in the fields' order, and then `proc`.
void odmitni(Vyklad& c, std::string_view proc) {
  for (const PrectenePole& p : c.pole) pripoj(c.chyba, p.zprava);
  pripoj(c.chyba, proc);
  c.hlaseni = c.chyba;
}

// The reading of c.datum on `dnes`, once the fields are read: the check, then the engine's
// steps (nastav, once), then the texts `co` of the state they leave.
// The reading is built in place, as it is returned: a reading holds a score of texts.
void precti(Vyklad& c, Datum dnes, Jazyk jazyk, Obsah co) {
  const auto [den, mesic, rok] = c.datum;
  if (const std::string proc = zkontrolujDatum(c.datum, c.posledniRok, jazyk); !proc.empty()) {
    odmitni(c, proc);
    return;
  }
  nastav(den, mesic, rok);
  c.vek = zorvilka::vek(den, mesic, rok, dnes);
  if (ma(co, Obsah::vysledky)) {
    for (std::size_t i = 0; i < kPocetVysledku; ++i)
      c.vysledky[i] = hodnota(static_cast<Co>(i), stav, c.vek, jazyk);
  }
  // The state's scratch text holds the last number shown, as when each was turned into text.
  stav.textcislo = std::to_string(stav.rokzivota);
  c.stav = stav;
  if (ma(co, Obsah::fakta)) {
    c.faktaZnameni = faktaZnameni(znameniDne(den, mesic), jazyk);
    c.faktaCiny = faktaCiny(rokCiny(c.datum), jazyk);
  }
  if (den > dniVMesici(mesic, rok))
    c.kalendar = dosad(text(TextStranky::denNeexistuje, jazyk), {denAMesic(den, mesic, jazyk)});
  if (ma(co, Obsah::duvody | Obsah::hlaseni)) {
    c.precteno = dosad(text(TextStranky::prectenoJako, jazyk), {datumVTextu(c.datum, jazyk)});
    for (const PrectenePole& p : c.pole) pripoj(c.duvody, p.zprava);
    pripoj(c.duvody, c.kalendar);
  }
  if (ma(co, Obsah::vzacnost)) c.vzacnost = vzacnostVTextu(stav, jazyk);
  if (ma(co, Obsah::text)) c.text = jakoText(stav, c.vek, jazyk);
  if (ma(co, Obsah::ohlaseni | Obsah::hlaseni)) c.ohlaseni = ohlaseni(stav, c.vek, jazyk);
  if (ma(co, Obsah::hlaseni)) {
    // Heard as seen: what was read and why before the reading.
    if (!c.duvody.empty()) c.hlaseni = c.precteno + ". " + c.duvody + ' ';
    c.hlaseni += c.ohlaseni + ' ' + ohlaseniVzacnosti(stav, jazyk);
  }
  if (ma(co, Obsah::json)) pripojJson(c.json, stav, c.vek, jazyk);
}

}  // namespace

Vyklad cti(TextyPoli texty, Datum dnes, Jazyk jazyk, Pravidla pravidla, Obsah co) {
  Vyklad c;
  c.posledniRok = posledniRok(dnes.rok);
  std::array<std::string_view, 3> t = {texty.den, texty.mesic, texty.rok};
  if (pravidla.celeDatum) {
    for (const std::string_view pole : {texty.den, texty.mesic, texty.rok}) {
      if (const auto d = celeDatum(pole)) {
        t = d->casti;
        break;
      }
    }
  }
  bool kratkyRokNecten = false;
  for (const Cast cast : {Cast::rok, Cast::mesic, Cast::den}) {
    const auto i = static_cast<std::size_t>(cast);
    PrectenePole& p = c.pole[i];
    p.text = t[i];
    p.precteno = ctiPole(t[i], mezePole(cast, dnes.rok));
    if (pravidla.prazdneNecist && orizni(t[i]).empty()) {
      p.zprava = zpravaPrazdnePole(cast, jazyk);
      c.oprava = static_cast<std::int32_t>(i);
      continue;
    }
    const auto kratky =
        cast == Cast::rok && pravidla.kratkyRokNecist ? kratkyRok(t[i]) : std::nullopt;
    p.zprava = kratky ? zpravaKratkyRok(*kratky, c.posledniRok, jazyk)
                      : zpravaPole(cast, t[i], p.precteno, dnes.rok, jazyk, pravidla.izolovat);
    kratkyRokNecten |= kratky.has_value();
  }
  c.datum = {c.pole[0].precteno.hodnota, c.pole[1].precteno.hodnota, c.pole[2].precteno.hodnota};
  // An empty field first (the last one seen is the first in the fields' order), else the year
  // written short.
  if (c.oprava < 0 && kratkyRokNecten) c.oprava = static_cast<std::int32_t>(Cast::rok);
  if (c.oprava >= 0) {
    odmitni(c, {});
  } else {
    precti(c, dnes, jazyk, co);
  }
  return c;
}

Vyklad cti(Datum narozeni, Datum dnes, Jazyk jazyk, Obsah co) {
  Vyklad c;
  c.posledniRok = posledniRok(dnes.rok);
  c.datum = narozeni;
  for (std::size_t i = 0; const std::int32_t v : {narozeni.den, narozeni.mesic, narozeni.rok})
    c.pole[i++].precteno = {v, Cteni::presne};
  precti(c, dnes, jazyk, co);
  return c;
}

}  // namespace zorvilka::okno
