import { paint, planned } from './drawing.js';
import { idle } from './idle.js';

/** Pictures foreseen that are composed ahead, the likeliest first. */
const composedAhead = 3;
/** Views shown that are kept as they were left, the latest first. */
const viewsKept = 2;
/** Of the idle time that the browser gives, this is left for it, in ms. */
const idleLeft = 2;
/** The longest that composing holds the page up, in ms, unless one piece takes longer. */
const longestSlice = 8;

const canCompose = typeof OffscreenCanvas !== 'undefined';

/** Text and lines are drawn on the canvas itself each time. */
const isComposed = (sprite) => sprite.raster !== null;

/** Canvases set aside, to be drawn on again. */
const spares = [];
/** Of those, no more are kept. */
const mostSpares = composedAhead;

/**
 * A canvas off the page, in memory. A new one costs far more to draw on at first than the memory
 * that it needs, so they are used again.
 */
function offscreen(w, h) {
  const spare = spares.findIndex(({ canvas }) => canvas.width === w && canvas.height === h);
  if (spare >= 0) return spares.splice(spare, 1)[0];
  const canvas = new OffscreenCanvas(w, h);
  return { canvas, context: canvas.getContext('2d', { alpha: false, willReadFrequently: true }) };
}

function setAside(offscreen) {
  spares.unshift(offscreen);
  spares.splice(mostSpares);
}

/**
 * Whole pictures on a canvas each: the views last left, and the likeliest of those foreseen,
 * composed in the page's idle time. A picture that mostly matches one of them is drawn as that
 * picture and what differs, where the canvas would otherwise draw every sprite of it, several times
 * the screen's pixels. Text and lines are never taken as composed, since the device sets text.
 */
export class Composer {
  /** Each is a canvas of `w` by `h` with its context, `offscreen`, and the `sprites` that it shows. */
  #foreseen = [];
  #viewsLeft = [];
  /** Counts the views shown, so that work for a view gone is given up. */
  #view = 0;
  #queue = Promise.resolve();
  #isBusy;
  /** What has been drawn so far, to tell how long a sprite will take: the wall clock tells. */
  #spent = { ms: 0, pixels: 0 };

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
    for (const one of this.#foreseen.splice(0)) setAside(one.offscreen);
    if (!canCompose || !sprites) return;
    const { width: w, height: h } = canvas;
    const copy = offscreen(w, h);
    copy.context.drawImage(canvas, 0, 0);
    // Else the copy would be made as a press draws it.
    copy.context.getImageData(0, 0, 1, 1);
    this.#keep(this.#viewsLeft, viewsKept, { w, h, offscreen: copy, sprites: sprites.filter(isComposed) });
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
      const composed = await this.#compose(shown, w, h, wanted);
      if (!composed) return;
      if (!wanted()) return setAside(composed);
      this.#keep(this.#foreseen, composedAhead, { w, h, offscreen: composed, sprites: shown });
    });
  }

  /**
   * A sprite at a time, in the idle time, for as long as it is `wanted()`. A press may come at any
   * moment, and waits for what is being drawn, so no slice of the work is long: a sprite is begun
   * only if it is likely to be done in time, or if it is the first of its slice.
   */
  async #compose(sprites, w, h, wanted) {
    const composed = offscreen(w, h);
    const { context } = composed;
    const plan = planned(sprites, [{ x: 0, y: 0, w, h }]);
    const steps = paint(context, plan);
    const pixelsOf = [...plan.pixelsDrawn, 0];
    let next = 0;
    for (;;) {
      const deadline = await idle();
      if (!wanted()) {
        steps.return();
        setAside(composed);
        return null;
      }
      if (this.#isBusy()) continue;
      const sliceEnd = Date.now() + Math.min(longestSlice, deadline.timeRemaining() - idleLeft);
      const spent = this.#spent;
      let step;
      do {
        const begun = Date.now();
        step = steps.next();
        // The canvas draws only as it is read.
        context.getImageData(0, 0, 1, 1);
        if (step.done && step.value) return composed;
        if (step.done) return setAside(composed);
        spent.ms += Date.now() - begun;
        spent.pixels += pixelsOf[next++];
      } while (Date.now() + (spent.ms / spent.pixels) * pixelsOf[next] < sliceEnd);
    }
  }

  #keep(list, most, one) {
    list.unshift(one);
    for (const old of list.splice(most)) setAside(old.offscreen);
  }
}
