// A box is {x, y, w, h}; a matrix is [a, b, c, d, e, f], as in SVG.

export function between(left, top, right, bottom) {
  return { x: left, y: top, w: right - left, h: bottom - top };
}

export const isEmpty = (box) => box.w <= 0 || box.h <= 0;

export function intersected(p, q) {
  const [left, top] = [Math.max(p.x, q.x), Math.max(p.y, q.y)];
  return between(left, top, Math.min(p.x + p.w, q.x + q.w), Math.min(p.y + p.h, q.y + q.h));
}

export function united(p, q) {
  const [left, top] = [Math.min(p.x, q.x), Math.min(p.y, q.y)];
  return between(left, top, Math.max(p.x + p.w, q.x + q.w), Math.max(p.y + p.h, q.y + q.h));
}

/** The whole pixels that the box touches, and `margin` more all round. */
export function around({ x, y, w, h }, margin = 0) {
  const { floor, ceil } = Math;
  return between(floor(x - margin), floor(y - margin), ceil(x + w + margin), ceil(y + h + margin));
}

export function rounded({ x, y, w, h }) {
  return between(...[x, y, x + w, y + h].map(Math.round));
}

/** The upright box around the mapped one. */
export function mapped([a, b, c, d, e, f], box) {
  const [x, y] = [box.x + box.w / 2, box.y + box.h / 2];
  const w = Math.abs(a) * box.w + Math.abs(c) * box.h;
  const h = Math.abs(b) * box.w + Math.abs(d) * box.h;
  return { x: a * x + c * y + e - w / 2, y: b * x + d * y + f - h / 2, w, h };
}

/** The matrix that undoes `m`. */
export function inverted([a, b, c, d, e, f]) {
  const det = a * d - b * c;
  return [d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det];
}

/** The matrix that applies `n` first and then `m`. */
export function multiplied([a, b, c, d, e, f], [na, nb, nc, nd, ne, nf]) {
  return [
    a * na + c * nb,
    b * na + d * nb,
    a * nc + c * nd,
    b * nc + d * nd,
    a * ne + c * nf + e,
    b * ne + d * nf + f,
  ];
}
