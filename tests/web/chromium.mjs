import { spawn } from 'node:child_process';
import { EventEmitter, once } from 'node:events';

/** A headless Chromium with one tab, spoken to in the DevTools protocol. Emits the tab's events. */
export class Chromium extends EventEmitter {
  #process;
  #calls = new Map();
  #lastId = 0;
  #session;

  static async start(profile) {
    const browser = new Chromium(profile);
    const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
    const tab = await browser.send('Target.attachToTarget', { targetId, flatten: true });
    browser.#session = tab.sessionId;
    return browser;
  }

  constructor(profile) {
    super();
    const flags = [
      '--headless',
      '--remote-debugging-pipe',
      `--user-data-dir=${profile}`,
      '--no-sandbox', // which root can't have; it only ever sees our own page
      '--disable-gpu',
      '--disable-dev-shm-usage',
      '--disable-background-networking',
      '--mute-audio',
    ];
    const stdio = ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'];
    this.#process = spawn('chromium', flags, { stdio });

    let complaints = '';
    this.#process.stderr.on('data', (text) => (complaints += text));
    this.#process.on('exit', () => {
      for (const call of this.#calls.values()) call({ error: { message: `ended: ${complaints}` } });
    });
    let unread = '';
    this.#process.stdio[4].setEncoding('utf8').on('data', (text) => {
      const messages = (unread + text).split('\0');
      unread = messages.pop();
      for (const message of messages) this.#receive(JSON.parse(message));
    });
  }

  send(method, params = {}) {
    return new Promise((resolve, reject) => {
      const id = ++this.#lastId;
      this.#calls.set(id, ({ result, error }) =>
        error ? reject(new Error(`Chromium, ${method}: ${error.message}`)) : resolve(result),
      );
      const message = { id, method, params, sessionId: this.#session };
      this.#process.stdio[3].write(`${JSON.stringify(message)}\0`);
    });
  }

  /** Calls `action` in the page. Its arguments and its result travel as JSON. */
  async run(action, ...args) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate', {
      expression: `(${action})(...${JSON.stringify(args)})`,
      awaitPromise: true,
      returnByValue: true,
    });
    if (exceptionDetails) throw new Error(`In the page: ${result.description}`);
    return result.value;
  }

  async close() {
    if (this.#process.exitCode !== null || this.#process.signalCode) return;
    this.#process.stdio[3].end();
    await once(this.#process, 'exit');
  }

  #receive(message) {
    if (message.method) this.emit(message.method, message.params);
    this.#calls.get(message.id)?.(message);
    this.#calls.delete(message.id);
  }
}
