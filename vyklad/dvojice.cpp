// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Two readings side by side: what both have alike, compared on the engine's own values, which no
// language changes.
#include "vyklad/dvojice.h"

#include "engine/cina.h"
#include "vyklad/katalog.h"
#include "vyklad/popis.h"

namespace zorvilka::okno {

namespace {

// One result of both readings: whether they have it alike, and how the sentence names it.
struct Porovnani {
  Spolecne co;
  bool stejne;
  TextStranky vzor;
  std::string_view hodnota;
};

}  // namespace

Dvojice dvojice(const Vyklad& a, const Vyklad& b, Jazyk jazyk) {
  const Stav &x = a.stav, &y = b.stav;
  const RokCiny cx = rokCiny(a.datum), cy = rokCiny(b.datum);
  const std::string rok = std::to_string(x.rokzivota);
  const auto vysledek = [&a](Co co) -> std::string_view {
    return a.vysledky[static_cast<std::size_t>(co)];
  };
  using enum Spolecne;
  using T = TextStranky;
  // The places and occupations by their Czech names, which the tables give each: two codes of
  // one name are one result on screen.
  const Porovnani porovnani[] = {
      {rokzivota, x.rokzivota == y.rokzivota, T::sdiliRok, rok},
      {pohlavi, x.pohlavi == y.pohlavi, T::sdiliPohlavi, pohlaviVeVete(x.pohlavi, jazyk)},
      {misto, x.textmista == y.textmista, T::sdiliMisto, vysledek(Co::misto)},
      {povolani, x.textpovolani == y.textpovolani, T::sdiliPovolani, vysledek(Co::povolani)},
      {znameni, x.textznameni == y.textznameni, T::sdiliZnameni, vysledek(Co::znameni)},
      {cina, cx.zvire == cy.zvire, T::sdiliCinu, vysledek(Co::cina)},
      {zivel, cx.zivel == cy.zivel, T::sdiliZivel, nazevZivlu(cx.zivel, jazyk)},
  };
  Dvojice d;
  std::string seznam;
  for (const Porovnani& p : porovnani) {
    if (!p.stejne) continue;
    d.spolecne[static_cast<std::size_t>(p.co)] = true;
    if (!seznam.empty()) seznam += ", ";
    seznam += dosad(text(p.vzor, jazyk), {p.hodnota});
  }
  d.veta = seznam.empty() ? std::string(text(T::nesdileji, jazyk))
                          : dosad(text(T::sdileji, jazyk), {seznam});
  d.datum =
      dosad(text(T::dvojiceDat, jazyk), {datumVTextu(a.datum, jazyk), datumVTextu(b.datum, jazyk)});
  d.text = a.text + '\n' + b.text + '\n' + d.veta + '\n';
  return d;
}

}  // namespace zorvilka::okno
