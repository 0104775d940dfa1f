// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// One reading's path: the fields, the check, the engine's steps once, and every text of it.
#include "okno/cteni.h"

#include "engine/cina.h"
#include "engine/katalog.h"
#include "engine/nastav.h"
#include "engine/rozsah.h"
#include "engine/stav.h"
#include "engine/vek.h"
#include "engine/znameni.h"
#include "okno/katalog.h"
#include "okno/popis.h"
#include "okno/rozvrzeni.h"

namespace zorvilka::okno {

namespace {

// `a` and `b` joined by a space, either left out when empty.
void pripoj(std::string& a, std::string_view b) {
  if (b.empty()) return;
  if (!a.empty()) a += ' ';
  a += b;
}

// No reading: the fields' messages, in the fields' order, and then `proc`.
Vyklad odmitnuto(Vyklad c, std::string_view proc) {
  for (const PrectenePole& p : c.pole) pripoj(c.chyba, p.zprava);
  pripoj(c.chyba, proc);
  c.hlaseni = c.chyba;
  return c;
}

// The reading of c.datum on `dnes`, once the fields are read: the check, then the engine's
// steps (nastav, once), then every text of the state they leave.
Vyklad precti(Vyklad c, Datum dnes, Jazyk jazyk) {
  const auto [den, mesic, rok] = c.datum;
  if (const std::string proc = zkontrolujDatum(c.datum, c.posledniRok, jazyk); !proc.empty()) {
    return odmitnuto(std::move(c), proc);
  }
  nastav(den, mesic, rok);
  c.vek = zorvilka::vek(den, mesic, rok, dnes);
  for (std::size_t i = 0; i < kVysledky.size(); ++i)
    c.vysledky[i] = hodnota(kVysledky[i]->co, stav, c.vek, jazyk);
  // The state's scratch text holds the last number shown, as when each was turned into text.
  stav.textcislo = std::to_string(stav.rokzivota);
  c.faktaZnameni = faktaZnameni(znameniDne(den, mesic), jazyk);
  c.faktaCiny = faktaCiny(rokCiny(c.datum), jazyk);
  c.precteno = dosad(text(TextStranky::prectenoJako, jazyk), {datumVTextu(c.datum, jazyk)});
  if (den > dniVMesici(mesic, rok))
    c.kalendar = dosad(text(TextStranky::denNeexistuje, jazyk), {denAMesic(den, mesic, jazyk)});
  for (const PrectenePole& p : c.pole) pripoj(c.duvody, p.zprava);
  pripoj(c.duvody, c.kalendar);
  c.vzacnost = vzacnostVTextu(stav, jazyk);
  c.text = jakoText(stav, c.vek, jazyk);
  c.ohlaseni = ohlaseni(stav, c.vek, jazyk);
  // Heard as seen: what was read and why before the reading.
  if (!c.duvody.empty()) c.hlaseni = c.precteno + ". " + c.duvody + ' ';
  c.hlaseni += c.ohlaseni + ' ' + ohlaseniVzacnosti(stav, jazyk);
  pripojJson(c.json, stav, c.vek, jazyk);
  return c;
}

}  // namespace

Vyklad cti(TextyPoli texty, Datum dnes, Jazyk jazyk, Pravidla pravidla) {
  Vyklad c;
  c.posledniRok = posledniRok(dnes.rok);
  const std::string_view t[] = {texty.den, texty.mesic, texty.rok};
  bool kratkyRokNecten = false;
  for (const Cast cast : {Cast::rok, Cast::mesic, Cast::den}) {
    const auto i = static_cast<std::size_t>(cast);
    PrectenePole& p = c.pole[i];
    p.precteno = ctiPole(t[i], mezePole(cast, dnes.rok));
    const auto kratky =
        cast == Cast::rok && pravidla.kratkyRokNecist ? kratkyRok(t[i]) : std::nullopt;
    p.zprava = kratky ? zpravaKratkyRok(*kratky, c.posledniRok, jazyk)
                      : zpravaPole(cast, t[i], p.precteno, dnes.rok, jazyk, pravidla.izolovat);
    kratkyRokNecten |= kratky.has_value();
  }
  c.datum = {c.pole[0].precteno.hodnota, c.pole[1].precteno.hodnota, c.pole[2].precteno.hodnota};
  if (kratkyRokNecten) return odmitnuto(std::move(c), {});
  return precti(std::move(c), dnes, jazyk);
}

Vyklad cti(Datum narozeni, Datum dnes, Jazyk jazyk) {
  Vyklad c;
  c.posledniRok = posledniRok(dnes.rok);
  c.datum = narozeni;
  for (std::size_t i = 0; const std::int32_t v : {narozeni.den, narozeni.mesic, narozeni.rok})
    c.pole[i++].precteno = {v, Cteni::presne};
  return precti(std::move(c), dnes, jazyk);
}

}  // namespace zorvilka::okno
