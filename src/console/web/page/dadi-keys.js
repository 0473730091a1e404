// What the person types on the way to the game, and the few keys the page
// keeps for itself.

// What the person types, queued until the game reads it: keys typed during
// a wait are kept for the next read, as a terminal keeps them.
export class TypedKeys {
  #chunks = [];
  #wake = null;
  #widthChanged = false;
  #endPause = null;
  #stopped = false;

  // The game is over: its pending read or wait, and any later one, never
  // ends, so nothing more of it runs, as of a process that was killed.
  stop() {
    this.#stopped = true;
    this.#chunks = [];
  }

  get stopped() {
    return this.#stopped;
  }

  push(bytes) {
    if (bytes.length === 0 || this.#stopped) return;
    this.#chunks.push(bytes);
    this.#wake?.();
  }

  // The next read, or the wait under way, tells the game, which paints its
  // row again.
  widthChanged() {
    this.#widthChanged = true;
    this.#wake?.();
    this.#endPause?.();
  }

  // Resolves true when the width changes within `ms`, false after it; keys
  // typed meanwhile stay queued.
  pause(ms) {
    return new Promise((resolve) => {
      const timer = setTimeout(() => {
        this.#endPause = null;
        if (!this.#stopped) resolve(false);
      }, ms);
      this.#endPause = () => {
        clearTimeout(timer);
        this.#endPause = null;
        this.#widthChanged = false;
        if (!this.#stopped) resolve(true);
      };
      if (this.#widthChanged) this.#endPause();
    });
  }

  // Up to `most` bytes; an empty array when `timeoutMs` (if not negative)
  // passed first; null when the terminal's width changed meanwhile.
  async read(most, timeoutMs) {
    if (this.#chunks.length === 0 && !this.#widthChanged) {
      await new Promise((resolve) => {
        const timer = timeoutMs >= 0 ? setTimeout(resolve, timeoutMs) : undefined;
        this.#wake = () => {
          clearTimeout(timer);
          resolve();
        };
      });
      this.#wake = null;
    }
    if (this.#stopped) await new Promise(() => {});
    if (this.#widthChanged) {
      this.#widthChanged = false;
      return null;
    }
    if (this.#chunks.length === 0) return new Uint8Array(0);
    const first = this.#chunks[0];
    if (first.length <= most) return this.#chunks.shift();
    this.#chunks[0] = first.subarray(most);
    return first.subarray(0, most);
  }
}

// A focused field's caret blinks, even unseen, and WebKit repaints for every
// blink (Chromium stops with the style sheet's caret-animation; WebKit and
// Firefox know no such rule): an idle page would keep a core busy. A
// read-only field has no caret. After two seconds with no input the
// emulator's field turns read-only, and writable again at the first key or
// pointer press, before the browser acts on it; each time it is focused
// anew, as WebKit settles its caret, and input methods their field, only
// on focus. Not where the pointer is a finger: a phone's on-screen keyboard
// needs a writable field; nor for a screen reader, which would call the
// field read-only. Once an input method composes, the field stays writable
// for good: a key typed at rest would reach the game before the input
// method saw it.
export function quietCaret(field, readerOn) {
  if (matchMedia('(pointer: coarse)').matches) return () => {};
  let timer;
  let refocusing = false;
  let composes = false;
  const refocus = () => {
    refocusing = true;
    field.blur();
    field.focus({ preventScroll: true });
    refocusing = false;
  };
  const rest = () => {
    if (composes || readerOn() || document.activeElement !== field) return;
    field.readOnly = true;
    refocus();
  };
  const wake = () => {
    if (refocusing) return;
    clearTimeout(timer);
    if (field.readOnly) {
      field.readOnly = false;
      if (document.activeElement === field) refocus();
    }
    timer = setTimeout(rest, 2000);
  };
  for (const type of ['keydown', 'pointerdown', 'focusin']) document.addEventListener(type, wake, true);
  field.addEventListener('compositionstart', () => {
    composes = true;
    wake();
  });
  wake();
  return wake;
}

// The keys the page keeps: a way out of the terminal for the keyboard (Esc,
// then Tab or Shift+Tab, as in other web editors: Tab alone is the game's),
// Ctrl+C that copies a selection and otherwise interrupts the game, as in a
// terminal, and Ctrl+Backspace that erases a word (Ctrl+W, a terminal's,
// closes the browser's tab before the page sees it). An Esc waits for the
// next key: before Tab it is the way out, and the game never sees it;
// before any other key it reaches the game first (`escape`). `leave` takes
// the focus to the page's controls, backwards after Shift+Tab. Returns
// xterm's custom key handler: false where the page took the key.
export function pageKeys(terminal, { interrupt, eraseWord, escape, leave }) {
  let afterEscape = false;
  return (event) => {
    if (event.type !== 'keydown' || ['Shift', 'Control', 'Alt', 'Meta'].includes(event.key)) return true;
    if (afterEscape) {
      afterEscape = false;
      // WebKitGTK names Shift+Tab "Unidentified": the key's place says Tab.
      const tab = event.key === 'Tab' || event.code === 'Tab';
      if (tab && !event.ctrlKey && !event.altKey && !event.metaKey) {
        event.preventDefault();
        leave(event.shiftKey);
        return false;
      }
      escape();
    }
    if (event.key === 'Escape' && !event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey) {
      afterEscape = true;
      event.preventDefault();
      return false;
    }
    if (!event.ctrlKey || event.altKey || event.metaKey || event.shiftKey) return true;
    if (event.key.toLowerCase() === 'c') {
      if (terminal.hasSelection()) return false;  // the browser copies it
      event.preventDefault();
      interrupt();
      return false;
    }
    if (event.key === 'Backspace') {
      event.preventDefault();
      eraseWord();
      return false;
    }
    return true;
  };
}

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
  // A long press is the selection's, not the browser's menu.
  box.addEventListener('contextmenu', (event) => {
    if (start?.selecting) event.preventDefault();
  });
}

// While a phone's keyboard is open the window is low: the page's help and
// switch step aside for the game's rows (`tastiera-aperta` on the body).
// The page asks to be shrunk above the keyboard (its viewport's
// `interactive-widget`); where a browser lays the keyboard over it instead,
// the page takes the height left above the keyboard, so that the game's
// last rows, where it asks, are never behind it.
export function keyboardMakesRoom() {
  const viewport = globalThis.visualViewport;
  if (!viewport || !matchMedia('(pointer: coarse)').matches) return;
  const tallest = new Map();  // the window's height with no keyboard, for each width
  const follow = () => {
    const whole = Math.max(tallest.get(innerWidth) ?? 0, innerHeight);
    tallest.set(innerWidth, whole);
    const open = viewport.height < 0.75 * whole;
    document.body.classList.toggle('tastiera-aperta', open);
    const covered = open && viewport.height < innerHeight;
    document.documentElement.style.height = covered ? `${Math.floor(viewport.height)}px` : '';
  };
  viewport.addEventListener('resize', follow);
  follow();
}

// What the game waits for, as the game's backend tells it (page_bridge.hpp
// has the same numbers): nothing, a key press, or a line that answers the
// menu, gives a name, a bet, or the choice to go on.
export const Read = Object.freeze({
  nothing: 0, key: 1, menu: 2, name: 3, bet: 4, continue: 5,
});
const isLine = (read) => read >= Read.menu;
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
export function touchControls(bar, field, send) {
  const finger = matchMedia('(pointer: coarse)');
  let asked = null;
  let playing = false;
  const render = () => {
    bar.hidden = !finger.matches || !playing;
    if (bar.hidden) {
      bar.replaceChildren();
      return;
    }
    // Between two reads the buttons stay, unusable, where they are.
    if (asked === null) {
      for (const button of bar.children) button.disabled = true;
      return;
    }
    bar.replaceChildren();
    for (const [label, text, name] of touchChoices[asked]) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = label;
      if (name) button.setAttribute('aria-label', name);
      // The field keeps the focus, and the phone its keyboard.
      button.addEventListener('pointerdown', (event) => event.preventDefault());
      button.addEventListener('click', () => send(text));
      bar.append(button);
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

// A phone's keyboard that composes words holds a letter in its composition
// and sends it only with the word: at a key read, each letter composed is a
// press at once, and the word sent later is not sent again. `send(text)`
// passes a press to the game; the returned filter says whether text the
// emulator gives is still to be sent.
export function composedPresses(field, send) {
  let keyRead = false;
  let pressed = 0;
  let sentAlready = null;
  field.addEventListener('compositionstart', () => {
    pressed = 0;
  });
  field.addEventListener('compositionupdate', (event) => {
    if (!keyRead) return;
    const characters = [...event.data];
    for (; pressed < characters.length; ++pressed) send(characters[pressed]);
  });
  field.addEventListener('compositionend', (event) => {
    if (pressed > 0) sentAlready = event.data;
    pressed = 0;
  });
  return {
    reading(read) {
      keyRead = read === Read.key;
    },
    // False for the emulator's copy of a word whose letters were pressed.
    passes(text) {
      if (sentAlready === null || text !== sentAlready) return true;
      sentAlready = null;
      return false;
    },
  };
}

// The characters a person sees, in order.
const graphemes = (() => {
  const segmenter = globalThis.Intl?.Segmenter ? new Intl.Segmenter() : null;
  return (text) => (segmenter ? Array.from(segmenter.segment(text), (part) => part.segment) : Array.from(text));
})();

// A phone's keyboard edits the text of the field it types into: it corrects
// a word it sent, replaces it with a suggestion, inserts where the caret
// was slid to. At a line read on a touch screen the field holds the line as
// the game's editor holds it, from an empty field at each prompt, and each
// change of it reaches the game as the erases and the characters that make
// the game's line the field's text (the emulator's own reading of the field
// sends a replaced word twice, and a correction not at all). `send(text)`
// passes them to the game.
export function lineMirror(field, send) {
  const finger = matchMedia('(pointer: coarse)');
  let lineRead = false;
  let sent = '';  // the field's text the game's line holds
  const active = (event) => lineRead && finger.matches && event.target === field;
  const follow = () => {
    const now = graphemes(field.value);
    const was = graphemes(sent);
    let same = 0;
    while (same < now.length && same < was.length && now[same] === was[same]) ++same;
    sent = field.value;
    const change = '\x7f'.repeat(was.length - same) + now.slice(same).join('');
    if (change) send(change);
  };
  // In the capture phase, before the emulator's own listeners on the field.
  for (const type of ['beforeinput', 'input', 'compositionstart', 'compositionupdate', 'compositionend']) {
    document.addEventListener(type, (event) => {
      if (!active(event)) return;
      event.stopImmediatePropagation();
      if (type === 'beforeinput' && event.inputType === 'insertLineBreak') {
        event.preventDefault();
        send('\r');
      } else if (type === 'input' || type === 'compositionend') {
        follow();
      }
    }, true);
  }
  // The keys that edit text are the field's too, a keyboard's letters and
  // Backspace alike: the field changes, and the change is what the game
  // gets. Enter, Esc, Tab and the keys with Ctrl or Alt stay the emulator's.
  const editsText = (event) => !event.ctrlKey && !event.altKey && !event.metaKey
    && !['Enter', 'Escape', 'Tab'].includes(event.key);
  for (const type of ['keydown', 'keypress']) {
    document.addEventListener(type, (event) => {
      if (active(event) && editsText(event)) event.stopImmediatePropagation();
    }, true);
  }
  // A hardware keyboard's line keys edit the field too, as the game's line
  // editor would edit the line: Ctrl+U all of it, Ctrl+W and Ctrl+Backspace
  // the last word and the blanks after it.
  const withoutLastWord = (text) => text.replace(/[^ \t]*[ \t]*$/, '');
  const lineKeys = { u: () => '', w: withoutLastWord, Backspace: withoutLastWord };
  document.addEventListener('keydown', (event) => {
    const edit = lineKeys[event.key.length === 1 ? event.key.toLowerCase() : event.key];
    if (!active(event) || !event.ctrlKey || event.altKey || event.metaKey || event.shiftKey || !edit) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    field.value = edit(field.value);
    follow();
  }, true);
  // The emulator empties the field when it loses the focus: the line is
  // put back when it comes back.
  field.addEventListener('focus', () => {
    if (lineRead && finger.matches) field.value = sent;
  });
  return (read) => {
    lineRead = isLine(read);
    if (!lineRead) return;
    sent = '';
    field.value = '';
  };
}
