import { Read, isLine } from './dadi-read.js';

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
