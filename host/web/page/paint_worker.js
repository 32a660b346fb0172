import { Painter } from './painter.js';

/** Columns of this width that show nothing are left out of what is sent back. */
const columnWidth = 128;

/**
 * The stretches of columns that show something, each with the rows that do, and whether all of
 * the canvas is opaque. Much of a piece is often bare, and bare pixels cost as much to draw as any.
 */
function inkedParts(rgba, w, h) {
  const columns = Math.ceil(w / columnWidth);
  const top = new Array(columns).fill(h);
  const bottom = new Array(columns).fill(-1);
  // A pixel at a time, its alpha in the top byte: the bytes are in the order R, G, B, A, and every
  // browser that has workers with canvases is little-endian.
  const pixels = new Uint32Array(rgba.buffer, rgba.byteOffset, w * h);
  let opaque = true;
  for (let y = 0, at = 0; y < h; ++y) {
    for (let column = 0; column < columns; ++column) {
      const end = at + Math.min(columnWidth, w - column * columnWidth);
      let inked = false;
      for (; at < end; ++at) {
        const alpha = pixels[at] >>> 24;
        if (alpha !== 255) {
          opaque = false;
          if (alpha === 0) continue;
        }
        inked = true;
        // The rest of the row in this column can only tell whether all is opaque.
        if (!opaque) {
          at = end;
          break;
        }
      }
      if (!inked) continue;
      if (y < top[column]) top[column] = y;
      bottom[column] = y;
    }
  }
  if (opaque) return { opaque, parts: [{ x: 0, y: 0, w, h }] };
  const parts = [];
  for (let column = 0; column < columns; ++column) {
    if (bottom[column] < 0) continue;
    const last = parts.at(-1);
    const x = column * columnWidth;
    const [y, height] = [top[column], bottom[column] - top[column] + 1];
    const part = { x, y, w: Math.min(columnWidth, w - x), h: height };
    // Neighbours of much the same height are drawn as one.
    const alike = last && Math.abs(last.y - part.y) + Math.abs(last.h - part.h) < 32;
    if (alike && last.x + last.w === x) {
      const [y0, y1] = [Math.min(last.y, part.y), Math.max(last.y + last.h, part.y + part.h)];
      Object.assign(last, { w: last.w + part.w, y: y0, h: y1 - y0 });
    } else {
      parts.push(part);
    }
  }
  return { opaque, parts };
}

/** Paints pieces of artwork off the page's thread, one at a time, and hands back their pixels. */
onmessage = async ({ data: { job, svg, w, h } }) => {
  if (typeof OffscreenCanvas === 'undefined' || !('roundRect' in Path2D.prototype)) {
    return postMessage({ job, error: 'this browser has no canvas for workers', unavailable: true });
  }
  try {
    const canvas = new OffscreenCanvas(w, h);
    const context = canvas.getContext('2d', { willReadFrequently: true });
    Painter.paint(svg, context);
    const { opaque, parts } = inkedParts(context.getImageData(0, 0, w, h).data, w, h);
    const whole = canvas.transferToImageBitmap();
    const bitmaps =
      parts.length === 1 && parts[0].w === w && parts[0].h === h
        ? [whole]
        : await Promise.all(parts.map(({ x, y, w, h }) => createImageBitmap(whole, x, y, w, h)));
    if (bitmaps[0] !== whole) whole.close();
    const pieces = parts.map((part, i) => ({ ...part, bitmap: bitmaps[i] }));
    postMessage({ job, parts: pieces, opaque }, bitmaps);
  } catch (error) {
    postMessage({ job, error: String(error) });
  }
};
