// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the part of the translations' template that the code holds: every Czech text of every
// catalogue, with its context and a note for translators, in the catalogues' order. The rest of
// the template (the desktop entry, the metainfo, the manual pages, the installer) comes from
// those files; po/aktualizuj.sh puts the two together.
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "cli/texty.h"
#include "engine/katalog.h"
#include "qt/doplnky.h"
#include "qt/texty.h"
#include "vyklad/katalog.h"

namespace {

using namespace zorvilka;

// Keyed by context and text, so one text under two contexts gives two entries. It holds views, not
// copies: whatever is passed to zaznam as context or text must outlive the whole run.
std::set<std::pair<std::string_view, std::string_view>> gVypsane;

// Builds a quoted PO string byte by byte; UTF-8 sequences pass through unchanged, as the header's
// charset promises.
std::string poRetezec(std::string_view t) {
  std::string ven = "\"";
  for (char c : t) {
    if (c == '"' || c == '\\') ven += '\\';
    // A raw line break would end the quoted string early, so it becomes a backslash and an n, and
    // the byte itself is skipped.
    if (c == '\n') {
      ven += "\\n";
      continue;
    }
    ven += c;
  }
  return ven + '"';
}

// One entry; a text already written under the same context is left out (the template has it
// once, as msgmerge would).
void zaznam(std::string_view soubor, std::string_view kontext, std::string_view cesky,
            const std::string& poznamka = {}) {
  // The emplace both tests and records, so the first call with a pair decides which file and note
  // the entry carries.
  if (cesky.empty() || !gVypsane.emplace(kontext, cesky).second) return;
  if (!poznamka.empty()) std::printf("#. %s\n", poznamka.c_str());
  if (cesky.find('%') != std::string_view::npos) std::printf("#, c-format\n");
  // A string_view need not end in a null, hence the explicit length, which printf takes as an int.
  // The temporaries from poRetezec live until the call returns.
  std::printf("#: %.*s\nmsgctxt %s\nmsgid %s\nmsgstr \"\"\n\n", static_cast<int>(soubor.size()),
              soubor.data(), poRetezec(kontext).c_str(), poRetezec(cesky).c_str());
}

// With a note, each entry gets its index after it, such as "month 3" for t[3]. Empty slots are
// dropped by zaznam but still counted, so the numbers stay true to the table.
template <class Tabulka>
void tabulka(std::string_view soubor, std::string_view kontext, const Tabulka& t,
             std::string_view poznamka = {}) {
  for (std::size_t i = 0; i < t.size(); ++i)
    zaznam(soubor, kontext, t[i],
           poznamka.empty() ? std::string{} : std::string(poznamka) + ' ' + std::to_string(i));
}

// Every entry of a catalogue, with its note.
template <class Z, std::size_t N>
void katalog(std::string_view soubor, std::string_view kontext, const Z (&t)[N]) {
  for (const Z& z : t) zaznam(soubor, kontext, z.cesky, std::string(z.poznamka));
}

}  // namespace

int main() {
  // The entry with an empty msgid and no context is the PO header. It is printed directly because
  // zaznam drops empty texts.
  std::printf("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n");
  tabulka("engine/misto.h", kKontextMista, kNazvyMist, "place code");
  // Groups are numbered from 1 but life types from 0: s = 0 and index 3 give "group 1, life type
  // (0-based) 3". An occupation repeated in a later group keeps the note of its first one.
  for (std::size_t s = 0; s < kPovolaniMuze.size(); ++s) {
    const std::string kde = "group " + std::to_string(s + 1) + ", life type (0-based)";
    tabulka("engine/povolani.h", kKontextPovolaniMuze, kPovolaniMuze[s], kde);
  }
  for (std::size_t s = 0; s < kPovolaniZeny.size(); ++s) {
    const std::string kde = "group " + std::to_string(s + 1) + ", life type (0-based)";
    tabulka("engine/povolani.h", kKontextPovolaniZeny, kPovolaniZeny[s], kde);
  }
  tabulka("engine/znameni.h", kKontextZnameni, kNazvyZnameni);
  tabulka("engine/cina.h", kKontextZvirete, kZvirata);
  tabulka("engine/pohlavi.h", kKontextPohlavi, kPohlavi);
  const ZpravyRozsahu& r = kZpravyRozsahu;
  // Shared start of the notes below. Their "%1" is harmless to printf, as zaznam passes a note as
  // an argument and not as the format.
  const std::string odmitnuto =
      "why the tool (after \"zorvilka-cli: řádek 3: „45.6.1980“: \") and the page refuse a birth "
      "date; ";
  zaznam("engine/rozsah.h", kKontextRozsahu, r.den,
         odmitnuto + "%1, %2 the first and the last day: \"den musí být od 1 do 31\"");
  zaznam("engine/rozsah.h", kKontextRozsahu, r.mesic,
         odmitnuto + "%1, %2 the first and the last month: \"měsíc musí být od 1 do 12\"");
  zaznam("engine/rozsah.h", kKontextRozsahu, r.drivejsi,
         odmitnuto + "%1 the first year: \"rok narození nesmí být dřívější než 1900\"");
  zaznam("engine/rozsah.h", kKontextRozsahu, r.pozdejsi,
         odmitnuto + "%1 the last year (this year): \"rok narození nesmí být pozdější než 2026\"");
  zaznam("engine/rozsah.h", kKontextRozsahu, r.ctyrmi,
         odmitnuto +
             "a year of one or two digits: %1 the year they most likely mean, %2 the "
             "digits; \"rok zadejte čtyřmi číslicemi (1992, ne 92)\"");
  zaznam("engine/rozsah.h", kKontextRozsahu, r.dveZpravy,
         "two reasons why one date is refused, in one message; %1 may itself hold two: \"den musí "
         "být od 1 do 31; měsíc musí být od 1 do 12\". Each reason reads alike when joined");

  katalog("vyklad/katalog.h", okno::kKontextPopisku, okno::kPopiskyCs);
  katalog("vyklad/katalog.h", okno::kKontextOkna, okno::kTextyOknaCs);
  // Not done through katalog, because the note also names the text's key, t.jmeno.
  for (const auto& t : okno::kTextyStrankyCs)
    zaznam("vyklad/katalog.h", okno::kKontextStranky, t.cesky,
           "page (" + std::string(t.jmeno) + "): " + std::string(t.poznamka));
  // The date forms are picked by index to give each its own note, so a form added to the table
  // needs its own call here.
  zaznam("vyklad/katalog.h", okno::kKontextTvaruData, okno::kTvaryDataCs[0],
         "a date written short (copied text, today's date): %1 day, %2 month, %3 year");
  zaznam("vyklad/katalog.h", okno::kKontextTvaruData, okno::kTvaryDataCs[1],
         "a date in running text: %1 day, %2 month, %3 year");
  zaznam("vyklad/katalog.h", okno::kKontextTvaruData, okno::kTvaryDataCs[2],
         "a day and month without the year: %1 day, %2 month");
  // Starts at 1 so that m is the month's number in the note; slot 0 is not written.
  for (std::size_t m = 1; m < okno::kMesiceVDatuCs.size(); ++m)
    zaznam("vyklad/katalog.h", okno::kKontextMesiceVDatu, okno::kMesiceVDatuCs[m],
           "month " + std::to_string(m) +
               " as a date writes it; Czech writes the number, a language that writes the "
               "month's name (genitive where it has cases) puts the name here");

  katalog("cli/texty.h", cli::kKontextNastroje, cli::kTextyNastrojeCs);
  tabulka("cli/texty.h", cli::kKontextMesice, cli::kMesiceCs, "month");
  // The context is the same constant that qt/texty.h hands to preloz when it looks the
  // translations up.
  katalog("qt/texty.h", kKontextVoleb, kTextyVolebCs);
  // The msgid is the Czech text and Qt's English goes only into the note: "Volby:" is noted as
  // Qt's "Options:".
  for (const Doplnek& d : kDoplnky)
    zaznam("qt/doplnky.h", kKontextQt, d.cesky, "Qt's \"" + std::string(d.anglicky) + '"');
}
