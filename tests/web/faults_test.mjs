// What a page meets that a terminal does not, and input in bulk: the page
// never sticks, never crashes, and answers as the terminal does.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { CLS, servedPage, texts } from './harness.mjs';

const session = servedPage();

const namePrompt = 'Giocatore 1 inserisci il tuo nome = ';

async function toNamePrompt(game, choice) {
  await game.type(choice);
  await game.press('Enter');
  await game.waitFor(namePrompt);
}

describe('bad input and faults', () => {
  test('answers pasted in one go are read one after another', async () => {
    const game = await session.open();
    await game.paste('g\nAnna\nBruno\n30\n20\n');
    await game.waitFor('Lancia il dado Anna  ');
    const transcript = await game.transcript();
    assert.ok(transcript.includes('\n\tGiocatore 2 inserisci il tuo nome = Bruno\n' +
      `${CLS}\n\n\t\tCredito Anna = 100 -- Credito Bruno = 100` +
      '\n\n\n\t Anna fai la tua puntata = 30\n\n\n\t Bruno fai la tua puntata = 20\n'), transcript);
    await game.page.close();
  });

  test('a paste of thousands of characters at a name and a bet', async () => {
    const game = await session.open();
    await toNamePrompt(game, 'p');
    await game.paste(`${'é'.repeat(3000)}\n`);
    // The line holds what fits; the name keeps its first 19 bytes' whole letters.
    await game.waitFor('Credito ' + 'é'.repeat(9) + ' = 100');
    await game.paste(`${'7'.repeat(5000)}\n`);
    await game.waitFor('La puntata deve essere un numero intero.');
    await game.type('30');
    await game.press('Enter');
    await game.waitFor('Lancio numero 1');
    assert.deepEqual(game.errors, []);
    await game.page.close();
  });

  test('a resize while a long name wraps leaves the line right', async () => {
    const game = await session.open();
    await toNamePrompt(game, 'g');
    const columns = await game.page.evaluate(() => globalThis.dadiTerminal.cols);
    await game.type('x'.repeat(columns + 20));
    await game.page.setViewportSize({ width: 700, height: 600 });
    await game.page.waitForFunction((old) => globalThis.dadiTerminal.cols !== old, columns);
    // The emulator cuts the cursor's line: the game paints it again, whole.
    await game.page.waitForFunction((count) => {
      const buffer = globalThis.dadiTerminal.buffer.active;
      let shown = 0;
      for (let y = 0; y < buffer.length; ++y) {
        shown += buffer.getLine(y).translateToString(true).split('x').length - 1;
      }
      return shown === count;
    }, columns + 20);
    const wrapped = await game.settledRows();
    const narrower = await game.page.evaluate(() => globalThis.dadiTerminal.cols);
    const onFirstRow = narrower - 8 - namePrompt.length;
    assert.ok(wrapped.includes(`        ${namePrompt}${'x'.repeat(onFirstRow)}`),
      wrapped.join('\n'));
    await game.press('Control+u');
    await game.type('Anna');
    const rows = await game.settledRows();
    assert.equal(rows.at(-1), `        ${namePrompt}Anna`);
    assert.equal(rows.join('\n').includes('x'), false, rows.join('\n'));
    await game.press('Enter');
    await game.waitFor('Giocatore 2 inserisci il tuo nome = ');
    await game.type('Bruno');
    await game.press('Enter');
    await game.waitFor('Credito Anna = 100 -- Credito Bruno = 100');
    await game.page.close();
  });

  test('a page frozen during a wait ends the wait late, never early', async () => {
    const game = await session.open();
    await toNamePrompt(game, 'p');
    await game.type('Anna');
    await game.press('Enter');
    await game.type('10');
    await game.press('Enter');
    await game.waitFor('Lancia il dado Anna  ');
    const cdp = await game.page.context().newCDPSession(game.page);
    await game.press('z');
    // As a hidden tab's timers are held back: here, all of them for 3 s.
    await cdp.send('Page.setWebLifecycleState', { state: 'frozen' });
    await new Promise((resolve) => setTimeout(resolve, 3000));
    await cdp.send('Page.setWebLifecycleState', { state: 'active' });
    await game.waitFor('Lancia il dado computer ');
    const writes = await game.writes();
    const keys = await game.keyTimes();
    const value = writes.find((write) => /^\d\n\n Punteggio totale = $/.test(write.text));
    assert.ok(value.at - keys.at(-1).at >= 1500);
    await game.page.close();
  });

  test('a module that does not load is told in Italian, not a blank page', async () => {
    const page = await session.browser.newPage();
    await page.route('**/dadi.wasm', (route) => route.fulfill({ status: 404, body: '' }));
    await page.goto(session.server.address);
    await page.waitForFunction(() => document.getElementById('stato').textContent !== '');
    assert.match(await page.locator('#stato').textContent(), /^Impossibile caricare il gioco/);
    await page.close();
  });

  test('a screen as narrow as a phone\'s still plays', async () => {
    const game = await session.open({
      viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true,
    });
    assert.ok(await game.page.evaluate(() => globalThis.dadiTerminal.cols) >= 30);
    await game.page.tap('#terminale');
    assert.equal(await game.page.evaluate(() => document.activeElement
      === globalThis.dadiTerminal.textarea), true);
    await game.type('i');
    await game.press('Enter');
    await game.waitFor(texts.guide);
    await game.page.close();
  });
});
