// Loaded by the tests' copy of the page before any script of its own, in
// every browser alike: each write to the emulator is logged with the page's
// clock, and so is each key press, each error the page meets and each
// request its policy refused.
(() => {
  const decoder = new TextDecoder();
  const writes = [];
  const keys = [];
  const errors = [];
  const refused = [];
  const copied = [];
  let terminal;
  globalThis.dadiWrites = writes;
  globalThis.dadiKeyTimes = keys;
  globalThis.dadiErrors = errors;
  globalThis.dadiRefused = refused;
  globalThis.dadiCopied = copied;
  Object.defineProperty(globalThis, 'dadiTerminal', {
    configurable: true,
    get: () => terminal,
    set(value) {
      terminal = value;
      const write = value.write.bind(value);
      value.write = (data, callback) => {
        const text = typeof data === 'string' ? data : decoder.decode(data, { stream: true });
        writes.push({ at: performance.now(), text });
        return write(data, callback);
      };
    },
  });
  document.addEventListener('keydown', (event) => keys.push({ key: event.key, at: performance.now() }), true);
  window.addEventListener('error', (event) => errors.push(`error: ${event.message}`));
  window.addEventListener('unhandledrejection', (event) => errors.push(`unhandled rejection: ${event.reason}`));
  // After the emulator has put its selection on the clipboard.
  document.addEventListener('copy', (event) => copied.push(event.clipboardData?.getData('text/plain') ?? ''));
  document.addEventListener('securitypolicyviolation', (event) => refused.push(event.blockedURI));
  const consoleError = console.error.bind(console);
  console.error = (...parts) => {
    errors.push(`console.error: ${parts.join(' ')}`);
    consoleError(...parts);
  };
})();
