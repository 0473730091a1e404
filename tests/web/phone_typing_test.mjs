// On a phone, what the screen shows is what the game takes: a paste, a
// keyboard's line break, a conjunct, keys typed ahead, a double tap on the
// touch bar, a pinch zoom, a swipe back, a letter composed in a wait. Only
// Chromium's driver makes the page a phone's.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
  expectLine, expectWhole, servedPage, settle, shippedPageDir,
} from './harness.mjs';
import {
  fieldText, menu, offered, onlyChromium, tap, totals,
} from './phone.mjs';

const session = servedPage();
// The page as it ships, whose waits are long enough to type in.
const shipped = servedPage({ folder: shippedPageDir });

// At the name prompt of a set against the computer: `name`, then `bet`,
// each typed by the phone's keyboard and confirmed by its button.
async function nameAndBet(game, name, bet) {
  await game.tab.insertText(name);
  await tap(game, ['Conferma'], 'Conferma');
  await expectWhole(game, `Credito ${name} = 100`, `${name} fai la tua puntata =`);
  await game.tab.insertText(bet);
  await tap(game, ['Conferma la puntata'], 'Conferma la puntata');
}

describe('what the screen shows on a phone is what the game takes', () => {
  // A double tap whose second tap lands as the bar changes under the
  // finger: at once after the change, within the moment a person's double
  // tap (120 to 300 ms) leaves it, however slow the machine.
  const doubleTap = async (game, { x, y }) => {
    await game.tab.evaluate(() => {
      globalThis.barChanged = new Promise((resolve) => {
        new MutationObserver((_, observer) => {
          observer.disconnect();
          resolve();
        }).observe(document.getElementById('tocco'), { childList: true });
      });
    });
    await game.tab.tapAt(x, y);
    await game.tab.evaluate(() => globalThis.barChanged);
    await game.tab.tapAt(x, y);
  };
  const buttonBox = (game, index) => game.tab.evaluate((k) => {
    const box = document.querySelectorAll('#tocco button')[k].getBoundingClientRect();
    return { left: box.left, right: box.right, y: (box.top + box.bottom) / 2 };
  }, index);

  test('a paste reaches the game once, by the keyboard\'s paste or by Ctrl+V', onlyChromium, async () => {
    const game = await session.open({ width: 360, height: 800, mobile: true });
    await tap(game, menu, 'Due giocatori');
    await expectWhole(game, 'Giocatore 1 inserisci il tuo', 'nome =');
    await game.tab.paste('Mario');
    await expectLine(game, 'nome = Mario');
    assert.equal(await fieldText(game), 'Mario');
    await tap(game, ['Conferma'], 'Conferma');
    // Ctrl+V's own character reaches the game beside the paste; the field
    // erased, Ctrl+U and a name leave the name alone.
    await expectLine(game, 'Giocatore 2 inserisci il tuo');
    await game.tab.paste('Xy', { control: true });
    for (let erase = 0; erase < 4; ++erase) await game.tab.press('Backspace');
    await game.tab.press('Control+u');
    await game.tab.insertText('Ugo');
    await tap(game, ['Conferma'], 'Conferma');
    await expectWhole(game, 'Credito Mario = 100 --', 'Credito Ugo = 100');
    await game.close();
  });

  test('a key typed ahead at the menu is erased by Backspace like the rest of the line', onlyChromium, async () => {
    const game = await session.open({ width: 360, height: 800, mobile: true });
    await tap(game, menu, 'Informazioni sul gioco');
    await expectLine(game, 'Guida al gioco');
    // "x" answers the guide, "q", sent with it, waits for the menu.
    await game.tab.insertText('xq');
    await game.waitFor("Scegli l'operazione", { count: 2 });
    await expectLine(game, 'invio...q');
    await game.tab.press('Backspace');
    await game.tab.press('p');
    await game.tab.press('Enter');
    await expectWhole(game, 'Giocatore 1 inserisci il tuo', 'nome =');
    assert.doesNotMatch(await game.transcript(), /Scelta non consentita/);
    await game.close();
  });

  test('a name the page and the game might count apart (a conjunct) is the field\'s, erased or replaced', onlyChromium, async () => {
    const game = await session.open({ width: 412, height: 915, mobile: true });
    await tap(game, menu, 'Due giocatori');
    await expectWhole(game, 'Giocatore 1 inserisci il tuo', 'nome =');
    await game.tab.insertText('क्ष');
    await game.tab.press('Backspace');
    await game.tab.insertText('Ugo');
    const first = await fieldText(game);
    await tap(game, ['Conferma'], 'Conferma');
    await expectLine(game, 'Giocatore 2 inserisci il tuo');
    await game.tab.insertText('क्ष');
    await game.tab.evaluate(() => globalThis.dadiTerminal.textarea.select());
    await game.tab.insertText('Ugo');
    assert.equal(await fieldText(game), 'Ugo');
    await tap(game, ['Conferma'], 'Conferma');
    await game.waitFor(`Credito ${first} = 100 --`);
    await game.waitFor('Credito Ugo = 100');
    await game.close();
  });

  test('a line break a keyboard commits ends the line; what follows it is the next line, once', onlyChromium, async () => {
    const game = await session.open({ width: 360, height: 800, mobile: true });
    await tap(game, menu, 'Gioca contro computer');
    await expectWhole(game, 'Giocatore 1 inserisci il tuo', 'nome =');
    // A keyboard's suggestion from the clipboard.
    await game.tab.insertText('Mario\n50');
    await expectWhole(game, 'Credito Mario = 100', /^Mario fai la tua puntata = 50$/);
    assert.equal(await fieldText(game), '50');
    await tap(game, ['Conferma la puntata'], 'Conferma la puntata');
    await expectWhole(game, 'Lancio numero 1', /^Lancia il dado Mario$/);
    await game.close();
  });

  test('a double tap takes no button that came under the finger', onlyChromium, async () => {
    const game = await session.open({ width: 360, height: 800, mobile: true });
    // "P" tapped twice: the name's Conferma comes where it was.
    await offered(game, menu);
    const p = await buttonBox(game, 1);
    await doubleTap(game, { x: (p.left + p.right) / 2, y: p.y });
    await expectWhole(game, 'Giocatore 1 inserisci il tuo', 'nome =');
    await nameAndBet(game, 'Mario', '10');
    // The set's last Continua tapped twice on its right side: the choice
    // that comes is the player's to make.
    for (let number = 1; number <= 5; ++number) {
      await expectWhole(game, `Lancio numero ${number}`, /^Lancia il dado Mario$/);
      await tap(game, ['Continua'], 'Continua');
      await settle(game, (rows) => totals(rows) === 2, 'both totals');
      if (number < 5) await tap(game, ['Continua'], 'Continua');
    }
    await offered(game, ['Continua']);
    const last = await buttonBox(game, 0);
    await doubleTap(game, { x: last.right - 4, y: last.y });
    await tap(game, ['Continua la partita', 'Termina la partita'], 'Continua la partita');
    await game.waitFor('Mario fai la tua puntata =', { count: 2 });
    await game.close();
  });

  test('a pinch zoom is no keyboard: the page keeps its height', onlyChromium, async () => {
    const game = await session.open({ width: 412, height: 915, mobile: true });
    await expectWhole(game, "Menu' principale");
    const rows = await game.tab.evaluate(() => globalThis.dadiTerminal.rows);
    // Heard after the page's own listener, which came first.
    const resized = game.tab.evaluate(() => new Promise((resolve) => {
      visualViewport.addEventListener('resize', () => resolve(visualViewport.scale), { once: true });
    }));
    await game.tab.pinchZoom(2);
    assert.equal(await resized, 2);
    assert.deepEqual(await game.tab.evaluate(() => ({
      keyboard: document.body.classList.contains('tastiera-aperta'),
      height: document.documentElement.style.height,
      rows: globalThis.dadiTerminal.rows,
    })), { keyboard: false, height: '', rows });
    await game.close();
  });

  test('after a swipe back, typing or a tap brings the prompt into view', onlyChromium, async () => {
    const game = await session.open({ width: 568, height: 280, mobile: true });
    const atPrompt = () => game.tab.evaluate(() => {
      const buffer = globalThis.dadiTerminal.buffer.active;
      return buffer.viewportY === buffer.baseY;
    });
    await game.settledRows();
    await game.tab.swipe(300, 60, 260);
    assert.equal(await atPrompt(), false, 'the swipe scrolled back');
    await game.tab.insertText('x');
    await expectLine(game, 'invio...x');
    assert.equal(await atPrompt(), true, 'typing');
    await game.tab.swipe(300, 60, 260);
    assert.equal(await atPrompt(), false, 'the second swipe scrolled back');
    await tap(game, menu, 'Gioca contro computer');
    await game.waitFor('Scelta non consentita');
    assert.equal(await atPrompt(), true, 'a tap');
    await game.close();
  });

  test('a letter composed in a die\'s wait is a press kept for the next read, as a key typed there', onlyChromium, async () => {
    const game = await shipped.open({ width: 360, height: 800, mobile: true });
    await tap(game, menu, 'Gioca contro computer');
    await expectWhole(game, 'Giocatore 1 inserisci il tuo', 'nome =');
    await nameAndBet(game, 'Mario', '10');
    await expectWhole(game, 'Lancio numero 1', /^Lancia il dado Mario$/);
    // "o" throws the die; "k", composed in the wait that follows, is the
    // press that moves on from the throw's screen, as a key typed there is.
    await game.tab.compose('o');
    await expectWhole(game, /^Lancia il dado Mario {2}[1-6]$/);
    await game.tab.compose('ok');
    await game.tab.insertText('ok');
    await expectWhole(game, 'Lancio numero 2', /^Lancia il dado Mario$/);
    await game.close();
  });
});
