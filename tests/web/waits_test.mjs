// The game's own waits on the page as it ships, in Chromium: each step of
// a throw 1500 ms after the one before, never early, whatever the browser
// does to the page's timers; a game interrupted inside one shows nothing
// more. (The other suites play the tests' quick waits.)
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { engineName, servedPage, texts, throwWaits } from './harness.mjs';

const WAIT_MS = 1500;
// Late by a few tens of ms on a quiet machine (make bench measures it);
// the bound catches a wait taken twice, with room for a busy machine.
const LATE_BOUND_MS = 1000;

const session = servedPage();

describe('the game\'s own waits', () => {
  test('a throw against the computer: each value and total 1500 ms after the step before', async () => {
    const game = await session.open();
    await game.answer('p', 'Anna', '10');
    await game.waitFor('Lancia il dado Anna  ');
    await game.press('z');
    await game.waitFor('Punteggio totale = ', { count: 2 });
    await game.waitUntil(() => /^\d+$/.test(globalThis.dadiWrites.at(-1).text), undefined,
      { what: 'the computer\'s total' });
    const waits = await throwWaits(game);
    assert.equal(waits.length, 4);
    for (const wait of waits) {
      assert.ok(wait >= WAIT_MS, `a wait ended early: ${wait} ms`);
      assert.ok(wait < WAIT_MS + LATE_BOUND_MS, `a wait ended late: ${wait} ms`);
    }
    assert.deepEqual(await game.errors(), []);
    await game.close();
  });

  test('a page frozen during a wait ends the wait late, never early', {
    skip: engineName !== 'chromium' && 'only Chromium\'s DevTools protocol freezes a page\'s timers',
  }, async () => {
    const game = await session.open();
    await game.answer('p', 'Anna', '10');
    await game.waitFor('Lancia il dado Anna  ');
    await game.press('z');
    await game.tab.freeze(3000);
    await game.waitFor('Lancia il dado computer ');
    const writes = await game.writes();
    const keys = await game.keyTimes();
    const value = writes.find((write) => /^\d\n\n Punteggio totale = $/.test(write.text));
    assert.ok(value.at - keys.at(-1).at >= WAIT_MS);
    await game.close();
  });

  test('Ctrl+C in a throw\'s wait ends that game: nothing more of it shows, in this game or the next', async () => {
    const game = await session.open();
    await game.answer('p', 'Mario', '10');
    await game.waitFor('Lancia il dado Mario  ');
    // At once: well inside the 1500 ms wait the key starts.
    await game.press('k');
    await game.press('Control+c');
    await game.waitForEnd();
    const writesAtTheEnd = await game.tab.evaluate(() => globalThis.dadiWrites.length);
    await game.press('Enter');
    await game.waitFor(texts.menu, { count: 2 });
    // The next game's first throw: its computer's prompt comes two waits
    // after its key, past where the interrupted game's first value was due.
    await game.answer('p', 'Anna', '10');
    await game.waitFor('Lancia il dado Anna  ');
    await game.press('k');
    await game.waitFor('Lancia il dado computer ');
    const after = await game.tab.evaluate((from) => globalThis.dadiWrites.slice(from)
      .map((write) => write.text).join(''), writesAtTheEnd);
    assert.equal(after.split('Punteggio totale').length - 1, 1, after);
    assert.equal(after.split('Lancia il dado computer').length - 1, 1, after);
    assert.doesNotMatch(after, /Mario/);
    await game.close();
  });
});
