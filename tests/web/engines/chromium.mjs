// Debian's Chromium, headless, through playwright-core.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { reportedErrors } from './reported_errors.mjs';

export const name = 'chromium';

// As the machine's own checks start it: no connection but the page's own.
const options = {
  executablePath: process.env.DADI_CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
};

export async function launch() {
  const browser = await chromium.launch(options);
  return {
    pid: () => null,
    // What Chromium finds missing for the page at `url` to be installed as
    // an app, once its service worker serves it. A profile of its own on
    // disk: Chromium installs nothing from a private one.
    async installabilityErrors(url) {
      const profile = mkdtempSync(path.join(tmpdir(), 'dadi-chromium-'));
      const context = await chromium.launchPersistentContext(profile, options);
      try {
        const page = await context.newPage();
        await page.goto(url);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        const cdp = await context.newCDPSession(page);
        const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
        return installabilityErrors.map((error) => error.errorId);
      } finally {
        await context.close();
        rmSync(profile, { recursive: true, force: true });
      }
    },
    // A context of its own: nothing cached, nothing shared with other tabs.
    // `network`: the DevTools protocol's network emulation for the tab
    // (latency in ms, throughputs in bytes per second).
    async newTab({ width = 1280, height = 800, mobile = false, network } = {}) {
      const context = await browser.newContext({
        viewport: { width, height }, isMobile: mobile, hasTouch: mobile,
      });
      const page = await context.newPage();
      if (network) {
        const cdp = await context.newCDPSession(page);
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions', { offline: false, ...network });
      }
      return new ChromiumTab(page, context);
    },
    close: () => browser.close(),
  };
}

class ChromiumTab {
  constructor(page, context) {
    this.page = page;
    this.context = context;
    this.errors = reportedErrors(page);
  }

  goto(url) { return this.page.goto(url); }
  reload() { return this.page.reload(); }
  evaluate(fn, arg) { return this.page.evaluate(fn, arg); }
  // A key press for every character, as a keyboard gives: the driver's own
  // typing inserts a letter it has no key for (ò, say) with no key press
  // at all, which no keyboard does; such a letter goes through the DevTools
  // protocol as a key of its own.
  async type(text) {
    for (const character of text) {
      if (/^[\x20-\x7e]$/.test(character)) {
        await this.page.keyboard.press(character);
      } else {
        this.cdp ??= await this.context.newCDPSession(this.page);
        await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: character, text: character });
        await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: character });
      }
    }
  }

  press(key) { return this.page.keyboard.press(key); }
  // Text as an input method or dictation sends it: no key press.
  insertText(text) { return this.page.keyboard.insertText(text); }
  // A finger put down at (x, y0), moved to (x, y1) in steps, and lifted.
  async swipe(x, y0, y1) {
    this.cdp ??= await this.context.newCDPSession(this.page);
    const at = (y) => [{ x, y }];
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(y0) });
    for (let step = 1; step <= 10; ++step) {
      await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(y0 + (y1 - y0) * step / 10) });
    }
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  // A finger held still at (x, y) long enough for a long press, then moved
  // to (toX, toY) in steps, and lifted.
  async longPress(x, y, toX = x, toY = y) {
    this.cdp ??= await this.context.newCDPSession(this.page);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await new Promise((resolve) => setTimeout(resolve, 800));
    if (toX !== x || toY !== y) {
      for (let step = 1; step <= 10; ++step) {
        await this.cdp.send('Input.dispatchTouchEvent', {
          type: 'touchMove', touchPoints: [{ x: x + (toX - x) * step / 10, y: y + (toY - y) * step / 10 }],
        });
      }
    }
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  // A finger put down at (x, y) and the touch then cancelled by the
  // browser, as for a gesture of the system's.
  async cancelledTouch(x, y) {
    this.cdp ??= await this.context.newCDPSession(this.page);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
  }

  // Every event listener on the page: the window's, the document's and
  // every node's in it (shadow trees too), the visual viewport's and the
  // service worker container's, as the browser's debugging protocol reads
  // them.
  async listenerCount() {
    this.cdp ??= await this.context.newCDPSession(this.page);
    let count = 0;
    for (const expression of ['window', 'document', 'visualViewport', 'navigator.serviceWorker']) {
      const { result } = await this.cdp.send('Runtime.evaluate', { expression });
      const { listeners } = await this.cdp.send('DOMDebugger.getEventListeners', {
        objectId: result.objectId, depth: -1, pierce: true,
      });
      count += listeners.length;
    }
    return count;
  }

  // A finger's tap at (x, y), lifted at once.
  tapAt(x, y) { return this.page.touchscreen.tap(x, y); }

  // `text` pasted into the focused field, as the browser pastes: put on the
  // clipboard, then Ctrl+Shift+V (a keyboard's paste with no key of the
  // game's), or with `control` Ctrl+V, a key the terminal also sends.
  async paste(text, { control = false } = {}) {
    await this.allowClipboard();
    await this.page.evaluate((copied) => navigator.clipboard.writeText(copied), text);
    this.cdp ??= await this.context.newCDPSession(this.page);
    const key = {
      key: control ? 'v' : 'V', code: 'KeyV', windowsVirtualKeyCode: 86, modifiers: control ? 2 : 10,
    };
    await this.cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...key, commands: ['paste'] });
    await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
  }

  // A pinch zoom: the visual viewport `factor` times the page's scale.
  async pinchZoom(factor) {
    this.cdp ??= await this.context.newCDPSession(this.page);
    await this.cdp.send('Emulation.setPageScaleFactor', { pageScaleFactor: factor });
  }

  // The browser's zoom as a page sees it, on a window `width` by `height`
  // CSS pixels unzoomed: fewer CSS pixels, each of more of the screen's.
  async zoom(factor, width, height) {
    this.cdp ??= await this.context.newCDPSession(this.page);
    await this.cdp.send('Emulation.setDeviceMetricsOverride', {
      width: Math.round(width / factor), height: Math.round(height / factor), deviceScaleFactor: factor, mobile: true,
    });
  }

  // What the clipboard holds, the page being allowed to write it.
  async allowClipboard() {
    await this.context.grantPermissions(['clipboard-read', 'clipboard-write']);
  }
  clipboardText() { return this.page.evaluate(() => navigator.clipboard.readText()); }

  // The key press Chrome on Android reports before a phone keyboard's edit
  // of the field: code 229, no key named.
  async unidentifiedKey() {
    this.cdp ??= await this.context.newCDPSession(this.page);
    const key = { key: 'Unidentified', code: '', windowsVirtualKeyCode: 229, nativeVirtualKeyCode: 229 };
    await this.cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...key });
    await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
  }

  // A word a phone's keyboard is composing, not yet sent: what Chrome on
  // Android gives for each letter Gboard shows under its word.
  // With `replacing` [start, end], the word composed takes the place of
  // the field's text there: a word the keyboard takes back to correct it.
  async compose(text, replacing) {
    this.cdp ??= await this.context.newCDPSession(this.page);
    await this.cdp.send('Input.imeSetComposition', {
      text,
      selectionStart: text.length,
      selectionEnd: text.length,
      ...(replacing && { replacementStart: replacing[0], replacementEnd: replacing[1] }),
    });
  }
  click(selector) { return this.page.click(selector); }
  tap(selector) { return this.page.tap(selector); }
  setSize(width, height) { return this.page.setViewportSize({ width, height }); }
  screenshot(path) { return this.page.screenshot({ path }); }
  close() { return this.context.close(); }

  // Another tab beside this one, sharing what it keeps (its own close
  // leaves this one open).
  async sibling() {
    const tab = new ChromiumTab(await this.context.newPage(), this.context);
    tab.close = () => tab.page.close();
    return tab;
  }

  // As a hidden tab's timers are held back: all of them, for `ms`.
  async freeze(ms) {
    const cdp = await this.context.newCDPSession(this.page);
    await cdp.send('Page.setWebLifecycleState', { state: 'frozen' });
    await new Promise((resolve) => setTimeout(resolve, ms));
    await cdp.send('Page.setWebLifecycleState', { state: 'active' });
  }
}
