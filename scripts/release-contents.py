#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks a release folder (scripts/release.sh) against its version, as a user would meet it.

The same version (cmake/verze.cmake's) in each artifact's name; in `zorvilka --version` and
`zorvilka-cli --version` run from the Debian package's files; in the package's Version, its
changelog's newest entry and the metainfo's newest <release>; in the version information of
zorvilka.exe and of the installer (the strings and the fixed numbers Windows shows); in the
portable read-me, the source's cmake/verze.cmake and each language's page (its about box and
its worker's cache). And the hosting note's Content-Security-Policy is the page's own, with
frame-ancestors besides, and it names every language's folder of the site. Prints each failure; exits 1 if there was any.

Usage: release-contents.py RELEASE-DIR VERSION
"""
import gzip
import io
import os
import re
import struct
import subprocess
import sys
import tarfile
import tempfile
import zipfile

chyby = []


def over(podminka, zprava):
    if not podminka:
        chyby.append(zprava)
        print("FAIL:", zprava, flush=True)


def pe_verze(data, kde):
    """(the fixed file and product versions, {key: value} of the strings) of a PE file's
    VS_VERSION_INFO resource."""
    i = data.find(struct.pack("<I", 0xFEEF04BD))
    if i < 0:
        over(False, f"{kde}: no version information")
        return None, {}
    _, _, fms, fls, pms, pls = struct.unpack_from("<6I", data, i)
    cisla = lambda ms, ls: f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
    retezce = {}
    for klic in ("FileVersion", "ProductVersion"):
        m = re.search(re.escape(klic.encode("utf-16-le")) + rb"\x00\x00(?:\x00\x00)*"
                      rb"((?:[^\x00].|\x00[^\x00])*?)\x00\x00", data, re.S)
        # The value starts at a 4-byte boundary; the pattern may start it at a 2-byte one.
        retezce[klic] = m.group(1).decode("utf-16-le").strip("\0") if m else None
    return (cisla(fms, fls), cisla(pms, pls)), retezce


def clen(jmena, konec):
    """The one name that ends in `konec` (a file under whatever top folder), else None."""
    nalezene = [j for j in jmena if j.endswith("/" + konec)]
    over(len(nalezene) == 1, f"not one {konec} in {jmena[:8]}")
    return nalezene[0] if len(nalezene) == 1 else None


def main():
    slozka, verze = sys.argv[1:3]
    ctyri = f"{verze}.0"
    jmena = {
        "zdroj": f"zorvilka-{verze}.tar.gz",
        "deb": f"zorvilka_{verze}_amd64.deb",
        "instalator": f"zorvilka-{verze}-win64-setup.exe",
        "zip": f"zorvilka-{verze}-win64.zip",
        "web": f"zorvilka-{verze}-web.tar.gz",
    }
    cesty = {k: os.path.join(slozka, v) for k, v in jmena.items()}
    for k, c in cesty.items():
        over(os.path.isfile(c), f"no {jmena[k]}")
    if chyby:
        return

    with tempfile.TemporaryDirectory() as tmp:
        # The Debian package: its control fields, programs, changelog and metainfo.
        pole = subprocess.run(["dpkg-deb", "--field", cesty["deb"], "Version"],
                              capture_output=True, text=True, check=True).stdout.strip()
        over(pole == verze, f"the package's Version is {pole}")
        koren = os.path.join(tmp, "deb")
        subprocess.run(["dpkg-deb", "-x", cesty["deb"], koren], check=True)
        for program in ("zorvilka", "zorvilka-cli"):
            r = subprocess.run([os.path.join(koren, "usr/bin", program), "--version"],
                               capture_output=True, text=True,
                               env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
            prvni = (r.stdout.splitlines() or [""])[0]
            over(r.returncode == 0 and prvni.endswith(f" {verze}"),
                 f"{program} --version says {prvni!r} (status {r.returncode})")
        with gzip.open(os.path.join(koren, "usr/share/doc/zorvilka/changelog.gz"), "rt") as f:
            prvni = f.readline()
        over(prvni.startswith(f"zorvilka ({verze}) "), f"the changelog starts {prvni!r}")
        metainfo = [os.path.join(d, s) for d, _, ss in os.walk(os.path.join(koren, "usr/share/metainfo"))
                    for s in ss]
        text = open(metainfo[0], encoding="utf-8").read() if metainfo else ""
        m = re.search(r'<release version="([^"]+)"', text)
        over(m and m.group(1) == verze, f"the metainfo's newest release is {m and m.group(1)}")

        # Windows: the program in the zip, the installer, the read-me.
        with zipfile.ZipFile(cesty["zip"]) as z:
            predpona = f"zorvilka-{verze}-win64/"
            over(sorted(z.namelist()) == [predpona + s for s in
                                          ("", "LICENCE.txt", "README.txt", "zorvilka.exe")],
                 f"the zip holds {z.namelist()}")
            jmena_zip = z.namelist()
            exe = z.read(clen(jmena_zip, "zorvilka.exe") or jmena_zip[0])
            ctimne = z.read(clen(jmena_zip, "README.txt") or jmena_zip[0]).decode("utf-8")
        over(f"Zorvilka {verze} " in ctimne, "the portable read-me names another version")
        for kde, data in (("zorvilka.exe", exe), (jmena["instalator"], open(cesty["instalator"], "rb").read())):
            cisla, retezce = pe_verze(data, kde)
            over(cisla == (ctyri, ctyri), f"{kde}: the version numbers are {cisla}")
            for klic, hodnota in retezce.items():
                over(hodnota in (verze, ctyri), f"{kde}: {klic} is {hodnota!r}")

        # The source and the page.
        with tarfile.open(cesty["zdroj"]) as t:
            jmena_t = t.getnames()
            over(all(f"{j}/".startswith(f"zorvilka-{verze}/") for j in jmena_t),
                 f"the source is not all in zorvilka-{verze}/: {jmena_t[:3]}")
            nalezeny = clen(jmena_t, "cmake/verze.cmake")
            zdroj = t.extractfile(nalezeny).read().decode() if nalezeny else ""
        over(f"set(ZORVILKA_VERZE {verze})" in zdroj, "the source's cmake/verze.cmake names another version")
        with tarfile.open(cesty["web"]) as t:
            jmena_t = t.getnames()
            over(all(f"{j}/".startswith(f"zorvilka-{verze}-web/") for j in jmena_t),
                 f"the web page is not all in zorvilka-{verze}-web/: {jmena_t[:3]}")

            def cti(konec):
                nalezeny = clen(jmena_t, konec)
                return t.extractfile(nalezeny).read().decode() if nalezeny else ""
            slozky = sorted({j.split("/site/")[1].split("/")[0] + "/" for j in jmena_t
                             if re.search(r"/site/[^/]+/index\.html$", j)})
            stranky = {j: cti(f"site/{j}index.html") for j in ["", *slozky]}
            sw = cti("site/sw.js")
            hosting = cti("HOSTING.txt")
        for j, stranka in stranky.items():
            over(re.search(rf'<h2 id="dialog-nadpis">[^<]* {re.escape(verze)}</h2>', stranka),
                 f"the page {j or 'cs'}: its about box names another version")
        over(f"const VYDANI = 'zorvilka-{verze}-" in sw, "the worker's cache names another version")
        over(f"Zorvilka {verze}:" in hosting, "HOSTING.txt names another version")
        over(slozky and all(re.search(rf"(^|[ :,])\b{re.escape(j)}([ ,.]|$)", hosting, re.M) for j in slozky)
             and "@" not in hosting,
             f"HOSTING.txt does not name every language's folder {slozky}")
        m = re.search(r'http-equiv="Content-Security-Policy" content="([^"]+)"', stranky[""])
        csp = m.group(1) if m else None
        zaslane = set(re.findall(r"Content-Security-Policy:? \"?([^\"\n]+)", hosting))
        over(zaslane == {f"{csp}; frame-ancestors 'none'"},
             f"HOSTING.txt's policies {zaslane} are not the page's {csp!r} and frame-ancestors")


if __name__ == "__main__":
    main()
    if chyby:
        sys.exit(f"release-contents: {len(chyby)} failures")
    print("release-contents: every artifact names", sys.argv[2])
