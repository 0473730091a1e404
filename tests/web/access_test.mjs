// The page as people expect it: a way out for the keyboard, labels and
// contrast a checker finds no fault in, something said while it loads and
// when it fails, the keys a browser keeps for itself, a match guarded
// against a closed tab, and a screen that survives a new width.
import assert from 'node:assert/strict';
import { once } from 'node:events';
import { readFileSync, statSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { describe, test } from 'node:test';
import {
  AXE, PAUSE, engineName, playFiveThrows, rowsOf, servedPage, shippedPageDir, texts, waitInPage,
} from './harness.mjs';

const session = servedPage();
const shipped = servedPage({ folder: shippedPageDir });

const namePrompt = '        Giocatore 1 inserisci il tuo nome = ';
const menuPrompt = rowsOf(texts.menu).at(-1);

const activeId = (game) => game.tab.evaluate(() => (document.activeElement
  === globalThis.dadiTerminal.textarea ? 'terminale' : document.activeElement.id));

// What axe-core finds wrong with the page as it is now (loaded the first
// time, from the page's own origin).
const violations = (game) => game.tab.evaluate(async (source) => {
  if (!globalThis.axe) {
    const script = document.createElement('script');
    script.src = source;
    const loaded = new Promise((resolve, reject) => {
      script.onload = resolve;
      script.onerror = reject;
    });
    document.head.append(script);
    await loaded;
  }
  const result = await globalThis.axe.run(document, { resultTypes: ['violations'] });
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`);
}, AXE);

// The emulator at `columns` columns, as a new window width gives it.
const resize = (game, columns) => game.tab.evaluate((cols) => {
  globalThis.dadiTerminal.resize(cols, globalThis.dadiTerminal.rows);
}, columns);

// The rows that hold the cursor's line, joined as the screen wraps them.
const cursorLine = (game) => game.tab.evaluate(() => new Promise((resolve) => {
  const terminal = globalThis.dadiTerminal;
  terminal.write('', () => {
    const buffer = terminal.buffer.active;
    let row = buffer.baseY + buffer.cursorY;
    let text = buffer.getLine(row).translateToString(true);
    while (row > 0 && buffer.getLine(row).isWrapped) {
      --row;
      text = buffer.getLine(row).translateToString(false) + text;
    }
    resolve(text);
  });
}));

// Waits until the cursor's line reads `wanted`: painted again after a resize.
async function untilCursorLine(game, wanted) {
  const deadline = Date.now() + 10000;
  for (let line = await cursorLine(game); line !== wanted; line = await cursorLine(game)) {
    assert.ok(Date.now() < deadline, `the cursor's line is ${JSON.stringify(line)}, not ${JSON.stringify(wanted)}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// Enter ends player 1's name; with Bice as player 2, the credits show the
// name the game took.
async function nameTakenIs(game, name) {
  await game.press('Enter');
  await game.waitFor('Giocatore 2 inserisci');
  await game.answer('Bice');
  // The two halves of the row, which a narrow window parts.
  await game.waitFor(`Credito ${name} = 100 --`);
  await game.waitFor('Credito Bice = 100');
}

async function toNamePrompt(game) {
  await game.type('g');
  await game.press('Enter');
  await game.waitFor('Giocatore 1 inserisci');
}

describe('the page for everyone', () => {
  test('Esc then Tab leaves the terminal; Tab alone is the game\'s; the page says so', async () => {
    const game = await session.open();
    const help = await game.tab.evaluate(() => {
      const field = globalThis.dadiTerminal.textarea;
      const described = document.getElementById(field.getAttribute('aria-describedby'));
      return [described?.textContent, described?.checkVisibility?.() ?? described?.offsetParent !== null];
    });
    assert.match(help[0], /Esc e poi Tab/);
    assert.match(help[0], /Ctrl\+Backspace cancella una parola/);
    assert.equal(help[1], true);
    await game.press('Escape');
    await game.press('Tab');
    assert.equal(await activeId(game), 'lettore');
    // The switch by keyboard, and the keyboard back to the game after it.
    await game.press(' ');
    assert.equal(await game.tab.evaluate(() => globalThis.dadiTerminal.options.screenReaderMode), true);
    assert.equal(await activeId(game), 'terminale');
    await game.tab.click('#lettore');
    assert.equal(await activeId(game), 'terminale');
    // Back from the page's controls to the game, as a browser goes.
    await game.press('Escape');
    await game.press('Tab');
    assert.equal(await activeId(game), 'lettore');
    await game.press('Shift+Tab');
    assert.equal(await activeId(game), 'terminale');
    // Tab alone goes to the game: a blank to the next tab stop in the line.
    await game.press('Tab');
    await game.type('k');
    const toTabStop = ' '.repeat(8 - (menuPrompt.length % 8));
    assert.equal((await game.settledRows()).at(-1), `${menuPrompt}${toTabStop}k`);
    await game.press('Enter');
    await game.waitFor(texts.invalidChoice);
    await game.close();
  });

  test('axe-core finds nothing wrong: at the menu, mid-set, at the end, for a screen reader', async () => {
    const game = await session.open();
    assert.deepEqual(await violations(game), []);
    const label = await game.tab.evaluate(() => [globalThis.dadiTerminal.textarea.getAttribute('aria-label'),
      document.body.innerHTML.includes('Terminal input')]);
    assert.deepEqual(label, ['Tastiera del gioco', false]);
    await game.answer('p', 'Anna', '10');
    await game.waitFor('Lancia il dado Anna  ');
    assert.deepEqual(await violations(game), []);
    await game.tab.click('#lettore');
    await game.waitUntil(() => document.querySelector('.xterm-accessibility-tree')
      ?.textContent.includes('Lancia il dado'), undefined, { what: 'the accessibility tree' });
    assert.deepEqual(await violations(game), []);
    await game.tab.click('#lettore');
    await game.press('Control+c');
    await game.waitForEnd();
    assert.deepEqual(await violations(game), []);
    await game.close();
  });

  test('Ctrl+C interrupts the game, or copies a selection and plays on', async (context) => {
    const game = await session.open();
    // The menu parsed by the emulator, not only handed to it: a busy machine
    // lets the selection come first.
    await game.settledRows();
    await game.tab.evaluate(() => globalThis.dadiTerminal.selectAll());
    await game.press('Control+c');
    const copied = await game.tab.evaluate(() => globalThis.dadiCopied);
    if (copied.length === 0) {
      context.diagnostic(`${engineName}'s driver gives Ctrl+C no copy: the copy is not checked here`);
    } else {
      assert.match(copied.at(-1), /Gioco dei Dadi/);
    }
    assert.equal(await game.status(), '');
    await game.tab.evaluate(() => globalThis.dadiTerminal.clearSelection());
    await toNamePrompt(game);
    await game.press('Control+c');
    await game.waitForEnd();
    assert.equal(await game.status(), 'Il gioco è stato interrotto con Ctrl+C.');
    assert.equal(await activeId(game), 'ancora');
    await game.press('Enter');
    await game.waitFor(texts.menu, { count: 2 });
    assert.equal(await activeId(game), 'terminale');
    assert.deepEqual(await game.errors(), []);
    await game.close();
  });

  test('five games stopped and started again leave as many listeners on the page as one', {
    skip: engineName !== 'chromium' && 'only Chromium\'s driver reads the listeners',
  }, async () => {
    for (const window of [{}, { width: 412, height: 915, mobile: true }]) {
      const game = await session.open(window);
      await toNamePrompt(game);
      const listeners = await game.tab.listenerCount();
      for (let again = 1; again <= 5; ++again) {
        await game.press('Control+c');
        await game.waitForEnd();
        await game.tab.click('#ancora');
        // Words that no phone's width parts.
        await game.waitFor("Scegli l'operazione", { count: again + 1 });
        await game.type('g');
        await game.press('Enter');
        await game.waitFor('Giocatore 1 inserisci', { count: again + 1 });
      }
      assert.equal(await game.tab.listenerCount(), listeners, JSON.stringify(window));
      await game.close();
    }
  });

  test('Esc then Tab or Shift+Tab leaves the terminal and reaches the game as no key', async () => {
    const game = await session.open();
    // The guide's pause: Esc then Tab does not end it.
    await game.answer('i');
    await game.waitFor(PAUSE);
    await game.press('Escape');
    await game.press('Tab');
    assert.equal(await activeId(game), 'lettore');
    await game.press('Shift+Tab');
    assert.equal(await activeId(game), 'terminale');
    await game.press('Escape');
    await game.press('Shift+Tab');
    assert.equal(await activeId(game), 'lettore', 'backwards, the page\'s controls too');
    await game.tab.click('#terminale');
    assert.equal((await game.transcript()).split(texts.menu).length - 1, 1, 'the pause went on');
    // Esc then another key: both reach the game, the Esc first.
    await game.press('Escape');
    await game.press('k');
    await game.waitFor(texts.menu, { count: 2 });
    await game.close();
  });

  test('Ctrl+Backspace erases a word; leaving asks first only during a match', async () => {
    const game = await session.open();
    const leavingAsks = () => game.tab.evaluate(() => {
      const event = new Event('beforeunload', { cancelable: true });
      window.dispatchEvent(event);
      return event.defaultPrevented;
    });
    assert.equal(await leavingAsks(), false);
    await toNamePrompt(game);
    assert.equal(await leavingAsks(), true);
    await game.type('Anna Maria');
    await game.press('Control+Backspace');
    // A terminal's word erase: the word goes, the blank before it stays.
    assert.equal((await game.settledRows()).at(-1), `${namePrompt}Anna `);
    await game.press('Enter');
    await game.waitFor('Giocatore 2 inserisci il tuo nome = ');
    await game.type('Bruno');
    await game.press('Enter');
    await game.answer('10', '10');
    await game.waitFor('Lancia il dado Anna  ');
    assert.equal(await leavingAsks(), true);
    // Back at the menu, the match is over.
    await playFiveThrows(game, ['Anna', 'Bruno']);
    await game.answer('2');
    await game.waitFor(texts.menu, { count: 2 });
    assert.equal(await leavingAsks(), false);
    await game.close();
  });

  test('a wrapped prompt survives a wider window: Backspace takes only the letter', async () => {
    const game = await session.open();
    await resize(game, 40);
    await game.type('gx');
    await resize(game, 100);
    await game.waitUntil((prompt) => {
      const rows = [];
      const buffer = globalThis.dadiTerminal.buffer.active;
      for (let y = 0; y < buffer.length; ++y) rows.push(buffer.getLine(y).translateToString(true));
      return rows.includes(`${prompt}gx`);
    }, menuPrompt, { what: 'the prompt painted again' });
    await game.press('Backspace');
    assert.equal(await cursorLine(game), `${menuPrompt}g`);
    await game.press('Enter');
    await game.waitFor('Giocatore 1 inserisci il tuo nome = ');
    // The name prompt, wrapped at 30 columns, then 100.
    await resize(game, 30);
    await game.type('Anna');
    await resize(game, 100);
    await untilCursorLine(game, `${namePrompt}Anna`);
    await game.press('Backspace');
    assert.equal(await cursorLine(game), `${namePrompt}Ann`);
    await game.close();
  });

  test('Ctrl+U and Ctrl+Backspace on a name whose start has scrolled off: the window shows the prompt and the line', async () => {
    const game = await session.open();
    await toNamePrompt(game);
    await game.tab.evaluate(() => globalThis.dadiTerminal.resize(46, 18));
    const windowRows = () => game.tab.evaluate(() => new Promise((resolve) => {
      const terminal = globalThis.dadiTerminal;
      terminal.write('', () => {
        const buffer = terminal.buffer.active;
        const rows = [];
        for (let y = 0; y < terminal.rows; ++y) {
          rows.push(buffer.getLine(buffer.viewportY + y).translateToString(true));
        }
        while (rows.length > 0 && rows.at(-1) === '') rows.pop();
        resolve(rows);
      });
    }));
    // The window's rows: the prompt on the top ones, then what is left of
    // the line. At 46 columns the prompt breaks before its label, which
    // keeps a name's room beside it.
    const window = async () => (await windowRows()).join('\n');
    const label = 'nome = ';
    // 966 letters: 22 rows of 46, more than the window's 18.
    await game.paste('a'.repeat(966));
    await untilCursorLine(game, label + 'a'.repeat(966));
    await game.press('Control+u');
    await game.type('Anna');
    await untilCursorLine(game, `${label}Anna`);
    assert.match(await window(), /(^|\n)nome = Anna$/);
    await game.paste(` ${'b'.repeat(966)}`);
    await untilCursorLine(game, `${label}Anna ${'b'.repeat(966)}`);
    // The word goes, the blank before it stays: the name is "Anna ".
    await game.press('Control+Backspace');
    await untilCursorLine(game, `${label}Anna `);
    assert.match(await window(), /(^|\n)nome = Anna $/);
    await nameTakenIs(game, 'Anna ');
    await game.close();
  });

  test('an erase back to a row\'s end leaves the window showing the name the game takes', async () => {
    const game = await session.open();
    await resize(game, 48);
    await toNamePrompt(game);
    // The prompt breaks before its label, which keeps a name's room beside
    // it; a line longer than a name goes on to the row's end: the o of
    // Mario wraps, and the k after two Backspaces fills the row to its end.
    // The name is the line's first 19 bytes.
    const long = 'a'.repeat(37);
    await game.type(`${long}Mario`);
    await untilCursorLine(game, `nome = ${long}Mario`);
    await game.press('Backspace');
    await game.press('Backspace');
    await game.type('k');
    await untilCursorLine(game, `nome = ${long}Mark`);
    assert.equal((await game.settledRows()).at(-1), `nome = ${long}Mark`);
    await nameTakenIs(game, 'a'.repeat(19));
    await game.close();
  });

  test('emoji take the cells the game counts: Backspace takes one off the screen and the name', async () => {
    const game = await session.open();
    await toNamePrompt(game);
    await game.paste('😀😀😀');
    await untilCursorLine(game, `${namePrompt}😀😀😀`);
    await game.press('Backspace');
    await untilCursorLine(game, `${namePrompt}😀😀`);
    assert.equal(await game.tab.evaluate(() => globalThis.dadiTerminal.buffer.active.cursorX),
      namePrompt.length + 4);
    await nameTakenIs(game, '😀😀');
    await game.close();
  });

  // On the page as it ships: its 1.5 s wait holds the resizes made in it.
  test('a throw\'s row survives a narrower then wider window, in a key read and in a wait', async () => {
    const game = await shipped.open();
    await game.answer('p', 'Massimiliano Rossi', '10');
    const throwRow = ' Lancia il dado Massimiliano Rossi  ';
    await game.waitFor(throwRow);
    await resize(game, 20);
    await resize(game, 100);
    await untilCursorLine(game, throwRow);
    await game.press('z');
    await game.waitFor('Punteggio totale = ');
    const rows = await game.settledRows();
    assert.ok(rows.some((row) => new RegExp(`^${throwRow}[1-6]$`).test(row)), rows.join('\n'));
    // The next screen: narrowed and widened during the wait before the value.
    await game.waitFor('Punteggio totale = ', { count: 2 });
    await game.press('z');
    await game.waitFor(throwRow, { count: 2 });
    await game.press('z');
    await resize(game, 20);
    await resize(game, 100);
    await game.waitFor('Punteggio totale = ', { count: 3 });
    const after = await game.settledRows();
    assert.ok(after.some((row) => new RegExp(`^${throwRow}[1-6]$`).test(row)), after.join('\n'));
    await game.close();
  });

  test('the switch shows the mode the page is in after going away and back', async () => {
    const game = await session.open();
    await game.tab.click('#lettore');
    await game.tab.evaluate(() => setTimeout(() => location.assign('vuota.html'), 0));
    await waitInPage(game.tab, () => location.pathname.endsWith('vuota.html'), undefined, { what: 'the other page' });
    await game.tab.evaluate(() => setTimeout(() => history.back(), 0));
    await waitInPage(game.tab, () => globalThis.dadiTerminal !== undefined
      && !location.pathname.endsWith('vuota.html'), undefined, { what: 'the game again' });
    const state = await game.tab.evaluate(() => [document.getElementById('lettore').checked,
      globalThis.dadiTerminal.options.screenReaderMode]);
    assert.equal(state[0], state[1], `switch ${state[0]}, mode ${state[1]}`);
    await game.close();
  });
});

// A plain static host of the tests' page, with a poor types table and no
// compression; `faults` names files it has not (null), sends with another
// type (a string) or with other bytes (a Buffer).
async function plainHost(faults = {}) {
  const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, 'http://x').pathname.slice(1) || 'index.html');
    const types = { html: 'text/html; charset=utf-8', js: 'text/javascript', mjs: 'text/javascript', css: 'text/css', svg: 'image/svg+xml' };
    const fault = faults[name];
    try {
      if (fault === null) throw new Error('not here');
      const body = Buffer.isBuffer(fault) ? fault : readFileSync(path.join(session.folder, name));
      const type = typeof fault === 'string' ? fault : types[path.extname(name).slice(1)];
      response.writeHead(200, { 'Content-Type': type ?? 'application/octet-stream', 'Content-Length': body.length });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  }).listen(0, '127.0.0.1');
  await once(server, 'listening');
  return server;
}

describe('loading and its failures', () => {
  test('the HTML itself says it is loading; the server sends files gzip\'d', async () => {
    const html = await (await fetch(session.server.address)).text();
    assert.match(html, /<p id="stato"[^>]*>Caricamento del gioco…<\/p>/);
    assert.match(html, /<progress id="avanzamento"/);
    const response = await fetch(new URL('dadi.wasm', session.server.address), {
      headers: { 'Accept-Encoding': 'gzip' },
    });
    assert.equal(response.headers.get('content-encoding'), 'gzip');
    const bytes = Buffer.from(await response.arrayBuffer());
    assert.ok(bytes.equals(readFileSync(path.join(session.folder, 'dadi.wasm'))));
  });

  test('a host that serves the module with the wrong type still plays, the bar showing its bytes', async () => {
    const server = await plainHost();
    try {
      const tab = await session.browser.newTab();
      await tab.goto(`http://127.0.0.1:${server.address().port}/`);
      await waitInPage(tab, (menu) => (globalThis.dadiWrites ?? []).map((w) => w.text).join('').includes(menu),
        texts.menu, { what: 'the menu' });
      const bar = await tab.evaluate(() => {
        const progress = document.getElementById('avanzamento');
        return [progress.max, progress.value, progress.hidden];
      });
      const size = statSync(path.join(session.folder, 'dadi.wasm')).size;
      assert.deepEqual(bar, [size, size, true]);
      await tab.close();
    } finally {
      server.close();
    }
  });

  test('a module that is not there is named with what the server said', async () => {
    const tab = await session.browser.newTab();
    await tab.goto(new URL('broken/', session.server.address).href);
    await waitInPage(tab, () => !document.getElementById('stato').textContent.startsWith('Caricamento'),
      undefined, { what: 'a message from the page' });
    assert.equal(await tab.evaluate(() => document.getElementById('stato').textContent),
      'Il server non ha il gioco: dadi.wasm ha dato l\'errore HTTP 404.');
    assert.equal(await tab.evaluate(() => document.getElementById('avanzamento').hidden), true);
    await tab.close();
  });

  test('a script or a module that does not fit the page is named, and a reload offered', async () => {
    // A module of another build: it compiles, but asks for what the page's
    // script does not give it.
    const otherBuild = Buffer.from('0061736d01000000010401600000020c0103656e76046e6f70650000', 'hex');
    const faults = [
      // A module the others import: named itself, not those that import it.
      [{ 'dadi-read.js': null }, 'Il server non ha dadi-read.js: ha dato l\'errore HTTP 404.'],
      [{ 'xterm.mjs': 'application/octet-stream' },
        'Il server manda xterm.mjs come «application/octet-stream», non come script: il browser non lo esegue.'],
      [{ 'dadi.wasm': otherBuild },
        'Il file del gioco (dadi.wasm) non è della stessa versione della pagina: ricaricare la pagina.'],
    ];
    for (const [fault, message] of faults) {
      const server = await plainHost(fault);
      try {
        const tab = await session.browser.newTab();
        await tab.goto(`http://127.0.0.1:${server.address().port}/`);
        await waitInPage(tab, () => !document.getElementById('stato').textContent.startsWith('Caricamento'),
          undefined, { what: 'a message from the page' });
        assert.equal(await tab.evaluate(() => document.getElementById('stato').textContent), message);
        assert.equal(await tab.evaluate(() => document.getElementById('ricarica').hidden), false, message);
        await tab.close();
      } finally {
        server.close();
      }
    }
  });

  test('opened as a file, the page says why it cannot run and what to do', async () => {
    const tab = await session.browser.newTab();
    await tab.goto(pathToFileURL(path.join(session.folder, 'index.html')).href);
    await waitInPage(tab, () => document.getElementById('stato')?.textContent.includes('aperto come file'),
      undefined, { what: 'the message for a file' });
    assert.match(await tab.evaluate(() => document.getElementById('stato').textContent), /make web/);
    await tab.close();
  });
});
