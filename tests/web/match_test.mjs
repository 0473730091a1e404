// Whole sets in the page: the dice, the totals and the credits as the rules
// settle them, the texts around them byte for byte, and each wait timed by
// the page's own clock.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
  CLS, COLOURS, playFiveThrows, servedPage, texts, throwWaits, waitMs,
} from './harness.mjs';

// Never early; late by a few tens of ms on a quiet machine (make bench
// measures it). The bound here catches a wait taken twice, with room for
// a busy shared machine running three browsers.
const LATE_BOUND_MS = 1000;

const session = servedPage();

const menuScreen = COLOURS + CLS + texts.menu;
const throwHeading = (number) => `${CLS}\n\t\t\t\t   Partita\n\n \t\t\t\tLancio numero ${number}`;
const shown = (value, total) => `${value}\n\n Punteggio totale = ${total}`;
const twoCredits = (a, b) => `\n\n\t\tCredito Anna = ${a} -- Credito Bruno = ${b}`;
const computerCredit = (a) => `\n\n\t\t\tCredito Anna = ${a}`;

// Every die value the screens showed, side by side.
function valuesShown(transcript) {
  const values = {};
  for (const [, name, value] of transcript.matchAll(/Lancia il dado (\S+)  ?(\d+)\n\n Punteggio totale = /g)) {
    (values[name] ??= []).push(Number(value));
  }
  return values;
}

function verdict(first, second, firstName, secondName) {
  if (first > second) return `\n\n Il vincitore e' ${firstName}`;
  if (first < second) return `\n\n Il vincitore e' ${secondName}`;
  return "\n\n Parita'";
}

// The throws' screens for these values, as the person saw them.
function throwScreens(values, line) {
  let out = '';
  const scores = [0, 0];
  for (let number = 1; number <= 5; ++number) {
    const [a, b] = [values[0][number - 1], values[1][number - 1]];
    out += line(number, scores, a, b);
    scores[0] += a;
    scores[1] += b;
  }
  return { out, scores };
}

function checkWaits(waits) {
  assert.equal(waits.length, 20);
  for (const wait of waits) {
    assert.ok(wait >= waitMs, `a wait ended early: ${wait} ms`);
    assert.ok(wait < waitMs + LATE_BOUND_MS, `a wait ended late: ${wait} ms`);
  }
}

describe('a whole set', () => {
  test('between two players', async () => {
    const game = await session.open();
    await game.answer('g', 'Anna', 'Bruno', '30', '20');
    await playFiveThrows(game, ['Anna', 'Bruno']);
    const transcript = await game.transcript();
    const values = valuesShown(transcript);
    assert.deepEqual(Object.keys(values), ['Anna', 'Bruno']);
    for (const value of [...values.Anna, ...values.Bruno]) assert.ok(value >= 1 && value <= 6);

    const { out, scores } = throwScreens([values.Anna, values.Bruno], (number, s, a, b) =>
      throwHeading(number) + twoCredits(100, 100) +
      `\n\n\t\tPunteggio Anna = ${s[0]} -- Punteggio Bruno = ${s[1]}` +
      `\n\n\n Lancia il dado Anna  ${shown(a, s[0] + a)}` +
      `\n\n\n Lancia il dado Bruno  ${shown(b, s[1] + b)}`);
    const [anna, bruno] = scores;
    const credits = [anna > bruno ? 130 : 70, anna < bruno ? 120 : 80];
    const expected = `${menuScreen}g\n${CLS}\n\n\tPartita a due giocatori \n\n` +
      '\n\tGiocatore 1 inserisci il tuo nome = Anna\n' +
      '\n\tGiocatore 2 inserisci il tuo nome = Bruno\n' +
      `${CLS}${twoCredits(100, 100)}` +
      '\n\n\n\t Anna fai la tua puntata = 30\n' +
      '\n\n\t Bruno fai la tua puntata = 20\n' +
      out + verdict(anna, bruno, 'Anna', 'Bruno') + twoCredits(...credits) + texts.continuePrompt;
    assert.equal(transcript, expected);
    checkWaits(await throwWaits(game));

    await game.type('2');
    await game.press('Enter');
    await game.waitFor(texts.menu, { count: 2 });
    assert.deepEqual(await game.errors(), []);
    await game.close();
  });

  test('against the computer', async () => {
    const game = await session.open();
    await game.answer('p', 'Anna', '40');
    await playFiveThrows(game, ['Anna']);
    // The README's picture of the page, taken here from the real thing.
    if (process.env.DADI_SCREENSHOT) await game.tab.screenshot(process.env.DADI_SCREENSHOT);
    const transcript = await game.transcript();
    const values = valuesShown(transcript);
    assert.deepEqual(Object.keys(values), ['Anna', 'computer']);
    for (const value of [...values.Anna, ...values.computer]) assert.ok(value >= 1 && value <= 6);

    const { out, scores } = throwScreens([values.Anna, values.computer], (number, s, a, b) =>
      throwHeading(number) + `\n\n\t\t\t      Credito Anna = 100` +
      `\n\n\t\tPunteggio Anna = ${s[0]} -- Punteggio Computer = ${s[1]}` +
      `\n\n\n Lancia il dado Anna  ${shown(a, s[0] + a)}` +
      `\n\n\n Lancia il dado computer ${shown(b, s[1] + b)}`);
    const [anna, computer] = scores;
    const expected = `${menuScreen}p\n${CLS}\n\n\tPartita contro il Computer \n\n` +
      '\n\tGiocatore 1 inserisci il tuo nome = Anna\n' +
      `${CLS}${computerCredit(100)}` +
      '\n\n\n\t Anna fai la tua puntata = 40\n' +
      out + verdict(anna, computer, 'Anna', 'il computer') +
      computerCredit(anna > computer ? 140 : 60) + texts.continuePrompt;
    assert.equal(transcript, expected);
    checkWaits(await throwWaits(game));
    assert.deepEqual(await game.errors(), []);
    await game.close();
  });
});
