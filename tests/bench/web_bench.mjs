// The page's figures against their targets, measured on this machine in
// headless Chromium; see docs/performance.md.
//   usage: node web_bench.mjs   (DADI_PAGE_DIR: the built page, build-web/)
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import {
  launchBrowser, openGame, pageDir, playFiveThrows, startServer, throwWaits,
} from '../web/harness.mjs';

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const row = (figure, measured, target) => console.log(`| ${figure} | ${measured} | ${target} |`);

// Every file of the folder is fetched by the page, each once.
function transferred() {
  let total = 0;
  for (const name of readdirSync(pageDir)) {
    total += gzipSync(readFileSync(path.join(pageDir, name)), { level: 9 }).length;
  }
  return total;
}

// From the start of navigation to the menu's last byte parsed by the
// emulator, with a cache of nothing.
async function coldLoad(browser, address) {
  const context = await browser.newContext();
  const game = await openGame(context, address);
  const at = await game.page.evaluate(() => new Promise((resolve) => {
    globalThis.dadiTerminal.write('', () => resolve(performance.now()));
  }));
  // When each file's request started: together, or one after another.
  const starts = await game.page.evaluate(() => performance.getEntriesByType('resource')
    .filter((entry) => !entry.name.endsWith('.svg')).map((entry) => entry.startTime));
  await context.close();
  return { at, spread: Math.max(...starts) - Math.min(...starts) };
}

// CPU time of every process of the browser, in seconds, as it reports it.
async function browserCpu(cdp) {
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  return processInfo.reduce((sum, process) => sum + process.cpuTime, 0);
}

async function idleCpu(page, cdp) {
  await page.waitForTimeout(1000);
  const before = await browserCpu(cdp);
  await page.waitForTimeout(10000);
  return (await browserCpu(cdp)) - before;
}

// A game's person and computer waits, each late by how much.
async function waitsLate(browser, address) {
  const game = await openGame(browser, address);
  for (const answer of ['p', 'Anna', '10']) {
    await game.type(answer);
    await game.press('Enter');
  }
  await playFiveThrows(game, ['Anna']);
  const late = (await throwWaits(game)).map((wait) => wait - 1500);
  await game.page.close();
  return late;
}

const server = await startServer();
const browser = await launchBrowser();
try {
  console.log('| figure | measured | target |');
  console.log('|---|---|---|');
  const bytes = transferred();
  row('page transferred, gzip -9, all files', `${(bytes / 1000).toFixed(1)} kB`, 'at most 250 kB');

  const loads = [];
  const spreads = [];
  for (let run = 0; run < 7; ++run) {
    const { at, spread } = await coldLoad(browser, server.address);
    loads.push(at);
    spreads.push(spread);
  }
  row('the page\'s files: first to last request started (median of 7)',
    `${median(spreads).toFixed(0)} ms`, 'in parallel');
  row('cold load to the menu on the screen (median of 7)', `${median(loads).toFixed(0)} ms`
    + ` (from ${Math.min(...loads).toFixed(0)} to ${Math.max(...loads).toFixed(0)})`, 'under 1000 ms');

  // One page at a time, taking turns three times, as the machine's noise is
  // of the size measured: an empty page of the same origin, then the game.
  const cdp = await browser.newBrowserCDPSession();
  let emptyCpu = 0;
  let gameCpu = 0;
  for (let round = 0; round < 3; ++round) {
    const empty = await browser.newPage();
    await empty.route(`${server.address}empty.html`, (route) => route.fulfill({
      contentType: 'text/html', body: '<!DOCTYPE html><title>vuota</title>',
    }));
    await empty.goto(`${server.address}empty.html`);
    emptyCpu += await idleCpu(empty, cdp);
    await empty.close();
    const game = await openGame(browser, server.address);
    gameCpu += await idleCpu(game.page, cdp);
    await game.page.close();
  }
  const percent = (seconds) => `${(seconds * 10 / 3).toFixed(2)} %`;  // of one core, per 10 s
  row('CPU over 10 s waiting for a key, all browser processes (3 turns)',
    `${percent(gameCpu)} of a core; empty page ${percent(emptyCpu)}`
    + ` (${(gameCpu / emptyCpu).toFixed(2)}×)`, 'at most 1.2× the empty page');

  const late = await waitsLate(browser, server.address);
  row('1500 ms waits in the page, 20 of them: late by', `median ${median(late).toFixed(1)} ms,`
    + ` least ${Math.min(...late).toFixed(1)}, most ${Math.max(...late).toFixed(1)}`,
    'never early; median under 20 ms');
} finally {
  await browser.close();
  server.stop();
}
