import { Read } from './dadi-read.js';

// A finger on the terminal: a swipe scrolls its rows (the emulator's own
// touch scrolling does nothing in its version 6), a row for each row's
// height the finger moves; a long press selects the word under it, and
// the finger moved on from there selects up to where it stands; lifted, the
// selection goes to the clipboard (`copied` is told the text). Any other
// touch brings up a phone's keyboard.
export function fingerGestures(box, terminal, copied) {
  const holdMs = 500;
  const stillPx = 10;
  let start = null;  // where the finger went down, and what it does since
  const screen = () => box.querySelector('.xterm-screen').getBoundingClientRect();
  const cellAt = (x, y) => {
    const area = screen();
    const column = Math.floor((x - area.left) / (area.width / terminal.cols));
    const row = Math.floor((y - area.top) / (area.height / terminal.rows));
    return {
      column: Math.max(0, Math.min(terminal.cols - 1, column)),
      row: terminal.buffer.active.viewportY + Math.max(0, Math.min(terminal.rows - 1, row)),
    };
  };
  // Counted in cells: a wide letter's second cell is no blank.
  const selectWordAt = ({ column, row }) => {
    const line = terminal.buffer.active.getLine(row);
    const blank = (x) => {
      const cell = line.getCell(x);
      return !cell || (cell.getWidth() !== 0 && (cell.getChars() === '' || cell.getChars() === ' '));
    };
    if (!line || blank(column)) return false;
    let first = column;
    while (first > 0 && !blank(first - 1)) --first;
    let last = column;
    while (last + 1 < terminal.cols && !blank(last + 1)) ++last;
    terminal.select(first, row, last - first + 1);
    return true;
  };
  const selectBetween = (from, to) => {
    const [a, b] = from.row < to.row || (from.row === to.row && from.column <= to.column)
      ? [from, to] : [to, from];
    terminal.select(a.column, a.row, (b.row - a.row) * terminal.cols + b.column - a.column + 1);
  };
  box.addEventListener('touchstart', (event) => {
    clearTimeout(start?.timer);
    start = null;
    if (event.touches.length !== 1) return;
    const { clientX: x, clientY: y } = event.touches[0];
    start = { x, y, lastY: y, selecting: false, selected: false };
    const held = start;
    held.timer = setTimeout(() => {
      held.anchor = cellAt(x, y);
      held.selecting = true;
      held.selected = selectWordAt(held.anchor);
    }, holdMs);
  }, { passive: true });
  box.addEventListener('touchmove', (event) => {
    if (start === null || event.touches.length !== 1) return;
    const { clientX: x, clientY: y } = event.touches[0];
    if (start.selecting) {
      event.preventDefault();
      selectBetween(start.anchor, cellAt(x, y));
      start.selected = true;
      return;
    }
    if (Math.hypot(x - start.x, y - start.y) > stillPx) clearTimeout(start.timer);
    const rowHeight = box.clientHeight / terminal.rows;
    const rows = Math.trunc((start.lastY - y) / rowHeight);
    if (rows === 0) return;
    terminal.scrollLines(rows);
    start.lastY -= rows * rowHeight;
  }, { passive: false });
  box.addEventListener('touchend', (event) => {
    if (start === null) return;
    clearTimeout(start.timer);
    if (start.selecting) {
      event.preventDefault();  // no tap for the emulator, which would clear the selection
      const text = terminal.getSelection();
      if (start.selected && text !== '') {
        navigator.clipboard?.writeText(text).then(() => copied(text), () => {});
      }
    } else {
      terminal.focus();
    }
    start = null;
  });
  // A touch the browser took back (for a gesture of the system's, say)
  // ends as it stands: its long press never comes.
  box.addEventListener('touchcancel', () => {
    clearTimeout(start?.timer);
    start = null;
  });
  // A long press is the selection's, not the browser's menu.
  box.addEventListener('contextmenu', (event) => {
    if (start?.selecting) event.preventDefault();
  });
}

const touchAsked = {
  [Read.key]: 'key', [Read.menu]: 'menu', [Read.name]: 'text', [Read.bet]: 'bet', [Read.continue]: 'continue',
};

// The buttons a finger plays with, for each thing the game waits for: each
// sends what the keys would. One row of them on any phone (the screen
// above names the menu's letters and the continue prompt's numbers), so
// the game's rows keep their place from one read to the next.
const touchChoices = {
  key: [['Continua', ' ']],
  menu: [['I', 'I\r', 'Informazioni sul gioco'], ['P', 'P\r', 'Gioca contro computer'],
    ['G', 'G\r', 'Due giocatori'], ['E', 'E\r', 'Esci']],
  continue: [['1', '1\r', 'Continua la partita'], ['2', '2\r', 'Termina la partita']],
  bet: [['Invio', '\r', 'Conferma la puntata']],
  text: [['Invio', '\r', 'Conferma']],
};

// Touch: buttons in `bar` for what the game waits for, shown where the
// pointer is a finger; a bet asks the phone for its number pad (whose iOS
// form has no Return key: the button confirms). `send(text)` passes what a
// button stands for to the game.
//
// The buttons change under a finger that taps twice: a tap on a button
// that was not there when the finger came down does nothing, and buttons
// new to the bar are unusable for a moment, as a phone's own dialogs are.
// The one button of a key read stands where the continue choice's first
// is, never where it ends the match.
export function touchControls(bar, field, send) {
  const finger = matchMedia('(pointer: coarse)');
  const settleMs = 400;
  let asked = null;
  let shown = null;  // the kind of read the bar's buttons are for
  let playing = false;
  let fingerDown = -Infinity;
  let settling = null;
  bar.addEventListener('pointerdown', () => {
    fingerDown = performance.now();
  }, true);
  const render = () => {
    bar.hidden = !finger.matches || !playing;
    if (bar.hidden) {
      bar.replaceChildren();
      shown = null;
      return;
    }
    // Between two reads the buttons stay, unusable, where they are.
    if (asked === null) {
      for (const button of bar.children) button.disabled = true;
      return;
    }
    const fresh = asked !== shown;
    shown = asked;
    bar.dataset.read = asked;
    const born = performance.now();
    bar.replaceChildren();
    for (const [label, text, name] of touchChoices[asked]) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = label;
      button.disabled = fresh;
      if (name) button.setAttribute('aria-label', name);
      // The field keeps the focus, and the phone its keyboard.
      button.addEventListener('pointerdown', (event) => event.preventDefault());
      button.addEventListener('click', (event) => {
        // A click no pointer made (a screen reader's, a key's) has no finger.
        if (event.pointerType && fingerDown < born) return;
        send(text);
      });
      bar.append(button);
    }
    clearTimeout(settling);
    if (fresh) {
      settling = setTimeout(() => {
        for (const button of bar.children) button.disabled = false;
      }, settleMs);
    }
  };
  finger.addEventListener('change', render);
  // `gameOn`: false once the game has ended.
  return (read, gameOn = true) => {
    playing = gameOn;
    asked = touchAsked[read] ?? null;
    field.inputMode = asked === 'bet' || asked === 'continue' ? 'numeric' : 'text';
    field.enterKeyHint = asked === 'text' || asked === 'bet' ? 'done' : 'go';
    render();
  };
}
