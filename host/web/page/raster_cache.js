/** Counted for each raster, so that their number too is bounded. */
const overheadPixels = 4096;
/** Sizes that change again within this are a motion. */
const motionMs = 250;
/** A strip has to be worth the time that painting it takes to set out. */
const pixelsPerStrip = 300_000;
/** Reading a piece's SVG costs as much as painting this many pixels for each of its bytes. */
const pixelsPerByte = 15;

/**
 * Workers that paint pieces of artwork, as many as the phone has cores beside the page's own, so
 * that the strips of a view are painted side by side.
 */
class Painters {
  #idle = [];
  #queue = [];
  #waiting = new Map();
  #lastJob = 0;
  count;

  constructor() {
    this.count = Math.min(7, Math.max(1, (navigator.hardwareConcurrency ?? 2) - 1));
    try {
      for (let i = 0; i < this.count; ++i) {
        const script = new URL('./paint_worker.js', import.meta.url);
        const worker = new Worker(script, { type: 'module' });
        worker.onmessage = ({ data }) => this.#done(worker, data);
        // A worker that can't even start leaves its piece, and all after, to the decoder.
        worker.onerror = () => {
          this.count = 0;
          for (const { reject } of this.#waiting.values()) reject(new Error('no worker'));
          for (const { reject } of this.#queue) reject(new Error('no worker'));
          this.#waiting.clear();
          this.#queue = [];
        };
        this.#idle.push(worker);
      }
    } catch {
      this.count = 0;
    }
  }

  /**
   * Resolves to the `parts` that show something, each a `bitmap` at `x` and `y`, and whether all
   * is `opaque`; rejects if the worker can't paint the document. The document is written, by
   * `write`, only once a worker is free. The raster that it is for, `owner`, says whether it is
   * `urgent`; what is goes before all that isn't.
   */
  paint(write, w, h, owner) {
    return new Promise((resolve, reject) => {
      this.#queue.push({ job: ++this.#lastJob, write, w, h, owner, resolve, reject });
      if (owner.urgent) this.putUrgentFirst();
      this.#next();
    });
  }

  /** To be called when a raster has become urgent, as when a view that was foreseen has come. */
  putUrgentFirst() {
    const urgent = this.#queue.filter((job) => job.owner.urgent);
    this.#queue = [...urgent, ...this.#queue.filter((job) => !job.owner.urgent)];
  }

  #next() {
    while (this.#idle.length && this.#queue.length) {
      // The last free worker waits for what is to be shown, so that a press finds one free.
      if (this.#idle.length === 1 && this.count > 1 && !this.#queue[0].owner.urgent) return;
      const { job, write, w, h, owner, resolve, reject } = this.#queue.shift();
      // What was foreseen may have been dropped from the cache before its turn came.
      if (owner.dropped) {
        resolve({ parts: [], opaque: false });
        continue;
      }
      this.#waiting.set(job, { resolve, reject });
      this.#idle.pop().postMessage({ job, svg: write(), w, h });
    }
  }

  #done(worker, { job, parts, opaque, error, unavailable }) {
    if (unavailable) this.count = 0;
    const { resolve, reject } = this.#waiting.get(job) ?? {};
    this.#waiting.delete(job);
    this.#idle.push(worker);
    this.#next();
    if (parts) resolve?.({ parts, opaque });
    else reject?.(new Error(error));
  }
}

/** Turns pieces of artwork into pixels, and keeps what was used most recently. */
export class RasterCache {
  #pieceDocument;
  #painters = new Painters();
  /** The least recently used first. */
  #rasters = new Map();
  /** The size and place that each piece was last shown at, and when each came. */
  #lastSeen = new Map();
  /** How each copy of a piece was drawn in the picture shown before, and in the one to be shown. */
  #drawnBefore = new Map();
  #drawnNow = new Map();
  /** While set, the pictures asked for are only foreseen, and are not counted as shown. */
  foreseeing = false;

  constructor(pieceDocument) {
    this.#pieceDocument = pieceDocument;
  }

  /**
   * The pixels `area` of a piece, of `bytes` of SVG, seen through the untranslated matrix `view`.
   * The raster has its `parts`, each a `bitmap` at `x` and `y` from the corner of `area`, once
   * `loading`, a promise, is over; it is `opaque` if all of the area is.
   */
  request(piece, view, area, bytes) {
    const key = keyOf(piece, view, area);
    const raster = this.#rasters.get(key) ?? this.#start(key, piece, view, area, bytes);
    if (raster.loading && !raster.urgent && !this.foreseeing) {
      raster.urgent = true;
      this.#painters.putUrgentFirst();
    }
    this.#rasters.delete(key);
    this.#rasters.set(key, raster);
    return raster;
  }

  /** Whether that raster is in the cache and painted. */
  isReady(piece, view, area) {
    const raster = this.#rasters.get(keyOf(piece, view, area));
    return raster !== undefined && !raster.loading;
  }

  /** To be called before the sprites of each picture to be shown are made. */
  nextPicture() {
    this.#drawnBefore = this.#drawnNow;
    this.#drawnNow = new Map();
  }

  /**
   * How the `copy`th of a piece was drawn in the picture shown before: its `raster`, whether that
   * is `complete`, at `scales`, and the matrix from it to the canvas, `drawn`, where the piece's
   * own was `placed`. Null if it wasn't, or if that raster is gone.
   */
  drawnBefore(piece, copy) {
    const drawn = this.#drawnBefore.get(`${piece}/${copy}`);
    return drawn && !drawn.raster.dropped && !drawn.raster.loading ? drawn : null;
  }

  noteDrawn(piece, copy, drawn) {
    if (!this.foreseeing) this.#drawnNow.set(`${piece}/${copy}`, drawn);
  }

  /**
   * How a piece has changed of late: whether it is `resizing`, growing or pulsing, or `moving`,
   * sliding or turning. A change counts only if it came soon after the last, as in a motion;
   * otherwise this is a new view. The wall clock tells, not the game's. What is foreseen comes
   * with a press, as a new view, however soon after the last it is foreseen.
   */
  motionOf(piece, scales, matrix) {
    if (this.foreseeing) return { resizing: false, moving: false };
    const now = Date.now();
    const last = this.#lastSeen.get(piece);
    const [size, place] = [scales.join(), matrix.join()];
    const inMotion = (was, is, since) => was !== undefined && was !== is && now - since <= motionMs;
    const motion = {
      resizing: inMotion(last?.size, size, last?.resized),
      moving: inMotion(last?.place, place, last?.moved),
    };
    this.#lastSeen.set(piece, {
      size,
      resized: last?.size === size ? last.resized : now,
      place,
      moved: last?.place === place ? last.moved : now,
    });
    return motion;
  }

  /** Counts the `rasters` that are still kept as used just now, the last as the latest. */
  touch(rasters) {
    for (const raster of rasters) {
      if (!raster || raster.dropped) continue;
      this.#rasters.delete(raster.key);
      this.#rasters.set(raster.key, raster);
    }
  }

  /** Drops rasters until `budget` pixels are left, but none of the set `inUse`. */
  trim(budget, inUse) {
    let pixels = 0;
    for (const raster of this.#rasters.values()) pixels += raster.pixels;
    for (const [key, raster] of this.#rasters) {
      if (pixels <= budget) break;
      if (inUse.has(raster)) continue;
      pixels -= raster.pixels;
      this.#drop(key, raster);
    }
  }

  /**
   * Drops what was only foreseen and is still to be painted, as when it was foreseen from a view
   * that is gone: it would hold up the workers, and count for pixels that it doesn't have.
   */
  forgetForeseen() {
    for (const [key, raster] of this.#rasters) {
      if (raster.loading && !raster.urgent) this.#drop(key, raster);
    }
  }

  #drop(key, raster) {
    raster.dropped = true;
    for (const part of raster.parts) part.bitmap.close();
    this.#rasters.delete(key);
  }

  #start(key, piece, view, area, bytes) {
    const raster = { key, area, pixels: area.w * area.h + overheadPixels, parts: [], opaque: false };
    raster.urgent = !this.foreseeing;
    let opaqueStrips = 0;
    // An intricate piece is shared out as much as a large one.
    const work = area.w * area.h + bytes * pixelsPerByte;
    const count = Math.min(
      Math.max(1, this.#painters.count),
      Math.max(1, Math.round(work / pixelsPerStrip)),
    );
    const strips = Array.from({ length: count }, (_, i) => {
      const y = Math.round((area.h * i) / count);
      return { y, h: Math.round((area.h * (i + 1)) / count) - y };
    });
    raster.loading = Promise.all(
      strips.map(async ({ y, h }) => {
        const write = () => this.#pieceDocument(piece, [...view, -area.x, -area.y - y], area.w, h);
        const { parts, opaque } = await this.#paint(write, area.w, h, raster);
        if (raster.dropped) return parts.forEach((part) => part.bitmap.close());
        for (const part of parts) raster.parts.push({ ...part, y: part.y + y });
        opaqueStrips += opaque;
      }),
    )
      .then(() => {
        raster.opaque = opaqueStrips === count;
        // Only what shows is kept.
        raster.pixels = overheadPixels;
        for (const part of raster.parts) raster.pixels += part.bitmap.width * part.bitmap.height;
      })
      .catch((error) => console.error(`A piece of artwork can't be drawn: ${error}`))
      .finally(() => (raster.loading = null));
    return raster;
  }

  /** In a worker where it can, else through the browser's own image decoder. */
  async #paint(write, w, h, raster) {
    if (this.#painters.count) {
      try {
        return await this.#painters.paint(write, w, h, raster);
      } catch (error) {
        console.warn(`Drawn by the browser instead: ${error.message}`);
      }
    }
    return { parts: [{ bitmap: await decode(write()), x: 0, y: 0 }], opaque: false };
  }
}

const keyOf = (piece, view, area) => [piece, view, area.x, area.y, area.w, area.h].join();

async function decode(svg) {
  const image = new Image();
  await new Promise((resolve, reject) => {
    image.onload = resolve;
    image.onerror = () => reject(new Error('its SVG was refused'));
    image.src = `data:image/svg+xml,${encodeURIComponent(svg)}`;
  });
  return createImageBitmap(image);
}
