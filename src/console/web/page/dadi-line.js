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
    // A wait keeps the read before it: a letter composed in a die's wait
    // is a press kept for the next read, as a key typed there is.
    reading(read) {
      if (read !== Read.nothing) keyRead = read === Read.key;
    },
    // False for the emulator's copy of a word whose letters were pressed.
    passes(text) {
      if (sentAlready === null || text !== sentAlready) return true;
      sentAlready = null;
      return false;
    },
  };
}

// A phone's keyboard edits the text of the field it types into: it corrects
// a word it sent, replaces it with a suggestion, inserts where the caret
// was slid to, pastes. At a line read on a touch screen the field holds the
// line, from an empty field at each prompt. Letters added at its end go to
// the game as they are; any other change makes the game's line the field's
// whole text (an erase of the line, Ctrl+U, the line editor's, then the
// text), so that no count of characters the page and the game might make
// apart (a conjunct, an emoji) and nothing that reached the game outside
// the field (Ctrl+V's control character) outlasts an edit. The emulator's
// own reading of the field would send a replaced word or a paste twice, and
// a correction not at all. `send(text)` passes it to the game.
export function lineMirror(field, send) {
  const finger = matchMedia('(pointer: coarse)');
  const eraseLine = '\x15';
  let lineRead = false;
  let sent = '';  // the field's text the game's line holds
  let nextLine = null;  // what came after a line break, for the next line read
  const active = (event) => lineRead && finger.matches && event.target === field;
  // A line break in the field (a keyboard's suggestion, a paste) ends the
  // line there; what follows it is the next line read's, once.
  const follow = () => {
    const lineBreak = /\r\n|\r|\n/.exec(field.value);
    const line = lineBreak ? field.value.slice(0, lineBreak.index) : field.value;
    // Letters added at the end go on from what the game holds (keys typed
    // ahead of the read among it); any other change sets its line whole.
    if (sent !== null && line.startsWith(sent)) {
      if (line !== sent) send(line.slice(sent.length));
    } else {
      send(eraseLine + line);
    }
    sent = line;
    if (!lineBreak) return;
    nextLine = field.value.slice(lineBreak.index + lineBreak[0].length);
    field.value = line;
    lineRead = false;
    send('\r');
  };
  // In the capture phase, before the emulator's own listeners on the field.
  for (const type of ['beforeinput', 'input', 'paste', 'compositionstart', 'compositionupdate', 'compositionend']) {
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
  // Backspace in an empty field still empties the game's line, of what
  // reached it outside the field (keys typed ahead of the read).
  const editsText = (event) => !event.ctrlKey && !event.altKey && !event.metaKey
    && !['Enter', 'Escape', 'Tab'].includes(event.key);
  for (const type of ['keydown', 'keypress']) {
    document.addEventListener(type, (event) => {
      if (!active(event) || !editsText(event)) return;
      event.stopImmediatePropagation();
      if (type === 'keydown' && event.key === 'Backspace' && field.value === '') send(eraseLine);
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
    sent = null;  // the game's line is the field's, whatever it held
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
    field.value = nextLine ?? '';
    nextLine = null;
    if (field.value !== '' && finger.matches) follow();
  };
}
