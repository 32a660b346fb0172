import { once } from 'node:events';
import fs from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { Chromium } from './chromium.mjs';
import { Driver } from './driver.mjs';
import { installProbe, shareDiffering } from './probe.mjs';

const screen = { width: 844, height: 390, deviceScaleFactor: 3, mobile: true };
const stage = { width: 1280, height: 720 };
/** The seed that the walkthroughs are written for. */
const seed = 1;
const allRoomsOpen = JSON.stringify({ selectCnt: 9 });
const types = {
  '.css': 'text/css',
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.svg': 'image/svg+xml',
  '.wasm': 'application/wasm',
};

async function serve(folder) {
  const server = createServer((request, response) => {
    const file = path.join(folder, path.basename(request.url) || 'index.html');
    if (!fs.existsSync(file)) return response.writeHead(404).end();
    response.setHeader('Content-Type', types[path.extname(file)] ?? 'application/octet-stream');
    response.end(fs.readFileSync(file));
  });
  await once(server.listen(0, '127.0.0.1'), 'listening');
  return server;
}

/** The commands of a room's walkthrough. */
export function walkthrough(room) {
  return fs
    .readFileSync(new URL(`../playthroughs/room${room}.play`, import.meta.url), 'utf8')
    .split('\n')
    .map((line) => line.replace(/(^|\s)#.*/, '').trim())
    .filter(Boolean);
}

/**
 * The page in a Chromium that acts as a phone, with all rooms open. The native driver plays the
 * same game beside it, and says where to touch, what should be seen and what should be stored.
 */
export class Phone {
  browser;
  driver;
  /** Whatever the console has shown as an error, and every request for something from elsewhere. */
  errors = [];
  /** What the console has shown as a warning. */
  warnings = [];
  #build;
  #folder = fs.mkdtempSync(path.join(tmpdir(), 'kelvane-web-'));
  #server;
  #url;
  #probeScript;
  #fingerDown = false;

  static async start(build) {
    const phone = new Phone();
    await phone.#start(build);
    return phone;
  }

  async #start(build) {
    this.#build = build;
    this.#server = await serve(`${build}/web`);
    this.#url = `http://127.0.0.1:${this.#server.address().port}/`;
    const browser = (this.browser = await Chromium.start(`${this.#folder}/profile`));

    const { errors } = this;
    browser.on('Runtime.exceptionThrown', (event) => errors.push(event.exceptionDetails));
    browser.on('Runtime.consoleAPICalled', ({ type, args }) => {
      if (type === 'error') errors.push(args);
      if (type === 'warning') this.warnings.push(args.map((arg) => arg.value).join(' '));
    });
    browser.on('Log.entryAdded', ({ entry }) => entry.level === 'error' && errors.push(entry));
    browser.on('Network.requestWillBeSent', ({ request: { url } }) => {
      if (/^https?:/.test(url) && !url.startsWith(this.#url)) errors.push(url);
    });
    for (const domain of ['Page', 'Runtime', 'Log', 'Network']) await browser.send(`${domain}.enable`);
    await browser.send('Emulation.setDeviceMetricsOverride', screen);
    await browser.send('Emulation.setTouchEmulationEnabled', { enabled: true });

    await this.load();
    await browser.run((record) => localStorage.setItem('Kelvane', record), allRoomsOpen);
    fs.writeFileSync(`${this.#folder}/Kelvane.json`, allRoomsOpen);
  }

  /** Starts the game afresh, with what it has stored. */
  async load({ realTime = false } = {}) {
    const { browser } = this;
    this.driver?.close();
    this.driver = new Driver(this.#build, this.#folder, seed);
    if (this.#probeScript) {
      await browser.send('Page.removeScriptToEvaluateOnNewDocument', this.#probeScript);
    }
    this.#probeScript = await browser.send('Page.addScriptToEvaluateOnNewDocument', {
      source: `(${installProbe})(${JSON.stringify({ seed, realTime })})`,
    });
    const loaded = once(browser, 'Page.loadEventFired');
    await browser.send('Page.navigate', { url: this.#url });
    await loaded;
    await this.settle();
  }

  /** Runs driver commands in the driver, and as a finger would in the page. */
  async play(...commands) {
    for (const command of commands) {
      const [verb, ...words] = command.split(/\s+/);
      const answer = await this.driver.run(command);
      const byPath = verb === 'tap' && words.length === 1;
      const numbers = byPath ? answer.point : words.map(Number);

      if (verb === 'wait') await this.browser.run((ms) => probe.wait(ms), ...numbers);
      if (verb === 'tap' || verb === 'down') await this.#touch('touchStart', numbers);
      if ((verb === 'move' || verb === 'up') && this.#fingerDown) {
        await this.#touch('touchMove', numbers);
      }
      if (verb === 'tap' || verb === 'up') await this.#touch('touchEnd');
      if (verb === 'back') await this.#goBack();
    }
  }

  /** Waits until the page shows the game as it stands. */
  settle() {
    return this.browser.run(() => probe.settle());
  }

  async records() {
    return {
      page: JSON.parse(await this.browser.run(() => localStorage.getItem('Kelvane'))),
      driver: JSON.parse(fs.readFileSync(`${this.#folder}/Kelvane.json`)),
    };
  }

  /** The share of the screen that is not as on the desktop. Keeps both as `stem`-*.png if given. */
  async differenceFromDesktop(stem = `${this.#folder}/shot`) {
    await this.settle();
    const { data } = await this.browser.send('Page.captureScreenshot', { optimizeForSpeed: true });
    fs.writeFileSync(`${stem}-phone.png`, data, 'base64');
    await this.driver.run(`shot ${stem}-desktop.png`);
    return this.browser.run(shareDiffering, data, fs.readFileSync(`${stem}-desktop.png`, 'base64'));
  }

  async close() {
    this.driver?.close();
    await this.browser.close();
    this.#server.close();
    fs.rmSync(this.#folder, { recursive: true, maxRetries: 10 });
  }

  async #touch(type, at) {
    const touchPoints = at
      ? [{ x: (at[0] * screen.width) / stage.width, y: (at[1] * screen.height) / stage.height }]
      : [];
    await this.browser.send('Input.dispatchTouchEvent', { type, touchPoints });
    this.#fingerDown = type !== 'touchEnd';
  }

  #goBack() {
    return this.browser.run(async () => {
      history.back();
      await probe.until(() => !history.state);
    });
  }
}
