// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The reading as a picture to post: a PNG of 1080 x 1350 px drawn on a canvas (two readings side
// by side twice as wide, with what they share), light in either colour scheme, with the date,
// every result in the window's colours and the link; the date and
// the link are also written into the file as its title (a PNG tEXt chunk), for whoever reads
// pictures by their text. Part of the page's one bundled script (app.js imports it): the
// drawing costs nothing until a picture is asked for.

const SIRKA = 1080;
const VYSKA = 1350;
const OKRAJ = 70;
const PISMO = 'Arial, "Liberation Sans", sans-serif';
const PATKOVE = '"Times New Roman", "Liberation Serif", serif';
const AKCENT = '#4b2a8a';

// CRC-32 of PNG chunks (ISO 3309), table-driven.
const CRC = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bajty) {
  let c = 0xffffffff;
  for (const b of bajty) c = CRC[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// The PNG `png` with a tEXt chunk `klic` = `text` (Latin-1) right after its header chunk.
function sTextem(png, klic, text) {
  const data = new TextEncoder().encode(`${klic}\0${text.replace(/[^\x20-\x7e]/g, '?')}`);
  const chunk = new Uint8Array(12 + data.length);
  const v = new DataView(chunk.buffer);
  v.setUint32(0, data.length);
  chunk.set(new TextEncoder().encode('tEXt'), 4);
  chunk.set(data, 8);
  v.setUint32(8 + data.length, crc32(chunk.subarray(4, 8 + data.length)));
  const poHlavicce = 8 + 25;  // the signature and the IHDR chunk
  return new Blob([png.subarray(0, poHlavicce), chunk, png.subarray(poHlavicce)], { type: 'image/png' });
}

const pismo = (velikost, { tucne = false, rodina = PISMO } = {}) =>
  `${tucne ? '700 ' : ''}${velikost}px ${rodina}`;

// Writes `text` centred at (x, y), its font size cut down until it fits `sirka`.
function napis(c, text, x, y, sirka, velikost, { tucne = false, barva = '#000', rodina = PISMO } = {}) {
  let v = velikost;
  do {
    c.font = pismo(v, { tucne, rodina });
    v -= 2;
  } while (c.measureText(text).width > sirka && v > 12);
  c.fillStyle = barva;
  c.fillText(text, x, y);
}

// `text` in lines no wider than `sirka` in font `font`, broken between words (a word wider than
// a line alone stands on a line of its own, which napis then cuts down).
function radky(c, text, sirka, font) {
  c.font = font;
  const vysledek = [];
  for (const slovo of text.split(' ')) {
    const radek = vysledek.length ? `${vysledek.at(-1)} ${slovo}` : slovo;
    if (vysledek.length && c.measureText(radek).width <= sirka) vysledek[vysledek.length - 1] = radek;
    else vysledek.push(slovo);
  }
  return vysledek;
}

// One reading's card, `SIRKA` wide, from `x`: its date, the signs two by two, then the past life.
// A result that two readings share is framed in the title's colour.
function karta(c, k, x) {
  const stred = x + SIRKA / 2;
  const uvnitr = SIRKA - 2 * OKRAJ;
  const ramecek = (sdileny, ...obdelnik) => {
    c.save();
    if (sdileny) {
      c.strokeStyle = AKCENT;
      c.lineWidth = 8;
    }
    c.strokeRect(...obdelnik);
    c.restore();
  };
  napis(c, k.datum, stred, 220, uvnitr, 46);
  const bunka = (uvnitr - 30) / 2;
  k.skupiny.forEach((s, i) => {
    const bx = x + OKRAJ + (i % 2) * (bunka + 30);
    const y = 270 + Math.floor(i / 2) * 190;
    ramecek(s.spolecne, bx, y, bunka, 165);
    napis(c, s.popisek, bx + bunka / 2, y + 55, bunka - 30, 38, { barva: '#333' });
    napis(c, s.hodnota, bx + bunka / 2, y + 130, bunka - 30, 64, { tucne: true, barva: s.barva });
  });
  let y = 700;
  c.strokeRect(x + OKRAJ, y - 60, uvnitr, 570);
  napis(c, k.minuly.popisek, stred, y, uvnitr - 40, 44, { tucne: true, rodina: PATKOVE });
  for (const r of k.minuly.radky) {
    y += 105;
    if (r.spolecne) ramecek(true, x + OKRAJ + 20, y - 92, uvnitr - 40, 112);
    napis(c, r.popisek, stred, y - 50, uvnitr - 40, 36, { barva: '#333', rodina: PATKOVE });
    napis(c, r.hodnota, stred, y + 8, uvnitr - 40, 56, { tucne: true, barva: r.barva, rodina: PATKOVE });
  }
  napis(c, k.minuly.vzacnost, stred, y + 70, uvnitr - 40, 32, { barva: '#4a4656', rodina: PATKOVE });
}

// `cteni`: { nadpis, karty: one reading's card or two side by side, each { datum, skupiny:
// [{ popisek, hodnota, barva, spolecne }] (the four signs), minuly: { popisek, radky: [...] (the
// past life), vzacnost (how rare it is) } }, veta (for two, the sentence of what they share),
// odkaz, nazev (the file's) }.
export async function obrazek(cteni) {
  const dve = cteni.karty.length > 1;
  const sirka = SIRKA * cteni.karty.length;
  const uvnitr = sirka - 2 * OKRAJ;
  const platno = document.createElement('canvas');
  // What two share, in the title's colour, a little larger than the results' captions, on as
  // many lines as it takes: the picture grows by a line's height for each line more.
  const veta = { velikost: 40, vyska: 52, tucne: true };
  const vety = dve ? radky(platno.getContext('2d'), cteni.veta, uvnitr, pismo(veta.velikost, veta)) : [];
  const vyska = dve ? VYSKA + 58 + veta.vyska * vety.length : VYSKA;
  platno.width = sirka;
  platno.height = vyska;
  const c = platno.getContext('2d');
  c.fillStyle = '#f3f1f7';
  c.fillRect(0, 0, sirka, vyska);
  c.fillStyle = '#fff';
  c.strokeStyle = '#c9c4d6';
  c.lineWidth = 3;
  c.beginPath();
  c.roundRect(30, 30, sirka - 60, vyska - 60, 36);
  c.fill();
  c.stroke();
  c.textAlign = 'center';
  c.textBaseline = 'alphabetic';
  napis(c, cteni.nadpis, sirka / 2, 140, uvnitr, 72, { tucne: true, barva: AKCENT });
  cteni.karty.forEach((k, i) => karta(c, k, i * SIRKA));
  vety.forEach((r, i) => napis(c, r, sirka / 2, VYSKA - 50 + i * veta.vyska, uvnitr, veta.velikost,
    { tucne: true, barva: AKCENT }));
  napis(c, cteni.odkaz, sirka / 2, vyska - 80, uvnitr, 32, { barva: '#4a4656' });

  const blob = await new Promise((ok) => platno.toBlob(ok, 'image/png'));
  const png = sTextem(new Uint8Array(await blob.arrayBuffer()), 'Title',
    `${cteni.nadpis} ${cteni.odkaz}`);
  return new File([png], cteni.nazev, { type: 'image/png' });
}
