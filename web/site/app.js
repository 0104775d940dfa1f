// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's behaviour: hands the fields' texts to the engine (WebAssembly, through rozhrani.js),
// shows what it read and says so where that is not what was typed, keeps the date in the address,
// copies, shares and draws the reading as a picture. Nothing of the reading is reckoned here, and
// no text is written here: every word comes from the engine in the page's language (<html lang>),
// and the shared files are found beside this module, whichever language's folder the page is in.
import { CASTI, rozhrani } from './rozhrani.js';

const $ = (id) => document.getElementById(id);
// The result elements, by the key of the engine's reading they show.
const VYSLEDKY = ['stastne', 'vek', 'textznameni', 'textcina', 'rokzivota', 'pohlavi',
  'textmista', 'textpovolani'];

// The engine (its glue script zorvilka.js and the wasm it fetches), loaded once the page has
// painted its first frame: fetched and compiled sooner, it takes the cores that the first paint
// needs (a Chromium trace shows raster and presentation waiting on it). A hidden page, which
// paints no frame, loads it a moment later.
const poPrvnimSnimku = new Promise((ok) => {
  requestAnimationFrame(() => setTimeout(ok, 0));
  setTimeout(ok, 250);
});
const engine = poPrvnimSnimku.then(() => new Promise((ok, chyba) => {
  const s = document.createElement('script');
  s.src = new URL('zorvilka.js', import.meta.url).href;
  s.onload = ok;
  s.onerror = chyba;
  document.head.append(s);
})).then(() => globalThis.Zorvilka()).then((m) => rozhrani(m, document.documentElement.lang))
  .then((e) => Object.assign(e, { texty: e.popisky() }));
// The page's messages, which come after the engine has loaded.
let slova = {};
engine.then((e) => { slova = e.texty; });

// Today's local date from the browser's clock, taken afresh for every reading.
function dnes() {
  const t = new Date();
  return { den: t.getDate(), mesic: t.getMonth() + 1, rok: t.getFullYear() };
}

// The reading on screen: its date and its text as the window copies it.
let cteni = null;

// Says `text` to screen readers through the live region, a new node each time. A screen reader
// drops a message equal to the one before, so a repeated one says that it is repeated.
let posledniHlaseni = '';
function oznam(text) {
  const t = text === posledniHlaseni ? `${slova.znovu} ${text}` : text;
  posledniHlaseni = t;
  const p = document.createElement('p');
  p.textContent = t;
  $('hlaseni').replaceChildren(p);
}
// A message beside the buttons, heard as well.
function rekni(text) {
  $('zprava').textContent = text;
  oznam(text);
}

// Shows what field `cast` was read as, tied to the field for screen readers; hides it for ''.
function zpravaPole(cast, text) {
  const p = $(`zprava-${cast}`);
  p.textContent = text;
  p.hidden = !text;
  if (text) $(cast).setAttribute('aria-describedby', `zprava-${cast}`);
  else $(cast).removeAttribute('aria-describedby');
  $(cast).classList.toggle('upraveno', !!text);
}

// Brings the reading into view when the page has scrolled past it or it starts in the lower half
// (a phone, its keyboard up); the focus stays where it is.
function ukazVysledky() {
  const r = $('vysledky').getBoundingClientRect();
  const vyska = globalThis.visualViewport?.height ?? innerHeight;
  if (r.top < 0 || r.top > vyska / 2) $('vysledky').scrollIntoView({ block: 'start' });
}

async function ukazCteni(texty) {
  const e = await engine;
  const d = dnes();
  const narozeni = {};
  const zpravy = [];
  CASTI.forEach((cast, i) => {
    const p = e.pole(texty[i] ?? '', cast, d.rok);
    narozeni[cast] = p.hodnota;
    $(cast).value = String(p.hodnota);
    zpravaPole(cast, p.zprava);
    if (p.zprava) zpravy.push(p.zprava);
  });
  $('posledni-rok').textContent = String(e.posledniRok(d.rok));
  const r = e.cteni(narozeni, d);
  if (r.chyba) {
    rekni([...zpravy, r.chyba].join(' '));
    return;
  }
  for (const klic of VYSLEDKY) $(klic).textContent = String(r[klic]);
  const fakta = e.fakta(narozeni);
  $('fakta-znameni').textContent = fakta.znameni;
  $('fakta-cina').textContent = fakta.cina;
  const adresa = `#${narozeni.den}.${narozeni.mesic}.${narozeni.rok}`;
  history.replaceState(null, '', adresa);
  $('odkaz').href = adresa;
  $('odkaz').textContent = location.href;
  // The other languages open the same reading.
  for (const a of document.querySelectorAll('a[hreflang]')) a.hash = adresa;
  cteni = { datum: narozeni, text: e.text(narozeni, d) };
  $('vyzva').hidden = true;
  $('vysledky').hidden = false;
  $('akce').hidden = false;
  $('zprava').textContent = '';
  oznam([...zpravy, e.ohlaseni(narozeni, d)].join(' '));
  ukazVysledky();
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
  ukazCteni(CASTI.map((cast) => $(cast).value));
});
window.addEventListener('hashchange', zAdresy);

async function doSchranky(text) {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    // Pages served without https have no clipboard API.
    const t = document.createElement('textarea');
    t.value = text;
    t.setAttribute('readonly', '');
    t.className = 'skryty';
    document.body.append(t);
    t.select();
    const ok = document.execCommand('copy');
    t.remove();
    return ok;
  }
}

// The reading as the window copies it, and the link that opens it.
$('kopirovat').addEventListener('click', async () => {
  const ok = await doSchranky(cteni.text + location.href);
  rekni(ok ? slova.zkopirovano : slova.kopirovaniSelhalo);
});

// The device's own sharing where it has one; the link copied elsewhere.
$('sdilet').addEventListener('click', async () => {
  if (typeof navigator.share === 'function') {
    try {
      await navigator.share({ title: document.title, text: cteni.text, url: location.href });
      return;
    } catch (chyba) {
      if (chyba?.name === 'AbortError') return;
    }
  }
  const ok = await doSchranky(location.href);
  rekni(ok ? slova.odkazZkopirovan : slova.kopirovaniSelhalo);
});

$('obrazek').addEventListener('click', async () => {
  const { obrazek } = await import('./obrazek.js');
  const barvy = (await engine).barvy();
  const skupina = (id) => ({
    popisek: $(id).previousElementSibling.textContent, hodnota: $(id).textContent, barva: barvy[id],
  });
  const { den, mesic, rok } = cteni.datum;
  const soubor = await obrazek({
    nadpis: document.querySelector('h1').textContent,
    datum: cteni.text.split('\n')[0],
    skupiny: ['stastne', 'vek', 'textznameni', 'textcina'].map(skupina),
    minuly: {
      popisek: document.querySelector('.minuly > h2').textContent,
      radky: ['rokzivota', 'pohlavi', 'textmista', 'textpovolani'].map(skupina),
    },
    odkaz: location.href,
    nazev: `zorvilka-${den}-${mesic}-${rok}.png`,
  });
  if (navigator.canShare?.({ files: [soubor] })) {
    try {
      await navigator.share({ files: [soubor], title: document.title });
      return;
    } catch (chyba) {
      if (chyba?.name === 'AbortError') return;
    }
  }
  const a = document.createElement('a');
  a.href = URL.createObjectURL(soubor);
  a.download = soubor.name;
  a.click();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  rekni(slova.obrazekUlozen);
});

// Nothing of before is left to be read again when the dialog closes.
$('podekovani').addEventListener('click', () => {
  $('hlaseni').replaceChildren();
  $('zprava').textContent = '';
  posledniHlaseni = '';
  $('dialog').showModal();
});

(async () => {
  const e = await engine;
  $('posledni-rok').textContent = String(e.posledniRok(dnes().rok));
  zAdresy();
})();

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register(new URL('sw.js', import.meta.url)).catch(() => {});
}
