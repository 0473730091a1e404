// Debian's Firefox ESR, headless, through puppeteer-core over WebDriver BiDi.
// Headless Firefox has no focused window (document.hasFocus() is false):
// keys still reach the focused element, but nothing that needs a focused
// window (a blinking caret, say) shows here.
import puppeteer from 'puppeteer-core';
import { pressKey } from './keys.mjs';
import { reportedErrors } from './reported_errors.mjs';

export const name = 'firefox';

export async function launch() {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.DADI_FIREFOX ?? '/usr/bin/firefox-esr',
    headless: true,
    // No connection but the page's own: no updates, reports or studies.
    extraPrefsFirefox: {
      'app.update.enabled': false,
      'browser.safebrowsing.malware.enabled': false,
      'browser.safebrowsing.phishing.enabled': false,
      'datareporting.policy.dataSubmissionEnabled': false,
      'network.captive-portal-service.enabled': false,
      'network.connectivity-service.enabled': false,
      'extensions.update.enabled': false,
    },
  });
  return {
    pid: () => browser.process()?.pid ?? null,
    // A user context of its own: nothing cached, nothing shared.
    async newTab({ width = 1280, height = 800, mobile = false } = {}) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      // The launch's default viewport does not reach a new tab here.
      await page.setViewport({ width, height, hasTouch: mobile });
      return new FirefoxTab(page, context, mobile);
    },
    close: () => browser.close(),
  };
}

class FirefoxTab {
  constructor(page, context, touch = false) {
    this.page = page;
    this.context = context;
    this.touch = touch;
    this.errors = reportedErrors(page);
    // "Leave the page?" during a match: the person says yes.
    page.on('dialog', (dialog) => dialog.accept());
  }

  goto(url) { return this.page.goto(url); }
  reload() { return this.page.reload(); }
  evaluate(fn, arg) { return this.page.evaluate(fn, arg); }

  async type(text) {
    for (const character of text) await this.page.keyboard.press(character);
  }

  press(key) {
    return pressKey(key, {
      down: (k) => this.page.keyboard.down(k),
      up: (k) => this.page.keyboard.up(k),
    });
  }

  click(selector) { return this.page.click(selector); }
  tap(selector) { return this.page.tap(selector); }
  // Touch kept as it was: a change of it would reload the page.
  setSize(width, height) { return this.page.setViewport({ width, height, hasTouch: this.touch }); }
  screenshot(path) { return this.page.screenshot({ path }); }
  close() { return this.context.close(); }

  // Another tab beside this one, sharing what it keeps (its own close
  // leaves this one open).
  async sibling() {
    const tab = new FirefoxTab(await this.context.newPage(), this.context);
    tab.close = () => tab.page.close();
    return tab;
  }
}
