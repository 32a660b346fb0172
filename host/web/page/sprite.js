import { around, intersected, isEmpty, mapped, rounded } from './geometry.js';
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

  /** `screen` is the canvas's size, `w` and `h`, and its pixels to a stage unit, `kx` and `ky`. */
  constructor(item, screen, cache) {
    const { kx, ky } = screen;
    const [a, b, c, d, e, f] = item.matrix;
    this.#item = item;
    // On whole pixels, a raster is copied as it is and stays sharp.
    this.#matrix = [a * kx, b * ky, c * kx, d * ky, Math.round(e * kx), Math.round(f * ky)];
    this.#halo = item.halo * kx;
    this.signature = JSON.stringify(item);
    const crop = rounded(mapped([kx, 0, 0, ky, 0, 0], item.crop));
    this.box = intersected(around(mapped(this.#matrix, item.box), this.#halo), crop);
    if ('piece' in item && !isEmpty(this.box)) this.#requestRaster(screen, cache);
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

  /** Afterwards the matrix leads from the raster's pixels to the canvas's. */
  #requestRaster(screen, cache) {
    const { piece, matrix, box, bytes } = this.#item;
    const [a, b, c, d, e, f] = this.#matrix;
    const scales = [Math.hypot(matrix[0], matrix[1]), Math.hypot(matrix[2], matrix[3])].map(steady);
    const { resizing, moving } = cache.motionOf(piece, scales, this.#matrix);
    // What stays at one size is drawn at that size, to be copied and not filtered.
    const [kx, ky] = resizing ? scales.map(rasterScale) : scales;
    const sx = screen.kx * kx;
    const sy = screen.ky * ky;
    const whole = around(mapped([sx, 0, 0, sy, 0, 0], box));
    if (isEmpty(whole)) return;
    const area = whole.w * whole.h;
    // What rests is drawn only as far as it shows, unless most of it does.
    const drawWhole = moving || this.box.w * this.box.h >= area * shownToDrawWhole;
    if (drawWhole && area <= screen.w * screen.h * 1.5) {
      // One upright raster serves however the piece slides and turns.
      this.raster = cache.request(piece, [sx, 0, 0, sy], whole, bytes);
      this.#matrix = [...[a / sx, b / sx, c / sy, d / sy].map(snapped), e, f];
    } else {
      const inView = { ...this.box, x: this.box.x - e, y: this.box.y - f };
      this.raster = cache.request(piece, [a, b, c, d], inView, bytes);
      this.#matrix = [1, 0, 0, 1, e, f];
    }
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
