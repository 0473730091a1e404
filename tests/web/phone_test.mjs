// The page on a phone: played by touch and a phone's own keyboard, with no
// key of a computer's keyboard. Only Chromium's driver makes the page a
// phone's (touch, a coarse pointer, its input method's events).
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
  engineName, expectLine, expectWhole, servedPage, settle,
} from './harness.mjs';

const session = servedPage();
const onlyChromium = { skip: engineName !== 'chromium' && 'only Chromium\'s driver makes the page a phone\'s' };

const buttons = (game) => game.tab.evaluate(() => [...document.querySelectorAll('#tocco button')]
  .map((button) => ({ label: button.getAttribute('aria-label') ?? button.textContent, on: !button.disabled })));

// Waits until the touch bar offers exactly `labels`, usable, then taps the
// one named `label`.
async function tap(game, labels, label) {
  await game.waitUntil((wanted) => {
    const shown = [...document.querySelectorAll('#tocco button')];
    return !document.getElementById('tocco').hidden && shown.length === wanted.length
      && shown.every((button, k) => !button.disabled
        && (button.getAttribute('aria-label') ?? button.textContent) === wanted[k]);
  }, labels, { what: `the buttons ${labels.join(', ')}` });
  const index = labels.indexOf(label);
  await game.tab.tap(`#tocco button:nth-child(${index + 1})`);
}

const menu = ['Informazioni sul gioco', 'Gioca contro computer', 'Due giocatori', 'Esci'];
const totals = (rows) => rows.filter((row) => /^Punteggio totale = [0-9]+$/.test(row)).length;

describe('the page on a phone', () => {
  test('a whole set against the computer by touch and a phone\'s keyboard alone', onlyChromium, async () => {
    const game = await session.open({ width: 360, height: 800, mobile: true });
    assert.equal(await game.tab.evaluate(() => globalThis.dadiTerminal.textarea.getAttribute('autocomplete')), 'off');
    await tap(game, menu, 'Gioca contro computer');
    await expectWhole(game, 'Giocatore 1 inserisci il tuo nome =');
    await game.tab.insertText('Mario');
    await tap(game, ['Conferma'], 'Conferma');
    await expectWhole(game, 'Credito Mario = 100', 'Mario fai la tua puntata =');
    // The number pad for a bet.
    assert.equal(await game.tab.evaluate(() => globalThis.dadiTerminal.textarea.inputMode), 'numeric');
    await game.tab.insertText('10');
    await tap(game, ['Conferma la puntata'], 'Conferma la puntata');
    for (let number = 1; number <= 5; ++number) {
      await expectWhole(game, `Lancio numero ${number}`, /^Lancia il dado Mario$/);
      await tap(game, ['Continua'], 'Continua');
      // One tap, one step: the player's throw, then the computer's, and
      // the screen waits for the next tap.
      await settle(game, (rows) => totals(rows) === 2, 'both totals');
      await tap(game, ['Continua'], 'Continua');
    }
    await expectWhole(game, /^Credito Mario = (90|100|110)$/, /^Digitare 1 e premere invio per/);
    await tap(game, ['Continua la partita', 'Termina la partita'], 'Termina la partita');
    await tap(game, menu, 'Esci');
    // The farewell's pause.
    await tap(game, ['Continua'], 'Continua');
    await game.waitForEnd();
    assert.equal(await game.tab.evaluate(() => document.getElementById('tocco').hidden), true);
    await game.close();
  });

  test('a keyboard that composes words: each letter at a key read is one press, at once', onlyChromium, async () => {
    const game = await session.open({ width: 360, height: 800, mobile: true });
    await game.answer('p', 'Mario', '10');
    await expectWhole(game, /^Lancia il dado Mario$/);
    await game.tab.compose('a');
    await expectWhole(game, /^Lancia il dado Mario {2}[1-6]$/);
    await settle(game, (rows) => totals(rows) === 2, 'both totals');
    // The second letter of the word: the screen's last key read.
    await game.tab.compose('aa');
    await expectWhole(game, 'Lancio numero 2', /^Lancia il dado Mario$/);
    // The word sent at last presses nothing more.
    await game.tab.insertText('aa');
    await new Promise((resolve) => setTimeout(resolve, 2500));
    await expectWhole(game, 'Lancio numero 2', /^Lancia il dado Mario$/);
    await game.close();
  });

  test('a name the phone\'s keyboard corrects, and a letter put where the caret was slid, are the name the game takes', onlyChromium, async () => {
    const game = await session.open({ width: 360, height: 800, mobile: true });
    await tap(game, menu, 'Due giocatori');
    await expectWhole(game, 'Giocatore 1 inserisci il tuo nome =');
    // "Marii" composed and sent; the keyboard takes the word back and makes it "Mario".
    for (const word of ['M', 'Ma', 'Mar', 'Mari', 'Marii']) await game.tab.compose(word);
    await game.tab.insertText('Marii');
    await expectLine(game, 'nome = Marii');
    await game.tab.compose('Mario', [0, 5]);
    await game.tab.insertText('Mario');
    await expectLine(game, 'nome = Mario');
    await tap(game, ['Conferma'], 'Conferma');
    // The second name: the caret slid back after "Lu", and a letter typed there.
    await expectLine(game, 'Giocatore 2 inserisci il tuo nome =');
    await game.tab.insertText('Luigi');
    await game.tab.evaluate(() => globalThis.dadiTerminal.textarea.setSelectionRange(2, 2));
    // As Chrome on Android gives it: the key 229, then the text.
    await game.tab.unidentifiedKey();
    await game.tab.insertText('x');
    assert.equal(await game.tab.evaluate(() => globalThis.dadiTerminal.textarea.value), 'Luxigi');
    await tap(game, ['Conferma'], 'Conferma');
    await expectWhole(game, 'Credito Mario = 100 --', 'Credito Luxigi = 100');
    await game.close();
  });

  test('a long name composed at the row\'s end pans nothing sideways', onlyChromium, async () => {
    const game = await session.open({ width: 360, height: 800, mobile: true });
    await game.answer('p');
    await expectWhole(game, 'Giocatore 1 inserisci il tuo nome =');
    let word = '';
    for (const letter of 'Massimilianoooo') {
      word += letter;
      await game.tab.compose(word);
    }
    const pan = await game.tab.evaluate(() => ({
      left: document.scrollingElement.scrollLeft + visualViewport.offsetLeft,
      wide: document.scrollingElement.scrollWidth,
      width: innerWidth,
    }));
    assert.ok(pan.left === 0 && pan.wide <= pan.width && pan.width === 360, JSON.stringify(pan));
    await game.close();
  });

  test('on its side, a swipe on the terminal scrolls back to the rows above; none leaves the page', onlyChromium, async () => {
    // A small phone on its side: the menu is taller than the window.
    const game = await session.open({ width: 568, height: 280, mobile: true });
    const scroll = () => game.tab.evaluate(() => {
      const buffer = globalThis.dadiTerminal.buffer.active;
      return { top: buffer.viewportY, base: buffer.baseY };
    });
    await game.settledRows();
    const before = await scroll();
    assert.ok(before.base > 0, 'the menu is taller than the window');
    assert.equal(before.top, before.base);
    await game.tab.swipe(300, 60, 260);
    const after = await scroll();
    assert.ok(after.top < before.top, `the rows did not scroll: ${JSON.stringify(after)}`);
    assert.equal(await game.tab.evaluate(() => getComputedStyle(document.body).overscrollBehaviorX), 'none');
    await game.close();
  });

  test('on its side, the menu is in view whole, its title to its prompt', onlyChromium, async () => {
    for (const [width, height] of [[740, 360], [844, 390]]) {
      const game = await session.open({ width, height, mobile: true });
      await tap(game, menu, 'Informazioni sul gioco');
      await tap(game, ['Continua'], 'Continua');
      // The menu drawn anew, with the buttons under it.
      await expectWhole(game, 'Gioco dei Dadi', "Menu' principale", 'Informazioni sul gioco', 'Esci',
        "Scegli l'operazione");
      await game.close();
    }
  });

  test('a computer\'s page shows no touch buttons', async () => {
    const game = await session.open();
    await game.answer('p');
    await game.waitFor('inserisci il tuo nome = ');
    assert.equal(await game.tab.evaluate(() => document.getElementById('tocco').hidden), true);
    assert.deepEqual(await buttons(game), []);
    await game.close();
  });
});
