// WebKitGTK's MiniBrowser, the engine Safari is built on, through Debian's
// WebKitWebDriver and selenium-webdriver (classic WebDriver: nothing is
// downloaded). The MiniBrowser has no headless mode: it runs on a virtual
// display of its own. Classic WebDriver reports no page errors: the page's
// own listeners (the tests' recorder) are the only witness here.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { existsSync } from 'node:fs';
import net from 'node:net';
import { Builder, By, Key } from 'selenium-webdriver';
import { pressKey } from './keys.mjs';

export const name = 'webkit';

const driverPath = process.env.DADI_WEBKIT_DRIVER ?? '/usr/bin/WebKitWebDriver';
const miniBrowser = process.env.DADI_MINIBROWSER
  ?? ['/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
    '/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser'].find(existsSync);

const keyNames = {
  Enter: Key.ENTER, Backspace: Key.BACK_SPACE, Tab: Key.TAB, Escape: Key.ESCAPE, Control: Key.CONTROL, Shift: Key.SHIFT,
};

// A display of its own, whatever DISPLAY says: the tests never draw on a
// person's screen. Xvfb names the display it took.
async function startDisplay() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1080x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  const [number] = await once(xvfb.stdio[3], 'data');
  return { display: `:${String(number).trim()}`, process: xvfb };
}

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
    probe.on('error', reject);
  });
}

async function waitForDriver(url, child) {
  for (let tries = 0; tries < 200; ++tries) {
    if (child.exitCode !== null) throw new Error(`WebKitWebDriver ended with status ${child.exitCode}`);
    try {
      if ((await fetch(`${url}/status`)).ok) return;
    } catch {
      // not listening yet
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error('WebKitWebDriver did not start');
}

function session(url) {
  return new Builder().usingServer(url).withCapabilities({
    browserName: 'MiniBrowser',
    'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
  }).build();
}

export async function launch() {
  if (!miniBrowser) throw new Error('no MiniBrowser: install webkit2gtk-driver (libwebkit2gtk-4.1-0)');
  const display = await startDisplay();
  const port = await freePort();
  const url = `http://127.0.0.1:${port}`;
  const driverProcess = spawn(driverPath, [`--port=${port}`], {
    stdio: 'ignore', env: { ...process.env, DISPLAY: display.display },
  });
  let shared = null;
  try {
    await waitForDriver(url, driverProcess);
  } catch (error) {
    driverProcess.kill();
    display.process.kill();
    throw error;
  }
  return {
    pid: () => driverProcess.pid,
    // A window in one shared session, or with `fresh` a session of its own
    // (nothing cached: a cold load).
    // A phone's page (`mobile`) is put in a frame of the phone's size: the
    // browser's window is never narrower than 447 px.
    async newTab({ width = 1280, height = 800, fresh = false, mobile = false } = {}) {
      let driver;
      if (fresh) {
        driver = await session(url);
      } else {
        shared ??= await session(url);
        driver = shared;
        await driver.switchTo().newWindow('window');
      }
      const tab = new WebKitTab(driver, await driver.getWindowHandle(), fresh, mobile);
      await tab.setSize(width, height);
      return tab;
    },
    async close() {
      try {
        await shared?.quit();
      } finally {
        // It outlives its client otherwise.
        driverProcess.kill();
        display.process.kill();
      }
    },
  };
}

class WebKitTab {
  constructor(driver, handle, ownSession, framed) {
    this.driver = driver;
    this.handle = handle;
    this.ownSession = ownSession;
    this.framed = framed;
    this.errors = [];
  }

  // The shared session acts on one window at a time: this one, and in it
  // the page's frame where there is one.
  async current() {
    if (!this.ownSession && (await this.driver.getWindowHandle()) !== this.handle) {
      await this.driver.switchTo().window(this.handle);
      if (this.inFrame) await this.driver.switchTo().frame(0);
    }
    return this.driver;
  }

  async goto(url) {
    const driver = await this.current();
    if (!this.framed) {
      await driver.get(url);
      return;
    }
    // The tests' empty page of the same origin holds the frame: WebKit gives
    // the focus to no frame of another origin.
    await driver.get(new URL('vuota.html', url).href);
    await driver.executeAsyncScript((address, size, done) => {
      document.body.style.margin = '0';
      const frame = document.createElement('iframe');
      frame.style.cssText = `border: 0; display: block; width: ${size[0]}px; height: ${size[1]}px`;
      // The window's keys go to the frame, and in it to whatever has the focus.
      frame.addEventListener('load', () => {
        frame.focus();
        done();
      }, { once: true });
      frame.src = address;
      document.body.append(frame);
    }, url, this.size);
    await driver.switchTo().frame(0);
    this.inFrame = true;
  }

  async reload() {
    const driver = await this.current();
    if (this.inFrame) {
      await driver.executeScript(() => location.reload());
    } else {
      await driver.navigate().refresh();
    }
  }

  async evaluate(fn, arg) { return (await this.current()).executeScript(fn, arg); }

  async type(text) {
    await (await this.current()).actions({ async: true }).sendKeys(text).perform();
  }

  async press(key) {
    const actions = (await this.current()).actions({ async: true });
    await pressKey(key, { down: (k) => actions.keyDown(k), up: (k) => actions.keyUp(k) }, keyNames);
    await actions.perform();
  }

  async click(selector) { await (await this.current()).findElement(By.css(selector)).click(); }

  // The window's size that gives this viewport: the browser's own bars
  // take the rest.
  async setSize(width, height) {
    const driver = await this.current();
    this.size = [width, height];
    if (this.inFrame) {
      await driver.switchTo().defaultContent();
      await driver.executeScript((size) => {
        const frame = document.querySelector('iframe');
        frame.style.width = `${size[0]}px`;
        frame.style.height = `${size[1]}px`;
      }, this.size);
    }
    if (this.framed) {
      // The window holds the frame, with room to spare for its bars.
      await driver.manage().window().setRect({ width: Math.max(width, 480) + 100, height: height + 200 });
    } else {
      await driver.manage().window().setRect({ width, height });
      const inner = await driver.executeScript(() => [innerWidth, innerHeight]);
      await driver.manage().window().setRect({ width: 2 * width - inner[0], height: 2 * height - inner[1] });
    }
    if (this.inFrame) await driver.switchTo().frame(0);
  }

  async screenshot(path) {
    const { writeFile } = await import('node:fs/promises');
    await writeFile(path, await (await this.current()).takeScreenshot(), 'base64');
  }

  // Another window of this session, sharing what it keeps.
  async sibling() {
    const driver = await this.current();
    await driver.switchTo().newWindow('window');
    return new WebKitTab(driver, await driver.getWindowHandle(), false);
  }

  async close() {
    if (this.ownSession) {
      await this.driver.quit();
      return;
    }
    await this.current();
    await this.driver.close();
    const [other] = await this.driver.getAllWindowHandles();
    if (other) await this.driver.switchTo().window(other);
  }
}
