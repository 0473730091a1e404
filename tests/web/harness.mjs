// Drives the built page in Debian's Chromium, headless, served on 127.0.0.1
// by the same server `make web` uses.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import readline from 'node:readline';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
export const pageDir = process.env.DADI_PAGE_DIR ?? path.join(root, 'build-web');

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

// The server `make web` runs; on any free port unless asked for one.
export async function startServer(port = 0) {
  const server = spawn('python3', [path.join(root, 'cmake', 'web', 'serve.py'), pageDir, String(port)], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const [address] = await once(readline.createInterface({ input: server.stdout }), 'line');
  return { address, stop: () => server.kill() };
}

// As the machine's own checks start it: no connection but the page's own.
export function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.DADI_CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// The server and the browser for a file's tests: started before them,
// stopped after.
export function servedPage() {
  const session = {
    open: (options) => openGame(session.browser, session.server.address, options),
  };
  before(async () => {
    session.server = await startServer();
    session.browser = await launchBrowser();
  });
  after(async () => {
    await session.browser?.close();
    session.server?.stop();
  });
  return session;
}

// Before any script of the page: every write to the emulator is logged with
// the page's clock, and so is every key press.
function recordWrites() {
  const decoder = new TextDecoder();
  const writes = [];
  const keys = [];
  let terminal;
  globalThis.dadiWrites = writes;
  globalThis.dadiKeyTimes = keys;
  Object.defineProperty(globalThis, 'dadiTerminal', {
    configurable: true,
    get: () => terminal,
    set(value) {
      terminal = value;
      const write = value.write.bind(value);
      value.write = (data, callback) => {
        const text = typeof data === 'string' ? data : decoder.decode(data, { stream: true });
        writes.push({ at: performance.now(), text });
        return write(data, callback);
      };
    },
  });
  document.addEventListener('keydown', (event) => keys.push({ key: event.key, at: performance.now() }), true);
}

// A page with the game in it, the menu on the screen.
export async function openGame(browser, address, options = {}) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 }, ...options });
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.addInitScript(recordWrites);
  await page.goto(address);
  const game = new Game(page, requests, errors);
  await game.waitFor(texts.menu);
  return game;
}

export class Game {
  constructor(page, requests, errors) {
    this.page = page;
    this.requests = requests;
    this.errors = errors;
  }

  // Everything the game wrote since the page was loaded.
  transcript() {
    return this.page.evaluate(() => globalThis.dadiWrites.map((w) => w.text).join(''));
  }

  writes() {
    return this.page.evaluate(() => globalThis.dadiWrites);
  }

  keyTimes() {
    return this.page.evaluate(() => globalThis.dadiKeyTimes);
  }

  // Waits until the transcript has `text` `count` times.
  async waitFor(text, { count = 1, timeout = 10000 } = {}) {
    await this.page.waitForFunction(
      ([wanted, times]) => {
        const all = globalThis.dadiWrites.map((w) => w.text).join('');
        return all.split(wanted).length - 1 >= times;
      },
      [text, count],
      { timeout, polling: 20 },
    );
  }

  // The emulator's rows as it shows them, blanks at their ends left out.
  rows() {
    return this.page.evaluate(() => {
      const buffer = globalThis.dadiTerminal.buffer.active;
      const rows = [];
      for (let y = 0; y < buffer.length; ++y) rows.push(buffer.getLine(y).translateToString(true));
      while (rows.length > 0 && rows.at(-1) === '') rows.pop();
      return rows;
    });
  }

  // The emulator's rows once every write is parsed.
  async settledRows() {
    await this.page.evaluate(() => new Promise((resolve) => globalThis.dadiTerminal.write('', resolve)));
    return this.rows();
  }

  type(text) {
    return this.page.keyboard.type(text);
  }

  press(key) {
    return this.page.keyboard.press(key);
  }

  paste(text) {
    return this.page.evaluate((t) => globalThis.dadiTerminal.paste(t), text);
  }

  status() {
    return this.page.locator('#stato').textContent();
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
    waits.push(write.at - start, writes[index + 1].at - write.at);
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
