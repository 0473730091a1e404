// Drives the built page in a real browser, served on 127.0.0.1 by the same
// server `make web` uses. One set of scenarios for every engine: DADI_BROWSER
// names the engine (chromium, firefox or webkit), and its thin driver in
// engines/ says how to start it, open a tab, run a script and press keys.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createHash } from 'node:crypto';
import { once } from 'node:events';
import {
  cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import readline from 'node:readline';
import { after, before } from 'node:test';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
export const pageDir = process.env.DADI_PAGE_DIR ?? path.join(root, 'build-web');
// The page as it ships, for the tests that sit through the game's own waits
// where the page under test has the tests' quick ones.
export const shippedPageDir = process.env.DADI_SHIPPED_PAGE_DIR ?? pageDir;
// How long one of the game's waits lasts in the page under test.
export const waitMs = Number(process.env.DADI_WAIT_MS ?? 1500);
export const engineName = process.env.DADI_BROWSER ?? 'chromium';
export const engine = await import(`./engines/${engineName}.mjs`);

// The game's control sequences, as xterm has them.
export const CLS = '\x1b[H\x1b[2J';
export const COLOURS = '\x1b[107m\x1b[94m';
export const PAUSE = 'Premere un tasto per continuare . . . ';

export const texts = {
  menu:
    '\n\t\t\t Gioco dei Dadi\n\n' +
    "\t\t\tMenu' principale\n\n" +
    '\n\n\t - I - Informazioni sul gioco' +
    '\n\n\t - P - Gioca contro computer' +
    '\n\n\t - G - Due giocatori' +
    '\n\n\t - E - Esci' +
    "\n\n\n\tScegli l'operazione da eseguire e premi invio...",
  guide:
    '\n\n\t\tGuida al gioco\n\n' +
    "\n\t Questo gioco simula il lancio dei dadi,\n\n\t si puo' giocare contro il computer\n" +
    '\n\t o contro un amico.\n' +
    '\n\t Vince chi totalizzare il maggior numero di punti possibili.\n' +
    '\n\t I punti vengono visualizzati nel credito disponibile.\n\n\n\t',
  invalidChoice: '\nScelta non consentita.\n\n',
  continuePrompt: '\n\n\tDigitare 1 e premere invio per continuare la partita, 2 per terminare.',
  farewell:
    '\n\n\t\tFine del programma\n\n\n\n' +
    '\n\n\n\tGrazie per aver giocato a Gioco dei Dadi. Arrivederci!\n\n\n\n',
};

// The rows `text` fills on a screen wide enough, tabs at every eighth column.
// A tab only moves the cursor: the cells it passes stay empty, and a row's
// empty cells at its end are no text.
export function rowsOf(text) {
  return text.split('\n').map((row) => {
    let out = '';
    for (const c of row) out += c === '\t' ? '\0'.repeat(8 - (out.length % 8)) : c;
    return out.replace(/\0+$/, '').replaceAll('\0', ' ');
  });
}

// The server `make web` runs, on `folder`; on any free port unless asked
// for one.
export async function startServer(port = 0, folder = pageDir) {
  const server = spawn('python3', [path.join(root, 'cmake', 'web', 'serve.py'), folder, String(port)], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const [address] = await once(readline.createInterface({ input: server.stdout }), 'line');
  return { address, pid: server.pid, stop: () => server.kill() };
}

export const RECORDER = 'dadi-test-recorder.js';
export const AXE = 'axe.min.js';
const axeSource = path.join(root, 'node_modules', 'axe-core', AXE);

// The built page as the tests serve it: a copy whose index.html loads the
// recorder first, which logs what the game writes in every engine alike
// (not every driver can run a script before the page's own). Beside it the
// accessibility checker axe-core, for a test to load when it wants it (the
// page's policy allows its own origin's scripts only), an empty page of the
// same origin, and in broken/ the same page without its module.
export function testPageFolder(from = pageDir) {
  const folder = mkdtempSync(path.join(tmpdir(), 'dadi-page-'));
  cpSync(from, folder, { recursive: true });
  const index = path.join(folder, 'index.html');
  const html = readFileSync(index, 'utf8');
  const withRecorder = html.replace('<script src="dadi-avvio.js" defer>',
    `<script src="${RECORDER}"></script>\n<script src="dadi-avvio.js" defer>`);
  if (withRecorder === html) throw new Error('index.html has no start-up script to put the recorder before');
  writeFileSync(path.join(folder, 'vuota.html'), '<!DOCTYPE html><html lang="it"><title>vuota</title></html>');
  const broken = path.join(folder, 'broken');
  cpSync(from, broken, { recursive: true });
  rmSync(path.join(broken, 'dadi.wasm'));
  for (const where of [folder, broken]) {
    writeFileSync(path.join(where, RECORDER), readFileSync(path.join(here, 'recorder.js')));
    writeFileSync(path.join(where, AXE), readFileSync(axeSource));
    writeFileSync(path.join(where, 'index.html'), withRecorder);
    // The recorder is one of the page's files here: kept for offline play too.
    sealWorker(where, { extra: [RECORDER] });
  }
  return folder;
}

// The service worker's list of the page's files and their SHA-256, made
// again for the files in `folder` as they are now (and `extra` ones), under
// another `version` when given: as the build makes it for a new version.
export function sealWorker(folder, { extra = [], version } = {}) {
  const worker = path.join(folder, 'dadi-sw.js');
  const source = readFileSync(worker, 'utf8');
  const listed = new Map([...source.matchAll(/^ {2}'([^']+)': '([0-9a-f]{64})'/gm)]
    .map((match) => [match[1], match[2]]));
  if (listed.size === 0) throw new Error('dadi-sw.js lists no files');
  // A file the folder lacks (the broken page's module) keeps what was listed.
  const digest = (name) => {
    const file = path.join(folder, name === './' ? 'index.html' : name);
    return existsSync(file) ? createHash('sha256').update(readFileSync(file)).digest('hex') : listed.get(name);
  };
  const entries = [...new Set([...listed.keys(), ...extra])].map((name) => `  '${name}': '${digest(name)}',`);
  let sealed = source.replace(/const files = \{[^}]*\};/, `const files = {\n${entries.join('\n')}\n};`);
  if (version) sealed = sealed.replace(/const version = '[^']*'/, `const version = '${version}'`);
  writeFileSync(worker, sealed);
}

// The server and the browser for a file's tests: started before them,
// stopped after. The page from `folder`, the one under test unless said.
export function servedPage({ folder = pageDir } = {}) {
  const session = {
    open: (options) => openGame(session.browser, session.server.address, options),
  };
  before(async () => {
    session.folder = testPageFolder(folder);
    session.server = await startServer(0, session.folder);
    session.browser = await engine.launch();
  });
  after(async () => {
    await session.browser?.close();
    session.server?.stop();
    if (session.folder) rmSync(session.folder, { recursive: true, force: true });
  });
  return session;
}

// Runs `predicate(arg)` in the page until it holds.
export async function waitInPage(tab, predicate, arg, { timeout = 10000, what = 'a condition' } = {}) {
  const deadline = Date.now() + timeout;
  for (;;) {
    // A page in the middle of a navigation answers nothing: ask again.
    if (await tab.evaluate(predicate, arg).catch(() => false)) return;
    if (Date.now() > deadline) throw new Error(`timed out after ${timeout} ms waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// A page with the game in it, the menu on the screen (laid out for the
// window's width: byte for byte where it fits).
export async function openGame(browser, address, options = {}) {
  const tab = await browser.newTab(options);
  await tab.goto(address);
  const game = new Game(tab);
  // Words that no window of a phone's width parts. A page's first load on a
  // machine busy with three browsers may take a while (make bench times it).
  await game.waitFor("Scegli l'operazione", { timeout: 30000 });
  return game;
}

export class Game {
  constructor(tab) {
    this.tab = tab;
  }

  // Everything the game wrote since the page was loaded.
  transcript() {
    return this.tab.evaluate(() => globalThis.dadiWrites.map((w) => w.text).join(''));
  }

  writes() {
    return this.tab.evaluate(() => globalThis.dadiWrites);
  }

  keyTimes() {
    return this.tab.evaluate(() => globalThis.dadiKeyTimes);
  }

  // What went wrong in the page: what its own listeners saw, and what the
  // driver reports where it can.
  async errors() {
    return [...this.tab.errors, ...await this.tab.evaluate(() => globalThis.dadiErrors)];
  }

  // Every URL the page fetched (resource timing, the page itself first)
  // and every one its policy refused.
  requests() {
    return this.tab.evaluate(() => ({
      fetched: [location.href, ...performance.getEntriesByType('resource').map((entry) => entry.name)],
      refused: globalThis.dadiRefused,
    }));
  }

  // Waits until the transcript has `text` `count` times.
  waitFor(text, { count = 1, timeout = 10000 } = {}) {
    return waitInPage(this.tab, ([wanted, times]) => {
      const all = globalThis.dadiWrites.map((w) => w.text).join('');
      return all.split(wanted).length - 1 >= times;
    }, [text, count], { timeout, what: JSON.stringify(text) });
  }

  waitUntil(predicate, arg, options) {
    return waitInPage(this.tab, predicate, arg, options);
  }

  // The emulator's rows as it shows them, blanks at their ends left out.
  rows() {
    return this.tab.evaluate(() => {
      const buffer = globalThis.dadiTerminal.buffer.active;
      const rows = [];
      for (let y = 0; y < buffer.length; ++y) rows.push(buffer.getLine(y).translateToString(true));
      while (rows.length > 0 && rows.at(-1) === '') rows.pop();
      return rows;
    });
  }

  // The emulator's rows once every write is parsed.
  async settledRows() {
    await this.tab.evaluate(() => new Promise((resolve) => globalThis.dadiTerminal.write('', resolve)));
    return this.rows();
  }

  columns() {
    return this.tab.evaluate(() => globalThis.dadiTerminal.cols);
  }

  type(text) {
    return this.tab.type(text);
  }

  press(key) {
    return this.tab.press(key);
  }

  // Each answer typed at its prompt and ended with Enter.
  async answer(...answers) {
    for (const text of answers) {
      await this.type(text);
      await this.press('Enter');
    }
  }

  paste(text) {
    return this.tab.evaluate((t) => globalThis.dadiTerminal.paste(t), text);
  }

  status() {
    return this.tab.evaluate(() => document.getElementById('stato').textContent);
  }

  // Once the page has put up its "Gioca ancora" button.
  async waitForEnd() {
    await this.waitUntil(() => !document.getElementById('ancora').hidden, undefined,
      { what: 'the end of the game' });
  }

  close() {
    return this.tab.close();
  }
}

// The window's rows, blanks at both ends dropped, the text of those the
// emulator wrapped onto the row before (cut at the window's edge), and the
// lines they make, wrapped rows joined.
export function windowRows(game) {
  return game.tab.evaluate(() => new Promise((resolve) => {
    const terminal = globalThis.dadiTerminal;
    terminal.write('', () => {
      const buffer = terminal.buffer.active;
      const rows = [];
      const cut = [];
      const lines = [];
      for (let y = buffer.baseY; y < buffer.baseY + terminal.rows; ++y) {
        const line = buffer.getLine(y);
        rows.push(line.translateToString(true).trim());
        if (line.isWrapped) {
          cut.push(rows.at(-1));
          lines[lines.length - 1] += line.translateToString(true);
        } else {
          lines.push(line.translateToString(true));
        }
      }
      resolve({
        rows, cut, lines: lines.map((line) => line.trim()), columns: terminal.cols,
      });
    });
  }));
}

// Waits until no row is cut and `check(rows)` holds.
export async function settle(game, check, what) {
  const deadline = Date.now() + 10000;
  for (;;) {
    const { rows, cut, columns } = await windowRows(game);
    if (cut.length === 0 && check(rows)) return columns;
    if (Date.now() > deadline) {
      assert.fail(`at ${columns} columns: ${what}; cut ${JSON.stringify(cut)}\n${rows.join('\n')}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Waits until no row is cut and each of `wanted` (a text, or a pattern)
// stands within one row.
export function expectWhole(game, ...wanted) {
  const within = (row, w) => (w instanceof RegExp ? w.test(row) : row.includes(w));
  return settle(game, (rows) => wanted.every((w) => rows.some((row) => within(row, w))),
    `waiting for ${wanted.join(', ')}`);
}

// Waits until a line of the window, its wrapped rows joined, holds `text`:
// a line being typed may wrap at the window's edge.
export async function expectLine(game, text) {
  const deadline = Date.now() + 10000;
  for (;;) {
    const { lines, columns } = await windowRows(game);
    if (lines.some((line) => line.includes(text))) return;
    if (Date.now() > deadline) assert.fail(`at ${columns} columns, no line holds ${text}:\n${lines.join('\n')}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Every 1500 ms wait of the throws, in ms on the page's clock: from the key
// press (or the computer's prompt) to the value written, and from the value
// to the total.
export async function throwWaits(game) {
  const writes = await game.writes();
  const keys = await game.keyTimes();
  const waits = [];
  writes.forEach((write, index) => {
    if (!/^\d\n\n Punteggio totale = $/.test(write.text)) return;
    const before = writes[index - 1];
    const start = before.text.endsWith('Lancia il dado computer ')
      ? before.at
      : keys.find((key) => key.at > before.at).at;
    // To the microsecond: two clock readings 1500 ms apart can subtract to
    // 1499.9999999999964 in floating point.
    const micro = (ms) => Math.round(ms * 1000) / 1000;
    waits.push(micro(write.at - start), micro(writes[index + 1].at - write.at));
  });
  return waits;
}

// Presses a key at each of the person's throw prompts once it shows, and
// one more during the last wait of each screen: typed ahead, it is kept for
// the screen's last key read.
export async function playFiveThrows(game, people) {
  for (let number = 1; number <= 5; ++number) {
    for (const name of people) {
      await game.waitFor(`Lancia il dado ${name}  `, { count: number });
      await game.press('z');
    }
    await game.waitFor('Punteggio totale = ', { count: 2 * number });
    await game.press('z');
  }
  await game.waitFor(texts.continuePrompt);
}
