// Fits a text into its box by the rules of the desktop's typesetter (host/render/typesetter.cpp).

/** Every text is laid out at this one size and scaled. */
const layoutSize = 32;
const shrinkStep = 0.94;
const smallestShrink = 0.3;
const layoutsKept = 300;

const sans = '"Noto Sans", "Noto Sans Arabic", "Noto Sans Hebrew", sans-serif';
const serif = '"Noto Serif", "Noto Naskh Arabic", "Noto Serif Hebrew", serif';

const layouts = new Map();
const words = Intl.Segmenter && new Intl.Segmenter(undefined, { granularity: 'word' });
const unspacedScript = /^[\p{sc=Han}\p{sc=Hiragana}\p{sc=Katakana}\p{sc=Thai}]/u;
const rightToLeft = /^\P{L}*[\p{sc=Arabic}\p{sc=Hebrew}]/u;

/** The stretches of a paragraph between which a line may end. */
function unbreakables(paragraph) {
  const spaced = paragraph.split(/(?<= )/);
  if (!words) return spaced;
  return spaced.flatMap((stretch) => {
    const parts = [];
    for (const { segment } of words.segment(stretch)) {
      const breaks = !parts.length || unspacedScript.test(segment) || parts.at(-1).endsWith('-');
      parts.push(breaks ? segment : parts.pop() + segment);
    }
    return parts;
  });
}

function wrap(context, paragraph, width) {
  const fits = (line) => context.measureText(line.trimEnd()).width <= width;
  if (fits(paragraph)) return [paragraph];
  const lines = [];
  for (const part of unbreakables(paragraph)) {
    lines.push(lines.length && fits(lines.at(-1) + part) ? lines.pop() + part : part);
  }
  return lines.map((line) => line.trimEnd());
}

/** Lines with their baselines, about the middle of the capitals, and the room that they take. */
function setLines(context, text, width) {
  const lines = text.split('\n').flatMap((paragraph) => wrap(context, paragraph, width));
  const set = { lines: [], w: 0, h: 0 };
  lines.forEach((line, index) => {
    const ink = context.measureText(line);
    const lineHeight = ink.fontBoundingBoxAscent + ink.fontBoundingBoxDescent;
    const y = (index - (lines.length - 1) / 2) * lineHeight + layoutSize * 0.33;
    set.lines.push({ line, y, w: ink.width });
    set.w = Math.max(set.w, ink.width);
    const reach = Math.max(ink.actualBoundingBoxAscent - y, y + ink.actualBoundingBoxDescent);
    set.h = Math.max(set.h, 2 * reach);
  });
  return set;
}

function fit(context, text, box) {
  for (let shrink = 1; ; shrink *= shrinkStep) {
    const scale = (text.size * shrink) / layoutSize;
    const { lines, w, h } = setLines(context, text.words, box.w / scale);
    const fits = w * scale <= box.w && h * scale <= box.h;
    if (fits || shrink < smallestShrink) return { lines, scale };
  }
}

/** Draws in the context's fill style. `text.align` is 0 for left, 0.5 for centre, 1 for right. */
export function drawText(context, text, box) {
  context.font = `${text.bold ? 'bold ' : ''}${layoutSize}px ${text.serif ? serif : sans}`;
  context.direction = rightToLeft.test(text.words) ? 'rtl' : 'ltr';
  context.textAlign = 'left';
  context.textRendering = 'geometricPrecision';

  const key = [text.words, text.size, text.bold, text.serif, box.w, box.h].join();
  if (layouts.size > layoutsKept) layouts.clear();
  if (!layouts.has(key)) layouts.set(key, fit(context, text, box));
  const { lines, scale } = layouts.get(key);

  context.translate(box.x + box.w * text.align, box.y + box.h / 2);
  context.scale(scale, scale);
  for (const { line, y, w } of lines) context.fillText(line, -w * text.align, y);
}
