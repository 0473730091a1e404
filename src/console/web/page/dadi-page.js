// The page around the game: a terminal emulator the size of the window, the
// game's module started in it, and a way to play again when it ends.

// Fetched and compiled at once, alongside the scripts below: the page waits
// for the slowest file, not for each in turn. (A preload link would start
// it sooner, but WebKit does not reuse a preloaded fetch: it would come
// down twice.)
const compiledGame = WebAssembly.compileStreaming(fetch('dadi.wasm'));

const status = document.getElementById('stato');
const playAgain = document.getElementById('ancora');
const screenReader = document.getElementById('lettore');
const encoder = new TextEncoder();

// The game's colours, as the Windows console shows "color 79": white
// background (bright white, colour 15) and light blue text (colour 12).
const theme = {
  background: '#ffffff',
  foreground: '#000000',
  cursor: '#1f1f1f',
  cursorAccent: '#ffffff',
  selectionBackground: '#9ec2ff',
  brightWhite: '#ffffff',
  brightBlue: '#3b78ff',
};

// Eighty columns of text on a laptop's window, and still a readable size on
// a phone, where lines wrap.
function fontSizeFor(width) {
  return Math.max(12, Math.min(20, Math.floor(width / 80 / 0.62)));
}

// What the person types, queued until the game reads it: keys typed during
// a wait are kept for the next read, as a terminal keeps them.
class TypedKeys {
  #chunks = [];
  #wake = null;
  #widthChanged = false;

  push(bytes) {
    if (bytes.length === 0) return;
    this.#chunks.push(bytes);
    this.#wake?.();
  }

  // The next read tells the game, which paints its line again.
  widthChanged() {
    this.#widthChanged = true;
    this.#wake?.();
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
// on focus. Only with a mouse and a keyboard: a phone's on-screen keyboard
// needs a writable field, and so does a screen reader, which would call the
// field read-only. Once an input method composes, the field stays writable
// for good: a key typed at rest would reach the game before the input
// method saw it.
function quietCaret(field, readerOn) {
  if (!matchMedia('(hover: hover) and (pointer: fine)').matches) return () => {};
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

function say(text) {
  status.textContent = text;
}

async function main() {
  let modules;
  try {
    modules = await Promise.all([
      import('./xterm.mjs'),
      import('./addon-fit.mjs'),
      import('./dadi.js'),
      compiledGame,
    ]);
  } catch (error) {
    say('Impossibile caricare il gioco: controllare la connessione e ricaricare la pagina.');
    console.error(error);
    return;
  }
  const [{ Terminal }, { FitAddon }, { default: createDadi }, wasm] = modules;

  const box = document.getElementById('terminale');
  const terminal = new Terminal({
    convertEol: true,  // the game ends its lines with \n alone, as on a terminal's output
    cursorBlink: false,  // a blinking cursor keeps an idle page busy
    fontFamily: '"DejaVu Sans Mono", "Cascadia Mono", Consolas, Menlo, monospace',
    fontSize: fontSizeFor(box.clientWidth),
    theme,
    scrollback: 1000,
  });
  const fit = new FitAddon();
  terminal.loadAddon(fit);
  terminal.open(box);
  fit.fit();
  new ResizeObserver(() => {
    terminal.options.fontSize = fontSizeFor(box.clientWidth);
    fit.fit();
  }).observe(box);
  // A tap anywhere on the terminal brings up a phone's keyboard.
  box.addEventListener('pointerup', () => terminal.focus());
  const wakeCaret = quietCaret(terminal.textarea, () => screenReader.checked);
  screenReader.addEventListener('change', () => {
    terminal.options.screenReaderMode = screenReader.checked;
    wakeCaret();
  });
  // For whoever drives the page from outside (its tests): the emulator.
  globalThis.dadiTerminal = terminal;

  let keys = null;
  terminal.onData((text) => keys?.push(encoder.encode(text)));
  terminal.onBinary((text) => keys?.push(Uint8Array.from(text, (c) => c.charCodeAt(0))));
  let columns = terminal.cols;
  terminal.onResize(({ cols }) => {
    if (cols !== columns) keys?.widthChanged();
    columns = cols;
  });

  function gameOver(exitStatus) {
    keys = null;
    say(exitStatus === 0
      ? 'Il gioco è terminato. Grazie per aver giocato!'
      : 'Il gioco si è interrotto per un errore.');
    playAgain.hidden = false;
    playAgain.focus();
  }

  // Each game is a fresh instance of the module, as a program run again.
  function startGame() {
    say('');
    playAgain.hidden = true;
    terminal.reset();
    keys = new TypedKeys();
    const ownKeys = keys;
    createDadi({
      dadiPage: {
        write: (bytes) => terminal.write(bytes),
        read: (most, timeoutMs) => ownKeys.read(most, timeoutMs),
        columns: () => terminal.cols,
        finished: gameOver,
        wrappedRowsAboveCursor: () => new Promise((resolve) => {
          // Counted once the emulator has shown all it was given.
          terminal.write('', () => {
            const buffer = terminal.buffer.active;
            let row = buffer.baseY + buffer.cursorY;
            let rows = 0;
            while (row > 0 && buffer.getLine(row)?.isWrapped) {
              ++rows;
              --row;
            }
            resolve(rows);
          });
        }),
      },
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm));
        return {};
      },
      print: (text) => terminal.write(`${text}\n`),
      printErr: (text) => terminal.write(`${text}\n`),
      onAbort: () => gameOver(1),
    }).catch(() => gameOver(1));
    terminal.focus();
  }

  playAgain.addEventListener('click', startGame);
  startGame();
}

main();
