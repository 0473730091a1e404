// The page around the game: a terminal emulator the size of the window, the
// game's module started in it, and a way to play again when it ends.
//
// Every script starts at once, and each is named when it fails. No preload
// link names them: WebKit keeps a module it preloaded past a new version,
// and would run the old one beside the new page.
// A script that another imports comes before it, to be named first.
const scriptNames = ['dadi-load.js', 'dadi-read.js', 'dadi-typed-keys.js', 'dadi-shortcuts.js',
  'dadi-caret.js', 'dadi-touch.js', 'dadi-viewport.js', 'dadi-line.js', 'dadi-offline.js', 'xterm.mjs',
  'addon-fit.mjs', 'dadi.js'];
const scripts = scriptNames.map((name) => import(`./${name}`)
  .then((module) => ({ name, module }), (error) => ({ name, error })));

const status = document.getElementById('stato');
const progress = document.getElementById('avanzamento');
const playAgain = document.getElementById('ancora');
const screenReader = document.getElementById('lettore');
const keyHelp = document.getElementById('tasti');
const touchBar = document.getElementById('tocco');
const encoder = new TextEncoder();

// The game's colours, as the Windows console shows "color 79": white
// background (bright white, colour 15) and light blue text (colour 12), a
// blue dark enough to read: 5:1 on the white.
const theme = {
  background: '#ffffff',
  foreground: '#000000',
  cursor: '#1f1f1f',
  cursorAccent: '#ffffff',
  selectionBackground: '#9ec2ff',
  brightWhite: '#ffffff',
  brightBlue: '#2a64f0',
};

// Eighty columns of text on a laptop's window, and the tallest screen's 19
// rows where the window is low, as far as a readable size allows. A window
// of a phone's width held upright (360 to 430 px, most phones) has its apps'
// text size, 16 px or more (35 to 44 columns, which the game lays its rows
// out for); a smaller one keeps more columns to hold the game's rows
// whole. One as low as a phone on its side, 14 px or more (the game's
// screens give up blank rows to show whole). `tallest`: the height the
// window had at its tallest at this width, so that a phone's keyboard,
// which takes half of the height, changes nothing.
function fontSizeFor(width, height, tallest) {
  const byWidth = Math.floor(width / 80 / 0.62);
  const byHeight = Math.floor(height / 19 / 1.2);
  const upright = width >= 330 && width < 600 && tallest > width;
  const onItsSide = tallest < 500 && width > tallest;
  const least = upright ? 16 : onItsSide ? 14 : 12;
  return Math.max(least, Math.min(20, byWidth, byHeight));
}

// A zoom asks for larger text: the font is the one the window would have
// unzoomed, so it grows as asked instead of shrinking to keep eighty
// columns (the game lays its rows out for fewer). The least pixel ratio
// seen is taken for no zoom.
let leastPixelRatio = devicePixelRatio;
const tallestAt = new Map();
function fontSizeIn(box) {
  leastPixelRatio = Math.min(leastPixelRatio, devicePixelRatio);
  const zoom = devicePixelRatio / leastPixelRatio;
  const [width, height] = [box.clientWidth * zoom, box.clientHeight * zoom];
  tallestAt.set(width, Math.max(tallestAt.get(width) ?? 0, height));
  return fontSizeFor(width, height, tallestAt.get(width));
}

// The cells each character takes, counted with the game's own tables (its
// module's), so that the emulator and the game never part over an emoji or
// a wide letter; the emulator's own tables are Unicode 6's. Until a module
// is up, a printable character takes one cell.
function gameCellWidths() {
  let cellWidth = (code) => (code < 0x20 || (code >= 0x7f && code < 0xa0) ? 0 : 1);
  return {
    provider: {
      version: 'dadi',
      wcwidth: (code) => cellWidth(code),
      // A mark that takes no cell joins the character before it, which
      // keeps its cells (the emulator's packing: width << 1 | joins).
      charProperties(code, preceding) {
        const width = cellWidth(code);
        const before = (preceding >> 1) & 3;
        return width === 0 && before !== 0 ? (before << 1) | 1 : width << 1;
      },
    },
    use(widthOf) {
      cellWidth = widthOf;
    },
  };
}

function say(text) {
  status.textContent = text;
}

const reload = document.getElementById('ricarica');
reload.addEventListener('click', () => location.reload());

// What failed is said, and a reload offered.
function loadFailed(error) {
  progress.hidden = true;
  say(error?.name === 'LoadError' ? error.message
    : 'Impossibile caricare il gioco: ricaricare la pagina.');
  console.error(error);
  reload.hidden = false;
  reload.focus();
}

async function main() {
  const loader = await scripts[0];  // dadi-load.js, which says what failed
  if (loader.error) {
    loadFailed(Object.assign(new Error(`Impossibile caricare ${loader.name}: controllare la connessione `
      + 'e ricaricare la pagina.', { cause: loader.error }), { name: 'LoadError' }));
    return;
  }
  const { loadGame, scriptFailure } = loader.module;
  // Fetched and compiled as it arrives, alongside the scripts: the page
  // waits for the slowest file, not for each in turn. (A preload link would
  // start it sooner, but WebKit does not reuse a preloaded fetch: it would
  // come down twice.)
  const compiled = loadGame((received, total) => {
    if (total > 0) {
      progress.max = total;
      progress.value = received;
    }
  });
  let wasm;
  try {
    wasm = await compiled;
  } catch (error) {
    loadFailed(error);
    return;
  }
  const loaded = await Promise.all(scripts);
  const failed = loaded.find((script) => script.error);
  if (failed) {
    loadFailed(await scriptFailure(failed.name, failed.error));
    return;
  }
  progress.hidden = true;
  const modules = Object.fromEntries(loaded.map(({ name, module }) => [name, module]));
  const { Read } = modules['dadi-read.js'];
  const { TypedKeys } = modules['dadi-typed-keys.js'];
  const { pageKeys } = modules['dadi-shortcuts.js'];
  const { quietCaret } = modules['dadi-caret.js'];
  const { fingerGestures, touchControls } = modules['dadi-touch.js'];
  const { keyboardMakesRoom } = modules['dadi-viewport.js'];
  const { composedPresses, lineMirror } = modules['dadi-line.js'];
  const { keepForOffline } = modules['dadi-offline.js'];
  const { Terminal } = modules['xterm.mjs'];
  const { FitAddon } = modules['addon-fit.mjs'];
  const createDadi = modules['dadi.js'].default;

  Terminal.strings.promptLabel = 'Tastiera del gioco';
  Terminal.strings.tooMuchOutput = 'Troppo testo da leggere: scorrere le righe una per una';
  const box = document.getElementById('terminale');
  const terminal = new Terminal({
    convertEol: true,  // the game ends its lines with \n alone, as on a terminal's output
    cursorBlink: false,  // a blinking cursor keeps an idle page busy
    fontFamily: '"DejaVu Sans Mono", "Cascadia Mono", Consolas, Menlo, monospace',
    fontSize: fontSizeIn(box),
    theme,
    scrollback: 1000,
    allowProposedApi: true,  // the game's widths below
  });
  const widths = gameCellWidths();
  terminal.unicode.register(widths.provider);
  terminal.unicode.activeVersion = widths.provider.version;
  const fit = new FitAddon();
  terminal.loadAddon(fit);
  terminal.open(box);
  terminal.textarea.setAttribute('aria-describedby', keyHelp.id);
  // No suggestions: a keyboard that composes words holds back the letters.
  terminal.textarea.setAttribute('autocomplete', 'off');
  if (matchMedia('(pointer: coarse)').matches) {
    keyHelp.textContent = 'Tocca il gioco per la tastiera del telefono; i pulsanti qui sopra scelgono, '
      + 'confermano e continuano.';
  }
  fit.fit();
  new ResizeObserver(() => {
    terminal.options.fontSize = fontSizeIn(box);
    fit.fit();
  }).observe(box);
  // Told to screen readers alone: a line more under the game would take a
  // row from it, and clear the selection with it; a phone says a copy itself.
  const copied = document.getElementById('copiato');
  fingerGestures(box, terminal, () => {
    copied.textContent = '';
    copied.textContent = 'Testo copiato negli appunti.';
  });
  keyboardMakesRoom();
  const wakeCaret = quietCaret(terminal.textarea, () => screenReader.checked);
  // The switch shows what the page does, after any navigation too: a
  // browser may restore its state without the page's knowledge.
  const followSwitch = () => {
    terminal.options.screenReaderMode = screenReader.checked;
    wakeCaret();
  };
  followSwitch();
  window.addEventListener('pageshow', followSwitch);
  screenReader.addEventListener('change', () => {
    followSwitch();
    terminal.focus();
  });
  // For whoever drives the page from outside (its tests): the emulator.
  globalThis.dadiTerminal = terminal;

  // The game under way: its keys, and what ends it (every timer it set).
  let keys = null;
  let game = null;
  // A match under way is lost with the page: leaving asks first. The game
  // says what each of its reads asks for: a name, a bet or the continue
  // choice is a match's, the menu's choice is none.
  let inMatch = false;
  // Whatever reaches the game, by field, button or key, shows its prompt:
  // the rows scrolled back by a swipe come down to it.
  const give = (bytes) => {
    if (!keys) return;
    terminal.scrollToBottom();
    keys.push(bytes);
  };
  const send = (text) => give(encoder.encode(text));
  const showTouch = touchControls(touchBar, terminal.textarea, send);
  const composing = composedPresses(terminal.textarea, send);
  const mirrorLine = lineMirror(terminal.textarea, send);
  terminal.onData((text) => {
    if (composing.passes(text)) send(text);
  });
  terminal.onBinary((text) => give(Uint8Array.from(text, (c) => c.charCodeAt(0))));
  // A new width or height: the game lays its screen out again.
  terminal.onResize(() => keys?.sizeChanged());
  window.addEventListener('beforeunload', (event) => {
    if (keys && inMatch) event.preventDefault();
  });

  // The game's instance is left asleep for good: nothing of it runs again.
  function gameOver(message) {
    game?.abort();
    keys = null;
    showTouch(Read.nothing, false);
    say(message);
    playAgain.hidden = false;
    playAgain.focus();
  }
  const ended = (exitStatus) => gameOver(exitStatus === 0
    ? 'Il gioco è terminato. Grazie per aver giocato!'
    : 'Il gioco si è interrotto per un errore.');
  terminal.attachCustomKeyEventHandler(pageKeys(terminal, {
    interrupt: () => {
      if (keys) gameOver('Il gioco è stato interrotto con Ctrl+C.');
    },
    eraseWord: () => give(Uint8Array.of(0x17)),
    escape: () => give(Uint8Array.of(0x1b)),
    leave: (backwards) => {
      const controls = [...document.querySelectorAll('footer button, footer input')]
        .filter((control) => !control.closest('[hidden]') && !control.disabled);
      (backwards ? controls.at(-1) : controls[0])?.focus();
    },
  }));

  // Each game is a fresh instance of the module, as a program run again.
  function startGame() {
    say('');
    playAgain.hidden = true;
    terminal.reset();
    game = new AbortController();
    keys = new TypedKeys(game.signal);
    inMatch = false;
    const ownKeys = keys;
    createDadi({
      dadiPage: {
        write: (bytes) => {
          if (ownKeys.stopped) return;  // an interrupted game shows nothing more
          terminal.write(bytes);
        },
        read: (most, timeoutMs) => ownKeys.read(most, timeoutMs),
        pause: (ms) => ownKeys.pause(ms),
        columns: () => terminal.cols,
        rows: () => terminal.rows,
        finished: ended,
        asks: (read) => {
          if (!ownKeys.stopped) inMatch = read !== Read.menu;
        },
        reading: (read) => {
          if (ownKeys.stopped) return;
          composing.reading(read);
          mirrorLine(read);
          showTouch(read);
        },
        cursor: () => new Promise((resolve) => {
          terminal.write('', () => resolve({
            row: terminal.buffer.active.cursorY,
            column: terminal.buffer.active.cursorX,
          }));
        }),
      },
      // A module that does not link with this script is of another build
      // (a site caught mid-upload): said, never a blank page.
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm), (error) => {
          game?.abort();
          keys = null;
          loadFailed(Object.assign(new Error('Il file del gioco (dadi.wasm) non è della stessa versione '
            + 'della pagina: ricaricare la pagina.', { cause: error }), { name: 'LoadError' }));
        });
        return {};
      },
      onRuntimeInitialized() {
        widths.use(this._dadi_cell_width);
      },
      print: (text) => terminal.write(`${text}\n`),
      printErr: (text) => terminal.write(`${text}\n`),
      onAbort: () => ended(1),
    }).catch(() => ended(1));
    terminal.focus();
  }

  // A failure drops the module's stack with the runtime's own "unwind",
  // which, thrown where the module woke from a wait, would reach no one.
  window.addEventListener('unhandledrejection', (event) => {
    if (event.reason === 'unwind') event.preventDefault();
  });
  playAgain.addEventListener('click', startGame);
  startGame();
  // Only now: the worker's own fetches wait until the game has what it needs.
  // The button takes the version last offered.
  let takeOffered = () => {};
  document.getElementById('aggiorna').addEventListener('click', () => takeOffered());
  keepForOffline((takeNewVersion) => {
    takeOffered = takeNewVersion;
    document.getElementById('versione').hidden = false;
  });
}

// Opened from a file, the page cannot run: dadi-avvio.js says so.
if (location.protocol !== 'file:') main();
