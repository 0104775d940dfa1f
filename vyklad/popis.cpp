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

// The digits of `n`, written into `znaky`.
std::string_view cislice(std::array<char, 16>& znaky, std::int32_t n) {
  const auto [konec, chyba] = std::to_chars(znaky.data(), znaky.data() + znaky.size(), n);
  return {znaky.data(), static_cast<std::size_t>(konec - znaky.data())};
}

// `d` in the form `tvar` of `jazyk`, appended to `ven`; a month outside 1..12 (before the first
// reading) as its number.
void pripojDatum(std::string& ven, Datum d, TvarData tvar, Jazyk jazyk) {
  const TextyFrontEndu& t = kTextyFrontEndu[index(jazyk)];
  std::array<char, 16> den, mesic, rok;
  dosadDo(ven, t.tvaryData[static_cast<std::size_t>(tvar)],
          {cislice(den, d.den),
           vRozsahu(d.mesic, 1, 12) ? t.mesiceVDatu[static_cast<std::size_t>(d.mesic)]
                                    : cislice(mesic, d.mesic),
           cislice(rok, d.rok)});
}

std::string datum(Datum d, TvarData tvar, Jazyk jazyk) {
  std::string t;
  pripojDatum(t, d, tvar, jazyk);
  return t;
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

// The birth date at the head of the copied text, appended to `ven`: "15.6.1980", in English
// "15 June 1980".
void pripojDatumNarozeni(std::string& ven, const Stav& s, Jazyk jazyk) {
  pripojDatum(ven, {s.den, s.mesic, s.rok}, TvarData::kratky, jazyk);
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

namespace {

void pripojCisloVTextu(std::string& ven, std::int32_t n, Jazyk jazyk) {
  std::array<char, 16> znaky;
  const std::string_view c = okno::cislice(znaky, n);
  const std::size_t znamenko = n < 0 ? 1 : 0;
  ven.append(c.substr(0, znamenko));
  for (std::size_t i = znamenko; i < c.size(); ++i) {
    if (i > znamenko && (c.size() - i) % 3 == 0)
      ven.append(okno::text(okno::Text::oddelovacTisicu, jazyk));
    ven.push_back(c[i]);
  }
}

}  // namespace

std::string cisloVTextu(std::int32_t n, Jazyk jazyk) {
  std::string t;
  pripojCisloVTextu(t, n, jazyk);
  return t;
}

namespace {

// A rarity's text in one language, with every day counted and the first and the last year
// counted already in it, cut where the past life's own count goes (%1).
struct VetaVzacnosti {
  std::string pred;
  std::string za;
};

VetaVzacnosti vetaVzacnosti(okno::Text t, Jazyk jazyk) {
  const std::string veta =
      dosad(okno::text(t, jazyk), {"%1", cisloVTextu(kDnuKalendare, jazyk),
                                   cislo(kPrvniRokKalendare), cislo(kPosledniRokKalendare)});
  const std::size_t kde = veta.find("%1");
  if (kde == std::string::npos) return {veta, {}};
  return {veta.substr(0, kde), veta.substr(kde + 2)};
}

// `t` with the rarity of the past life in `s`, appended to `ven`: the only part of it that changes
// from one reading to the next is the count, so the rest is put together once for each language.
void pripojVzacnost(std::string& ven, okno::Text t, const Stav& s, Jazyk jazyk) {
  static const auto kVety = [] {
    std::array<std::array<VetaVzacnosti, 2>, kPocetJazyku> v;  // the pseudo-language too
    for (const Jazyk j : kVsechnyJazyky)
      v[index(j)] = {vetaVzacnosti(okno::Text::vzacnost, j),
                     vetaVzacnosti(okno::Text::ohlaseniVzacnost, j)};
    return v;
  }();
  const VetaVzacnosti& v = kVety[index(jazyk)][t == okno::Text::vzacnost ? 0 : 1];
  ven.append(v.pred);
  pripojCisloVTextu(ven, vzacnost(s), jazyk);
  ven.append(v.za);
}

}  // namespace

std::string vzacnostVTextu(const Stav& s, Jazyk jazyk) {
  std::string t;
  pripojVzacnost(t, okno::Text::vzacnost, s, jazyk);
  return t;
}

std::string ohlaseniVzacnosti(const Stav& s, Jazyk jazyk) {
  std::string t;
  pripojVzacnost(t, okno::Text::ohlaseniVzacnost, s, jazyk);
  return t;
}

std::string jakoText(const Stav& s, std::int32_t vek, Jazyk jazyk) {
  using P = okno::Popisek;
  using namespace std::string_view_literals;
  const TextyCteni v = textyCteni(s, jazyk);
  const auto p = [jazyk](okno::Popisek k) { return okno::popisek(k, jazyk); };
  // Written straight into the one text: a reading is read by the thousand in the tool.
  std::string t;
  t.reserve(512);
  const auto radek = [&t](std::string_view odsazeni, std::string_view popisek,
                          std::string_view hodnota) {
    t.append(odsazeni).append(popisek);
    if (!hodnota.empty()) t.append(": "sv).append(hodnota);
    t.push_back('\n');
  };
  std::array<char, 16> stastne, roky, rokzivota;
  t.append(p(P::datumNarozeni)).append(": "sv);
  okno::pripojDatumNarozeni(t, s, jazyk);
  t.push_back('\n');
  radek({}, p(P::stastneCislo), okno::cislice(stastne, s.stastne));
  radek({}, p(P::vek), okno::cislice(roky, vek));
  radek({}, okno::text(okno::Text::znameniZverokruhu, jazyk), v.znameni);
  radek({}, p(P::cinskyHoroskop), v.cina);
  radek({}, p(P::minulyZivot), {});
  radek("  "sv, p(P::kolemRoku), okno::cislice(rokzivota, s.rokzivota));
  radek("  "sv, p(P::byl), v.pohlavi);
  radek("  "sv, p(P::naMiste), v.misto);
  radek("  "sv, p(P::pracoval), v.povolani);
  pripojVzacnost(t, okno::Text::vzacnost, s, jazyk);
  t.push_back('\n');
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
  // The runs of characters that stand as they are go in whole; most texts are one run.
  std::size_t od = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) continue;
    ven.append(t.data() + od, i - od);
    od = i + 1;
    switch (c) {
      case '"':
        ven.append("\\\"", 2);
        break;
      case '\\':
        ven.append("\\\\", 2);
        break;
      case '\b':
        ven.append("\\b", 2);
        break;
      case '\f':
        ven.append("\\f", 2);
        break;
      case '\n':
        ven.append("\\n", 2);
        break;
      case '\r':
        ven.append("\\r", 2);
        break;
      case '\t':
        ven.append("\\t", 2);
        break;
      default: {
        constexpr char kHex[] = "0123456789abcdef";
        ven.append("\\u00", 4);
        ven.push_back(kHex[(c >> 4) & 15]);
        ven.push_back(kHex[c & 15]);
      }
    }
  }
  ven.append(t.data() + od, t.size() - od);
  ven.push_back('"');
}

void pripojJson(std::string& ven, const Stav& s, std::int32_t vek, Jazyk jazyk) {
  // Each key as it stands in the object, with what comes before it ("{\"den\":", ",\"kod\":"):
  // the keys need no escaping, so they are written out once.
  static const auto kKlice = [] {
    std::array<std::string, std::size(kKliceJson)> k;
    for (std::size_t i = 0; i < k.size(); ++i)
      k[i] = std::string(i == 0 ? "{\"" : ",\"") + std::string(kKliceJson[i].klic) + "\":";
    return k;
  }();
  const TextyCteni v = textyCteni(s, jazyk);
  ven.reserve(ven.size() + 384);  // a reading's object, in any language
  for (std::size_t i = 0; i < kKlice.size(); ++i) {
    const KlicJson& k = kKliceJson[i];
    ven.append(kKlice[i]);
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
