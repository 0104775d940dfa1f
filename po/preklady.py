#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Zorvilka's translations, from the PO files in this folder to what the build needs.

  preklady.py hlavicka PO_DIR OUT.h [--pseudo]
      checks every translation against the template and writes the C++ header of the languages
      (their enum and codes, from LINGUAS) and of every translated text the code reads, sorted
      for a compile-time lookup; with --pseudo, the pseudo-language "qps" too
  preklady.py kontrola PO_DIR
      only the checks
  preklady.py manual PO_DIR LANG IN OUT [--set=NAME=VALUE]...
      a help2man include file (Czech, IN) in LANG, with @NAME@ filled in
  preklady.py text PO_DIR LANG CONTEXT CZECH
      one text in LANG (for tests and scripts)
  preklady.py jazyky PO_DIR
      the languages' codes, Czech first
  preklady.py nadpisy PO_DIR LANG PAGE
      help2man's English headings and header of a manual page put into LANG
  preklady.py sablona-manual IN...
      the template entries of help2man include files, on standard output
  preklady.py nsis PO_DIR OUT.nsh
      the installer's own texts as NSIS LangStrings, one block per language

A check that fails names the file, the line and the text, and ends with exit status 1.
"""
import re
import sys
from pathlib import Path

PSEUDO = "qps"
ZASTUPCE = re.compile(r"%[1-9]")


class Zaznam:
    def __init__(self, soubor, radek):
        self.soubor, self.radek = soubor, radek
        self.kontext, self.msgid, self.msgstr = None, "", ""
        self.radek_msgstr = radek
        self.priznaky, self.odkazy, self.komentare = set(), [], []

    @property
    def klic(self):
        return (self.kontext or "", self.msgid)


def _retezec(s, soubor, cislo):
    if not (s.startswith('"') and s.endswith('"')):
        raise SystemExit(f"{soubor}:{cislo}: not a quoted string: {s}")
    ven, i, s = [], 0, s[1:-1]
    # The escapes of C that PO files use; msgfmt refuses any other.
    nahrady = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v",
               '"': '"', "'": "'", "?": "?", "\\": "\\"}
    while i < len(s):
        if s[i] == "\\":
            if i + 1 == len(s) or s[i + 1] not in nahrady:
                raise SystemExit(f"{soubor}:{cislo}: unknown escape {s[i:i + 2]}: {s}")
            ven.append(nahrady[s[i + 1]])
            i += 2
        else:
            ven.append(s[i])
            i += 1
    return "".join(ven)


def nacti(soubor):
    """The entries of a PO or POT file, without its header and without obsolete entries."""
    zaznamy, z, pole = [], None, None
    radky = []
    for cislo, radek in enumerate(Path(soubor).read_bytes().split(b"\n"), 1):
        try:
            radky.append(radek.decode("utf-8").rstrip("\r"))
        except UnicodeDecodeError as e:
            raise SystemExit(f"{soubor}:{cislo}: not UTF-8 (byte {e.start + 1} of the line)")

    def konec():
        if z is not None and (z.msgid or z.kontext):
            zaznamy.append(z)

    for cislo, radek in enumerate(radky, 1):
        radek = radek.strip()
        if not radek:
            continue
        if radek.startswith("#~"):
            continue
        if radek.startswith("#"):
            if pole is not None:
                konec()
                z, pole = None, None
            if z is None:
                z = Zaznam(soubor, cislo)
            if radek.startswith("#,"):
                z.priznaky |= {p.strip() for p in radek[2:].split(",")}
            elif radek.startswith("#:"):
                z.odkazy += radek[2:].split()
            elif radek.startswith("#."):
                z.komentare.append(radek[2:].strip())
            continue
        m = re.match(r"(msgctxt|msgid|msgstr)\s+(.*)", radek)
        if m:
            if m.group(1) in ("msgctxt", "msgid") and pole == "msgstr":
                konec()
                z = None
            if z is None:
                z = Zaznam(soubor, cislo)
            pole = m.group(1)
            if pole == "msgstr":
                z.radek_msgstr = cislo
            hodnota = _retezec(m.group(2), soubor, cislo)
            if pole == "msgctxt":
                z.kontext = hodnota
            else:
                setattr(z, pole, hodnota)
        elif radek.startswith('"') and pole:
            hodnota = _retezec(radek, soubor, cislo)
            if pole == "msgctxt":
                z.kontext += hodnota
            else:
                setattr(z, pole, getattr(z, pole) + hodnota)
        else:
            raise SystemExit(f"{soubor}:{cislo}: cannot read: {radek}")
    konec()
    return zaznamy


def jazyky(po):
    return [r.split("#")[0].strip() for r in (Path(po) / "LINGUAS").read_text().splitlines()
            if r.split("#")[0].strip()]


def _popis(z):
    kontext = f" [{z.kontext}]" if z.kontext else ""
    return f"{z.msgid!r}{kontext}"


def zkontroluj(po):
    """Every translation of every language: each text of the template translated once, none
    fuzzy, none left over, with the same placeholders as its source text and a line break at
    its start and end where the source has one (as msgfmt --check wants). Returns the template and the
    translations by language."""
    sablona = nacti(Path(po) / "zorvilka.pot")
    chyby, preklady = [], {}
    klice = {z.klic for z in sablona}
    for jazyk in jazyky(po):
        soubor = Path(po) / f"{jazyk}.po"
        if not soubor.exists():
            chyby.append(f"{soubor}: missing (the language is in LINGUAS)")
            continue
        zaznamy = {}
        for p in nacti(soubor):
            if p.klic in zaznamy:
                chyby.append(f"{soubor}:{p.radek}: a second entry for {_popis(p)} (the first at "
                             f"line {zaznamy[p.klic].radek})")
            else:
                zaznamy[p.klic] = p
        for z in sablona:
            p = zaznamy.get(z.klic)
            if p is None:
                chyby.append(f"{soubor}: no entry for {_popis(z)} (run po/aktualizuj.sh)")
            elif "fuzzy" in p.priznaky:
                chyby.append(f"{soubor}:{p.radek}: fuzzy: {_popis(p)}")
            elif not p.msgstr:
                chyby.append(f"{soubor}:{p.radek}: untranslated: {_popis(p)}")
            elif sorted(ZASTUPCE.findall(p.msgstr)) != sorted(ZASTUPCE.findall(p.msgid)):
                chyby.append(f"{soubor}:{p.radek}: placeholders {sorted(ZASTUPCE.findall(p.msgstr))}"
                             f" differ from the source's {sorted(ZASTUPCE.findall(p.msgid))}: "
                             f"{_popis(p)}")
            else:
                for kde, jak in ((str.startswith, "starts"), (str.endswith, "ends")):
                    if kde(p.msgid, "\n") != kde(p.msgstr, "\n"):
                        chyby.append(f"{soubor}:{p.radek_msgstr}: the translation {jak} with a "
                                     f"line break where the source does not, or the other way "
                                     f"round: {_popis(p)}")
        for k, p in zaznamy.items():
            if k not in klice:
                chyby.append(f"{soubor}:{p.radek}: not in the template (run po/aktualizuj.sh): "
                             f"{_popis(p)}")
        preklady[jazyk] = {k: p.msgstr for k, p in zaznamy.items()}
    if chyby:
        sys.stderr.write("".join(f"{c}\n" for c in chyby))
        raise SystemExit(1)
    return sablona, preklady


# The pseudo-language: Latin letters accented, every text about 40 % longer and in brackets, the
# placeholders, roff escapes and markup left as they are.
_AKCENTY = str.maketrans("aceinorsuyzAEIOUCSZ", "åçéîñøŕšûýžÅÉÎÖÛÇŠŽ")


def pseudo(text):
    if not text:
        return text
    casti = re.split(r"(%[1-9]|\\f[BIRP]|\\[-(&~%][a-z]{0,2}|<[^>]*>|\n)", text)
    ven = "".join(c if i % 2 else c.translate(_AKCENTY) for i, c in enumerate(casti))
    delka = len(re.sub(r"%[1-9]", "", text))
    return "[" + ven + "~" * max(1, (delka * 2) // 5) + "]"


def _cpp(t):
    ven = []
    for c in t:
        if c in '"\\':
            ven.append("\\" + c)
        elif c == "\n":
            ven.append("\\n")
        else:
            ven.append(c)
    return '"' + "".join(ven) + '"'


def _pro_kod(z):
    return any(re.search(r"\.(h|cpp)(:\d+)?$", o) for o in z.odkazy)


def hlavicka(po, ven, s_pseudo):
    sablona, preklady = zkontroluj(po)
    kody = ["cs"] + jazyky(po) + ([PSEUDO] if s_pseudo else [])
    uzivatelske = ["cs"] + jazyky(po)
    if s_pseudo:
        preklady[PSEUDO] = {z.klic: pseudo(z.msgid) for z in sablona}
    klice = sorted({z.klic for z in sablona if _pro_kod(z)},
                   key=lambda k: (k[0].encode(), k[1].encode()))
    r = ["// Generated by po/preklady.py from the PO files of po/: do not edit.",
         "#pragma once", "", "#include <array>", "#include <span>", "#include <string_view>", "",
         "namespace zorvilka {", "",
         "// Czech, the program's own language, then the translations in the order of LINGUAS;",
         "// in a build for tests, last, the pseudo-language, which no list offers.",
         f"enum class Jazyk {{ {', '.join(kody)} }};",
         "// The languages a user is offered.",
         f"inline constexpr std::array<Jazyk, {len(uzivatelske)}> kJazyky{{"
         + ", ".join(f"Jazyk::{k}" for k in uzivatelske) + "};",
         "// Every language the program has tables for, the pseudo-language too.",
         f"inline constexpr std::array<Jazyk, {len(kody)}> kVsechnyJazyky{{"
         + ", ".join(f"Jazyk::{k}" for k in kody) + "};",
         f"inline constexpr std::array<std::string_view, {len(kody)}> kKodyJazyku{{"
         + ", ".join(f'"{k}"' for k in kody) + "};",
         f"inline constexpr bool kSPseudojazykem = {'true' if s_pseudo else 'false'};", "",
         "// A translation of the Czech text `cesky` used where `kontext` says.",
         "struct Preklad {", "  std::string_view kontext, cesky, text;", "};", ""]
    for k in kody[1:]:
        r.append(f"inline constexpr std::array<Preklad, {len(klice)}> kPreklady_{k}{{{{")
        r += [f"    {{{_cpp(kon)}, {_cpp(cs)}, {_cpp(preklady[k][(kon, cs)])}}},"
              for kon, cs in klice]
        r.append("}};")
    r.append("// Sorted by context, then by the Czech text, as bytes; Czech has none.")
    r.append(f"inline constexpr std::array<std::span<const Preklad>, {len(kody)}> kPreklady{{")
    r.append("    std::span<const Preklad>{},")
    r += [f"    std::span<const Preklad>{{kPreklady_{k}}}," for k in kody[1:]]
    r += ["};", "", "}  // namespace zorvilka", ""]
    _zapis(ven, "\n".join(r))


def _zapis(ven, text):
    """Writes only when the text changed, so that nothing is rebuilt for nothing."""
    ven = Path(ven)
    if not ven.exists() or ven.read_text(encoding="utf-8") != text:
        ven.parent.mkdir(parents=True, exist_ok=True)
        ven.write_text(text, encoding="utf-8")


# help2man include files: a section's heading ("[NAME]", "[>DESCRIPTION]"), roff requests (lines
# from ".") and the lines before the first section (the file's own notes) stay as they are; each
# run of text lines is one text to translate, its lines joined by spaces (roff fills them again);
# each line between .nf and .fi (an example) and a request with words to translate (".IR") is
# one text too. "@NAME@" is filled in after the translation (manual --set NAME=VALUE).
def _useky_manualu(soubor):
    useky, odstavec, doslovne, v_oddilu = [], [], False, False
    for cislo, radek in enumerate(Path(soubor).read_text(encoding="utf-8").splitlines(), 1):
        if v_oddilu and not doslovne and radek and radek[0] not in ".[":
            odstavec.append((cislo, radek))
            continue
        if odstavec:
            useky.append(("text", odstavec[0][0], " ".join(r for _, r in odstavec)))
            odstavec = []
        if radek.startswith("["):
            v_oddilu = True
        if radek.startswith(".nf"):
            doslovne = True
        elif radek.startswith(".fi"):
            doslovne = False
        elif v_oddilu and (doslovne or radek.startswith(".IR ")):
            useky.append(("text", cislo, radek))
            continue
        useky.append(("doslovne", cislo, radek))
    if odstavec:
        useky.append(("text", odstavec[0][0], " ".join(r for _, r in odstavec)))
    return useky


KONTEXT_MANUALU = "manual page"
KONTEXT_NADPISU = "manual page heading"
# help2man writes a page's headings and header in English; their Czech, which the PO files
# translate like any other text.
NADPISY = {"NAME": "JMÉNO", "SYNOPSIS": "POUŽITÍ", "DESCRIPTION": "POPIS", "OPTIONS": "VOLBY",
           "ENVIRONMENT": "PROSTŘEDÍ", "INPUT": "VSTUP", "OUTPUT": "VÝSTUP",
           "EXIT STATUS": "NÁVRATOVÝ KÓD", "FILES": "SOUBORY", "EXAMPLES": "PŘÍKLADY",
           "COPYRIGHT": "AUTORSKÁ PRÁVA", "SEE ALSO": "VIZ TAKÉ", "User Commands": "Uživatelské příkazy"}
# help2man's sub-headings that usage-for-help2man.sh gives it in English, and their Czech, as Qt's
# help in the program has them (qt/doplnky.h).
KONTEXT_QT = "Qt's command-line help"
PODNADPISY = {"Arguments:": "Argumenty:"}
MESICE = ["January", "February", "March", "April", "May", "June", "July", "August", "September",
          "October", "November", "December"]
MESICE_CS = ["leden", "únor", "březen", "duben", "květen", "červen", "červenec", "srpen", "září",
             "říjen", "listopad", "prosinec"]


def nadpisy(po, jazyk, stranka):
    """Puts help2man's English headings, the header's month and the manual's name of a page into
    `jazyk`, and turns off hyphenation (groff has no patterns for most of our languages)."""
    p = _preklady_jazyka(po, jazyk)
    text = Path(stranka).read_text(encoding="utf-8")
    m = re.search(r'\n\.TH ([^\n]*) "([A-Z][a-z]+) ([0-9]+)" ("[^"\n]*") "User Commands"\n', text)
    if not m:
        raise SystemExit(f"{stranka}: no .TH line as help2man writes it")
    mesic = p[("month", MESICE_CS[MESICE.index(m.group(2))])]
    prirucka = p[(KONTEXT_NADPISU, NADPISY["User Commands"])]
    text = text.replace(m.group(0), f'\n.TH {m.group(1)} "{mesic} {m.group(3)}" {m.group(4)} '
                        f'"{prirucka}"\n.nh\n')
    for anglicky, cesky in NADPISY.items():
        nadpis = p[(KONTEXT_NADPISU, cesky)]
        nadpis = f'"{nadpis}"' if " " in nadpis else nadpis
        text = re.sub(rf'\n\.SH "?{anglicky}"?\n', f"\n.SH {nadpis}\n", text)
    # The sub-heading over the arguments, which help2man takes as it reads it (in English, from
    # usage-for-help2man.sh): the words the program's own help has for it.
    for anglicky, cesky in PODNADPISY.items():
        text = text.replace(f'\n.SS "{anglicky}"\n', f'\n.SS "{p[(KONTEXT_QT, cesky)]}"\n')
    _zapis(stranka, text)


def sablona_manualu(soubory):
    print('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n')
    for anglicky, cesky in NADPISY.items():
        poznamka = (" (whatis, man-db's lexgrog, finds a page's name only under a heading it knows: "
                    "check the built page with lexgrog)" if anglicky == "NAME" else "")
        print(f"#. help2man's \"{anglicky}\"{poznamka}\n#: po/preklady.py\n"
              f"msgctxt \"{KONTEXT_NADPISU}\"")
        print(f'msgid {_po(cesky)}\nmsgstr ""\n')
    vypsane = set()
    for soubor in soubory:
        jmeno = Path(soubor).name
        for druh, cislo, text in _useky_manualu(soubor):
            if druh == "text" and text not in vypsane:
                vypsane.add(text)
                print(f"#: packaging/man/{jmeno}:{cislo}")
                print(f'msgctxt "{KONTEXT_MANUALU}"')
                print(f"msgid {_po(text)}")
                print('msgstr ""')
                print()


def _po(t):
    return '"' + t.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def _preklady_jazyka(po, jazyk):
    if jazyk == PSEUDO:
        return {z.klic: pseudo(z.msgid) for z in nacti(Path(po) / "zorvilka.pot")}
    if jazyk == "cs":
        return {z.klic: z.msgid for z in nacti(Path(po) / "zorvilka.pot")}
    return zkontroluj(po)[1][jazyk]


def manual(po, jazyk, vstup, ven, hodnoty=()):
    preklady = _preklady_jazyka(po, jazyk)
    radky = []
    for druh, cislo, text in _useky_manualu(vstup):
        if druh == "text":
            p = preklady.get((KONTEXT_MANUALU, text))
            if p is None:
                raise SystemExit(f"{vstup}:{cislo}: not in the template: {text!r}")
            radky.append(p)
        else:
            radky.append(text)
    text = "\n".join(radky) + "\n"
    for h in hodnoty:
        klic, _, hodnota = h.partition("=")
        text = text.replace(f"@{klic}@", hodnota)
    _zapis(ven, text)


KONTEXT_INSTALATORU = "installer"
# NSIS's name of each language it has a file for (MUI_LANGUAGE and its LANG_ constant), by the
# language's code as LINGUAS writes it: a new language needs no line here.
NSIS_JAZYKY = {
    "af": "Afrikaans", "sq": "Albanian", "ar": "Arabic", "hy": "Armenian", "ast": "Asturian",
    "eu": "Basque", "be": "Belarusian", "bs": "Bosnian", "br": "Breton", "bg": "Bulgarian",
    "ca": "Catalan", "co": "Corsican", "hr": "Croatian", "cs": "Czech", "da": "Danish",
    "nl": "Dutch", "en": "English", "eo": "Esperanto", "et": "Estonian", "fa": "Farsi",
    "fi": "Finnish", "fr": "French", "gl": "Galician", "ka": "Georgian", "de": "German",
    "el": "Greek", "he": "Hebrew", "hi": "Hindi", "hu": "Hungarian", "is": "Icelandic",
    "id": "Indonesian", "ga": "Irish", "it": "Italian", "ja": "Japanese", "ko": "Korean",
    "ku": "Kurdish", "lv": "Latvian", "lt": "Lithuanian", "lb": "Luxembourgish",
    "mk": "Macedonian", "ms": "Malay", "mn": "Mongolian", "nb": "Norwegian", "no": "Norwegian",
    "nn": "NorwegianNynorsk", "ps": "Pashto", "pl": "Polish", "pt": "Portuguese",
    "pt_BR": "PortugueseBR", "ro": "Romanian", "ru": "Russian", "gd": "ScotsGaelic",
    "sr": "Serbian", "sr@latin": "SerbianLatin", "zh_CN": "SimpChinese", "sk": "Slovak",
    "sl": "Slovenian", "es": "Spanish", "sv": "Swedish", "tt": "Tatar", "th": "Thai",
    "zh_TW": "TradChinese", "tr": "Turkish", "uk": "Ukrainian", "uz": "Uzbek", "vi": "Vietnamese",
    "cy": "Welsh",
}


def _nsis_text(text, hodnoty):
    """`text` as an NSIS string: its own $ and quotes escaped, line ends as $\\n, and each
    placeholder the NSIS variable it stands for."""
    t = text.replace("$", "$$").replace('"', '$\\"').replace("\n", "$\\n")
    for zastupce, promenna in hodnoty.items():
        t = t.replace(zastupce, promenna)
    return t


def nsis(po, ven):
    """The installer's texty.nsh: for Czech first (the language for any Windows language without
    a block, as the program speaks Czech to any other language), then each language of LINGUAS,
    NSIS's language file and the installer's own texts. A language NSIS has no file for fails."""
    sablona = [z for z in nacti(Path(po) / "zorvilka.pot") if z.kontext == KONTEXT_INSTALATORU]
    r = ["; Generated by po/preklady.py from the PO files of po/: do not edit."]
    for jazyk in ["cs"] + jazyky(po):
        if jazyk not in NSIS_JAZYKY:
            raise SystemExit(f"preklady.py: NSIS has no language file for {jazyk}")
        nazev = NSIS_JAZYKY[jazyk]
        preklady = _preklady_jazyka(po, jazyk)
        r.append(f'!insertmacro MUI_LANGUAGE "{nazev}"')
        for z in sablona:
            popis = next((k for k in z.komentare if k.startswith("nsis:")), None)
            if popis is None:
                raise SystemExit(f"{z.soubor}:{z.radek}: an installer text needs '#. nsis:NAME'")
            klic, *dosazeni = popis[len("nsis:"):].split()
            hodnoty = dict(d.split("=", 1) for d in dosazeni)
            r.append(f'LangString {klic} ${{LANG_{nazev.upper()}}} '
                     f'"{_nsis_text(preklady[z.klic], hodnoty)}"')
    _zapis(ven, "\n".join(r) + "\n")


def main(a):
    if len(a) >= 3 and a[0] == "hlavicka":
        hlavicka(a[1], a[2], "--pseudo" in a[3:])
    elif len(a) == 2 and a[0] == "kontrola":
        zkontroluj(a[1])
    elif len(a) >= 5 and a[0] == "manual":
        manual(*a[1:5], [h[len("--set="):] for h in a[5:] if h.startswith("--set=")])
    elif len(a) == 5 and a[0] == "text":
        print(_preklady_jazyka(a[1], a[2])[(a[3], a[4])])
    elif len(a) == 2 and a[0] == "jazyky":
        print(" ".join(["cs"] + jazyky(a[1])))
    elif len(a) == 4 and a[0] == "nadpisy":
        nadpisy(*a[1:])
    elif len(a) >= 2 and a[0] == "sablona-manual":
        sablona_manualu(a[1:])
    elif len(a) == 3 and a[0] == "nsis":
        nsis(a[1], a[2])
    else:
        sys.stderr.write(__doc__)
        raise SystemExit(2)


if __name__ == "__main__":
    main(sys.argv[1:])
