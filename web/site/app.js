// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's behaviour: hands the fields' texts to the engine (WebAssembly, through rozhrani.js),
// shows what it read and says so where that is not what was typed, keeps the date in the address,
// copies, shares and draws the reading as a picture. Nothing of the reading is reckoned here, and
// no text is written here: every word comes from the engine in the page's language (<html lang>),
// and the shared files are found beside this module, whichever language's folder the page is in.
import { rozhrani } from './rozhrani.js';
// Every module of the page up front (the site's build bundles them into this one): an open page
// runs one release's files to the end, even when a new release's worker takes over while it is
// open.
import { obrazek } from './obrazek.js';

const $ = (id) => document.getElementById(id);
// The fields, in the engine's order: day, month, year.
const CASTI = ['den', 'mesic', 'rok'];

// Settles once the page has been painted: what comes after it (the engine's compilation, the
// reading's look) has no part in the first paint, which on a slow phone it would otherwise come
// before. A tab not on screen paints nothing, and waits for nothing.
const poVykresleni = new Promise((hotovo) => {
  if (document.visibilityState === 'hidden') hotovo();
  else requestAnimationFrame(() => setTimeout(hotovo, 0));
});

// Runs the classic script at `src`, which the page fetched beside it (preload).
function spust(src) {
  return new Promise((hotovo, chyba) => {
    const s = document.createElement('script');
    s.src = src;
    s.addEventListener('load', hotovo);
    s.addEventListener('error', () => chyba(new Error(`${src} did not load`)));
    document.head.append(s);
  });
}

// The engine: its glue script zorvilka.js and the wasm it compiles (streaming compilation) are
// fetched beside the page, so that a shared link's reading follows the first paint closely; the
// glue runs after that paint.
const engine = poVykresleni
  .then(() => spust(document.querySelector('link[rel="preload"][as="script"]').href))
  .then(() => globalThis.Zorvilka())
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

// The reading's look, fetched beside the page (preload) and applied after the first paint; a
// reading and the offer of a language's page wait for it.
const vzhled = poVykresleni.then(() => new Promise((hotovo) => {
  const l = document.createElement('link');
  l.rel = 'stylesheet';
  l.href = document.querySelector('link[rel="preload"][as="style"]').href;
  l.addEventListener('load', hotovo);
  l.addEventListener('error', hotovo);
  document.head.append(l);
}));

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
vzhled.then(nabidniJazyk);

// The page's messages, which come after the engine has loaded.
let slova = {};
engine.then((e) => { slova = e.texty; });

// Every reading waits for the engine and the reading's look, and only the last one asked for is
// shown: an OK pressed while a link's engine is on its way was asked for after the link's
// reading, and the link's does not come after it to put its own date back.
let pozadano = 0;
async function sEnginem(ukaz) {
  const moje = ++pozadano;
  const [e] = await Promise.all([engine, vzhled]);
  if (moje === pozadano) ukaz(e);
}

// Today's local date from the browser's clock, taken afresh for every reading.
function dnes() {
  const t = new Date();
  return { den: t.getDate(), mesic: t.getMonth() + 1, rok: t.getFullYear() };
}

// The reading on screen: its date's parts as a link writes them, its text as the window copies
// it and what asks for a second date beside it; for two dates side by side, the text of both and
// what they share.
let cteni = null;
// After "add a second date", until the first is left alone: the first date's fields, which
// every OK reads beside the fields' date.
let prvni = null;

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
  // What of a link was not read comes first; two readings start with the sentence of what they
  // share.
  const el = [$('nectene'), $('spolecne'), $('vysledky')].find((x) => !x.hidden);
  const r = el.parentElement.getBoundingClientRect();
  const vyska = globalThis.visualViewport?.height ?? innerHeight;
  if (r.top < 0 || r.bottom > vyska) el.scrollIntoView({ block: 'start' });
}

// The tab's title names the reading on screen ("Zorvilka – 3. 11. 1992"), else the page's own.
const TITULEK = document.title;
const NAZEV = document.querySelector('meta[property="og:site_name"]').content;
const VYZVA = $('vyzva').textContent;

// The second reading beside the first: a copy of the first's elements, each id with "-2", made
// when two dates are first shown. The link, which names both, goes under both. The way to one's
// own date is the first's: the copy keeps only its room, unseen, so that the two readings' rows
// stay level side by side.
function druhe() {
  if (!$('vysledky-2')) {
    const kopie = $('vysledky').cloneNode(true);
    kopie.querySelector('.odkaz-vysledku').remove();
    for (const el of [kopie, ...kopie.querySelectorAll('[id]')]) el.id += '-2';
    $('vysledky').after(kopie);
  }
  $('srovnani').append(document.querySelector('.odkaz-vysledku'));
  return $('vysledky-2');
}

// One reading `r` (as the engine gives it) in the elements whose ids end in `p`.
function vyplnCteni(r, p = '') {
  for (const [klic, text] of Object.entries(r.vysledky)) $(klic + p).textContent = text;
  $(`fakta-znameni${p}`).textContent = r.znameni;
  $(`fakta-cina${p}`).textContent = r.cina;
  $(`vzacnost${p}`).textContent = r.vzacnost;
  // What was read, first, whenever a field was not read as typed or the calendar has no such day.
  $(`precteno${p}`).hidden = !r.duvody;
  $(`precteno-datum${p}`).textContent = r.precteno;
  vypis($(`precteno-zpravy${p}`), r.duvody);
  $(`datum-cteni${p}`).textContent = r.text.split('\n')[0];
  $(`vysledky${p}`).hidden = false;
}

// What two readings have alike (`klice`, the engine's keys: the results', and "zivel" for the
// Chinese year's element, which its facts name): each marked in both, in words and by its frame.
function oznacSpolecne(klice = []) {
  document.querySelectorAll('.znacka').forEach((z) => z.remove());
  document.querySelectorAll('.sdilena').forEach((el) => el.classList.remove('sdilena'));
  for (const p of klice.length ? ['', '-2'] : []) {
    for (const klic of klice) {
      const el = $((klic === 'zivel' ? 'fakta-cina' : klic) + p);
      const znacka = document.createElement('span');
      znacka.className = 'znacka';
      znacka.textContent = slova.spolecneZnacka;
      if (klic === 'zivel') {
        el.classList.add('sdilena');
        el.append(' ', znacka);
      } else {
        el.parentElement.classList.add('sdilena');
        el.after(znacka);
      }
    }
  }
}

// One reading alone: the second's elements, the sentence of what two share and the room for two
// gone.
function jedno() {
  $('vysledky-2')?.setAttribute('hidden', '');
  $('vysledky').append(document.querySelector('.odkaz-vysledku'));
  $('spolecne').hidden = true;
  $('srovnani').classList.remove('dve');
  document.querySelector('main').classList.remove('dve');
  oznacSpolecne();
}

// No reading on screen: nor in the title or the address (a refused date leaves no earlier date
// there to be shared as if it were this one).
function skryjCteni() {
  jedno();
  $('vysledky').hidden = true;
  $('akce').hidden = true;
  cteni = null;
  document.title = TITULEK;
  if (location.hash) history.replaceState(null, '', location.pathname + location.search);
  jazykySDatem();
}

// The fields as the engine read them: their messages, and either the date read or, with no
// reading, what was typed (a whole date spread over them); the read parts' texts as a link gives
// them.
function vyplnPole(r) {
  CASTI.forEach((cast, i) => {
    zpravaPole(cast, r.pole[i].zprava);
    $(cast).value = r.chyba ? r.pole[i].text : String(r.pole[i].hodnota);
  });
  $('posledni-rok').textContent = String(r.posledniRok);
  return r.pole.map((p) => String(p.hodnota));
}

// What of a link's address the page did not read, each said in a line of its own over the
// readings (`texty`, none to take the lines away).
function ukazNectene(texty) {
  $('nectene').replaceChildren(...texty.map((t) => {
    const p = document.createElement('p');
    vypis(p, t);
    return p;
  }));
  $('nectene').hidden = !texty.length;
}

// No reading of the fields: the message in view and heard (after it, what of a link was not read
// with it: `upozorneni`), the focus in the field to put right first.
function odmitni(r, upozorneni = []) {
  vyplnPole(r);
  ukazNectene(upozorneni);
  vypis($('zprava'), r.chyba);
  oznam([r.chyba, ...upozorneni].join(' '));
  $(CASTI[r.oprava] ?? 'rok').focus();
}

// The address, the links to the other languages and the title name the reading on screen.
function pojmenuj(adresa, datum) {
  history.replaceState(null, '', adresa);
  $('odkaz').href = adresa;
  $('odkaz').textContent = location.href;
  jazykySDatem();
  document.title = `${NAZEV} – ${datum}`;
}

// The buttons that add a second date and take it away, as the page stands: two readings on
// screen can lose the second; one reading can have a second added, or, while one is asked for
// (`prvni`), stay alone.
function tlacitkaDvojice() {
  const dve = $('vysledky-2')?.hidden === false;
  $('pridat-datum').hidden = dve || !!prvni;
  $('odebrat-datum').hidden = !dve && !prvni;
}

// The reading's buttons and the way to one's own date, once a reading is on screen; heard as
// `hlaseni`, after what of a link was not read (`upozorneni`), which stands over it.
function ukonci(hlaseni, zOdkazu, upozorneni = []) {
  $('vyzva').textContent = VYZVA;
  $('vyzva').hidden = true;
  for (const el of [$('vlastni'), $('vlastni-2')]) el?.toggleAttribute('hidden', !zOdkazu);
  tlacitkaDvojice();
  $('akce').hidden = false;
  $('zprava').textContent = '';
  ukazNectene(upozorneni);
  oznam([...upozorneni, hlaseni].join(' '));
  ukazVysledky();
  performance.mark('zorvilka-cteni');
}

// What of a link is not read, as the page says it: the text of a second date that is not read
// (`druhe`, when the first is refused) and whatever follows a second date (`zbytek`).
function nectene(e, { druhe = '', zbytek = '' } = {}) {
  const s = (klic, t) => e.texty[klic].replace('%1', () => `\u2068${t}\u2069`);
  return [druhe.trim() && s('druheNectene', druhe), zbytek.trim() && s('zbytekOdkazu', zbytek)]
    .filter(Boolean);
}

// One OK, or a link's date (`odkaz`, { druhe, zbytek } as nectene takes them: somebody's reading,
// with the way to one's own): the engine reads the fields' texts in one call and gives all that
// is shown.
function ukazCteni(e, texty, odkaz = null) {
  const r = e.cti(texty, dnes());
  const upozorneni = odkaz ? nectene(e, odkaz) : [];
  prvni = null;
  // No reading (a field empty, a year written short): the fields keep what was typed.
  if (r.chyba) {
    skryjCteni();
    $('vyzva').textContent = VYZVA;
    $('vyzva').hidden = false;
    odmitni(r, upozorneni);
    return;
  }
  const casti = vyplnPole(r);
  jedno();
  vyplnCteni(r);
  cteni = { casti, text: r.text, vyzvaDruhe: r.vyzvaDruhe };
  pojmenuj(`#${casti.join('.')}`, r.datum);
  ukonci(r.hlaseni, !!odkaz, upozorneni);
}

// The reading on screen becomes the first of two: every OK reads the fields beside it, and the
// prompt over the fields says so.
function chciDruhe() {
  prvni = cteni.casti;
  $('vyzva').textContent = cteni.vyzvaDruhe;
  $('vyzva').hidden = false;
  tlacitkaDvojice();
}

// Two dates side by side: the first's fields `texty1` and the second's `texty2`, read in one
// call (`odkaz` for a link's, as ukazCteni takes it). A first date refused is one refused reading,
// and a link's second date is said not read; a second refused leaves the first alone on screen
// and asks for the second again.
function ukazDvojici(e, texty1, texty2, odkaz = null) {
  const r = e.dvojice([...texty1, ...texty2], dnes());
  if (r.a.chyba) {
    ukazCteni(e, texty1, odkaz);
    return;
  }
  const upozorneni = nectene(e, { zbytek: odkaz?.zbytek });
  if (r.b.chyba) {
    ukazCteni(e, texty1, odkaz && {});
    chciDruhe();
    odmitni(r.b, upozorneni);
    return;
  }
  const casti1 = r.a.pole.map((p) => String(p.hodnota));
  prvni = casti1;
  const casti2 = vyplnPole(r.b);
  druhe();
  vyplnCteni(r.a);
  vyplnCteni(r.b, '-2');
  $('srovnani').classList.add('dve');
  document.querySelector('main').classList.add('dve');
  $('spolecne').textContent = r.veta;
  $('spolecne').hidden = false;
  oznacSpolecne(r.spolecne);
  cteni = {
    casti: casti1, text: r.text, vyzvaDruhe: r.a.vyzvaDruhe, spolecne: r.spolecne, veta: r.veta,
  };
  pojmenuj(`#${casti1.join('.')}+${casti2.join('.')}`, r.datum);
  ukonci(`${r.a.hlaseni} ${r.b.hlaseni} ${r.veta}`, !!odkaz, upozorneni);
}

async function zAdresy() {
  let h = location.hash.slice(1);
  try {
    h = decodeURIComponent(h);
  } catch {
    // A broken escape reads as the text it is.
  }
  if (h.trim() === '') return undefined;
  // Two dates side by side ("#3.11.1992+15.6.1980"), two at most: whatever follows a second
  // "+" is no part of the second date, and is said not read. Each date as the fields' three
  // texts, as the engine reads a link's date: a whole date's parts, else its parts between the
  // dots, the year's with whatever follows it ("1980.7").
  const [a, b, ...zbytek] = h.split('+');
  if (b === undefined) return sEnginem((e) => ukazCteni(e, e.poleOdkazu(a), {}));
  return sEnginem((e) => ukazDvojici(e, e.poleOdkazu(a), e.poleOdkazu(b), { druhe: b, zbytek: zbytek.join('+') }));
}

$('formular').addEventListener('submit', (ev) => {
  ev.preventDefault();
  const texty = CASTI.map((cast) => $(cast).value);
  const prvniDatum = prvni;
  sEnginem((e) => (prvniDatum ? ukazDvojici(e, prvniDatum, texty) : ukazCteni(e, texty)))
    .catch((chyba) => engine.then(() => { throw chyba; }, nenacteno));
});
window.addEventListener('hashchange', zAdresy);
// The link's date is asked for at once, before the engine has loaded: an OK pressed while it is
// on its way is asked for after it. An engine that does not load is said above.
zAdresy()?.catch((chyba) => engine.then(() => { throw chyba; }, () => {}));

// Empty fields, the day's first, for a date of one's own.
function prazdnaPole() {
  CASTI.forEach((cast) => {
    $(cast).value = '';
    zpravaPole(cast, '');
  });
  $('den').focus();
}

// One's own date after a link's: the link's reading stays until OK, which reads one date alone,
// as the prompt over the fields says, whether a second date was asked for or not; a pair on
// screen can still lose its second.
$('vlastni-datum').addEventListener('click', () => {
  prvni = null;
  for (const el of [$('vlastni'), $('vlastni-2')]) el?.setAttribute('hidden', '');
  $('vyzva').textContent = VYZVA;
  $('vyzva').hidden = false;
  tlacitkaDvojice();
  prazdnaPole();
});

// A second date beside the reading: its fields asked for, the first reading on screen until OK.
$('pridat-datum').addEventListener('click', () => {
  chciDruhe();
  $('zprava').textContent = '';
  prazdnaPole();
});

// The first reading on screen alone again.
$('odebrat-datum').addEventListener('click', () => {
  const texty = cteni.casti;
  sEnginem((e) => ukazCteni(e, texty)).then(() => $('den').focus());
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
  const spolecne = new Set(cteni.spolecne ?? []);
  // One reading's card, from the elements whose ids end in `p`.
  const karta = (p) => {
    const skupina = (id) => ({
      popisek: $(id + p).previousElementSibling.textContent,
      hodnota: $(id + p).textContent,
      barva: barvy[id],
      spolecne: spolecne.has(id),
    });
    return {
      datum: $(`datum-cteni${p}`).textContent,
      skupiny: ['stastne', 'vek', 'textznameni', 'textcina'].map(skupina),
      minuly: {
        popisek: document.querySelector('.minuly > h2').textContent,
        radky: ['rokzivota', 'pohlavi', 'textmista', 'textpovolani'].map(skupina),
        vzacnost: $(`vzacnost${p}`).textContent,
      },
    };
  };
  const soubor = await obrazek({
    nadpis: document.querySelector('h1').textContent,
    karty: cteni.spolecne ? [karta(''), karta('-2')] : [karta('')],
    veta: cteni.veta,
    odkaz: location.href,
    nazev: `zorvilka-${location.hash.slice(1).replace(/[^0-9]+/g, '-')}.png`,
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

engine.then((e) => {
  $('posledni-rok').textContent = String(e.posledniRok(dnes().rok));
}, () => {});

// The worker, at the site's top (this module is in v/HASH/), is asked for an update on every
// load, past the HTTP cache, so that a new release always runs from the second load. It is
// registered once the engine has loaded (or failed to): a first visit's worker fetches the whole
// site for offline use, which would otherwise share a phone's line with the engine.
if ('serviceWorker' in navigator) {
  const zaregistruj = () => navigator.serviceWorker
    .register(new URL('../../sw.js', import.meta.url), { updateViaCache: 'none' })
    .then((r) => r.update()).catch(() => {});
  engine.then(zaregistruj, zaregistruj);
}
