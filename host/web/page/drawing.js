import { intersected, isEmpty, united } from './geometry.js';

const areaOf = (box) => (isEmpty(box) ? 0 : box.w * box.h);

/** The boxes of all that differs. Walks both lists in step; what is passed over has changed. */
export function changes(before, after) {
  const signatures = before.map((sprite) => sprite.signature);
  const changed = [];
  let next = 0;
  for (const sprite of after) {
    const same = signatures.indexOf(sprite.signature, next);
    changed.push(...(same < 0 ? [sprite] : before.slice(next, same)));
    if (same >= 0) next = same + 1;
  }
  return [...changed, ...before.slice(next)].map((sprite) => sprite.box);
}

/** Beyond this many, the boxes are drawn as the one box around them all. */
const mostBoxes = 8;

/**
 * Fewer boxes that hold all of `boxes`: two are joined where the box around them is not much
 * larger than they are, as when they overlap.
 */
export function joined(boxes) {
  const joins = [];
  for (const box of boxes) {
    let grown = box;
    for (let i = 0; i < joins.length; ) {
      const both = united(joins[i], grown);
      if (areaOf(both) <= 1.25 * (areaOf(joins[i]) + areaOf(grown))) {
        grown = both;
        joins.splice(i, 1);
        i = 0;
      } else {
        ++i;
      }
    }
    joins.push(grown);
  }
  return joins.length > mostBoxes ? [joins.reduce(united)] : joins;
}

/**
 * How `sprites` are to be drawn again in `boxes`: which are drawn, which boxes are bare below
 * them, and about how many pixels that takes, in all and for each sprite drawn. What lies under
 * something opaque that fills a box is never seen there.
 */
export function planned(sprites, boxes) {
  let from = sprites.length;
  const bare = [];
  for (const box of boxes) {
    const lowest = sprites.findLastIndex((sprite) => sprite.covers(box));
    if (lowest < 0) bare.push(box);
    from = Math.min(from, Math.max(0, lowest));
  }
  const drawn = [];
  const pixelsDrawn = [];
  for (const sprite of sprites.slice(from)) {
    const shown = boxes.map((box) => areaOf(intersected(sprite.box, box))).filter((area) => area > 0);
    if (!shown.length) continue;
    drawn.push(sprite);
    pixelsDrawn.push(shown.reduce((sum, area) => sum + area));
  }
  const pixels = [...bare.map(areaOf), ...pixelsDrawn].reduce((sum, area) => sum + area, 0);
  return { boxes, bare, drawn, pixelsDrawn, pixels };
}

/**
 * Draws a plan, a sprite at a step. Returns false, and stops, at a sprite whose raster has been
 * dropped meanwhile.
 */
export function* paint(context, { boxes, bare, drawn }) {
  if (!boxes.length) return true;
  context.save();
  try {
    context.beginPath();
    for (const { x, y, w, h } of boxes) context.rect(x, y, w, h);
    context.clip();
    for (const { x, y, w, h } of bare) context.clearRect(x, y, w, h);
    for (const sprite of drawn) {
      if (sprite.raster?.dropped) return false;
      sprite.draw(context);
      yield;
    }
    return true;
  } finally {
    context.restore();
  }
}

/** Runs a plan's drawing to its end. */
export function paintAll(context, plan) {
  const steps = paint(context, plan);
  while (!steps.next().done);
}
