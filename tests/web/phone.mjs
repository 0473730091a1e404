// What the phone's suites share: the touch bar's buttons, the field a
// phone's keyboard types into, and the menu's buttons.
import { engineName } from './harness.mjs';

export const onlyChromium = { skip: engineName !== 'chromium' && 'only Chromium\'s driver makes the page a phone\'s' };

// Waits until the touch bar offers exactly `labels`, usable.
export const offered = (game, labels) => game.waitUntil((wanted) => {
  const shown = [...document.querySelectorAll('#tocco button')];
  return !document.getElementById('tocco').hidden && shown.length === wanted.length
    && shown.every((button, k) => !button.disabled
      && (button.getAttribute('aria-label') ?? button.textContent) === wanted[k]);
}, labels, { what: `the buttons ${labels.join(', ')}` });

// Waits until the touch bar offers exactly `labels`, usable, then taps the
// one named `label`.
export async function tap(game, labels, label) {
  await offered(game, labels);
  const index = labels.indexOf(label);
  await game.tab.tap(`#tocco button:nth-child(${index + 1})`);
}

// What the terminal's hidden field holds: the line, at a line read on a phone.
export const fieldText = (game) => game.tab.evaluate(() => globalThis.dadiTerminal.textarea.value);

export const menu = ['Informazioni sul gioco', 'Gioca contro computer', 'Due giocatori', 'Esci'];
export const totals = (rows) => rows.filter((row) => /^Punteggio totale = [0-9]+$/.test(row)).length;
