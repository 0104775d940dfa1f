// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A reading as plain text, as an announcement and as JSON; the window's texts that take values.
#include "vyklad/popis.h"

#include <array>
#include <charconv>

#include "engine/katalog.h"
#include "engine/pohlavi.h"
#include "engine/rozsah.h"
#include "vyklad/katalog.h"

namespace zorvilka {

namespace {

void cislo(std::string& ven, std::int32_t n) {
  std::array<char, 16> znaky;
  const auto [konec, chyba] = std::to_chars(znaky.data(), znaky.data() + znaky.size(), n);
  ven.append(znaky.data(), konec);
}

std::string cislo(std::int32_t n) {
  std::string t;
  cislo(t, n);
  return t;
}

}  // namespace

std::string_view pohlaviVeVete(std::int32_t pohlavi, Jazyk j) {
  using enum okno::Text;
  return pohlavi == MUZ    ? okno::text(ohlaseniMuz, j)
         : pohlavi == ZENA ? okno::text(ohlaseniZena, j)
                           : "";
}

namespace okno {

std::string nadpisOProgramu(std::string_view verze, Jazyk jazyk) {
  return std::string(text(Text::titulek, jazyk)) + ' ' + std::string(verze);
}

namespace {

// `d` in the form `tvar` of `jazyk`; a month outside 1..12 (before the first reading) as its
// number.
std::string datum(Datum d, TvarData tvar, Jazyk jazyk) {
  const TextyFrontEndu& t = kTextyFrontEndu[index(jazyk)];
  const std::string mesic = vRozsahu(d.mesic, 1, 12)
                                ? std::string(t.mesiceVDatu[static_cast<std::size_t>(d.mesic)])
                                : cislo(d.mesic);
  return dosad(t.tvaryData[static_cast<std::size_t>(tvar)], {cislo(d.den), mesic, cislo(d.rok)});
}

}  // namespace

std::string dnesJe(Datum dnes, Jazyk jazyk) {
  return dosad(text(Text::dnesJe, jazyk), {datum(dnes, TvarData::kratky, jazyk)});
}
std::string dnesJe(Datum dnes) {
  return dnesJe(dnes, Jazyk::cs);
}

std::string datumVTextu(Datum d, Jazyk jazyk) {
  return datum(d, TvarData::vTextu, jazyk);
}
std::string datumVTextu(Datum d) {
  return datumVTextu(d, Jazyk::cs);
}

namespace {

// The birth date at the head of the copied text: "15.6.1980", in English "15 June 1980".
std::string datumNarozeni(const Stav& s, Jazyk jazyk) {
  return datum({s.den, s.mesic, s.rok}, TvarData::kratky, jazyk);
}

}  // namespace

namespace {

constexpr std::string_view popisek(Cast c, Jazyk j) {
  return okno::popisek(c == Cast::den     ? Popisek::den
                       : c == Cast::mesic ? Popisek::mesic
                                          : Popisek::rok,
                       j);
}

// The start of `t`, at most 12 letters (UTF-8 continuation bytes do not count), with "…" when
// something was left out.
std::string zacatek(std::string_view t) {
  constexpr int kNejvic = 12;
  int pismen = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if ((static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) continue;
    if (++pismen > kNejvic) return std::string(t.substr(0, i)) + "…";
  }
  return std::string(t);
}

}  // namespace

std::string zpravaPole(Cast c, std::string_view text, Precteno p, std::int32_t dnesniRok,
                       Jazyk jazyk, bool izolovat) {
  if (p.cteni == Cteni::presne) return {};
  using enum TextStranky;
  const auto w = [jazyk](TextStranky k) { return okno::text(k, jazyk); };
  const std::string_view nazev = popisek(c, jazyk);
  text = orizni(text);
  const auto ozvena = [izolovat](std::string_view t) {
    return izolovat ? "\u2068" + zacatek(t) + "\u2069" : zacatek(t);
  };
  const std::string pouzit = cislo(p.hodnota);
  if (p.cteni == Cteni::upraveno && c == Cast::rok) {
    const Meze m = mezePole(c, dnesniRok);
    return dosad(w(poleMimoRoky), {nazev, ozvena(text), cislo(m.min), cislo(m.max), pouzit});
  }
  if (p.cteni == Cteni::upraveno) return dosad(w(poleNeexistuje), {nazev, ozvena(text), pouzit});
  if (text.empty()) return dosad(w(poleNevyplneno), {nazev, pouzit});
  return dosad(w(poleNeniCislo), {nazev, ozvena(text), pouzit});
}

std::string zpravaPrazdnePole(Cast c, Jazyk jazyk) {
  return dosad(text(TextStranky::poleChybi, jazyk), {popisek(c, jazyk)});
}

std::string denAMesic(std::int32_t den, std::int32_t mesic, Jazyk jazyk) {
  return datum({den, mesic, 0}, TvarData::denAMesic, jazyk);
}

std::string_view nazevZivlu(std::string_view cesky, Jazyk jazyk) {
  using enum TextStranky;
  for (TextStranky k : {zivelKov, zivelVoda, zivelDrevo, zivelOhen, zivelZeme})
    if (text(k, Jazyk::cs) == cesky) return text(k, jazyk);
  return cesky;
}

std::string faktaZnameni(const Znameni& z, Jazyk jazyk) {
  std::string t(jazyk == Jazyk::cs ? z.nazev : nazevZnameni(z.nazev, jazyk));
  t += ": ";
  t += denAMesic(z.odDen, z.odMesic, jazyk);
  t += " – ";
  t += denAMesic(z.poDen, z.poMesic, jazyk);
  return t;
}

std::string faktaCiny(const RokCiny& r, Jazyk jazyk) {
  using T = TextStranky;
  const std::string_view zvire = jazyk == Jazyk::cs ? r.zvire : nazevZvirete(r.zvire, jazyk);
  const std::string_view zivel = nazevZivlu(r.zivel, jazyk);
  const std::string od = datumVTextu(r.od, jazyk), po = datumVTextu(r.po, jazyk);
  if (r.od.rok == 0) return dosad(text(T::zivelDo, jazyk), {zvire, zivel, po});
  if (r.po.rok == 0) return dosad(text(T::zivelOd, jazyk), {zvire, zivel, od});
  return dosad(text(T::zivel, jazyk), {zvire, zivel, od, po});
}

}  // namespace okno

std::string cisloVTextu(std::int32_t n, Jazyk jazyk) {
  const std::string cislice = cislo(n);
  const std::size_t znamenko = n < 0 ? 1 : 0;
  std::string t = cislice.substr(0, znamenko);
  for (std::size_t i = znamenko; i < cislice.size(); ++i) {
    if (i > znamenko && (cislice.size() - i) % 3 == 0)
      t += okno::text(okno::Text::oddelovacTisicu, jazyk);
    t += cislice[i];
  }
  return t;
}

namespace {

// `vzor` with the rarity of the past life in `s`: its days, every day counted, the first and the
// last year counted.
std::string sVzacnosti(std::string_view vzor, const Stav& s, Jazyk jazyk) {
  return dosad(vzor, {cisloVTextu(vzacnost(s), jazyk), cisloVTextu(kDnuKalendare, jazyk),
                      cislo(kPrvniRokKalendare), cislo(kPosledniRokKalendare)});
}

}  // namespace

std::string vzacnostVTextu(const Stav& s, Jazyk jazyk) {
  return sVzacnosti(okno::text(okno::Text::vzacnost, jazyk), s, jazyk);
}

std::string ohlaseniVzacnosti(const Stav& s, Jazyk jazyk) {
  return sVzacnosti(okno::text(okno::Text::ohlaseniVzacnost, jazyk), s, jazyk);
}

std::string jakoText(const Stav& s, std::int32_t vek, Jazyk jazyk) {
  using P = okno::Popisek;
  using std::to_string;
  const TextyCteni v = textyCteni(s, jazyk);
  const auto p = [jazyk](okno::Popisek k) { return okno::popisek(k, jazyk); };
  std::string t;
  t.reserve(400);
  const auto radek = [&t](std::string_view odsazeni, std::string_view popisek,
                          std::string_view hodnota) {
    t.append(odsazeni).append(popisek);
    if (!hodnota.empty()) t.append(": ").append(hodnota);
    t.push_back('\n');
  };
  radek("", p(P::datumNarozeni), okno::datumNarozeni(s, jazyk));
  radek("", p(P::stastneCislo), to_string(s.stastne));
  radek("", p(P::vek), to_string(vek));
  radek("", okno::text(okno::Text::znameniZverokruhu, jazyk), v.znameni);
  radek("", p(P::cinskyHoroskop), v.cina);
  radek("", p(P::minulyZivot), {});
  radek("  ", p(P::kolemRoku), to_string(s.rokzivota));
  radek("  ", p(P::byl), v.pohlavi);
  radek("  ", p(P::naMiste), v.misto);
  radek("  ", p(P::pracoval), v.povolani);
  radek("", vzacnostVTextu(s, jazyk), {});
  return t;
}

std::string jakoText(const Stav& s, std::int32_t vek) {
  return jakoText(s, vek, Jazyk::cs);
}

std::string ohlaseni(const Stav& s, std::int32_t vek, Jazyk jazyk) {
  using enum okno::Text;
  const TextyCteni v = textyCteni(s, jazyk);
  const auto w = [jazyk](okno::Text k) { return okno::text(k, jazyk); };
  return dosad(w(ohlaseniDatum), {okno::datumVTextu({s.den, s.mesic, s.rok}, jazyk)}) + ' ' +
         dosad(w(ohlaseniZnameni), {cislo(s.stastne), cislo(vek), v.znameni, v.cina}) + ' ' +
         dosad(w(ohlaseniMinulyZivot),
               {cislo(s.rokzivota), pohlaviVeVete(s.pohlavi, jazyk), v.misto, v.povolani});
}

std::string ohlaseni(const Stav& s, std::int32_t vek) {
  return ohlaseni(s, vek, Jazyk::cs);
}

void pripojJsonRetezec(std::string& ven, std::string_view t) {
  ven.push_back('"');
  for (char c : t) {
    switch (c) {
      case '"':
        ven += "\\\"";
        break;
      case '\\':
        ven += "\\\\";
        break;
      case '\b':
        ven += "\\b";
        break;
      case '\f':
        ven += "\\f";
        break;
      case '\n':
        ven += "\\n";
        break;
      case '\r':
        ven += "\\r";
        break;
      case '\t':
        ven += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          constexpr char kHex[] = "0123456789abcdef";
          ven += "\\u00";
          ven.push_back(kHex[(c >> 4) & 15]);
          ven.push_back(kHex[c & 15]);
        } else {
          ven.push_back(c);
        }
    }
  }
  ven.push_back('"');
}

void pripojJson(std::string& ven, const Stav& s, std::int32_t vek, Jazyk jazyk) {
  const TextyCteni v = textyCteni(s, jazyk);
  char oddelovac = '{';
  for (const KlicJson& k : kKliceJson) {
    ven.push_back(oddelovac);
    oddelovac = ',';
    pripojJsonRetezec(ven, k.klic);
    ven.push_back(':');
    if (k.cislo)
      cislo(ven, k.cislo(s, vek));
    else
      pripojJsonRetezec(ven, v.*k.text);
  }
  ven.push_back('}');
}

void pripojJson(std::string& ven, const Stav& s, std::int32_t vek) {
  pripojJson(ven, s, vek, Jazyk::cs);
}

}  // namespace zorvilka
