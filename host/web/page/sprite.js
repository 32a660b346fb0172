import { around, intersected, inverted, isEmpty, mapped, multiplied, rounded } from './geometry.js';
import { drawText } from './typesetter.js';

const haloStrength = 3;
/** The shadow blur that reaches as far as a halo of radius 1. */
const blurPerRadius = 0.8;

const colour = (rgb) => `#${rgb.toString(16).padStart(6, '0')}`;

/** Rasters come in four sizes to the octave, so that what grows or pulses needs only a few. */
const rasterScale = (scale) => 2 ** (Math.ceil(Math.log2(scale) * 4 - 1e-3) / 4);

/** A piece at rest that shows less than this share of itself is drawn only where it shows. */
const shownToDrawWhole = 2 / 3;

/**
 * A piece's scale, to six digits: the game's numbers come rounded, so that a piece that turns has a
 * scale that wavers in the ninth, and would otherwise be drawn again at each step.
 */
const steady = (scale) => Number(scale.toPrecision(6));

/** What is off by no more than rounding is made exact, so that a copy stays a copy. */
const snapped = (value) => [-1, 0, 1].find((exact) => Math.abs(value - exact) < 1e-5) ?? value;

/** An item of a picture at its place on the canvas. */
export class Sprite {
  /** The pixels that it may touch. */
  box;
  /** Null unless it shows a piece of artwork. */
  raster = null;
  /** Equal for sprites that look the same. */
  signature;
  #item;
  #matrix;
  #halo;

  /**
   * `screen` is the canvas's size, `w` and `h`, and its pixels to a stage unit, `kx` and `ky`. The
   * sprite is the `copy`th of its piece in the picture, from 1.
   */
  constructor(item, screen, cache, copy = 0) {
    const { kx, ky } = screen;
    const [a, b, c, d, e, f] = item.matrix;
    this.#item = item;
    // On whole pixels, a raster is copied as it is and stays sharp.
    this.#matrix = [a * kx, b * ky, c * kx, d * ky, Math.round(e * kx), Math.round(f * ky)];
    this.#halo = item.halo * kx;
    this.signature = JSON.stringify(item);
    const crop = rounded(mapped([kx, 0, 0, ky, 0, 0], item.crop));
    const uncropped = around(mapped(this.#matrix, item.box), this.#halo);
    this.box = intersected(uncropped, crop);
    const complete = this.box.w === uncropped.w && this.box.h === uncropped.h;
    if ('piece' in item && !isEmpty(this.box)) this.#requestRaster(screen, cache, copy, complete);
  }

  /** Whether it hides all of `area`, so that nothing beneath it need be drawn there. */
  covers(area) {
    const [a, b, c, d, e, f] = this.#matrix;
    if (!this.raster?.opaque || this.#item.alpha !== 1 || this.#halo) return false;
    if (a !== 1 || b !== 0 || c !== 0 || d !== 1) return false;
    const { x, y, w, h } = this.raster.area;
    const drawn = intersected(this.box, { x: x + e, y: y + f, w, h });
    return (
      drawn.x <= area.x &&
      drawn.y <= area.y &&
      drawn.x + drawn.w >= area.x + area.w &&
      drawn.y + drawn.h >= area.y + area.h
    );
  }

  draw(context) {
    context.save();
    context.beginPath();
    context.rect(this.box.x, this.box.y, this.box.w, this.box.h);
    context.clip();
    context.globalAlpha = this.#item.alpha;
    if (this.#halo) {
      // Only the shadow is wanted, so the content itself is put aside, off the canvas.
      const aside = 2 * context.canvas.width;
      context.shadowColor = '#fff';
      context.shadowBlur = this.#halo * blurPerRadius;
      context.shadowOffsetX = aside;
      for (let pass = 0; pass < haloStrength; ++pass) this.#drawContent(context, -aside);
    } else {
      this.#drawContent(context, 0);
    }
    context.restore();
  }

  /**
   * Afterwards the matrix leads from the raster's pixels to the canvas's. `complete` tells whether
   * all of the piece lies in the sprite's box.
   */
  #requestRaster(screen, cache, copy, complete) {
    const { piece, matrix, box, bytes } = this.#item;
    const placed = this.#matrix;
    const [a, b, c, d, e, f] = placed;
    const scales = [Math.hypot(matrix[0], matrix[1]), Math.hypot(matrix[2], matrix[3])].map(steady);
    const { resizing, moving } = cache.motionOf(piece, scales, placed);
    // What stays at one size is drawn at that size, to be copied and not filtered.
    const [kx, ky] = resizing ? scales.map(rasterScale) : scales;
    const sx = screen.kx * kx;
    const sy = screen.ky * ky;
    const whole = around(mapped([sx, 0, 0, sy, 0, 0], box));
    if (isEmpty(whole)) return;
    const area = whole.w * whole.h;
    const upright = [a / sx, b / sx, c / sy, d / sy].map(snapped);
    // The canvas takes many times as long to draw a raster turned or mirrored as to copy it, so
    // unless the piece grows or shrinks, it is painted as it lies.
    const turned = !resizing && upright.join() !== '1,0,0,1';
    // What rests is drawn only as far as it shows, unless most of it does.
    const drawWhole = !turned && (moving || this.box.w * this.box.h >= area * shownToDrawWhole);
    const wanted =
      drawWhole && area <= screen.w * screen.h * 1.5
        ? // One upright raster serves wherever the piece slides.
          { view: [sx, 0, 0, sy], area: whole, drawn: [...upright, e, f], complete: true }
        : {
            view: [a, b, c, d].map(steady),
            area: { ...this.box, x: this.box.x - e, y: this.box.y - f },
            drawn: [1, 0, 0, 1, e, f],
            complete,
          };
    // As it turns or slides, what the piece was drawn from in the picture before is moved along
    // with it, rather than have each step wait for the piece to be painted there.
    const before = cache.foreseeing ? null : cache.drawnBefore(piece, copy);
    const size = scales.join();
    let drawn;
    const ready = cache.isReady(piece, wanted.view, wanted.area);
    if (before?.complete && before.scales === size && !ready) {
      const moved = multiplied(multiplied(placed, inverted(before.placed)), before.drawn);
      const linear = moved.slice(0, 4).map(snapped);
      const copied = linear.join() === '1,0,0,1';
      const place = moved.slice(4).map((at) => (copied ? Math.round(at) : at));
      drawn = { ...before, drawn: [...linear, ...place] };
      cache.touch([before.raster]);
    } else {
      const raster = cache.request(piece, wanted.view, wanted.area, bytes);
      drawn = { raster, complete: wanted.complete, scales: size, drawn: wanted.drawn };
    }
    this.raster = drawn.raster;
    this.#matrix = drawn.drawn;
    cache.noteDrawn(piece, copy, { ...drawn, placed });
  }

  #drawContent(context, shift) {
    const { text, stroke, box } = this.#item;
    context.setTransform(1, 0, 0, 1, shift, 0);
    context.transform(...this.#matrix);
    if (this.raster) {
      const { x, y } = this.raster.area;
      for (const part of this.raster.parts) context.drawImage(part.bitmap, x + part.x, y + part.y);
    } else if (text) {
      context.fillStyle = colour(text.rgb);
      drawText(context, text, box);
    } else if (stroke) {
      context.strokeStyle = colour(stroke.rgb);
      context.lineWidth = stroke.width;
      context.lineCap = context.lineJoin = 'round';
      context.beginPath();
      for (const [x, y] of stroke.points) context.lineTo(x, y);
      context.stroke();
    }
  }
}
