// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's behaviour: hands the fields' texts to the engine (WebAssembly, through rozhrani.js),
// shows what it read and says so where that is not what was typed, keeps the date in the address,
// copies, shares and draws the reading as a picture. Nothing of the reading is reckoned here, and
// no text is written here: every word comes from the engine in the page's language (<html lang>),
// and the shared files are found beside this module, whichever language's folder the page is in.
import { rozhrani } from './rozhrani.js';
// Every module of the page up front: an open page runs one release's files to the end, even when
// a new release's worker takes over while it is open.
import { obrazek } from './obrazek.js';

const $ = (id) => document.getElementById(id);
// The fields, in the engine's order: day, month, year.
const CASTI = ['den', 'mesic', 'rok'];

// The engine: its glue script zorvilka.js comes deferred with the page and the wasm it compiles
// is preloaded beside the page (streaming compilation), so a shared link's reading follows the
// first paint closely.
const engine = Promise.resolve().then(() => globalThis.Zorvilka())
  .then((m) => rozhrani(m, document.documentElement.lang))
  .then((e) => Object.assign(e, { texty: e.popisky() }));

// An engine that does not load (its file spoilt on the way or in a cache) is fetched once more
// past the browser's cache, with the page's other files, and the page loaded again: once, so that
// a page with no network does not load without end.
const ZNOVU = 'zorvilka-engine-znovu';
function nenacteno() {
  const zprava = document.getElementById('nenacteno');
  zprava.hidden = false;
  document.getElementById('hlaseni').textContent = zprava.textContent;
}
engine.then(() => sessionStorage.removeItem(ZNOVU), async () => {
  // Loaded again and still failing (no network to fetch a spoilt file again): said plainly, in
  // view and to a screen reader, instead of an OK that does nothing.
  if (sessionStorage.getItem(ZNOVU)) {
    nenacteno();
    return;
  }
  sessionStorage.setItem(ZNOVU, '1');
  const soubory = [...document.querySelectorAll('script[src], link[rel$="preload"]')];
  await Promise.all(soubory.map((e) => fetch(e.src || e.href, { cache: 'reload' }).catch(() => {})));
  location.reload();
});

// The links to the other languages carry the date in the address from the start, before the
// engine has loaded: the other page opens the same reading.
function jazykySDatem() {
  for (const a of document.querySelectorAll('a[hreflang]')) a.hash = location.hash;
}
jazykySDatem();
window.addEventListener('hashchange', jazykySDatem);

// A browser whose first language of the site's is another than the page's is offered that
// language's page, in its words, on one visit: the offer shown is remembered, whether it is
// taken, closed or passed by (no redirect, and nothing said twice).
const NABIDNUTO = 'zorvilka-nabidka-jazyka';
function nabidniJazyk() {
  const nabidky = [...document.querySelectorAll('.nabidka')];
  let byla = true;
  try {
    byla = !nabidky.length || localStorage.getItem(NABIDNUTO) !== null;
  } catch {
    // Storage refused (a private window's settings): nothing can be remembered, nothing offered.
  }
  if (byla) return;
  const jazyky = [document.documentElement.lang, ...nabidky.map((n) => n.lang)];
  const prvni = (navigator.languages ?? [navigator.language])
    .map((l) => l.split('-')[0].toLowerCase()).find((l) => jazyky.includes(l));
  const nabidka = nabidky.find((n) => n.lang === prvni);
  if (!nabidka) return;
  // Offered only when it can be remembered: a full or refused storage would otherwise stop the
  // rest of this script, and offer it on every visit.
  try {
    localStorage.setItem(NABIDNUTO, prvni);
  } catch {
    return;
  }
  nabidka.hidden = false;
  nabidka.querySelector('button').addEventListener('click', () => {
    nabidka.hidden = true;
    $('den').focus();
  });
}
nabidniJazyk();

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

// Puts `text` into element `el`, each part between U+2068 and U+2069 (the text a user typed,
// which the engine's message repeats) in a <bdi> of its own: a right-to-left mark in a shared
// link turns nothing of the message around it.
function vypis(el, text) {
  el.replaceChildren(...text.split(/\u2068([^\u2069]*)\u2069/).map((cast, i) => {
    if (i % 2 === 0) return cast;
    const b = document.createElement('bdi');
    b.textContent = cast;
    return b;
  }));
}

// Says `text` to screen readers through the live region, a new node each time. A screen reader
// drops a message equal to the one before, so a repeated one says that it is repeated.
let posledniHlaseni = '';
function oznam(text) {
  const t = text === posledniHlaseni ? `${slova.znovu} ${text}` : text;
  posledniHlaseni = t;
  const p = document.createElement('p');
  vypis(p, t);
  $('hlaseni').replaceChildren(p);
}
// A message beside the buttons, heard as well.
function rekni(text) {
  vypis($('zprava'), text);
  oznam(text);
}

// Shows what field `cast` was read as, tied to the field for screen readers; hides it for ''.
function zpravaPole(cast, text) {
  const p = $(`zprava-${cast}`);
  vypis(p, text);
  p.hidden = !text;
  if (text) $(cast).setAttribute('aria-describedby', `zprava-${cast}`);
  else $(cast).removeAttribute('aria-describedby');
  $(cast).classList.toggle('upraveno', !!text);
}

// Brings the reading's start into view when it is not at the top of the screen (a phone, its
// keyboard up, or a long form above it); the focus stays where it is. Its first line is what was
// read, so the date and any message about it are on screen.
function ukazVysledky() {
  const r = $('vysledky').getBoundingClientRect();
  const vyska = globalThis.visualViewport?.height ?? innerHeight;
  if (r.top < 0 || r.bottom > vyska) $('vysledky').scrollIntoView({ block: 'start' });
}

// The tab's title names the reading on screen ("Zorvilka – 3. 11. 1992"), else the page's own.
const TITULEK = document.title;
const NAZEV = document.querySelector('meta[property="og:site_name"]').content;

// No reading on screen: nor in the title or the address (a refused date leaves no earlier date
// there to be shared as if it were this one).
function skryjCteni() {
  $('vysledky').hidden = true;
  $('akce').hidden = true;
  cteni = null;
  document.title = TITULEK;
  if (location.hash) history.replaceState(null, '', location.pathname + location.search);
  jazykySDatem();
}

// One OK, or a link's date (`zOdkazu`: somebody's reading, with the way to one's own): the
// engine reads the fields' texts in one call and gives all that is shown.
async function ukazCteni(texty, zOdkazu = false) {
  const e = await engine;
  const r = e.cti(texty, dnes());
  CASTI.forEach((cast, i) => zpravaPole(cast, r.pole[i].zprava));
  $('posledni-rok').textContent = String(r.posledniRok);
  // No reading (a field empty, a year written short): the fields keep what was typed (a whole
  // date spread over them), and the focus goes to the field to put right first.
  if (r.chyba) {
    CASTI.forEach((cast, i) => { $(cast).value = r.pole[i].text; });
    skryjCteni();
    $('vyzva').hidden = false;
    rekni(r.chyba);
    $(CASTI[r.oprava] ?? 'rok').focus();
    return;
  }
  const narozeni = {};
  CASTI.forEach((cast, i) => {
    narozeni[cast] = r.pole[i].hodnota;
    $(cast).value = String(r.pole[i].hodnota);
  });
  // Each result in the element of its key.
  for (const [klic, text] of Object.entries(r.vysledky)) $(klic).textContent = text;
  $('fakta-znameni').textContent = r.znameni;
  $('fakta-cina').textContent = r.cina;
  $('vzacnost').textContent = r.vzacnost;
  // What was read, first, whenever a field was not read as typed or the calendar has no such day.
  $('precteno').hidden = !r.duvody;
  $('precteno-datum').textContent = r.precteno;
  vypis($('precteno-zpravy'), r.duvody);
  const adresa = `#${narozeni.den}.${narozeni.mesic}.${narozeni.rok}`;
  history.replaceState(null, '', adresa);
  $('odkaz').href = adresa;
  $('odkaz').textContent = location.href;
  jazykySDatem();
  cteni = { datum: narozeni, text: r.text };
  $('datum-cteni').textContent = cteni.text.split('\n')[0];
  document.title = `${NAZEV} – ${r.datum}`;
  $('vyzva').hidden = true;
  $('vlastni').hidden = !zOdkazu;
  $('vysledky').hidden = false;
  $('akce').hidden = false;
  $('zprava').textContent = '';
  oznam(r.hlaseni);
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
  // Day, month, and the year with whatever follows it ("1980.7"): a part more is no part
  // dropped unseen, but a year the field's rule reads and says so.
  const [den = '', mesic = '', ...rok] = h.split('.');
  if (h.trim() !== '') return ukazCteni([den, mesic, rok.join('.')], true);
  return undefined;
}

$('formular').addEventListener('submit', (ev) => {
  ev.preventDefault();
  ukazCteni(CASTI.map((cast) => $(cast).value)).catch((chyba) => engine.then(() => { throw chyba; }, nenacteno));
});
window.addEventListener('hashchange', zAdresy);

// One's own date after a link's: empty fields, the day's first; the link's reading stays until OK.
$('vlastni-datum').addEventListener('click', () => {
  CASTI.forEach((cast) => {
    $(cast).value = '';
    zpravaPole(cast, '');
  });
  $('vlastni').hidden = true;
  $('den').focus();
});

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
      vzacnost: $('vzacnost').textContent,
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

// The worker, at the site's top (this module is in v/HASH/), is asked for an update on every
// load, past the HTTP cache, so that a new release always runs from the second load.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register(new URL('../../sw.js', import.meta.url), { updateViaCache: 'none' })
    .then((r) => r.update()).catch(() => {});
}
