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
