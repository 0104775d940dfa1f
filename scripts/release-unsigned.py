#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A release's Windows files with their Authenticode signatures set aside, to compare a signed
release with an unsigned one of the same commit (scripts/release-check.sh --compare).

A signed file differs from the unsigned one in the fields that signing writes and the signature
leaves out of its own hash (the PE checksum, the certificate table's entry, the table at the end
of the file and the zeros that pad the file to 8 bytes before it). The installer holds the signed
program and the signed uninstaller, compressed: it is read as NSIS wrote it (one solid LZMA
stream: the installer's header and each file's data), each program in it with its signature set
aside, and the header with the places of the files that follow a signed one given as the files'
order, and each section's size in KiB (which the setup shows as the space it needs) left out.
A zip is read entry by entry: every field of each entry and its contents, a program's with its
signature set aside. Two files are the same unsigned when these forms are the same: the
compressed bytes may differ (the same contents compressed again), nothing that the programs or
the installer do may.

Usage: release-unsigned.py A-FILE B-FILE
         status 0 when the two are the same with their signatures set aside, 1 when not
       release-unsigned.py --pe FILE DIR
         writes each program in FILE (itself, or in its zip or installer) into DIR, and lists
         them with "signed" or "unsigned"; the installer's uninstaller is named uninstaller.exe
"""
import io
import lzma
import os
import struct
import sys
import zipfile


class NeniPe(Exception):
    pass


def pe(data):
    """(the offset of the optional header, whether PE32+) of a PE file, else NeniPe."""
    if len(data) < 0x40 or data[:2] != b"MZ":
        raise NeniPe
    hlava = struct.unpack_from("<I", data, 0x3C)[0]
    if data[hlava:hlava + 4] != b"PE\0\0":
        raise NeniPe
    volitelna = hlava + 24
    magic = struct.unpack_from("<H", data, volitelna)[0]
    if magic not in (0x10B, 0x20B):
        raise NeniPe
    return volitelna, magic == 0x20B


def pe_bez_podpisu(data):
    """(the PE file without its signature, whether it had one): the checksum and the certificate
    table's entry zero, the table (at the end) gone, and the file padded with zeros to 8 bytes as
    signing pads it. Raises NeniPe for any other file."""
    volitelna, plus = pe(data)
    adresare = volitelna + (112 if plus else 96)
    pocet = struct.unpack_from("<I", data, adresare - 4)[0]
    data = bytearray(data)
    data[volitelna + 64:volitelna + 68] = bytes(4)
    podepsany = False
    if pocet > 4:
        kde, velikost = struct.unpack_from("<II", data, adresare + 32)
        if velikost:
            if kde + velikost != len(data):
                raise ValueError("the certificate table is not at the end of the file")
            del data[kde:]
            podepsany = True
        data[adresare + 32:adresare + 40] = bytes(8)
    data += bytes(-len(data) % 8)
    return bytes(data), podepsany


def nsis(data, podpisy, surove=None):
    """The installer's unsigned form: its stub, its first header, and its header and files from
    the solid LZMA stream, each program without its signature (counted into `podpisy`); None if
    it is no NSIS installer of that kind. Each program in it, as it is, is added to `surove`."""
    _, plus = pe(data)
    i = 512
    while True:
        i = data.find(b"NullsoftInst", i)
        if i < 0:
            return None
        if (i - 8) % 512 == 0:
            break
        i += 1
    prvni = i - 8
    delka_hlavicky, delka = struct.unpack_from("<ii", data, prvni + 20)
    stream = data[prvni + 28:prvni + delka - 4]
    if len(stream) < 5 or prvni + delka > len(data):
        return None
    vlastnosti, slovnik = stream[0], struct.unpack_from("<I", stream, 1)[0]
    try:
        z = lzma.LZMADecompressor(lzma.FORMAT_RAW, filters=[{
            "id": lzma.FILTER_LZMA1, "dict_size": slovnik, "lc": vlastnosti % 9,
            "lp": vlastnosti % 45 // 9, "pb": vlastnosti // 45}])
        obsah = z.decompress(stream[5:])
    except lzma.LZMAError:
        return None
    if not z.eof or z.unused_data:
        return None
    bloky, p = [], 0
    while p < len(obsah):
        n = struct.unpack_from("<I", obsah, p)[0]
        bloky.append((p, obsah[p + 4:p + 4 + n]))
        p += 4 + n
    if p != len(obsah) or not bloky or len(bloky[0][1]) != delka_hlavicky:
        return None
    hlavicka = bytearray(bloky[0][1])
    # The data's places are counted from the first file after the header.
    zacatek = bloky[1][0] if len(bloky) > 1 else len(obsah)
    poradi = {p - zacatek: k for k, (p, _) in enumerate(bloky[1:])}
    # The header's blocks: the pages, the sections, the entries, ... (offset, count), the offset
    # as wide as the installer's pointers.
    sirka = 12 if plus else 8
    bloky_hlavicky = [struct.unpack_from("<QI" if plus else "<II", hlavicka, 4 + sirka * k)
                      for k in range(3)]
    (sekce, pocet_sekci), (prikazy, pocet_prikazu) = bloky_hlavicky[1], bloky_hlavicky[2]
    velikost_sekce = (prikazy - sekce) // pocet_sekci if pocet_sekci else 0
    for k in range(pocet_sekci):
        hlavicka[sekce + k * velikost_sekce + 20:sekce + k * velikost_sekce + 24] = bytes(4)
    # Entries of 7 numbers: a file's extraction (20) has its data's place third, writing the
    # uninstaller (62) second.
    odinstalator = None
    for k in range(pocet_prikazu):
        prikaz = prikazy + 28 * k
        co = struct.unpack_from("<i", hlavicka, prikaz)[0]
        if co in (20, 62):
            misto = prikaz + 4 * (3 if co == 20 else 2)
            hodnota = struct.unpack_from("<i", hlavicka, misto)[0]
            if hodnota not in poradi:
                return None
            struct.pack_into("<i", hlavicka, misto, poradi[hodnota])
            if co == 62:
                odinstalator = poradi[hodnota]
    forma = [data[:prvni], data[prvni:prvni + 24], bytes(hlavicka)]
    for k, (_, blok) in enumerate(bloky[1:]):
        try:
            jmeno = "uninstaller.exe" if k == odinstalator else f"file-{k}.exe"
            puvodni = blok
            blok, podepsany = pe_bez_podpisu(blok)
            podpisy.append((jmeno, podepsany))
            if surove is not None:
                surove.append((jmeno, puvodni))
        except NeniPe:
            pass
        forma.append(blok)
    # After the stream its CRC, and nothing else but the zeros that pad a signed file.
    konec = data[prvni + delka:]
    forma.append(b"" if len(konec) < 8 and not konec.strip(b"\0") else konec)
    return b"".join(struct.pack("<Q", len(f)) + f for f in forma)


def zip_forma(data, podpisy):
    """Every field of each entry, and its contents, a program's without its signature."""
    forma = []
    with zipfile.ZipFile(io.BytesIO(data)) as z:
        forma.append(repr(z.comment).encode())
        for info in z.infolist():
            pole = (info.filename, info.date_time, info.compress_type, info.comment, info.extra,
                    info.create_system, info.create_version, info.extract_version,
                    info.flag_bits, info.volume, info.internal_attr, info.external_attr)
            obsah = z.read(info)
            try:
                obsah, podepsany = pe_bez_podpisu(obsah)
                podpisy.append((os.path.basename(info.filename), podepsany))
            except NeniPe:
                pass
            forma += [repr(pole).encode(), obsah]
    return b"".join(struct.pack("<Q", len(f)) + f for f in forma)


def bez_podpisu(cesta):
    """(the file's unsigned form, [(a program in it, whether signed)])."""
    with open(cesta, "rb") as f:
        data = f.read()
    podpisy = []
    if data[:4] == b"PK\3\4":
        return zip_forma(data, podpisy), podpisy
    try:
        data, podepsany = pe_bez_podpisu(data)
    except NeniPe:
        return data, podpisy
    podpisy.append((os.path.basename(cesta), podepsany))
    forma = nsis(data, podpisy)
    return (data if forma is None else forma), podpisy


def programy(cesta):
    """(name, bytes as they are) of each program in the file: itself, or in its zip or installer."""
    with open(cesta, "rb") as f:
        data = f.read()
    if data[:4] == b"PK\3\4":
        with zipfile.ZipFile(io.BytesIO(data)) as z:
            for info in z.infolist():
                obsah = z.read(info)
                if obsah[:2] == b"MZ":
                    yield os.path.basename(info.filename), obsah
        return
    yield os.path.basename(cesta), data
    # The installer's programs as they are in it (its own signature set aside changes none).
    surove = []
    nsis(pe_bez_podpisu(data)[0], [], surove)
    yield from surove


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--pe":
        os.makedirs(sys.argv[3], exist_ok=True)
        for jmeno, data in programy(sys.argv[2]):
            with open(os.path.join(sys.argv[3], jmeno), "wb") as f:
                f.write(data)
            print(jmeno, "signed" if pe_bez_podpisu(data)[1] else "unsigned")
        return 0
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    (a, podpisy_a), (b, podpisy_b) = bez_podpisu(sys.argv[1]), bez_podpisu(sys.argv[2])
    if a != b:
        return 1
    popis = lambda podpisy: ", ".join(j for j, p in podpisy if p) or "none"
    print(f"the same with the signatures set aside; signed: {popis(podpisy_a)} | {popis(podpisy_b)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
