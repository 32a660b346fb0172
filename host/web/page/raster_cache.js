/** Counted for each raster, so that their number too is bounded. */
const overheadPixels = 4096;

/** Has the browser turn pieces of artwork into pixels, and keeps what was used most recently. */
export class RasterCache {
  #pieceDocument;
  /** The least recently used first. */
  #rasters = new Map();

  constructor(pieceDocument) {
    this.#pieceDocument = pieceDocument;
  }

  /**
   * The pixels `area` of a piece seen through the untranslated matrix `view`. The raster has its
   * `bitmap` once `loading`, a promise, is over.
   */
  request(piece, view, area) {
    const key = [piece, view, area.x, area.y, area.w, area.h].join();
    const raster = this.#rasters.get(key) ?? this.#start(piece, view, area);
    this.#rasters.delete(key);
    this.#rasters.set(key, raster);
    return raster;
  }

  /** Drops rasters until `budget` pixels are left, but none of the set `inUse`. */
  trim(budget, inUse) {
    let pixels = 0;
    for (const raster of this.#rasters.values()) pixels += raster.pixels;
    for (const [key, raster] of this.#rasters) {
      if (pixels <= budget) break;
      if (inUse.has(raster)) continue;
      pixels -= raster.pixels;
      raster.bitmap?.close();
      this.#rasters.delete(key);
    }
  }

  #start(piece, view, area) {
    const raster = { area, pixels: area.w * area.h + overheadPixels, bitmap: null };
    const svg = this.#pieceDocument(piece, [...view, -area.x, -area.y], area.w, area.h);
    raster.loading = rasterise(svg)
      .then((bitmap) => (raster.bitmap = bitmap))
      .catch((error) => console.error(`A piece of artwork can't be drawn: ${error}`))
      .finally(() => (raster.loading = null));
    return raster;
  }
}

async function rasterise(svg) {
  const image = new Image();
  await new Promise((resolve, reject) => {
    image.onload = resolve;
    image.onerror = () => reject(new Error('its SVG was refused'));
    image.src = `data:image/svg+xml,${encodeURIComponent(svg)}`;
  });
  return createImageBitmap(image);
}
