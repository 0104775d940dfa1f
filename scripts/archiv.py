#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs files into a .zip or .tar.gz that depends on nothing but their contents.

Every entry has the time SOURCE_DATE_EPOCH, owner and group 0, mode 0644 (0755 for folders and for
files marked executable with a trailing "*"), in the order given; gzip without a name or time,
its header written here. So the same files give the same bytes under any umask, locale, time
zone, folder or version of Python.

Usage: archiv.py ARCHIVE TOP-FOLDER [NAME=FILE]... [NAME=FILE*]...
       archiv.py ARCHIVE.tar.gz TOP-FOLDER --git REPOSITORY COMMIT
  ARCHIVE ends in .zip or .tar.gz; NAME is the entry's path under TOP-FOLDER; a FILE that is a
  folder adds the files under it, sorted by path. With --git, the commit's files as git holds
  them (the source archive of a release): their bytes as committed, 0755 for those committed
  executable, symbolic links as links; git run without the caller's or the system's
  configuration, and read as objects, so that nothing of the configuration (tar.umask, a tar.gz
  command, core.autocrlf, filters, attributes) changes them.
"""
import io
import os
import struct
import subprocess
import sys
import tarfile
import time
import zipfile
import zlib


def gzip_bez_jmena(data):
    """`data` gzipped at level 9 with a header of fixed bytes: no name, time 0, the OS byte 255
    ("unknown"). Python's gzip module writes its own OS byte, which changed between versions."""
    z = zlib.compressobj(9, zlib.DEFLATED, -zlib.MAX_WBITS)
    telo = z.compress(data) + z.flush()
    return (b"\x1f\x8b\x08\x00" + struct.pack("<I", 0) + b"\x02\xff" + telo
            + struct.pack("<II", zlib.crc32(data), len(data) & 0xFFFFFFFF))


def polozky(argumenty):
    """(name in the archive, path on disk, executable) for each file, folders expanded, sorted."""
    vysledek = []
    for arg in argumenty:
        jmeno, _, cesta = arg.partition("=")
        spustitelny = cesta.endswith("*")
        cesta = cesta.rstrip("*")
        if os.path.isdir(cesta):
            for slozka, podslozky, soubory in os.walk(cesta):
                podslozky.sort()
                for s in soubory:
                    uplna = os.path.join(slozka, s)
                    relativni = os.path.relpath(uplna, cesta).replace(os.sep, "/")
                    vysledek.append((f"{jmeno}/{relativni}", uplna, spustitelny))
        else:
            vysledek.append((jmeno, cesta, spustitelny))
    return sorted(vysledek)


def z_gitu(repozitar, commit):
    """(name, bytes, mode, link) for each file of the commit, as its objects hold it."""
    prostredi = dict(os.environ, GIT_CONFIG_GLOBAL="/dev/null", GIT_CONFIG_NOSYSTEM="1")
    for promenna in ("GIT_DIR", "GIT_WORK_TREE", "GIT_INDEX_FILE", "GIT_OBJECT_DIRECTORY",
                     "GIT_ALTERNATE_OBJECT_DIRECTORIES", "GIT_CONFIG", "GIT_CONFIG_PARAMETERS",
                     "GIT_CONFIG_COUNT"):
        prostredi.pop(promenna, None)
    git = ["git", "-C", repozitar]
    strom = subprocess.run(git + ["ls-tree", "-r", "-z", "--full-tree", commit], env=prostredi,
                           capture_output=True, check=True).stdout
    radky = [r for r in strom.split(b"\0") if r]
    polozky_gitu = []
    for radek in radky:
        hlava, _, cesta = radek.partition(b"\t")
        mod, typ, objekt = hlava.split(b" ")
        if typ != b"blob":
            sys.exit(f"archiv.py: {cesta.decode()}: a {typ.decode()} is no file (a submodule?)")
        polozky_gitu.append((cesta.decode("utf-8"), objekt, mod))
    dotaz = b"".join(objekt + b"\n" for _, objekt, _ in polozky_gitu)
    obsahy = subprocess.run(git + ["cat-file", "--batch"], input=dotaz, env=prostredi,
                            capture_output=True, check=True).stdout
    vysledek, pozice = [], 0
    for cesta, objekt, mod in polozky_gitu:
        konec = obsahy.index(b"\n", pozice)
        oid, typ, velikost = obsahy[pozice:konec].split(b" ")
        assert oid == objekt and typ == b"blob", (cesta, oid, typ)
        data = obsahy[konec + 1:konec + 1 + int(velikost)]
        pozice = konec + 1 + int(velikost) + 1
        if mod == b"120000":
            vysledek.append((cesta, b"", 0o777, data.decode("utf-8")))
        else:
            vysledek.append((cesta, data, 0o755 if mod == b"100755" else 0o644, None))
    return sorted(vysledek)


def slozky(jmena):
    """Every folder above the names, each once, sorted."""
    vysledek = set()
    for j in jmena:
        casti = j.split("/")[:-1]
        for i in range(1, len(casti) + 1):
            vysledek.add("/".join(casti[:i]))
    return sorted(vysledek)


def zapis_tar(archiv, adresare, soubory, cas):
    """The .tar.gz of the folders and of the files (name, bytes, mode, the target of a link or
    None), in that order."""
    tar = io.BytesIO()
    with tarfile.open(fileobj=tar, mode="w", format=tarfile.GNU_FORMAT) as t:
        def pridej(jmeno, typ, mode, data=b"", cil=""):
            info = tarfile.TarInfo(jmeno)
            info.type, info.mode, info.mtime, info.linkname = typ, mode, cas, cil
            info.uid = info.gid = 0
            info.uname = info.gname = "root"
            info.size = len(data)
            t.addfile(info, io.BytesIO(data))
        for d in adresare:
            pridej(d, tarfile.DIRTYPE, 0o755)
        for jmeno, data, mode, cil in soubory:
            if cil is None:
                pridej(jmeno, tarfile.REGTYPE, mode, data)
            else:
                pridej(jmeno, tarfile.SYMTYPE, mode, cil=cil)
    with open(archiv, "wb") as f:
        f.write(gzip_bez_jmena(tar.getvalue()))


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    archiv, koren, *argumenty = sys.argv[1:]
    cas = int(os.environ["SOURCE_DATE_EPOCH"])
    if argumenty[:1] == ["--git"]:
        if len(argumenty) != 3 or not archiv.endswith(".tar.gz"):
            sys.exit(__doc__)
        soubory_gitu = [(f"{koren}/{j}", d, m, o) for j, d, m, o in z_gitu(*argumenty[1:])]
        zapis_tar(archiv, slozky(j for j, _, _, _ in soubory_gitu), soubory_gitu, cas)
        return
    soubory = [(f"{koren}/{j}", c, x) for j, c, x in polozky(argumenty)]
    adresare = slozky(j for j, _, _ in soubory)
    if archiv.endswith(".zip"):
        datum = time.gmtime(max(cas, 315532800))[:6]  # zip's times start in 1980
        with zipfile.ZipFile(archiv, "w") as z:
            for d in adresare:
                info = zipfile.ZipInfo(d + "/", datum)
                info.create_system = 3
                info.external_attr = (0o40755 << 16) | 0x10
                z.writestr(info, b"")
            for jmeno, cesta, spustitelny in soubory:
                info = zipfile.ZipInfo(jmeno, datum)
                info.create_system = 3
                info.external_attr = (0o100755 if spustitelny else 0o100644) << 16
                info.compress_type = zipfile.ZIP_DEFLATED
                with open(cesta, "rb") as f:
                    z.writestr(info, f.read(), compresslevel=9)
    elif archiv.endswith(".tar.gz"):
        obsah = []
        for jmeno, cesta, spustitelny in soubory:
            with open(cesta, "rb") as f:
                obsah.append((jmeno, f.read(), 0o755 if spustitelny else 0o644, None))
        zapis_tar(archiv, adresare, obsah, cas)
    else:
        sys.exit(f"archiv.py: {archiv}: neither .zip nor .tar.gz")


if __name__ == "__main__":
    main()
