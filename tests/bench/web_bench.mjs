// The page's figures against their targets, measured on this machine in
// each browser engine the page is tested in; see docs/performance.md.
//   usage: node web_bench.mjs [ENGINE...]   (default: chromium firefox webkit;
//          DADI_PAGE_DIR: the built page, build-web/)
import { readdirSync, readFileSync, rmSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import {
  openGame, pageDir, playFiveThrows, startServer, testPageFolder, throwWaits, waitInPage,
} from '../web/harness.mjs';

const engines = process.argv.length > 2 ? process.argv.slice(2) : ['chromium', 'firefox', 'webkit'];

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const withRange = (values) => `${median(values).toFixed(0)} ms`
  + ` (from ${Math.min(...values).toFixed(0)} to ${Math.max(...values).toFixed(0)})`;

// `measure` run `times` times, one after another: each figure it gives, as a list.
async function runs(times, measure) {
  const figures = {};
  for (let run = 0; run < times; ++run) {
    for (const [name, value] of Object.entries(await measure())) (figures[name] ??= []).push(value);
  }
  return figures;
}

const row = (figure, measured, target) => console.log(`| ${figure} | ${measured} | ${target} |`);

// The files only an installed app needs, which the page does not fetch to
// play: its manifest and icons, and the worker that keeps the files.
const appOnly = new Set(['dadi.webmanifest', 'dadi-sw.js', 'dadi-192.png', 'dadi-512.png',
  'dadi-maskable.png']);

// Every other file of the folder is fetched by the page, each once.
function transferred(which = (name) => !appOnly.has(name)) {
  let total = 0;
  for (const name of readdirSync(pageDir).filter(which)) {
    total += gzipSync(readFileSync(path.join(pageDir, name)), { level: 9 }).length;
  }
  return total;
}

// From the start of navigation to the menu's last byte parsed by the
// emulator, with a cache of nothing; and how far apart the page's files'
// requests started.
async function coldLoad(browser, address) {
  const game = await openGame(browser, address, { fresh: true });
  const at = await game.tab.evaluate(() => new Promise((resolve) => {
    globalThis.dadiTerminal.write('', () => resolve(performance.now()));
  }));
  const starts = await game.tab.evaluate(() => performance.getEntriesByType('resource')
    .filter((entry) => !/\.svg$|recorder|axe/.test(entry.name)).map((entry) => entry.startTime));
  await game.close();
  return { at, spread: Math.max(...starts) - Math.min(...starts) };
}

// A slow phone network, as DevTools' "slow 4G" has it.
const slow4G = { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

// On that network, from the start of navigation: the first text painted
// (the page's "Caricamento del gioco…", in the HTML itself) and the menu's
// last byte parsed by the emulator.
// The page as built, without the tests' recorder (a script of its own that
// would hold the first paint back): the menu is seen in the emulator's rows,
// a little late at most.
async function throttledLoad(browser, address) {
  const tab = await browser.newTab({ fresh: true, network: slow4G });
  await tab.goto(address);
  await waitInPage(tab, () => {
    const buffer = globalThis.dadiTerminal?.buffer.active;
    if (!buffer) return false;
    for (let y = 0; y < buffer.length; ++y) {
      if (buffer.getLine(y).translateToString(true).includes("Scegli l'operazione")) return true;
    }
    return false;
  }, undefined, { timeout: 30000, what: 'the menu' });
  const menu = await tab.evaluate(() => performance.now());
  const text = await tab.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime);
  await tab.close();
  return { text, menu };
}

// CPU seconds used so far by every process below this one (the browsers,
// their drivers and displays) but `except`, from /proc: one measure for
// every engine.
function descendantsCpu(except) {
  const ticks = Number(process.env.CLK_TCK ?? 100);
  const parents = new Map();
  const cpu = new Map();
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(pid), Number(fields[1]));
      cpu.set(Number(pid), (Number(fields[11]) + Number(fields[12])) / ticks);
    } catch {
      // ended meanwhile
    }
  }
  const below = (pid) => {
    for (let up = parents.get(pid); up !== undefined; up = parents.get(up)) {
      if (except.includes(up)) return false;
      if (up === process.pid) return true;
    }
    return false;
  };
  let total = 0;
  for (const [pid, seconds] of cpu) if (!except.includes(pid) && below(pid)) total += seconds;
  return total;
}

// Long enough for /proc's 10 ms ticks to tell an idle page from another.
const IDLE_MS = 20000;

// After 5 s to settle: the load's last work (WebKit compiles the module
// again, optimised, in the background) and the field's turn to rest.
async function idleCpu(except) {
  await new Promise((resolve) => setTimeout(resolve, 5000));
  const before = descendantsCpu(except);
  await new Promise((resolve) => setTimeout(resolve, IDLE_MS));
  return descendantsCpu(except) - before;
}

// A game's person and computer waits, each late by how much.
async function waitsLate(browser, address) {
  const game = await openGame(browser, address);
  await game.answer('p', 'Anna', '10');
  await playFiveThrows(game, ['Anna']);
  const late = (await throwWaits(game)).map((wait) => wait - 1500);
  await game.close();
  return late;
}

async function measure(engineName, server) {
  process.env.DADI_BROWSER = engineName;
  const engine = await import(`../web/engines/${engineName}.mjs`);
  const browser = await engine.launch();
  const figure = (name) => `${engineName}: ${name}`;
  try {
    const cold = await runs(7, () => coldLoad(browser, server.address));
    row(figure('the page\'s files: first to last request started (median of 7)'),
      `${median(cold.spread).toFixed(0)} ms`, 'in parallel');
    row(figure('cold load to the menu on the screen (median of 7)'), withRange(cold.at), 'under 1000 ms');

    // Only Chromium's driver emulates a network.
    if (engineName === 'chromium') {
      const slow = await runs(5, () => throttledLoad(browser, plainServer.address));
      row(figure('slow 4G (1.6 Mbit/s, 150 ms): first text painted (median of 5)'), withRange(slow.text),
        'within 1000 ms');
      row(figure('slow 4G: the menu on the screen (median of 5)'), withRange(slow.menu), 'within 2500 ms');
    }

    // One page at a time, taking turns three times, as the machine's noise
    // is of the size measured: an empty page of the same origin, then the
    // game waiting at its menu with the terminal focused.
    let emptyCpu = 0;
    let gameCpu = 0;
    for (let round = 0; round < 3; ++round) {
      const empty = await browser.newTab();
      await empty.goto(`${server.address}vuota.html`);
      emptyCpu += await idleCpu(server.pids);
      await empty.close();
      const game = await openGame(browser, server.address);
      gameCpu += await idleCpu(server.pids);
      await game.close();
    }
    const percent = (seconds) => `${(seconds * 100000 / 3 / IDLE_MS).toFixed(2)} %`;  // of one core
    row(figure(`CPU over ${IDLE_MS / 1000} s waiting for a key, every process of the browser (3 turns)`),
      `${percent(gameCpu)} of a core; empty page ${percent(emptyCpu)}`
      + ` (${(gameCpu / emptyCpu).toFixed(2)}×)`, 'at most 1.2× the empty page');

    const late = await waitsLate(browser, server.address);
    row(figure('1500 ms waits in the page, 20 of them: late by'), `median ${median(late).toFixed(1)} ms,`
      + ` least ${Math.min(...late).toFixed(1)}, most ${Math.max(...late).toFixed(1)}`,
      'never early; median under 20 ms');
  } finally {
    await browser.close();
  }
}

const folder = testPageFolder();
const server = await startServer(0, folder);
server.pids = [server.pid];
const plainServer = await startServer(0, pageDir);
server.pids.push(plainServer.pid);
try {
  console.log('| figure | measured | target |');
  console.log('|---|---|---|');
  const bytes = transferred();
  row('page transferred, gzip -9, the files it plays with', `${(bytes / 1000).toFixed(1)} kB`, 'at most 200 kB');
  const app = transferred((name) => appOnly.has(name));
  row('and for the app: manifest, icons, service worker', `${(app / 1000).toFixed(1)} kB`,
    'fetched in the background once the game plays');
  for (const engineName of engines) await measure(engineName, server);
} finally {
  server.stop();
  plainServer.stop();
  rmSync(folder, { recursive: true, force: true });
}
