// The page on a phone: played by touch and a phone's own keyboard, with no
// key of a computer's keyboard. Only Chromium's driver makes the page a
// phone's (touch, a coarse pointer, its input method's events).
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
  expectLine, expectWhole, servedPage, settle,
} from './harness.mjs';
import {
  fieldText, menu, onlyChromium, tap, totals,
} from './phone.mjs';

const session = servedPage();

const buttons = (game) => game.tab.evaluate(() => [...document.querySelectorAll('#tocco button')]
  .map((button) => ({ label: button.getAttribute('aria-label') ?? button.textContent, on: !button.disabled })));

// Where `text` stands on the screen: the middle of its first character's
// cell and of its last's, in CSS pixels.
const whereIs = (game, text) => game.tab.evaluate((wanted) => {
  const terminal = globalThis.dadiTerminal;
  const buffer = terminal.buffer.active;
  const area = document.querySelector('#terminale .xterm-screen').getBoundingClientRect();
  const cell = { width: area.width / terminal.cols, height: area.height / terminal.rows };
  for (let row = 0; row < terminal.rows; ++row) {
    const column = buffer.getLine(buffer.viewportY + row).translateToString(false).indexOf(wanted);
    if (column >= 0) {
      const y = area.top + (row + 0.5) * cell.height;
      return { x: area.left + (column + 0.5) * cell.width, endX: area.left + (column + wanted.length - 0.5) * cell.width, y };
    }
  }
  return null;
}, text);

// What a phone's open keyboard leaves of the page in view: the game's box,
// the touch bar's buttons and the cursor's row, all above it.
const inView = (game) => game.tab.evaluate(() => {
  const visible = visualViewport.height;
  const terminal = globalThis.dadiTerminal;
  const buffer = terminal.buffer.active;
  const bottom = (element) => element.getBoundingClientRect().bottom;
  const area = document.querySelector('#terminale .xterm-screen').getBoundingClientRect();
  return {
    keyboard: document.body.classList.contains('tastiera-aperta'),
    help: getComputedStyle(document.getElementById('tasti')).display !== 'none',
    box: bottom(document.getElementById('terminale')) <= visible + 0.5,
    buttons: [...document.querySelectorAll('#tocco button')].every((button) => bottom(button) <= visible + 0.5),
    cursor: buffer.viewportY === buffer.baseY
      && area.top + (buffer.cursorY + 1) * (area.height / terminal.rows) <= visible + 0.5,
  };
});

describe('the page on a phone', () => {
  test('a whole set against the computer by touch and a phone\'s keyboard alone', onlyChromium, async () => {
    const game = await session.open({ width: 360, height: 800, mobile: true });
    assert.equal(await game.tab.evaluate(() => globalThis.dadiTerminal.textarea.getAttribute('autocomplete')), 'off');
    await tap(game, menu, 'Gioca contro computer');
    await expectWhole(game, 'Giocatore 1 inserisci il tuo', 'nome =');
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

  test('a whole match between two players by touch and a phone\'s keyboard alone', onlyChromium, async () => {
    const game = await session.open({ width: 412, height: 915, mobile: true });
    await tap(game, menu, 'Due giocatori');
    await expectWhole(game, 'Giocatore 1 inserisci il tuo', 'nome =');
    await game.tab.insertText('Anna');
    await tap(game, ['Conferma'], 'Conferma');
    await expectLine(game, 'Giocatore 2 inserisci il tuo');
    await game.tab.insertText('Bruno');
    await tap(game, ['Conferma'], 'Conferma');
    await expectWhole(game, 'Credito Anna = 100 --', 'Credito Bruno = 100', 'Anna fai la tua puntata =');
    await game.tab.insertText('30');
    await tap(game, ['Conferma la puntata'], 'Conferma la puntata');
    await expectWhole(game, 'Bruno fai la tua puntata =');
    assert.equal(await game.tab.evaluate(() => globalThis.dadiTerminal.textarea.inputMode), 'numeric');
    await game.tab.insertText('20');
    await tap(game, ['Conferma la puntata'], 'Conferma la puntata');
    for (let number = 1; number <= 5; ++number) {
      // One tap, one throw: Anna's, then Bruno's, then the next screen.
      await expectWhole(game, `Lancio numero ${number}`, /^Lancia il dado Anna$/);
      await tap(game, ['Continua'], 'Continua');
      await settle(game, (rows) => totals(rows) === 1 && rows.some((row) => /^Lancia il dado Bruno$/.test(row)),
        'Anna\'s total, Bruno yet to throw');
      await tap(game, ['Continua'], 'Continua');
      await settle(game, (rows) => totals(rows) === 2, 'both totals');
      await tap(game, ['Continua'], 'Continua');
    }
    await expectWhole(game, /Credito Anna = (70|100|130) --/, /Credito Bruno = (80|100|120)$/,
      /^Digitare 1 e premere invio per/);
    await tap(game, ['Continua la partita', 'Termina la partita'], 'Continua la partita');
    await expectWhole(game, 'Anna fai la tua puntata =');
    await game.tab.insertText('5');
    await tap(game, ['Conferma la puntata'], 'Conferma la puntata');
    await expectWhole(game, 'Bruno fai la tua puntata =');
    await game.close();
  });

  test('with the keyboard open on its side, what the game asks and the buttons are in view', onlyChromium, async () => {
    const keyboards = {
      // Chrome and Firefox on Android: the page asks to be made lower.
      'the window made lower': (game) => game.tab.setSize(740, 170),
      // Safari: the keyboard over the page, which only the visual viewport tells.
      'the keyboard over the page': (game) => game.tab.evaluate(() => {
        Object.defineProperty(visualViewport, 'height', { configurable: true, get: () => 170 });
        visualViewport.dispatchEvent(new Event('resize'));
      }),
    };
    for (const [how, open] of Object.entries(keyboards)) {
      const game = await session.open({ width: 740, height: 360, mobile: true });
      await tap(game, menu, 'Due giocatori');
      await expectWhole(game, 'Giocatore 1 inserisci il tuo', 'nome =');
      assert.deepEqual(await inView(game), { keyboard: false, help: false, box: true, buttons: true, cursor: true }, how);
      await open(game);
      await game.tab.insertText('Anna');
      await expectWhole(game, 'nome = Anna');
      assert.deepEqual(await inView(game), { keyboard: true, help: false, box: true, buttons: true, cursor: true }, how);
      await tap(game, ['Conferma'], 'Conferma');
      await game.tab.insertText('Bruno');
      await tap(game, ['Conferma'], 'Conferma');
      await game.tab.insertText('30');
      await expectWhole(game, 'Anna fai la tua puntata = 30');
      assert.deepEqual(await inView(game), { keyboard: true, help: false, box: true, buttons: true, cursor: true }, how);
      await game.close();
    }
  });

  test('a long press selects a word, a finger moved on selects up to where it stands, and it is copied', onlyChromium, async () => {
    const game = await session.open({ width: 412, height: 915, mobile: true });
    await game.tab.allowClipboard();
    await expectWhole(game, "Menu' principale");
    const focused = () => game.tab.evaluate(() => document.activeElement === globalThis.dadiTerminal.textarea);
    await game.tab.evaluate(() => document.activeElement.blur());
    const word = await whereIs(game, 'principale');
    await game.tab.longPress(word.x + 10, word.y);
    assert.equal(await game.tab.evaluate(() => globalThis.dadiTerminal.getSelection()), 'principale');
    assert.equal(await game.tab.clipboardText(), 'principale');
    await game.waitUntil(() => document.getElementById('copiato').textContent === 'Testo copiato negli appunti.', null,
      { what: 'the copy told' });
    // Still selected: telling it moved no row.
    assert.equal(await game.tab.evaluate(() => globalThis.dadiTerminal.getSelection()), 'principale');
    // No keyboard for a long press: the field takes no focus.
    assert.equal(await focused(), false);
    const from = await whereIs(game, 'Gioca contro');
    await game.tab.longPress(from.x, from.y, from.endX, from.y);
    assert.equal(await game.tab.clipboardText(), 'Gioca contro');
    assert.equal(await focused(), false);
    // A tap brings the keyboard up.
    await game.tab.tap('#terminale');
    assert.equal(await focused(), true);
    // A word of wide letters, each two cells.
    await tap(game, menu, 'Due giocatori');
    await expectWhole(game, 'Giocatore 1 inserisci il tuo', 'nome =');
    await game.tab.insertText('李小龍 Rossi');
    await expectLine(game, 'nome = 李小龍 Rossi');
    const name = await whereIs(game, '李小龍');
    await game.tab.longPress(name.x, name.y);
    assert.equal(await game.tab.clipboardText(), '李小龍');
    await game.close();
  });

  test('a touch the browser cancels selects nothing', onlyChromium, async () => {
    const game = await session.open({ width: 412, height: 915, mobile: true });
    await expectWhole(game, "Menu' principale");
    const word = await whereIs(game, 'principale');
    await game.tab.cancelledTouch(word.x + 10, word.y);
    // A timer of the page's own set now, longer than a long press, ends
    // after the long press's would have.
    await game.tab.evaluate(() => new Promise((resolve) => { setTimeout(resolve, 600); }));
    assert.equal(await game.tab.evaluate(() => globalThis.dadiTerminal.getSelection()), '');
    await game.close();
  });

  test('a zoom grows the text as asked', onlyChromium, async () => {
    // A tablet: eighty columns at 100 %, fewer and larger at 200 %.
    const game = await session.open({ width: 768, height: 1024, mobile: true });
    const text = () => game.tab.evaluate(() => ({
      size: globalThis.dadiTerminal.options.fontSize, ratio: devicePixelRatio, columns: globalThis.dadiTerminal.cols,
    }));
    await expectWhole(game, "Scegli l'operazione");
    const unzoomed = await text();
    assert.ok(unzoomed.columns >= 80, JSON.stringify(unzoomed));
    await game.tab.zoom(2, 768, 1024);
    await game.waitUntil((size) => devicePixelRatio === 2 && globalThis.dadiTerminal.options.fontSize === size,
      unzoomed.size, { what: `the font still ${unzoomed.size} CSS px at 200 %` });
    const zoomed = await text();
    assert.equal(zoomed.size * zoomed.ratio, 2 * unzoomed.size * unzoomed.ratio);
    await expectWhole(game, 'Gioco dei Dadi', "Scegli l'operazione");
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
    // The word sent at last presses nothing more: the letter after it
    // throws this screen's die, where a press of the word's would have.
    await game.tab.insertText('aa');
    await game.tab.compose('b');
    await expectWhole(game, 'Lancio numero 2', /^Lancia il dado Mario {2}[1-6]$/);
    await game.close();
  });

  test('a name the phone\'s keyboard corrects, and a letter put where the caret was slid, are the name the game takes', onlyChromium, async () => {
    const game = await session.open({ width: 360, height: 800, mobile: true });
    await tap(game, menu, 'Due giocatori');
    await expectWhole(game, 'Giocatore 1 inserisci il tuo', 'nome =');
    // "Marii" composed and sent; the keyboard takes the word back and makes it "Mario".
    for (const word of ['M', 'Ma', 'Mar', 'Mari', 'Marii']) await game.tab.compose(word);
    await game.tab.insertText('Marii');
    await expectLine(game, 'nome = Marii');
    await game.tab.compose('Mario', [0, 5]);
    await game.tab.insertText('Mario');
    await expectLine(game, 'nome = Mario');
    await tap(game, ['Conferma'], 'Conferma');
    // The second name: the caret slid back after "Lu", and a letter typed there.
    await expectLine(game, 'Giocatore 2 inserisci il tuo');
    await game.tab.insertText('Luigi');
    await game.tab.evaluate(() => globalThis.dadiTerminal.textarea.setSelectionRange(2, 2));
    // As Chrome on Android gives it: the key 229, then the text.
    await game.tab.unidentifiedKey();
    await game.tab.insertText('x');
    assert.equal(await fieldText(game), 'Luxigi');
    await tap(game, ['Conferma'], 'Conferma');
    await expectWhole(game, 'Credito Mario = 100 --', 'Credito Luxigi = 100');
    await game.close();
  });

  test('a hardware keyboard\'s Ctrl+Backspace and Ctrl+U on a phone edit the field and the line alike', onlyChromium, async () => {
    const game = await session.open({ width: 360, height: 800, mobile: true });
    await tap(game, menu, 'Due giocatori');
    await expectWhole(game, 'Giocatore 1 inserisci il tuo', 'nome =');
    await game.tab.insertText('Mario Rossi');
    await game.tab.press('Control+Backspace');
    await game.tab.insertText('Bianchi');
    await expectLine(game, 'nome = Mario Bianchi');
    assert.equal(await fieldText(game), 'Mario Bianchi');
    await tap(game, ['Conferma'], 'Conferma');
    await expectLine(game, 'Giocatore 2 inserisci il tuo');
    await game.tab.insertText('Anna');
    await game.tab.press('Control+u');
    await game.tab.insertText('Luigi');
    assert.equal(await fieldText(game), 'Luigi');
    await tap(game, ['Conferma'], 'Conferma');
    await expectWhole(game, 'Credito Mario Bianchi = 100 --', 'Credito Luigi = 100');
    await game.close();
  });

  test('a long name composed at the row\'s end pans nothing sideways', onlyChromium, async () => {
    const game = await session.open({ width: 360, height: 800, mobile: true });
    await game.answer('p');
    await expectWhole(game, 'Giocatore 1 inserisci il tuo', 'nome =');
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
});
