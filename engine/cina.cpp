// Chinese sign.
#include "engine/cina.h"

#include "engine/stav.h"

namespace zorvilka {

namespace {

constexpr bool novaLetaVLednuAUnoru() {
  for (const DenVRoce& d : kNovaLeta)
    if (!(d.mesic == 1 && d.den >= 21 && d.den <= 31) && !(d.mesic == 2 && d.den <= 20))
      return false;
  return true;
}
static_assert(novaLetaVLednuAUnoru(), "every Chinese new year falls between 21 Jan and 20 Feb");

}  // namespace

void cina() {
  stav.textcina = {};
  // One entry per year, so the birth year's entry is found by index and is the only one tested.
  const std::int32_t rok = stav.rok;
  if (!vRozsahu(rok, kPrvniRokNovychLet, kPosledniRokNovychLet)) return;
  const std::int32_t i = rok - kPrvniRokNovychLet;
  t9(kNovaLeta[i].den, kNovaLeta[i].mesic, rok, kZvirata[i % 12], kZvirata[(i + 11) % 12]);
}

void t9(std::int32_t den, std::int32_t mesic, std::int32_t rok, std::string_view nove,
        std::string_view predchozi) {
  stav.stoleti = stav.rok / 100 * 100;
  if (rok != stav.rok) return;
  if (mesic < stav.mesic || (mesic == stav.mesic && den <= stav.den)) stav.textcina = nove;
  if (mesic > stav.mesic || (mesic == stav.mesic && den > stav.den)) stav.textcina = predchozi;
}

}  // namespace zorvilka
