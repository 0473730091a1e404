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
