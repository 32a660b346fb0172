import { around, intersected, isEmpty, mapped, multiplied, united } from './geometry.js';

/**
 * Paints the SVG that the artwork compiler writes onto a 2D context, without the browser's image
 * decoder, so that it can be done in a worker. It knows the elements and attributes that the
 * compiler emits: groups, uses, paths and the basic shapes, gradients, clip paths and opacity.
 * Anything else throws, and the page draws that piece through the decoder instead.
 */

const inherited = [
  'fill',
  'stroke',
  'stroke-width',
  'fill-opacity',
  'stroke-opacity',
  'stroke-linejoin',
  'stroke-linecap',
  'stroke-miterlimit',
  'stroke-dasharray',
  'stroke-dashoffset',
  'fill-rule',
  'clip-rule',
  'color',
];
const initialStyle = {
  fill: '#000',
  stroke: 'none',
  'stroke-width': '1',
  'fill-opacity': '1',
  'stroke-opacity': '1',
  'stroke-linejoin': 'miter',
  'stroke-linecap': 'butt',
  'stroke-miterlimit': '4',
  'stroke-dasharray': 'none',
  'stroke-dashoffset': '0',
  'fill-rule': 'nonzero',
  'clip-rule': 'nonzero',
  color: '#000',
};
const shapes = new Set(['path', 'rect', 'circle', 'ellipse']);
const skipped = new Set(['defs', 'linearGradient', 'radialGradient', 'clipPath', 'stop']);

/** The element tree, and its elements by id. */
export function parse(text) {
  const root = { name: '', attributes: {}, children: [] };
  const byId = new Map();
  const open = [root];
  const tag = /<(\/?)([a-zA-Z]+)((?:\s+[a-zA-Z][a-zA-Z0-9:-]*="[^"]*")*)\s*(\/?)>/gy;
  const attribute = /([a-zA-Z][a-zA-Z0-9:-]*)="([^"]*)"/g;
  let at = 0;
  while (at < text.length) {
    tag.lastIndex = at;
    const match = tag.exec(text);
    if (!match) throw new Error(`unexpected text at ${at}: ${text.slice(at, at + 80)}`);
    at = tag.lastIndex;
    const [, closing, name, list, selfClosing] = match;
    if (closing) {
      if (open.pop().name !== name) throw new Error(`</${name}> closes another element`);
      continue;
    }
    const element = { name, attributes: {}, children: [] };
    for (const [, key, value] of list.matchAll(attribute)) element.attributes[key] = value;
    if (element.attributes.id) byId.set(element.attributes.id, element);
    open.at(-1).children.push(element);
    if (!selfClosing) open.push(element);
  }
  if (open.length !== 1) throw new Error('an element is never closed');
  return { svg: root.children[0], byId };
}

const numberPattern = /[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?/g;
const numbers = (text) => (text.match(numberPattern) ?? []).map(Number);
const number = (value, otherwise = 0) => (value === undefined ? otherwise : parseFloat(value));
const fraction = (value, otherwise) => {
  if (value === undefined) return otherwise;
  return value.endsWith('%') ? parseFloat(value) / 100 : parseFloat(value);
};

const identity = [1, 0, 0, 1, 0, 0];

/** An SVG transform list as one matrix. */
function transform(text) {
  let matrix = identity;
  if (!text) return matrix;
  for (const [, kind, list] of text.matchAll(/([a-zA-Z]+)\s*\(([^)]*)\)/g)) {
    const v = numbers(list);
    const radians = ((v[0] ?? 0) * Math.PI) / 180;
    const [cos, sin, tan] = [Math.cos(radians), Math.sin(radians), Math.tan(radians)];
    let step;
    if (kind === 'matrix') step = v;
    else if (kind === 'translate') step = [1, 0, 0, 1, v[0], v[1] ?? 0];
    else if (kind === 'scale') step = [v[0], 0, 0, v[1] ?? v[0], 0, 0];
    else if (kind === 'rotate') {
      const [cx, cy] = [v[1] ?? 0, v[2] ?? 0];
      step = [cos, sin, -sin, cos, cx - cos * cx + sin * cy, cy - sin * cx - cos * cy];
    } else if (kind === 'skewX') step = [1, 0, tan, 1, 0, 0];
    else if (kind === 'skewY') step = [1, tan, 0, 1, 0, 0];
    else throw new Error(`transform ${kind}`);
    matrix = multiplied(matrix, step);
  }
  return matrix;
}

/** Of each colour that was read, its channels separated by commas. */
const channels = new Map();

function colour(text, currentColour, opacity) {
  if (text === 'currentColor') return colour(currentColour, '#000', opacity);
  let rgb = channels.get(text);
  if (!rgb) {
    const hex = /^#([0-9a-fA-F]{3}|[0-9a-fA-F]{6})$/.exec(text)?.[1];
    if (!hex) throw new Error(`colour ${text}`);
    const full = hex.length === 3 ? [...hex].map((digit) => digit + digit).join('') : hex;
    rgb = [0, 2, 4].map((i) => parseInt(full.slice(i, i + 2), 16)).join();
    channels.set(text, rgb);
  }
  return `rgba(${rgb},${opacity})`;
}

/**
 * Around the geometry of a path's data. Curves are followed closely enough for a gradient, or with
 * `hull`, their control points are taken, which is quicker and never too small.
 */
function pathBox(d, hull = false) {
  const box = { left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity };
  const add = (x, y) => {
    box.left = Math.min(box.left, x);
    box.right = Math.max(box.right, x);
    box.top = Math.min(box.top, y);
    box.bottom = Math.max(box.bottom, y);
  };
  const steps = 16;
  const cubic = (p0, p1, p2, p3) => {
    if (hull) return [p1, p2, p3].forEach((p) => add(...p));
    for (let i = 1; i <= steps; ++i) {
      const t = i / steps;
      const u = 1 - t;
      add(
        u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
        u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1],
      );
    }
  };
  const arc = (from, rx, ry, angle, large, sweep, to) => {
    // The endpoint form turned into a centre and two angles, as in the SVG implementation notes.
    rx = Math.abs(rx);
    ry = Math.abs(ry);
    if (!rx || !ry) return add(...to);
    const phi = (angle * Math.PI) / 180;
    const [cos, sin] = [Math.cos(phi), Math.sin(phi)];
    const dx = (from[0] - to[0]) / 2;
    const dy = (from[1] - to[1]) / 2;
    const x1 = cos * dx + sin * dy;
    const y1 = -sin * dx + cos * dy;
    const grow = Math.sqrt(Math.max(1, (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry)));
    rx *= grow;
    ry *= grow;
    const num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    const k = (large === sweep ? -1 : 1) * Math.sqrt(Math.max(0, num / den));
    const cx1 = (k * rx * y1) / ry;
    const cy1 = (-k * ry * x1) / rx;
    const cx = cos * cx1 - sin * cy1 + (from[0] + to[0]) / 2;
    const cy = sin * cx1 + cos * cy1 + (from[1] + to[1]) / 2;
    const angleOf = (ux, uy) => Math.atan2(uy, ux);
    const start = angleOf((x1 - cx1) / rx, (y1 - cy1) / ry);
    let delta = angleOf((-x1 - cx1) / rx, (-y1 - cy1) / ry) - start;
    if (sweep && delta < 0) delta += 2 * Math.PI;
    if (!sweep && delta > 0) delta -= 2 * Math.PI;
    for (let i = 1; i <= steps * 2; ++i) {
      const t = start + (delta * i) / (steps * 2);
      const [u, v] = [rx * Math.cos(t), ry * Math.sin(t)];
      add(cx + u * cos - v * sin, cy + u * sin + v * cos);
    }
  };

  const tokens = d.match(/[a-zA-Z]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?/g) ?? [];
  let i = 0;
  let command = '';
  let point = [0, 0];
  let start = [0, 0];
  let control = null; // the last curve's second control point, for S and T
  const next = () => Number(tokens[i++]);
  const reflected = (c) => (c ? [2 * point[0] - c[0], 2 * point[1] - c[1]] : point);
  const flag = () => {
    // Flags may run into the next number, as in "a5 5 0 015 5".
    const token = tokens[i];
    if (token.length > 1 && (token[0] === '0' || token[0] === '1')) {
      tokens[i] = token.slice(1);
      return token[0] === '1';
    }
    ++i;
    return token === '1';
  };
  while (i < tokens.length) {
    if (/[a-zA-Z]/.test(tokens[i])) command = tokens[i++];
    const relative = command === command.toLowerCase();
    const base = relative ? point : [0, 0];
    const at = () => [base[0] + next(), base[1] + next()];
    const upper = command.toUpperCase();
    let curveControl = null;
    if (upper === 'M') {
      point = start = at();
      add(...point);
      command = relative ? 'l' : 'L';
    } else if (upper === 'L') {
      point = at();
      add(...point);
    } else if (upper === 'H') {
      point = [(relative ? point[0] : 0) + next(), point[1]];
      add(...point);
    } else if (upper === 'V') {
      point = [point[0], (relative ? point[1] : 0) + next()];
      add(...point);
    } else if (upper === 'C' || upper === 'S') {
      const c1 = upper === 'C' ? at() : reflected(control);
      const c2 = at();
      const end = at();
      cubic(point, c1, c2, end);
      curveControl = c2;
      point = end;
    } else if (upper === 'Q' || upper === 'T') {
      const q = upper === 'Q' ? at() : reflected(control);
      const end = at();
      const c1 = [point[0] + (2 / 3) * (q[0] - point[0]), point[1] + (2 / 3) * (q[1] - point[1])];
      const c2 = [end[0] + (2 / 3) * (q[0] - end[0]), end[1] + (2 / 3) * (q[1] - end[1])];
      cubic(point, c1, c2, end);
      curveControl = q;
      point = end;
    } else if (upper === 'A') {
      const [rx, ry, angle] = [next(), next(), next()];
      const [large, sweep] = [flag(), flag()];
      const end = at();
      arc(point, rx, ry, angle, large, sweep, end);
      point = end;
    } else if (upper === 'Z') {
      point = start;
      // Only a command may follow a close.
      if (!/[a-zA-Z]/.test(tokens[i] ?? 'M')) break;
    } else {
      throw new Error(`path command ${command}`);
    }
    // S follows only C or S, and T only Q or T; anything else leaves no control point behind.
    control = curveControl;
  }
  return { x: box.left, y: box.top, w: box.right - box.left, h: box.bottom - box.top };
}

/**
 * A shape's outline in its own coordinates, made when it is first painted, with functions for its
 * box and for a box that may be larger but is quicker to find; or null if it has none.
 */
function outline(element) {
  const a = element.attributes;
  const lazy = (make, box, hull = box) => ({
    get path() {
      Object.defineProperty(this, 'path', { value: make() });
      return this.path;
    },
    box,
    hull,
  });
  if (element.name === 'path') {
    if (!a.d) return null;
    return lazy(() => new Path2D(a.d), () => pathBox(a.d), () => pathBox(a.d, true));
  }
  if (element.name === 'rect') {
    const [x, y, w, h] = [number(a.x), number(a.y), number(a.width), number(a.height)];
    if (!(w > 0 && h > 0)) return null;
    let rx = a.rx === undefined ? number(a.ry) : number(a.rx);
    let ry = a.ry === undefined ? rx : number(a.ry);
    rx = Math.min(Math.max(rx, 0), w / 2);
    ry = Math.min(Math.max(ry, 0), h / 2);
    const make = () => {
      const path = new Path2D();
      if (rx > 0 && ry > 0) path.roundRect(x, y, w, h, [{ x: rx, y: ry }]);
      else path.rect(x, y, w, h);
      return path;
    };
    return lazy(make, () => ({ x, y, w, h }));
  }
  const [cx, cy] = [number(a.cx), number(a.cy)];
  const circle = element.name === 'circle';
  const [rx, ry] = circle ? [number(a.r), number(a.r)] : [number(a.rx), number(a.ry)];
  if (!(rx > 0 && ry > 0)) return null;
  const make = () => {
    const path = new Path2D();
    path.ellipse(cx, cy, rx, ry, 0, 0, 2 * Math.PI);
    return path;
  };
  return lazy(make, () => ({ x: cx - rx, y: cy - ry, w: 2 * rx, h: 2 * ry }));
}

/** A shape element's outline, as `outline` gives it. Kept on the element. */
function shapeOf(element) {
  if (element.shape === undefined) element.shape = outline(element);
  return element.shape;
}

/** An element's own transform, with a use's place; null for none. Kept on the element. */
function matrixOf(element) {
  if (element.matrix === undefined) {
    const a = element.attributes;
    let own = transform(a.transform);
    if (element.name === 'use' && (a.x || a.y)) {
      own = multiplied(own, [1, 0, 0, 1, number(a.x), number(a.y)]);
    }
    element.matrix = own === identity ? null : own;
  }
  return element.matrix;
}

/** The element that a use paints, if the document has it. */
function targetOf(use, byId) {
  const href = use.attributes.href ?? use.attributes['xlink:href'];
  return byId.get(href?.replace(/^#/, ''));
}

/** How far a stroke of this width may reach beyond its outline, with mitred corners. */
const strokeReach = (width) => 2 * Math.abs(number(width, 1));

/**
 * A box in an element's own coordinates, before its transform, that all that it paints lies in,
 * or null if it paints nothing. `width` is the stroke width that it inherits. Kept on the element.
 */
function reach(element, width, byId) {
  const own = element.attributes['stroke-width'];
  if (own !== undefined && own !== 'inherit') width = own;
  element.reaches ??= new Map();
  if (element.reaches.has(width)) return element.reaches.get(width);
  let box = null;
  const add = (child, childBox) => {
    if (!childBox) return;
    const matrix = matrixOf(child);
    const placed = matrix ? mapped(matrix, childBox) : childBox;
    box = box ? united(box, placed) : placed;
  };
  if (element.name === 'g') {
    for (const child of element.children) {
      if (!skipped.has(child.name)) add(child, reach(child, width, byId));
    }
  } else if (element.name === 'use') {
    const target = targetOf(element, byId);
    if (target && !skipped.has(target.name)) add(target, reach(target, width, byId));
  } else if (shapes.has(element.name)) {
    const hull = shapeOf(element)?.hull();
    if (hull && hull.w >= 0 && hull.h >= 0) {
      const r = strokeReach(width);
      box = { x: hull.x - r, y: hull.y - r, w: hull.w + 2 * r, h: hull.h + 2 * r };
    }
  }
  element.reaches.set(width, box);
  return box;
}

export class Painter {
  #context;
  /** The context's transform, kept here too, since asking the context for it is slow. */
  #matrix;
  #byId;

  /** Paints `text`, a whole SVG document, onto `context` in its present coordinates. */
  static paint(text, context) {
    const { svg, byId } = parse(text);
    if (svg?.name !== 'svg') throw new Error('not an SVG document');
    const painter = new Painter(context, byId);
    const m = context.getTransform();
    painter.#matrix = [m.a, m.b, m.c, m.d, m.e, m.f];
    painter.#children(svg, initialStyle);
  }

  constructor(context, byId) {
    this.#context = context;
    this.#byId = byId;
  }

  #children(element, style) {
    for (const child of element.children) this.#element(child, style);
  }

  #styleOf(element, parent) {
    // A use paints its target again and again, so what is read of an element is kept on it.
    const sets = (key) => (element.attributes[key] ?? 'inherit') !== 'inherit';
    element.styled ??= inherited.filter(sets);
    if (!element.styled.length) return parent;
    const style = { ...parent };
    for (const key of element.styled) style[key] = element.attributes[key];
    return style;
  }

  #element(element, parentStyle) {
    const { name, attributes: a } = element;
    if (skipped.has(name)) return;
    if (name !== 'g' && name !== 'use' && !shapes.has(name)) throw new Error(`element <${name}>`);
    const context = this.#context;
    const style = this.#styleOf(element, parentStyle);
    const opacity = fraction(a.opacity, 1);
    if (opacity <= 0) return;

    const matrix = matrixOf(element) ? multiplied(this.#matrix, element.matrix) : this.#matrix;
    // A strip of a piece is painted from the document of all of it, and most lies off the strip.
    const onCanvas = this.#onCanvas(reach(element, parentStyle['stroke-width'], this.#byId), matrix);
    if (isEmpty(onCanvas)) return;
    const clipPath = a['clip-path'] ?? 'none';
    // A lone fill or stroke can take the opacity itself; anything more is painted apart first, and
    // so is what is clipped, since the canvas's own clip has hard edges and a clip path has soft.
    const alone = shapes.has(name) && (style.fill === 'none' || style.stroke === 'none');
    const layered = (opacity < 1 && !alone) || clipPath !== 'none';
    // Most elements leave the context as they found it: each shape sets what it paints with.
    if (!element.matrix && !layered) return this.#content(element, style, opacity);
    const outer = this.#matrix;
    if (!layered) {
      this.#matrix = matrix;
      context.setTransform(...matrix);
      this.#content(element, style, opacity);
      this.#matrix = outer;
      return context.setTransform(...outer);
    }

    const clip = clipPath === 'none' ? null : this.#clipArea(clipPath);
    const bounds = clip ? intersected(onCanvas, around(mapped(matrix, clip.box), 1)) : onCanvas;
    if (isEmpty(bounds)) return;
    const layer = new OffscreenCanvas(bounds.w, bounds.h).getContext('2d');
    this.#matrix = multiplied([1, 0, 0, 1, -bounds.x, -bounds.y], matrix);
    layer.setTransform(...this.#matrix);
    this.#context = layer;
    this.#content(element, style, 1);
    this.#context = context;
    this.#matrix = outer;
    if (clip) {
      layer.globalCompositeOperation = 'destination-in';
      layer.fillStyle = '#000';
      layer.fill(clip.area, clip.rule);
    }
    context.save();
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.globalAlpha = opacity;
    context.drawImage(layer.canvas, bounds.x, bounds.y);
    context.restore();
  }

  /** The whole pixels of the canvas that `box` may touch under `matrix`. */
  #onCanvas(box, matrix) {
    if (!box) return { x: 0, y: 0, w: 0, h: 0 };
    const { width, height } = this.#context.canvas;
    return intersected({ x: 0, y: 0, w: width, h: height }, around(mapped(matrix, box), 1));
  }

  #content(element, style, opacity) {
    const { name } = element;
    if (name === 'g') this.#children(element, style);
    else if (name === 'use') this.#use(element, style);
    else this.#shape(element, style, opacity);
  }

  #use(use, style) {
    const target = targetOf(use, this.#byId);
    if (!target) return;
    this.#element(target, style);
  }

  #shape(element, style, opacity) {
    const shape = shapeOf(element);
    if (!shape) return;
    const context = this.#context;
    const boxOnce = () => (shape.measured ??= shape.box());
    if (style.fill !== 'none') {
      const alpha = opacity * fraction(style['fill-opacity'], 1);
      this.#fill(shape.path, style.fill, style, alpha, boxOnce);
    }
    const width = number(style['stroke-width'], 1);
    if (style.stroke !== 'none' && width > 0) {
      const alpha = opacity * fraction(style['stroke-opacity'], 1);
      context.lineWidth = width;
      context.lineJoin = style['stroke-linejoin'];
      context.lineCap = style['stroke-linecap'];
      context.miterLimit = number(style['stroke-miterlimit'], 4);
      const dashes = style['stroke-dasharray'] === 'none' ? [] : numbers(style['stroke-dasharray']);
      const solid = dashes.some((dash) => dash < 0) || dashes.every((dash) => dash === 0);
      context.setLineDash(solid ? [] : dashes);
      context.lineDashOffset = number(style['stroke-dashoffset']);
      this.#stroke(shape.path, style.stroke, style, alpha, boxOnce);
    }
  }

  #fill(path, paint, style, alpha, box) {
    const context = this.#context;
    const rule = style['fill-rule'] === 'evenodd' ? 'evenodd' : 'nonzero';
    const gradient = this.#gradient(paint);
    if (!gradient) {
      context.fillStyle = colour(this.#solid(paint), style.color, alpha);
      return context.fill(path, rule);
    }
    if (gradient.attributes.gradientUnits === 'userSpaceOnUse') {
      context.fillStyle = this.#canvasGradient(gradient, alpha);
      return context.fill(path, rule);
    }
    const b = box();
    if (!(b.w > 0 && b.h > 0)) return;
    if (gradient.name === 'linearGradient') {
      context.fillStyle = this.#canvasGradient(gradient, alpha, [b.w, 0, 0, b.h, b.x, b.y]);
      return context.fill(path, rule);
    }
    // A radial gradient is a circle only in the box's own units, so the outline goes there.
    const inBox = new Path2D();
    inBox.addPath(path, { a: 1 / b.w, b: 0, c: 0, d: 1 / b.h, e: -b.x / b.w, f: -b.y / b.h });
    context.save();
    context.transform(b.w, 0, 0, b.h, b.x, b.y);
    context.fillStyle = this.#canvasGradient(gradient, alpha);
    context.fill(inBox, rule);
    context.restore();
  }

  #stroke(path, paint, style, alpha, box) {
    const context = this.#context;
    const gradient = this.#gradient(paint);
    if (!gradient) {
      context.strokeStyle = colour(this.#solid(paint), style.color, alpha);
    } else if (gradient.attributes.gradientUnits === 'userSpaceOnUse') {
      context.strokeStyle = this.#canvasGradient(gradient, alpha);
    } else {
      const b = box();
      if (!(b.w > 0 && b.h > 0)) return;
      context.strokeStyle = this.#canvasGradient(gradient, alpha, [b.w, 0, 0, b.h, b.x, b.y]);
    }
    context.stroke(path);
  }

  /** The gradient that a paint refers to, or null for a colour. */
  #gradient(paint) {
    const id = /^url\(#([^)]+)\)/.exec(paint)?.[1];
    if (!id) return null;
    const gradient = this.#byId.get(id);
    if (!gradient || !gradient.name.endsWith('Gradient')) throw new Error(`paint ${paint}`);
    return gradient;
  }

  /** A paint server's fallback colour, or the colour itself. */
  #solid(paint) {
    return paint.replace(/^url\([^)]*\)\s*/, '') || 'none';
  }

  /**
   * The gradient in the context's present coordinates. With `box`, a matrix from the unit square,
   * a linear one is carried out of the box's units exactly, and a radial one as a circle.
   */
  #canvasGradient(element, alpha, box = null) {
    const a = element.attributes;
    const [ma, mb, mc, md, me, mf] = box ?? identity;
    const map = (x, y) => ({ x: ma * x + mc * y + me, y: mb * x + md * y + mf });
    let gradient;
    if (element.name === 'linearGradient') {
      const p1 = map(fraction(a.x1, 0), fraction(a.y1, 0));
      // Along the box, the gradient's direction bends by the inverse transpose of the box's matrix.
      const dx = fraction(a.x2, 1) - fraction(a.x1, 0);
      const dy = fraction(a.y2, 0) - fraction(a.y1, 0);
      const length = dx * dx + dy * dy;
      let [gx, gy] = [dx, dy];
      if (box && length > 0) {
        const [w, h] = [box[0], box[3]];
        [gx, gy] = [dx / w / length, dy / h / length];
        const g = gx * gx + gy * gy;
        [gx, gy] = [gx / g, gy / g];
      } else if (length === 0) {
        [gx, gy] = [0, 0];
      }
      gradient = this.#context.createLinearGradient(p1.x, p1.y, p1.x + gx, p1.y + gy);
    } else {
      const [cx, cy, r] = [fraction(a.cx, 0.5), fraction(a.cy, 0.5), fraction(a.r, 0.5)];
      const centre = map(cx, cy);
      const focus = map(fraction(a.fx, cx), fraction(a.fy, cy));
      const radius = box ? r * Math.sqrt(Math.abs(box[0] * box[3])) : r;
      const { x, y } = centre;
      gradient = this.#context.createRadialGradient(focus.x, focus.y, 0, x, y, radius);
    }
    let last = 0;
    for (const stop of element.children) {
      if (stop.name !== 'stop') continue;
      const s = stop.attributes;
      last = Math.min(1, Math.max(last, fraction(s.offset, 0)));
      const stopAlpha = alpha * fraction(s['stop-opacity'], 1);
      gradient.addColorStop(last, colour(s['stop-color'] ?? '#000', s.color ?? '#000', stopAlpha));
    }
    return gradient;
  }

  /** A clip path's outline in the present coordinates, its fill rule, and the box around it. */
  #clipArea(reference) {
    const id = /^url\(#([^)]+)\)/.exec(reference)?.[1];
    const clipPath = this.#byId.get(id);
    if (!clipPath || clipPath.name !== 'clipPath') throw new Error(`clip-path ${reference}`);
    if (clipPath.attributes.clipPathUnits === 'objectBoundingBox') {
      throw new Error('clip in box units');
    }
    const area = new Path2D();
    let rule = 'nonzero';
    let box = null;
    const collect = (element, matrix) => {
      const m = multiplied(matrix, matrixOf(element) ?? identity);
      if (element.name === 'use') {
        const target = targetOf(element, this.#byId);
        if (target) collect(target, m);
      } else if (element.name === 'g') {
        for (const child of element.children) collect(child, m);
      } else if (shapes.has(element.name)) {
        const shape = shapeOf(element);
        if (!shape) return;
        const [a, b, c, d, e, f] = m;
        area.addPath(shape.path, { a, b, c, d, e, f });
        const mappedBox = mapped(m, shape.box());
        box = box ? united(box, mappedBox) : mappedBox;
        if (element.attributes['clip-rule'] === 'evenodd') rule = 'evenodd';
      }
    };
    for (const child of clipPath.children) collect(child, identity);
    return { area, rule, box: box ?? { x: 0, y: 0, w: 0, h: 0 } };
  }
}
