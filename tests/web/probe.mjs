/**
 * Runs in the page before the game does. It stands in for the browser's chance and, unless
 * `realTime`, its clock, so that the game goes exactly as in the driver however slow the machine
 * is; and it notes what the page does with the browser.
 */
export function installProbe({ seed, realTime }) {
  const realNow = performance.now.bind(performance);
  const realTimeout = setTimeout.bind(window);
  const probe = { draws: 0, texts: new Set(), music: null, pressedAt: 0, drawnAt: 0 };
  window.probe = probe;

  crypto.getRandomValues = (numbers) => numbers.fill(seed);

  let now = 0;
  let lastTimer = 0;
  const timers = new Map();
  if (!realTime) {
    performance.now = () => now;
    window.setTimeout = (action, ms) => {
      timers.set(++lastTimer, { action, due: now + ms });
      return lastTimer;
    };
    window.clearTimeout = (id) => timers.delete(id);
  }
  probe.wait = (ms) => {
    now += ms;
    for (const [id, timer] of [...timers]) {
      if (timer.due <= now && timers.delete(id)) timer.action();
    }
  };

  const nextFrame = () => new Promise(requestAnimationFrame);
  probe.until = async (holds) => {
    const deadline = realNow() + 120_000;
    do {
      await nextFrame();
      if (realNow() > deadline) throw new Error(`it never held that ${holds}`);
    } while (!holds());
  };
  probe.settle = () => probe.until(() => document.querySelector('canvas').ariaBusy === 'false');

  const spy = (type, method, note) => {
    const original = type.prototype[method];
    type.prototype[method] = function (...args) {
      note.apply(this, args);
      return original.apply(this, args);
    };
  };
  spy(HTMLMediaElement, 'play', function () {
    probe.music = this;
  });
  spy(CanvasRenderingContext2D, 'fillText', (text) => probe.texts.add(text));
  spy(CanvasRenderingContext2D, 'clearRect', () => {
    ++probe.draws;
    // The canvas does its work as the frame goes out; a task set in the frame runs after that.
    probe.drawnAt = nextFrame().then(() => new Promise((done) => realTimeout(() => done(realNow()))));
  });
  addEventListener('pointerdown', (event) => (probe.pressedAt = event.timeStamp), true);
}

/** Runs in the page: the share of the stage where two PNG files, in base 64, plainly differ. */
export async function shareDiffering(...files) {
  const [columns, rows, side] = [64, 36, 20];
  const meanColours = async (file) => {
    const blob = new Blob([Uint8Array.from(atob(file), (byte) => byte.charCodeAt(0))]);
    const [w, h] = [columns * side, rows * side];
    const context = new OffscreenCanvas(w, h).getContext('2d');
    context.drawImage(await createImageBitmap(blob), 0, 0, w, h);
    const { data } = context.getImageData(0, 0, w, h);
    const cells = Array.from({ length: columns * rows }, () => [0, 0, 0]);
    for (let pixel = 0; pixel < w * h; ++pixel) {
      const cell = cells[Math.floor(pixel / w / side) * columns + Math.floor((pixel % w) / side)];
      for (let i = 0; i < 3; ++i) cell[i] += data[pixel * 4 + i] / side ** 2;
    }
    return cells;
  };
  const [ours, theirs] = await Promise.all(files.map(meanColours));
  const differs = (cell, at) => cell.some((value, i) => Math.abs(value - theirs[at][i]) > 24);
  return ours.filter(differs).length / ours.length;
}
