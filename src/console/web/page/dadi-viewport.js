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
    // A pinch zoom shows fewer of the page's pixels, bigger: no keyboard.
    const open = viewport.height * viewport.scale < 0.75 * whole;
    document.body.classList.toggle('tastiera-aperta', open);
    const covered = open && viewport.height * viewport.scale < innerHeight;
    document.documentElement.style.height = covered ? `${Math.floor(viewport.height * viewport.scale)}px` : '';
  };
  viewport.addEventListener('resize', follow);
  follow();
}
