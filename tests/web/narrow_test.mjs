// The game's screens on a phone's width, upright and on its side: every row
// whole on the window (the emulator wraps none: every break is the game's
// own, between words), each value beside its label, and a phone turned in
// the middle of a set shows every row whole again.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { expectWhole, servedPage, settle } from './harness.mjs';

const session = servedPage();

const totals = (rows) => rows.filter((row) => /^Punteggio totale = [0-9]+$/.test(row)).length;

// A set's five throw screens, each checked whole as it shows: each person's
// throw prompt, its value after a key, and both totals.
async function playSet(game, people) {
  for (let number = 1; number <= 5; ++number) {
    for (const name of people) {
      await expectWhole(game, `Lancio numero ${number}`, new RegExp(`^Lancia il dado ${name}$`));
      await game.press('z');
      await expectWhole(game, new RegExp(`^Lancia il dado ${name} {2}[1-6]$`));
    }
    await settle(game, (rows) => totals(rows) === 2, 'both totals');
    await game.press('z');
  }
  await expectWhole(game, /^Digitare 1 e premere invio per/);
}

const phones = [[320, 640], [360, 800], [375, 667], [412, 915], [430, 932]];

describe('screens on a phone', () => {
  test('at every phone\'s width the rows of a set show whole', async () => {
    for (const [width, height] of phones) {
      const game = await session.open({ width, height, mobile: true });
      // The phone's own width, in every engine (WebKit's, in a frame), and
      // the text size of a phone's own apps, held upright.
      assert.equal(await game.tab.evaluate(() => innerWidth), width);
      const fontSize = await game.tab.evaluate(() => globalThis.dadiTerminal.options.fontSize);
      assert.ok(width < 360 || fontSize >= 16, `${width} px: ${fontSize} px text`);
      await expectWhole(game, 'Gioco dei Dadi', "Scegli l'operazione", 'Gioca contro computer');
      await game.answer('p', 'Massimiliano Rossi');
      await game.waitFor('puntata = ');
      await expectWhole(game, 'Credito Massimiliano Rossi = 100');
      await game.answer('10');
      // The throw's prompt, which the narrowest windows part before "Rossi".
      await game.waitFor('Lancia il dado Massimiliano');
      const columns = await expectWhole(game, 'Lancio numero 1', 'Credito Massimiliano Rossi = 100',
        'Punteggio Massimiliano Rossi = 0', 'Punteggio Computer = 0', /Lancia il dado Massimiliano( Rossi)?$/);
      assert.ok(columns < 80, `${width} px gave ${columns} columns`);
      await game.press('z');
      // The die's value comes after a wait, beside the name it belongs to,
      // whatever the row holds.
      await expectWhole(game, /(Lancia il dado Massimiliano|^) ?Rossi {2}[1-6]$/, /^Lancia il dado computer [1-6]$/);
      await settle(game, (rows) => totals(rows) === 2, 'both totals');
      await game.close();
    }
  });

  test('a whole set against the computer, then a two-player match with a name of wide letters', async () => {
    const game = await session.open({ width: 360, height: 800, mobile: true });
    await game.answer('p', 'Mario Rossi', '10');
    await playSet(game, ['Mario Rossi']);
    await expectWhole(game, /^Credito Mario Rossi = (90|100|110)$/);
    await game.answer('2');
    await expectWhole(game, 'Gioco dei Dadi', "Scegli l'operazione");
    await game.paste('g\nAnna Maria\n李小龍\n20\n30\n');
    await expectWhole(game, 'Credito Anna Maria = 100 --', 'Credito 李小龍 = 100',
      'Punteggio Anna Maria = 0 --', 'Punteggio 李小龍 = 0');
    await playSet(game, ['Anna Maria', '李小龍']);
    await expectWhole(game, /^Credito Anna Maria = (80|100|120) --/, /Credito 李小龍 = (70|100|130)$/);
    await game.close();
  });

  test('on its side, and turned in the middle of a set, every row shows whole', async () => {
    const game = await session.open({ width: 800, height: 360, mobile: true });
    await game.answer('p', 'Massimiliano Rossi', '10');
    await game.waitFor('Lancia il dado Massimiliano Rossi  ');
    const throwScreen = ['Partita', 'Lancio numero 1', 'Credito Massimiliano Rossi = 100',
      'Punteggio Massimiliano Rossi = 0', 'Punteggio Computer = 0', 'Lancia il dado Massimiliano Rossi'];
    const sideways = await expectWhole(game, ...throwScreen);
    await game.tab.setSize(360, 800);
    await game.waitUntil((old) => globalThis.dadiTerminal.cols !== old, sideways, { what: 'a new width' });
    await expectWhole(game, ...throwScreen);
    await game.press('z');
    await expectWhole(game, /(Lancia il dado Massimiliano|^) ?Rossi {2}[1-6]$/);
    // Turned during the wait before the computer's value.
    await game.tab.setSize(800, 360);
    await expectWhole(game, /^Lancia il dado computer [1-6]$/, 'Punteggio Computer = 0');
    await game.close();
  });

  test('on its side, text of 14 px or more, and the set\'s end whole: its title to its prompt', async () => {
    const setEnd = (names) => ['Partita', 'Lancio numero 5', /^Digitare 1 e premere invio per/,
      ...names.map((name) => new RegExp(`Credito ${name} = [0-9]+`))];
    for (const [width, height] of [[800, 360], [844, 390], [915, 412]]) {
      const game = await session.open({ width, height, mobile: true });
      const fontSize = await game.tab.evaluate(() => globalThis.dadiTerminal.options.fontSize);
      assert.ok(fontSize >= 14, `${width} by ${height}: ${fontSize} px text`);
      await game.answer('p', 'Mario', '10');
      await playSet(game, ['Mario']);
      await expectWhole(game, ...setEnd(['Mario']));
      if (width === 844) {
        await game.answer('2');
        await game.waitFor("Scegli l'operazione", { count: 2 });
        await game.paste('g\nAnna\nBruno\n20\n30\n');
        await playSet(game, ['Anna', 'Bruno']);
        await expectWhole(game, ...setEnd(['Anna', 'Bruno']));
      }
      await game.close();
    }
  });
});
