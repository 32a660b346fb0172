/**
 * Runs in the page before the game does. It stands in for the browser's chance and, unless
 * `realTime`, its clock, so that the game goes exactly as in the driver however slow the machine
 * is; and it notes what the page does with the browser.
 */
export function installProbe({ seed, realTime }) {
  const realNow = performance.now.bind(performance);
  const realTimeout = setTimeout.bind(window);
  const probe = { draws: 0, texts: new Set(), music: null, pressedAt: 0, drawnAt: 0 };
  /** What went to the painting workers. */
  probe.documents = [];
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
  /** How often a whole picture composed before was drawn on the canvas. */
  probe.wholePictures = 0;
  spy(CanvasRenderingContext2D, 'drawImage', (image) => {
    if (image instanceof OffscreenCanvas) ++probe.wholePictures;
  });
  spy(Worker, 'postMessage', ({ svg, w, h }) => {
    if (!svg) return;
    // While the canvas is busy, a picture waits for the piece.
    const awaited = document.querySelector('canvas').ariaBusy === 'true';
    probe.documents.push({ svg, w, h, awaited });
    ++probe.painting;
    ++probe.worked;
  });
  probe.painting = 0;
  probe.worked = 0;
  const onmessage = Object.getOwnPropertyDescriptor(Worker.prototype, 'onmessage');
  Object.defineProperty(Worker.prototype, 'onmessage', {
    ...onmessage,
    set(receive) {
      onmessage.set.call(this, (event) => {
        --probe.painting;
        ++probe.worked;
        receive(event);
      });
    },
  });
  const idle = () => new Promise((resolve) => nextFrame().then(() => requestIdleCallback(resolve)));
  /**
   * Until the page has all it foresaw. It foresees a picture at a time, each when the page is idle,
   * so that is when no worker has had anything to do over a few idle times and half a second. Each
   * piece goes to a worker that is free, so while none paints, none waits to be painted.
   */
  probe.workersRest = async () => {
    const deadline = realNow() + 120_000;
    for (;;) {
      const worked = probe.worked;
      const since = realNow();
      for (let times = 0; times < 3 || realNow() - since < 500; ++times) await idle();
      if (!probe.painting && probe.worked === worked) return;
      if (realNow() > deadline) throw new Error('the workers never rested');
    }
  };
  // Whatever the page draws, it draws between a save and a restore.
  spy(CanvasRenderingContext2D, 'save', () => {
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

/**
 * Runs in the page: of each SVG document that went to a painting worker, the share of its 4 x 4
 * blocks of pixels that the page's own painter paints plainly apart from the browser's image
 * decoder (`byDecoder`), and from itself when it paints the document in two halves, top and
 * bottom, as it paints a piece in strips (`inHalves`); the largest of each.
 */
export async function paintingsDisagree() {
  const { Painter } = await import('./painter.js');
  const pixels = (source, w, h, top = 0) => {
    const context = new OffscreenCanvas(w, h).getContext('2d', { willReadFrequently: true });
    context.translate(0, -top);
    if (typeof source === 'string') Painter.paint(source, context);
    else context.drawImage(source, 0, 0);
    return context.getImageData(0, 0, w, h).data;
  };
  const decoded = async (svg) => {
    const image = new Image();
    image.src = `data:image/svg+xml,${encodeURIComponent(svg)}`;
    await image.decode();
    return image;
  };
  const inHalves = (svg, w, h) => {
    const half = Math.floor(h / 2);
    const [top, bottom] = [pixels(svg, w, half), pixels(svg, w, h - half, half)];
    const joined = new Uint8ClampedArray(w * h * 4);
    joined.set(top);
    joined.set(bottom, top.length);
    return joined;
  };
  // As the pixels show over anything else, where they are all but clear colour hardly counts;
  // and in blocks, so that an edge drawn a fraction of a pixel over doesn't count.
  const shareApart = (ours, theirs, w, h) => {
    const side = 4;
    const [columns, rows] = [Math.ceil(w / side), Math.ceil(h / side)];
    const sums = [ours, theirs].map(() => new Float64Array(columns * rows * 4));
    [ours, theirs].forEach((rgba, which) => {
      for (let y = 0; y < h; ++y) {
        for (let x = 0; x < w; ++x) {
          const at = (y * w + x) * 4;
          const block = (((y / side) | 0) * columns + ((x / side) | 0)) * 4;
          const alpha = rgba[at + 3];
          for (let c = 0; c < 3; ++c) sums[which][block + c] += (rgba[at + c] * alpha) / 255;
          sums[which][block + 3] += alpha;
        }
      }
    });
    let apart = 0;
    for (let block = 0; block < columns * rows; ++block) {
      const gap = (c) => Math.abs(sums[0][block * 4 + c] - sums[1][block * 4 + c]) / side ** 2;
      if ([0, 1, 2, 3].some((c) => gap(c) > 32)) ++apart;
    }
    return apart / (columns * rows);
  };
  const worst = { byDecoder: { share: 0, svg: '' }, inHalves: { share: 0, svg: '' } };
  const note = (kind, share, svg) => {
    if (share > worst[kind].share) worst[kind] = { share, svg: svg.slice(0, 300) };
  };
  const seen = new Set();
  for (const { svg, w, h } of probe.documents) {
    if (seen.has(svg)) continue;
    seen.add(svg);
    const ours = pixels(svg, w, h);
    note('byDecoder', shareApart(ours, pixels(await decoded(svg), w, h), w, h), svg);
    if (h >= 2) note('inHalves', shareApart(inHalves(svg, w, h), ours, w, h), svg);
  }
  return { ...worst, documents: seen.size };
}
