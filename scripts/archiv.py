#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs files into a .zip or .tar.gz that depends on nothing but their contents.

Every entry has the time SOURCE_DATE_EPOCH, owner and group 0, mode 0644 (0755 for folders and for
files marked executable with a trailing "*"), in the order given; gzip without a name or time,
its header written here. So the same files give the same bytes under any umask, locale, time
zone, folder or version of Python.

Usage: archiv.py ARCHIVE TOP-FOLDER [NAME=FILE]... [NAME=FILE*]...
  ARCHIVE ends in .zip or .tar.gz; NAME is the entry's path under TOP-FOLDER; a FILE that is a
  folder adds the files under it, sorted by path.
"""
import io
import os
import struct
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


def slozky(jmena):
    """Every folder above the names, each once, sorted."""
    vysledek = set()
    for j in jmena:
        casti = j.split("/")[:-1]
        for i in range(1, len(casti) + 1):
            vysledek.add("/".join(casti[:i]))
    return sorted(vysledek)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    archiv, koren, *argumenty = sys.argv[1:]
    cas = int(os.environ["SOURCE_DATE_EPOCH"])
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
        tar = io.BytesIO()
        with tarfile.open(fileobj=tar, mode="w", format=tarfile.GNU_FORMAT) as t:
            def pridej(jmeno, typ, mode, data=b""):
                info = tarfile.TarInfo(jmeno)
                info.type, info.mode, info.mtime = typ, mode, cas
                info.uid = info.gid = 0
                info.uname = info.gname = "root"
                info.size = len(data)
                t.addfile(info, io.BytesIO(data))
            for d in adresare:
                pridej(d, tarfile.DIRTYPE, 0o755)
            for jmeno, cesta, spustitelny in soubory:
                with open(cesta, "rb") as f:
                    pridej(jmeno, tarfile.REGTYPE, 0o755 if spustitelny else 0o644, f.read())
        with open(archiv, "wb") as f:
            f.write(gzip_bez_jmena(tar.getvalue()))
    else:
        sys.exit(f"archiv.py: {archiv}: neither .zip nor .tar.gz")


if __name__ == "__main__":
    main()
