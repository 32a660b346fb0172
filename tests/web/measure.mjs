// Measures the web build, and asserts nothing.
//
//   node tests/web/measure.mjs BUILD [--room N] [--slowdown N] [--every-thread] [--shots FOLDER]
//
// Prints the compressed size, and the time from a press to its new view along a room's walkthrough.
// The browser's own throttling slows only the page's main thread; --every-thread slows all of the
// browser's threads instead, the painting workers among them, which needs root.
// With --shots it saves the title in Arabic and each view, as on the phone and on the desktop.
import fs from 'node:fs';
import { parseArgs } from 'node:util';
import { gzipSync } from 'node:zlib';

import { Phone, walkthrough } from './phone.mjs';
import { slowEveryThread } from './slow_threads.mjs';

const text = { type: 'string' };
const { values, positionals } = parseArgs({
  options: { room: text, slowdown: text, shots: text, 'every-thread': { type: 'boolean' } },
  allowPositionals: true,
});
const { room = 9, slowdown = 4, shots } = values;
const [build = 'build'] = positionals;
/** Of real time, before each press. */
const pauseMs = 1000;

function printSize() {
  let bytes = 0;
  for (const name of fs.readdirSync(`${build}/web`)) {
    if (!name.endsWith('.ogg')) bytes += gzipSync(fs.readFileSync(`${build}/web/${name}`)).length;
  }
  console.log(`Compressed with gzip, without the music: ${Math.round(bytes / 1000)} kB`);
}

/** A press should show its view within this. */
const targetMs = 100;

function printTimes(what, presses) {
  const times = presses.map(({ ms }) => ms).sort((a, b) => a - b);
  const [median, worst] = [times[times.length >> 1], times.at(-1)].map(Math.round);
  const late = presses.filter(({ ms }) => ms > targetMs);
  console.log(`${what}: median ${median} ms, worst ${worst} ms, of ${times.length}; ${late.length} over ${targetMs} ms`);
  for (const { command, view, ms } of late) console.log(`    ${Math.round(ms)} ms: ${command} -> ${view}`);
}

async function saveShots(phone, name) {
  fs.mkdirSync(shots, { recursive: true });
  const share = await phone.differenceFromDesktop(`${shots}/${name}`);
  console.log(`${name}: ${(share * 100).toFixed(2)}% differs from the desktop`);
}

async function timeViews(phone) {
  const view = async () => (await phone.driver.ask('get bgClip')).label;
  const seen = new Set();
  const [first, again] = [[], []];
  const everyThread = values['every-thread'];
  const stopSlowing = everyThread ? slowEveryThread(Number(slowdown)) : () => {};
  if (!everyThread) {
    await phone.browser.send('Emulation.setCPUThrottlingRate', { rate: Number(slowdown) });
  }
  for (const command of walkthrough(room)) {
    // A player looks for about a second before the next press, and the page uses that time.
    if (!command.startsWith('wait')) await new Promise((resolve) => setTimeout(resolve, pauseMs));
    const before = await view();
    await phone.play(command);
    await phone.settle();
    const after = await view();
    if (!after || after === before) continue;
    if (!command.startsWith('wait')) {
      const ms = await phone.browser.run(async () => (await probe.drawnAt) - probe.pressedAt);
      (seen.has(after) ? again : first).push({ command, view: after, ms });
    }
    if (shots && !seen.has(after)) await saveShots(phone, `room${room}-${after}`);
    seen.add(after);
  }
  stopSlowing();
  await phone.browser.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  const slowed = everyThread ? 'every thread' : 'the main thread';
  console.log(
    `From a press to its view in room ${room}, ${slowed} slowed ${slowdown} times,` +
      ` ${pauseMs} ms after the last view was shown`,
  );
  printTimes('  a view seen for the first time', first);
  printTimes('  a view seen before', again);
}

printSize();
const phone = await Phone.start(build);
try {
  await phone.load();
  await timeViews(phone);
  for (const error of phone.errors) console.log('The page reported:', JSON.stringify(error));
  if (shots) {
    await phone.load();
    await phone.play('wait 3000', 'tap combobox', 'tap lb10.txt');
    await saveShots(phone, 'title-arabic');
  }
} finally {
  await phone.close();
}
