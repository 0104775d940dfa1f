// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A reading as plain text, as an announcement and as JSON; the window's texts that take values.
#include "okno/popis.h"

#include <array>
#include <charconv>

#include "engine/pohlavi.h"

namespace zorvilka {

namespace {

// Turns a finished reading, dates and field results into strings: Czech sentences, copyable lines
// and one JSON object. Numbers in most of them go through one digit-appending helper, and both the
// field messages and the announcement are pieced together from smaller parts. No state is kept
// between calls: each function either returns a new string or appends to the caller's. The age is
// not taken from the reading's state, so callers pass it beside it.
void cislo(std::string& ven, std::int32_t n) {
  // The longest 32-bit value, -2147483648, takes 11 characters, so the conversion always fits.
  std::array<char, 16> znaky;
  const auto [konec, chyba] = std::to_chars(znaky.data(), znaky.data() + znaky.size(), n);
  ven.append(znaky.data(), konec);
}

// The sex as a word inside a sentence.
std::string_view pohlaviVeVete(std::int32_t pohlavi) {
  return pohlavi == MUZ ? "muž" : pohlavi == ZENA ? "žena" : "";
}

}  // namespace

namespace okno {

std::string nadpisOProgramu(std::string_view verze) {
  return std::string(kTitulek) + ' ' + std::string(verze);
}

std::string dnesJe(Datum dnes) {
  std::string t = "Dnes je ";
  cislo(t, dnes.den);
  t += '.';
  cislo(t, dnes.mesic);
  t += '.';
  cislo(t, dnes.rok);
  return t;
}

// Ends without a full stop after the year, so a caller can go on with the sentence or close it
// itself.
std::string datumVTextu(Datum d) {
  std::string t;
  cislo(t, d.den);
  t += ". ";
  cislo(t, d.mesic);
  t += ". ";
  cislo(t, d.rok);
  return t;
}

namespace {

constexpr std::string_view popisek(Cast c) {
  return c == Cast::den ? popisky::kDen : c == Cast::mesic ? popisky::kMesic : popisky::kRok;
}

// The start of `t`, at most 12 letters (UTF-8 continuation bytes do not count), with "…" when
// something was left out.
std::string zacatek(std::string_view t) {
  constexpr int kNejvic = 12;
  int pismen = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    // Continuation bytes are skipped before counting, so a cut can fall only where a letter starts
    // and never splits one. Thirteen digits are cut at index 12, leaving twelve and the ellipsis;
    // exactly twelve come back whole.
    if ((static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) continue;
    if (++pismen > kNejvic) return std::string(t.substr(0, i)) + "…";
  }
  return std::string(t);
}

}  // namespace

// Expects the result ctiPole gave for this same text. Blanks are trimmed as there, so a field of
// spaces counts as empty, while a lone "+" is reported as no whole number.
std::string zpravaPole(Cast c, std::string_view text, Precteno p, std::int32_t dnesniRok) {
  if (p.cteni == Cteni::presne) return {};
  std::string t(popisek(c));
  while (!text.empty() && jeMezera(text.front())) text.remove_prefix(1);
  while (!text.empty() && jeMezera(text.back())) text.remove_suffix(1);
  if (p.cteni == Cteni::upraveno) {
    // Quotes the typed text because the number itself is gone by now: p.hodnota already holds the
    // nearest bound.
    t.append(" ").append(zacatek(text));
    if (c == Cast::rok) {
      const Meze m = mezePole(c, dnesniRok);
      t += " je mimo roky ";
      cislo(t, m.min);
      t += " až ";
      cislo(t, m.max);
    } else {
      t += " neexistuje";
    }
  } else if (text.empty()) {
    t += " není vyplněn";
  } else {
    t.append(" „").append(zacatek(text)).append("“ není celé číslo");
  }
  t += ", použit ";
  cislo(t, p.hodnota);
  t += '.';
  return t;
}

std::string faktaZnameni(const Znameni& z) {
  std::string t(z.nazev);
  t += ": ";
  cislo(t, z.odDen);
  t += ". ";
  cislo(t, z.odMesic);
  t += ". – ";
  cislo(t, z.poDen);
  t += ". ";
  cislo(t, z.poMesic);
  t += '.';
  return t;
}

std::string faktaCiny(const RokCiny& r) {
  std::string t(r.zvire);
  t.append(", živel ").append(r.zivel).append(":");
  // A year of 0 marks a missing end of the range, and that half of the phrase is left out.
  if (r.od.rok != 0) t.append(" od ").append(datumVTextu(r.od));
  if (r.po.rok != 0) t.append(" do ").append(datumVTextu(r.po));
  return t;
}

}  // namespace okno

std::string jakoText(const Stav& s, std::int32_t vek) {
  using namespace popisky;
  using std::to_string;
  std::string t;
  t.reserve(320);
  const auto radek = [&t](std::string_view odsazeni, std::string_view popisek,
                          std::string_view hodnota) {
    t.append(odsazeni).append(popisek);
    // An empty value drops the colon too, which makes the past-life line a bare heading for the
    // indented lines under it.
    if (!hodnota.empty()) t.append(": ").append(hodnota);
    t.push_back('\n');
  };
  radek("", kDatumNarozeni, to_string(s.den) + '.' + to_string(s.mesic) + '.' + to_string(s.rok));
  radek("", kStastneCislo, to_string(s.stastne));
  radek("", kVek, to_string(vek));
  radek("", kZnameni, s.textznameni);
  radek("", kCinskyHoroskop, s.textcina);
  radek("", kMinulyZivot, {});
  radek("  ", kKolemRoku, to_string(s.rokzivota));
  radek("  ", kByl, nazevpohlavi(s.pohlavi));
  radek("  ", kNaMiste, s.textmista);
  radek("  ", kPracoval, s.textpovolani);
  return t;
}

std::string ohlaseni(const Stav& s, std::int32_t vek) {
  std::string t = "Datum narození ";
  t += okno::datumVTextu({s.den, s.mesic, s.rok});
  t += ". Šťastné číslo ";
  cislo(t, s.stastne);
  t += ", věk ";
  cislo(t, vek);
  t.append(", znamení ").append(s.textznameni);
  t.append(", čínský horoskop ").append(s.textcina);
  t += ". V minulém životě kolem roku ";
  cislo(t, s.rokzivota);
  t.append(", ").append(pohlaviVeVete(s.pohlavi));
  t.append(", místo ").append(s.textmista);
  t.append(", povolání ").append(s.textpovolani);
  t += '.';
  return t;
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
        // Without the cast, a platform with signed char would see UTF-8 bytes from 0x80 up as
        // negative and escape them as control characters.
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

// Keys stand in alphabetical order. The first literal carries the opening brace and each later one
// its leading comma, so a new key belongs after the first.
void pripojJson(std::string& ven, const Stav& s, std::int32_t vek) {
  const auto n = [&ven](std::string_view klic, std::int32_t hodnota) {
    ven.append(klic);
    cislo(ven, hodnota);
  };
  const auto r = [&ven](std::string_view klic, std::string_view hodnota) {
    ven.append(klic);
    pripojJsonRetezec(ven, hodnota);
  };
  n(R"({"den":)", s.den);
  n(R"(,"kod":)", s.kod);
  n(R"(,"mesic":)", s.mesic);
  n(R"(,"misto":)", s.misto);
  r(R"(,"pohlavi":)", nazevpohlavi(s.pohlavi));
  n(R"(,"rok":)", s.rok);
  n(R"(,"rokzivota":)", s.rokzivota);
  n(R"(,"skupina":)", s.skupina);
  n(R"(,"stastne":)", s.stastne);
  r(R"(,"textcina":)", s.textcina);
  r(R"(,"textmista":)", s.textmista);
  r(R"(,"textpovolani":)", s.textpovolani);
  r(R"(,"textznameni":)", s.textznameni);
  n(R"(,"typ":)", s.typ);
  n(R"(,"vek":)", vek);
  ven.push_back('}');
}

}  // namespace zorvilka
