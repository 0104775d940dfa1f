// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Two readings side by side: what both have alike, compared on the engine's own values, which no
// language changes.
#include "vyklad/dvojice.h"

#include <string>
#include <vector>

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
  std::vector<std::string> polozky;
  for (const Porovnani& p : porovnani) {
    if (!p.stejne) continue;
    d.spolecne[static_cast<std::size_t>(p.co)] = true;
    polozky.push_back(dosad(text(p.vzor, jazyk), {p.hodnota}));
  }
  // One result, or the results but the last joined by commas and the last joined as the
  // language's sentence joins it ("a", "and", "та").
  if (polozky.empty()) {
    d.veta = text(T::nesdileji, jazyk);
  } else if (polozky.size() == 1) {
    d.veta = dosad(text(T::sdileji, jazyk), {polozky[0]});
  } else {
    std::string zacatek;
    for (std::size_t i = 0; i + 1 < polozky.size(); ++i) {
      if (i > 0) zacatek += ", ";
      zacatek += polozky[i];
    }
    d.veta = dosad(text(T::sdilejiVice, jazyk), {zacatek, polozky.back()});
  }
  d.datum =
      dosad(text(T::dvojiceDat, jazyk), {datumVTextu(a.datum, jazyk), datumVTextu(b.datum, jazyk)});
  d.text = a.text + '\n' + b.text + '\n' + d.veta + '\n';
  return d;
}

}  // namespace zorvilka::okno
