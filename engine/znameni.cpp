// Lucky number and zodiac sign.
#include "engine/znameni.h"

#include "engine/stav.h"

namespace zorvilka {

namespace {

// Each sign's last day is the day before the next sign's first day, so a month's two signs
// meet at one boundary day.
constexpr bool zverokruhNavazuje() {
  for (std::size_t i = 0; i < kZverokruh.size(); ++i) {
    const Znameni& z = kZverokruh[i];
    const Znameni& dalsi = kZverokruh[(i + 1) % kZverokruh.size()];
    if (z.odMesic != static_cast<std::int32_t>(i) + 1) return false;
    if (z.poMesic != z.odMesic % 12 + 1 || dalsi.odMesic != z.poMesic) return false;
    if (z.poDen + 1 != dalsi.odDen) return false;
  }
  return true;
}
static_assert(zverokruhNavazuje(), "the zodiac must split the year without gap or overlap");

}  // namespace

void urcistastne() {
  const std::int32_t den = stav.den;
  const std::int32_t mesic = stav.mesic;
  const std::int32_t rok = stav.rok;
  std::int32_t s = den / 10 + den % 10;
  s += mesic / 10 + mesic % 10;
  s += rok / 100 - 10 * (rok / 1000) + rok / 1000;  // hundreds and thousands digits
  s += rok / 10 - 10 * (rok / 100);                 // tens digit
  s += rok % 10;
  s = s / 10 + s % 10;  // 4..48 becomes 1..12
  if (s > 9) s = s / 10 + s % 10;
  stav.stastne = s;
}

void urciznameni(std::int32_t mesic) {
  if (!vRozsahu(mesic, 1, 12)) return;
  // Sign mesic - 1 begins in this month; the sign before it ends here.
  const Znameni& pozdejsi = kZverokruh[mesic - 1];
  const Znameni& drivejsi = kZverokruh[(mesic + 10) % 12];
  stav.textznameni = stav.den >= pozdejsi.odDen ? pozdejsi.nazev : drivejsi.nazev;
}

}  // namespace zorvilka
