import { paint, planned } from './drawing.js';

/** Pictures foreseen that are composed ahead, the likeliest first. */
const composedAhead = 3;
/** Views shown that are kept as they were left, the latest first. */
const viewsKept = 2;
/** Of the idle time that the browser gives, this is left for it, in ms. */
const idleLeft = 2;

const canCompose = typeof OffscreenCanvas !== 'undefined';

/** Text and lines are drawn on the canvas itself each time. */
const isComposed = (sprite) => sprite.raster !== null;

/** Resolves to the deadline of the next idle time, or of a frame where the browser can't tell. */
const idleTime = () =>
  new Promise((resolve) =>
    window.requestIdleCallback
      ? requestIdleCallback(resolve)
      : requestAnimationFrame(() => resolve({ timeRemaining: () => 0 })),
  );

/** A canvas off the page: what is composed there stays in memory, and is read back once. */
function offscreen(w, h) {
  const canvas = new OffscreenCanvas(w, h);
  return { canvas, context: canvas.getContext('2d', { alpha: false, willReadFrequently: true }) };
}

/**
 * Whole pictures as one bitmap each: the views last left, and the likeliest of those foreseen,
 * composed in the page's idle time. A picture that mostly matches one of them is drawn as that
 * bitmap and what differs, where the canvas would otherwise draw every sprite of it, several times
 * the screen's pixels. Text and lines are never taken as composed, since the device sets text.
 */
export class Composer {
  /** Each is a `bitmap` of `w` by `h`, and the `sprites` that it shows. */
  #foreseen = [];
  #viewsLeft = [];
  /** Counts the views shown, so that work for a view gone is given up. */
  #view = 0;
  #queue = Promise.resolve();
  #isBusy;

  /** Nothing is composed while `isBusy()` tells that a picture is being shown. */
  constructor(isBusy) {
    this.#isBusy = isBusy;
  }

  /** Those of that size, which the canvas can start from. */
  composed(w, h) {
    return [...this.#foreseen, ...this.#viewsLeft].filter((one) => one.w === w && one.h === h);
  }

  /**
   * To be called when a new view is on the canvas, with the `sprites` that it shows. What was
   * foreseen from the view before is dropped, and the new view is kept as it is, for a return.
   */
  newView(canvas, sprites) {
    ++this.#view;
    for (const one of this.#foreseen.splice(0)) one.bitmap.close();
    if (!canCompose || !sprites) return;
    const { width: w, height: h } = canvas;
    const { canvas: copy, context } = offscreen(w, h);
    context.drawImage(canvas, 0, 0);
    const bitmap = copy.transferToImageBitmap();
    this.#keep(this.#viewsLeft, viewsKept, { w, h, bitmap, sprites: sprites.filter(isComposed) });
  }

  /**
   * Composes a foreseen picture, of `sprites` on a canvas of `screen`'s size, once all its pieces
   * are painted: unless enough are composed already, or `worthIt` tells that what is composed serves
   * the picture well enough.
   */
  foresee(sprites, { w, h }, worthIt) {
    if (!canCompose) return;
    const view = this.#view;
    const wanted = () => view === this.#view && this.#foreseen.length < composedAhead;
    this.#queue = this.#queue.then(async () => {
      if (!wanted() || !worthIt()) return;
      const shown = sprites.filter(isComposed);
      await Promise.all(shown.map((sprite) => sprite.raster.loading));
      const bitmap = await this.#compose(shown, w, h, wanted);
      if (!bitmap) return;
      if (!wanted()) return bitmap.close();
      this.#keep(this.#foreseen, composedAhead, { w, h, bitmap, sprites: shown });
    });
  }

  /** A sprite at a time, in the idle time, for as long as it is `wanted()`. */
  async #compose(sprites, w, h, wanted) {
    const { canvas, context } = offscreen(w, h);
    const steps = paint(context, planned(sprites, [{ x: 0, y: 0, w, h }]));
    for (;;) {
      const deadline = await idleTime();
      if (!wanted()) {
        steps.return();
        return null;
      }
      if (this.#isBusy()) continue;
      let step;
      do step = steps.next();
      while (!step.done && deadline.timeRemaining() > idleLeft);
      // The canvas draws as it is read, so that no idle time is overrun by much.
      context.getImageData(0, 0, 1, 1);
      if (step.done) return step.value ? canvas.transferToImageBitmap() : null;
    }
  }

  #keep(list, most, one) {
    list.unshift(one);
    for (const old of list.splice(most)) old.bitmap.close();
  }
}
