// What a page meets that a terminal does not, and input in bulk: the page
// never sticks, never crashes, and answers as the terminal does.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
  CLS, engineName, servedPage, texts, waitInPage,
} from './harness.mjs';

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
    await game.close();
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
    assert.deepEqual(await game.errors(), []);
    await game.close();
  });

  test('a resize while a long name wraps leaves the line right', async () => {
    const game = await session.open();
    await toNamePrompt(game, 'g');
    const columns = await game.columns();
    await game.type('x'.repeat(columns + 20));
    await game.tab.setSize(700, 600);
    await game.waitUntil((old) => globalThis.dadiTerminal.cols !== old, columns, { what: 'a new width' });
    // The emulator cuts the cursor's line: the game paints it again, whole.
    await game.waitUntil((count) => {
      const buffer = globalThis.dadiTerminal.buffer.active;
      let shown = 0;
      for (let y = 0; y < buffer.length; ++y) {
        shown += buffer.getLine(y).translateToString(true).split('x').length - 1;
      }
      return shown === count;
    }, columns + 20, { what: 'the whole line on the screen' });
    const wrapped = await game.settledRows();
    const narrower = await game.columns();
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
    await game.close();
  });

  test('a module that does not load is told in Italian, and is an error', async () => {
    const tab = await session.browser.newTab();
    await tab.goto(new URL('broken/', session.server.address).href);
    await waitInPage(tab, () => !document.getElementById('stato').textContent.startsWith('Caricamento'),
      undefined, { what: 'a message from the page' });
    assert.match(await tab.evaluate(() => document.getElementById('stato').textContent), /dadi\.wasm/);
    // A real failure is still told to whoever looks at the page's errors.
    const errors = await tab.evaluate(() => globalThis.dadiErrors);
    assert.ok(errors.some((error) => error.startsWith('console.error:')), errors.join('\n'));
    await tab.close();
  });

  test('a screen as narrow as a phone\'s still plays', async () => {
    const game = await session.open({ width: 360, height: 640, mobile: true });
    assert.ok(await game.columns() >= 30);
    // Where the driver has no touch (WebKit's), a click stands in for the tap.
    await game.tab.evaluate(() => document.activeElement.blur());
    await (game.tab.tap ? game.tab.tap('#terminale') : game.tab.click('#terminale'));
    assert.equal(await game.tab.evaluate(() => document.activeElement
      === globalThis.dadiTerminal.textarea), true);
    // A finger's phone keeps the field writable, for its on-screen
    // keyboard (only Chromium's driver makes the page a phone's).
    if (await game.tab.evaluate(() => matchMedia('(pointer: coarse)').matches)) {
      await new Promise((resolve) => setTimeout(resolve, 2500));
      assert.equal(await game.tab.evaluate(() => globalThis.dadiTerminal.textarea.readOnly), false);
    }
    await game.type('i');
    await game.press('Enter');
    await game.waitFor('Guida al gioco');
    await game.close();
  });
});
