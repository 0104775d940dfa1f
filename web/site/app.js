// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's behaviour: reads the fields, asks the engine (WebAssembly) for the reading, shows it,
// keeps its date in the address and copies or shares it. Nothing of the reading is reckoned here.

const $ = (id) => document.getElementById(id);
const pole = { den: $('den'), mesic: $('mesic'), rok: $('rok') };
// The result elements, by the key of the engine's reading they show.
const VYSLEDKY = ['stastne', 'vek', 'textznameni', 'textcina', 'rokzivota', 'pohlavi',
  'textmista', 'textpovolani'];

// The engine, loaded by the glue script (zorvilka.js) in front of this module.
const engine = globalThis.Zorvilka().then((m) => ({
  cteni: (d, dnes) => JSON.parse(m.UTF8ToString(
    m._zorvilka_cteni(d.den, d.mesic, d.rok, dnes.den, dnes.mesic, dnes.rok))),
  text: () => m.UTF8ToString(m._zorvilka_text()),
  prvniRok: m._zorvilka_prvni_rok(),
  posledniRok: (dnesniRok) => m._zorvilka_posledni_rok(dnesniRok),
}));

// Today's local date from the browser's clock, taken afresh for every reading.
function dnes() {
  const t = new Date();
  return { den: t.getDate(), mesic: t.getMonth() + 1, rok: t.getFullYear() };
}

// The window's field rule: a decimal integer (an optional sign, digits, spaces around) brought
// into [min, max]; anything else reads as min.
function cti(text, min, max) {
  const t = String(text).trim();
  if (!/^[+-]?\d+$/.test(t)) return min;
  return Math.min(Math.max(Number(t), min), max);
}

// The date that texts (the fields, or the parts of the address) stand for, within the range.
function datum(texty, e, d) {
  const posledni = e.posledniRok(d.rok);
  pole.rok.max = String(posledni);
  return {
    den: cti(texty[0] ?? '', 1, 31),
    mesic: cti(texty[1] ?? '', 1, 12),
    rok: cti(texty[2] ?? '', e.prvniRok, posledni),
  };
}

let textVysledku = '';

async function ukazCteni(texty) {
  const e = await engine;
  const d = dnes();
  const narozeni = datum(texty, e, d);
  for (const [klic, el] of Object.entries(pole)) el.value = String(narozeni[klic]);
  const r = e.cteni(narozeni, d);
  for (const klic of VYSLEDKY) $(klic).textContent = String(r[klic]);
  $('n-vek').parentElement.title = `Dnes je ${d.den}.${d.mesic}.${d.rok}`;
  textVysledku = e.text();
  history.replaceState(null, '', `#${narozeni.den}.${narozeni.mesic}.${narozeni.rok}`);
  // A new node in the live region: one announcement per reading, even of the same date.
  const hlaseni = document.createElement('p');
  hlaseni.textContent = textVysledku;
  $('hlaseni').replaceChildren(hlaseni);
  $('zprava').textContent = '';
  $('kopirovat').disabled = false;
  $('sdilet').disabled = false;
  performance.mark('zorvilka-cteni');
}

function zAdresy() {
  let h = location.hash.slice(1);
  try {
    h = decodeURIComponent(h);
  } catch {
    // A broken escape reads as the text it is.
  }
  if (h.trim() !== '') return ukazCteni(h.split('.'));
  return undefined;
}

$('formular').addEventListener('submit', (ev) => {
  ev.preventDefault();
  ukazCteni([pole.den.value, pole.mesic.value, pole.rok.value]);
});
window.addEventListener('hashchange', zAdresy);

async function kopiruj() {
  try {
    await navigator.clipboard.writeText(textVysledku);
  } catch {
    // Pages served without https have no clipboard API.
    const t = document.createElement('textarea');
    t.value = textVysledku;
    t.setAttribute('readonly', '');
    t.className = 'skryty';
    document.body.append(t);
    t.select();
    const ok = document.execCommand('copy');
    t.remove();
    if (!ok) {
      $('zprava').textContent = 'Kopírování se nepodařilo';
      return;
    }
  }
  $('zprava').textContent = 'Zkopírováno';
}
$('kopirovat').addEventListener('click', kopiruj);

if (typeof navigator.share === 'function') {
  $('sdilet').hidden = false;
  $('sdilet').addEventListener('click', async () => {
    try {
      await navigator.share({ title: document.title, text: textVysledku, url: location.href });
    } catch (chyba) {
      if (chyba?.name !== 'AbortError') await kopiruj();
    }
  });
}

$('podekovani').addEventListener('click', () => $('dialog').showModal());

(async () => {
  const e = await engine;
  pole.rok.min = String(e.prvniRok);
  pole.rok.max = String(e.posledniRok(dnes().rok));
  zAdresy();
})();

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
