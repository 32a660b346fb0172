import { Composer } from './composer.js';
import { changes, joined, paintAll, planned } from './drawing.js';
import { intersected, isEmpty } from './geometry.js';
import { idle } from './idle.js';
import { RasterCache } from './raster_cache.js';
import { Sprite } from './sprite.js';

/**
 * Enough for the views that a player goes to and fro between, and those that a press can bring:
 * ten screens' worth of bitmaps, and up to three times as many on a phone with more than 4 GB,
 * which the browser reports as 8. A screen of a phone held sideways is about 3 million pixels,
 * 12 MB; room 5's workshop leads to seventeen close-ups, whose pieces take 25 screens.
 */
const screensCached = 10 * Math.min(3, Math.max(1, (navigator.deviceMemory ?? 0) / 2 - 1));

/**
 * Draws the game's pictures on a canvas, at the device's own resolution. A picture stays until all
 * pieces of the next are ready, and meanwhile the canvas is `aria-busy`.
 */
export class Renderer {
  #canvas;
  #context;
  #stage;
  #cache;
  #size = null;
  #picture = [];
  /** The sprites on the canvas; null if it has to be drawn whole. */
  #shown = null;
  #outdated = false;
  #busy = false;
  /**
   * Finds the views that a press may bring next, and then gives their pictures one at a time, as
   * `Game::foresee` and `Game::nextForeseen` do.
   */
  #foresight = null;
  /** Whether the views ahead may have changed since the page last asked. */
  #viewsChanged = false;
  #warming = false;
  /**
   * The rasters of the picture last shown, and of that shown when the view before came: Back
   * leads there, and the game foresees a view without what the player holds.
   */
  #rastersShown = new Set();
  #rastersOfViewBefore = new Set();
  /** Those of the picture being shown, or last shown. */
  #rastersWanted = new Set();
  #trimming = false;
  #composer = new Composer(() => this.#busy);

  constructor(canvas, stage, pieceDocument) {
    this.#canvas = canvas;
    this.#context = canvas.getContext('2d', { alpha: false });
    this.#stage = stage;
    this.#cache = new RasterCache(pieceDocument);
    this.#measure();
    addEventListener('resize', () => {
      this.#measure();
      this.show(this.#picture);
    });
    // A phone that is short of memory takes the pixels of a hidden page.
    canvas.addEventListener('contextrestored', () => {
      this.#shown = null;
      this.show(this.#picture);
    });
  }

  /** Pictures that come faster than they can be drawn are skipped, all but the last. */
  async show(picture) {
    this.#picture = picture;
    this.#outdated = true;
    if (this.#busy) return;
    this.#setBusy(true);
    while (this.#outdated) {
      this.#outdated = false;
      const screen = this.#size;
      this.#cache.nextPicture();
      const copies = new Map();
      const copy = ({ piece }) => copies.set(piece, (copies.get(piece) ?? 0) + 1).get(piece);
      const sprites = this.#picture
        .map((item) => new Sprite(item, screen, this.#cache, copy(item)))
        .filter((sprite) => !isEmpty(sprite.box));
      const rasters = new Set(sprites.map((sprite) => sprite.raster));
      this.#rastersWanted = rasters;
      await Promise.all([...rasters].map((raster) => raster?.loading));
      this.#draw(sprites, screen);
      this.#rastersShown = rasters;
    }
    this.#setBusy(false);
    this.#trimWhenIdle();
  }

  /** Freeing bitmaps takes time, which a press should not wait for. */
  async #trimWhenIdle() {
    if (this.#trimming) return;
    this.#trimming = true;
    await idle();
    this.#trimming = false;
    const kept = new Set([...this.#rastersWanted, ...this.#rastersShown, ...this.#rastersOfViewBefore]);
    this.#cache.trim(this.#cachedPixels(), kept);
  }

  /**
   * Once the picture is on the screen, gets the pieces of the pictures that `foresight` gives
   * ready, so that the view that a press brings can be shown at once. Each picture is asked for
   * in an idle time of its own while nothing else is drawn, and painted after whatever a picture to
   * be shown needs; no more than the cache keeps beside the picture, which is the view before at
   * the next press. `foresight` has `views()`, which tells whether there are new views to foresee,
   * as `{more, count}` or empty, and `next()`, which gives the picture of the next or empty.
   */
  foresee(foresight) {
    this.#foresight = foresight;
    this.#viewsChanged = true;
    if (!this.#warming) this.#warm();
  }

  async #warm() {
    this.#warming = true;
    let ahead = false;
    // Foreseen beyond the room that the cache has, pictures would push out those foreseen first.
    let foreseen = new Set();
    let room = 0;
    const pixels = (rasters) => [...rasters].reduce((sum, raster) => sum + (raster?.pixels ?? 0), 0);
    while (this.#viewsChanged || ahead) {
      await idle();
      if (this.#busy) continue;
      if (this.#viewsChanged) {
        this.#viewsChanged = false;
        const views = this.#foresight.views();
        const { more, count } = views ? JSON.parse(views) : { count: 0 };
        if (more) {
          // What has just come into the view, such as a button, is likely to be pressed next.
          ahead = true;
          foreseen = new Set();
        } else if (count) {
          this.#cache.forgetForeseen();
          this.#cache.touch(this.#rastersOfViewBefore);
          this.#rastersOfViewBefore = this.#rastersShown;
          this.#composer.newView(this.#canvas, this.#shown);
          ahead = true;
          foreseen = new Set();
          room = this.#cachedPixels() - pixels(this.#rastersShown);
        }
        continue;
      }
      const picture = this.#foresight.next();
      if (!picture) {
        ahead = false;
        continue;
      }
      this.#cache.foreseeing = true;
      const screen = this.#size;
      const sprites = JSON.parse(picture)
        .map((item) => new Sprite(item, screen, this.#cache))
        .filter((sprite) => !isEmpty(sprite.box));
      for (const { raster } of sprites) if (raster) foreseen.add(raster);
      this.#cache.foreseeing = false;
      // Worth composing unless a press could start from a picture that has most of it.
      const { w, h } = screen;
      const worthIt = () => this.#cheapestStart(sprites, screen).pixels > w * h * 1.5;
      this.#composer.foresee(sprites, screen, worthIt);
      // Meanwhile, what is shown pushes out what was used least lately: let that be what was
      // foreseen last, and so is the least likely to be wanted.
      this.#cache.touch([...foreseen].reverse());
      if (pixels(foreseen) > room) ahead = false;
    }
    this.#warming = false;
  }

  #cachedPixels() {
    return this.#size.w * this.#size.h * screensCached;
  }

  #setBusy(busy) {
    this.#busy = busy;
    this.#canvas.setAttribute('aria-busy', busy);
  }

  #measure() {
    const box = this.#canvas.getBoundingClientRect();
    const w = Math.max(1, Math.round(box.width * devicePixelRatio));
    const h = Math.max(1, Math.round(box.height * devicePixelRatio));
    this.#size = { w, h, kx: w / this.#stage.w, ky: h / this.#stage.h };
  }

  /**
   * How to draw `sprites` with the least work: from what the canvas shows, or from a picture
   * composed ahead, the `base`, and then what differs. The `pixels` count those of the base too.
   */
  #cheapestStart(sprites, { w, h }) {
    const screen = { x: 0, y: 0, w, h };
    const boxes = (before) =>
      joined(
        changes(before, sprites)
          .map((box) => intersected(box, screen))
          .filter((box) => !isEmpty(box)),
      );
    let cheapest = { ...planned(sprites, this.#shown ? boxes(this.#shown) : [screen]), base: null };
    for (const base of this.#composer.composed(w, h)) {
      const plan = planned(sprites, boxes(base.sprites));
      if (w * h + plan.pixels < cheapest.pixels) cheapest = { ...plan, pixels: w * h + plan.pixels, base };
    }
    return cheapest;
  }

  #draw(sprites, screen) {
    const { w, h } = screen;
    // Resizing wipes the canvas, so it waits for this moment.
    if (this.#canvas.width !== w || this.#canvas.height !== h) {
      Object.assign(this.#canvas, { width: w, height: h });
      this.#shown = null;
    }
    const plan = this.#cheapestStart(sprites, screen);
    this.#shown = sprites;
    if (plan.base) this.#context.drawImage(plan.base.offscreen.canvas, 0, 0);
    paintAll(this.#context, plan);
  }
}
