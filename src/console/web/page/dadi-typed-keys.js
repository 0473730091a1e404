// What the person types, queued until the game reads it: keys typed during
// a wait are kept for the next read, as a terminal keeps them. One queue
// for each game, which ends with it (`signal`): its read or wait under
// way, and any later one, never ends, as of a process that was killed,
// and no timer of its is left.
export class TypedKeys {
  #chunks = [];
  #wake = null;
  #sizeChanged = false;
  #endPause = null;
  #timers = new Set();
  #stopped = false;

  constructor(signal) {
    signal.addEventListener('abort', () => {
      this.#stopped = true;
      this.#chunks = [];
      for (const timer of this.#timers) clearTimeout(timer);
      this.#timers.clear();
    }, { once: true });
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
  sizeChanged() {
    this.#sizeChanged = true;
    this.#wake?.();
    this.#endPause?.();
  }

  #after(ms, then) {
    const timer = setTimeout(() => {
      this.#timers.delete(timer);
      then();
    }, ms);
    this.#timers.add(timer);
    return () => {
      clearTimeout(timer);
      this.#timers.delete(timer);
    };
  }

  // Resolves true when the window's size changes within `ms`, false after
  // it; keys typed meanwhile stay queued.
  pause(ms) {
    return new Promise((resolve) => {
      const cancel = this.#after(ms, () => {
        this.#endPause = null;
        resolve(false);
      });
      this.#endPause = () => {
        cancel();
        this.#endPause = null;
        this.#sizeChanged = false;
        if (!this.#stopped) resolve(true);
      };
      if (this.#sizeChanged) this.#endPause();
    });
  }

  // Up to `most` bytes; an empty array when `timeoutMs` (if not negative)
  // passed first; null when the window's size changed meanwhile.
  async read(most, timeoutMs) {
    if (this.#chunks.length === 0 && !this.#sizeChanged) {
      await new Promise((resolve) => {
        const cancel = timeoutMs >= 0 ? this.#after(timeoutMs, resolve) : () => {};
        this.#wake = () => {
          cancel();
          resolve();
        };
      });
      this.#wake = null;
    }
    if (this.#stopped) await new Promise(() => {});
    if (this.#sizeChanged) {
      this.#sizeChanged = false;
      return null;
    }
    if (this.#chunks.length === 0) return new Uint8Array(0);
    const first = this.#chunks[0];
    if (first.length <= most) return this.#chunks.shift();
    this.#chunks[0] = first.subarray(most);
    return first.subarray(0, most);
  }
}
