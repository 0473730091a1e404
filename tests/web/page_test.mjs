// The page as a person meets it: the menu, the short screens, names typed
// and edited, the farewell and a new game, what the page asks of the network.
import assert from 'node:assert/strict';
import { once } from 'node:events';
import net from 'node:net';
import { describe, test } from 'node:test';
import {
  AXE, CLS, COLOURS, PAUSE, RECORDER, rowsOf, servedPage, startServer, texts,
} from './harness.mjs';

const session = servedPage();

const menuScreen = COLOURS + CLS + texts.menu;

describe('the page', () => {
  test('shows the menu at once, byte for byte, in the game colours', async () => {
    const game = await session.open();
    assert.equal(await game.transcript(), menuScreen);
    assert.deepEqual(await game.settledRows(), rowsOf(texts.menu));
    const cells = await game.tab.evaluate(() => {
      const line = globalThis.dadiTerminal.buffer.active.getLine(1);
      const letter = line.getCell(25);  // the G of the title
      const blank = line.getCell(70);
      const describe = (cell) => ({
        char: cell.getChars(),
        background: [cell.isBgPalette(), cell.getBgColor()],
        text: [cell.isFgPalette(), cell.getFgColor()],
      });
      return [describe(letter), describe(blank)];
    });
    // Bright white background (colour 15) and bright blue text (colour 12),
    // on blank cells too: the clear paints them.
    assert.deepEqual(cells[0], { char: 'G', background: [true, 15], text: [true, 12] });
    assert.deepEqual(cells[1].background, [true, 15]);
    assert.deepEqual(await game.tab.evaluate(() => [document.title, document.documentElement.lang]),
      ['Gioco dei Dadi', 'it']);
    // The keyboard is the game's with no click.
    assert.equal(await game.tab.evaluate(() => document.activeElement
      === globalThis.dadiTerminal.textarea), true);
    assert.deepEqual(await game.errors(), []);
    await game.close();
  });

  test('shows the guide, then an invalid choice, each with its pause', async () => {
    const game = await session.open();
    await game.type('i');
    await game.press('Enter');
    await game.waitFor(PAUSE);
    assert.equal(await game.transcript(), `${menuScreen}i\n${CLS}${texts.guide}${PAUSE}`);
    assert.deepEqual(await game.settledRows(), rowsOf(texts.guide + PAUSE));
    await game.press('x');
    await game.waitFor(texts.menu, { count: 2 });
    await game.type('k');
    await game.press('Enter');
    await game.waitFor(PAUSE, { count: 2 });
    const expected = `${menuScreen}i\n${CLS}${texts.guide}${PAUSE}\n${menuScreen}k\n` +
      `${CLS}${texts.invalidChoice}${PAUSE}`;
    assert.equal(await game.transcript(), expected);
    await game.close();
  });

  test('edits names with accented letters with Backspace, Ctrl-U and Ctrl+Backspace', async () => {
    const game = await session.open();
    await game.type('g');
    await game.press('Enter');
    await game.waitFor('Giocatore 1 inserisci il tuo nome = ');
    // Niccolò, then the ò and the l taken back and typed again.
    await game.type('Niccolò');
    await game.press('Backspace');
    await game.press('Backspace');
    await game.type('lò');
    const prompt1 = '        Giocatore 1 inserisci il tuo nome = ';
    assert.equal((await game.settledRows()).at(-1), `${prompt1}Niccolò`);
    await game.press('Enter');
    await game.waitFor('Giocatore 2 inserisci il tuo nome = ');
    await game.type('Zoë Àlvarez');
    await game.press('Control+Backspace');
    await game.type('sbagliato');
    await game.press('Control+u');
    await game.type('Zoë');
    assert.equal((await game.settledRows()).at(-1), '        Giocatore 2 inserisci il tuo nome = Zoë');
    await game.press('Enter');
    await game.waitFor('Niccolò fai la tua puntata = ');
    await game.waitFor('Credito Niccolò = 100 -- Credito Zoë = 100');
    await game.close();
  });

  test('a field at rest takes keys, and text an input method sends after one', async () => {
    const game = await session.open();
    const atRest = () => game.waitUntil(() => globalThis.dadiTerminal.textarea.readOnly, undefined,
      { what: 'the field at rest' });
    await atRest();
    await game.type('g');
    await game.press('Enter');
    await game.waitFor('Giocatore 1 inserisci il tuo nome = ');
    await atRest();
    await game.type('ò');
    let expected = 'ò';
    if (game.tab.insertText) {
      // An input method's text comes with no key of its own, after the key
      // that started it: here Shift.
      await atRest();
      await game.press('Shift');
      await game.tab.insertText('李');
      expected += '李';
    }
    assert.equal((await game.settledRows()).at(-1), `        Giocatore 1 inserisci il tuo nome = ${expected}`);
    await game.close();
  });

  test('says goodbye on E, ends, and plays again from a fresh start', async () => {
    const game = await session.open();
    await game.type('e');
    await game.press('Enter');
    await game.waitFor(PAUSE);
    assert.equal(await game.transcript(), `${menuScreen}e\n${CLS}${texts.farewell}${PAUSE}`);
    assert.equal(await game.status(), '');
    await game.press('z');
    await game.waitForEnd();
    assert.match(await game.status(), /Il gioco è terminato/);
    // The button has the keyboard: Enter starts the game again.
    assert.equal(await game.tab.evaluate(() => document.activeElement.id), 'ancora');
    await game.press('Enter');
    await game.waitFor(texts.menu, { count: 2 });
    assert.equal(await game.tab.evaluate(() => document.getElementById('ancora').hidden), true);
    assert.equal(await game.status(), '');
    assert.deepEqual(await game.settledRows(), rowsOf(texts.menu));
    // A new game, not the old one's leftovers: it plays on.
    await game.type('i');
    await game.press('Enter');
    await game.waitFor(texts.guide, { count: 1 });
    // A game that ended as it should is no error, in any engine.
    assert.deepEqual(await game.errors(), []);
    await game.close();
  });

  test('ends on Ctrl-D at a prompt, as the terminal does', async () => {
    const game = await session.open();
    await game.type('g');
    await game.press('Enter');
    await game.waitFor('Giocatore 1 inserisci il tuo nome = ');
    await game.press('Control+d');
    await game.waitForEnd();
    assert.match(await game.status(), /Il gioco è terminato/);
    assert.deepEqual(await game.errors(), []);
    await game.close();
  });

  test('asks for nothing but its own files, each once, and stores nothing', async () => {
    const game = await session.open();
    const origin = new URL(session.server.address).origin;
    const { fetched, refused } = await game.requests();
    assert.deepEqual(fetched.filter((url) => new URL(url).origin !== origin), []);
    assert.deepEqual(refused, []);
    const files = fetched.map((url) => new URL(url).pathname)
      .filter((file) => file !== `/${RECORDER}` && file !== `/${AXE}`).sort();
    assert.deepEqual(files, ['/', '/addon-fit.mjs', '/dadi-avvio.js', '/dadi-caret.js', '/dadi-line.js',
      '/dadi-load.js', '/dadi-offline.js', '/dadi-page.css', '/dadi-page.js', '/dadi-read.js', '/dadi-shortcuts.js',
      '/dadi-touch.js', '/dadi-typed-keys.js', '/dadi-viewport.js', '/dadi.js', '/dadi.svg', '/dadi.wasm', '/xterm.css',
      '/xterm.mjs']);
    const policy = await game.tab.evaluate(() => document
      .querySelector('meta[http-equiv="Content-Security-Policy"]').content);
    assert.match(policy, /default-src 'none'/);
    // The policy holds: a request to another origin (on this machine) is
    // refused by the browser itself.
    const elsewhere = await game.tab.evaluate(() => fetch('http://127.0.0.2:9/').then(() => 'sent', () => 'refused'));
    assert.equal(elsewhere, 'refused');
    assert.deepEqual((await game.requests()).refused, ['http://127.0.0.2:9/']);
    const stored = await game.tab.evaluate(() => [localStorage.length, sessionStorage.length,
      document.cookie]);
    assert.deepEqual(stored, [0, 0, '']);
    await game.close();
  });

  test('keeps the game going when reloaded mid-match: a new game starts', async () => {
    const game = await session.open();
    await game.type('p');
    await game.press('Enter');
    await game.waitFor('Giocatore 1 inserisci il tuo nome = ');
    await game.tab.reload();
    await game.waitFor(texts.menu);
    assert.equal(await game.transcript(), menuScreen);
    await game.close();
  });

  test('turns on the emulator\'s screen-reader mode from its switch', async () => {
    const game = await session.open();
    await game.tab.click('#lettore');
    assert.equal(await game.tab.evaluate(() => globalThis.dadiTerminal.options.screenReaderMode), true);
    // The screen's text is then in the page for a reader to read.
    await game.waitUntil(() => document.querySelector('.xterm-accessibility-tree')
      ?.textContent.includes('Gioco dei Dadi'), undefined, { what: 'the accessibility tree' });
    await game.close();
  });

  test('a computer\'s page shows no touch buttons', async () => {
    const game = await session.open();
    await game.answer('p');
    await game.waitFor('inserisci il tuo nome = ');
    assert.equal(await game.tab.evaluate(() => document.getElementById('tocco').hidden), true);
    assert.deepEqual(await game.tab.evaluate(() => [...document.querySelectorAll('#tocco button')]
      .map((button) => button.textContent)), []);
    await game.close();
  });

  test('is served on another free port when the one asked for is taken', async () => {
    const taken = net.createServer().listen(0, '127.0.0.1');
    await once(taken, 'listening');
    const { port } = taken.address();
    const server = await startServer(port);
    try {
      const address = new URL(server.address);
      assert.equal(address.hostname, '127.0.0.1');
      assert.notEqual(Number(address.port), port);
      const response = await fetch(new URL('dadi.wasm', server.address));
      assert.equal(response.headers.get('content-type'), 'application/wasm');
    } finally {
      server.stop();
      taken.close();
    }
  });
});
