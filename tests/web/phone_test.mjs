// node tests/web/phone_test.mjs BUILD: plays BUILD/web in Chromium, as on a phone.
import assert from 'node:assert/strict';

import { Phone, walkthrough } from './phone.mjs';
import { paintingsDisagree } from './probe.mjs';

/** One with a drag in it. */
const room = 4;
const arabic = { index: 10, name: 'العربية' };
/** The browser may choose other faces for some words than the desktop does. */
const tolerance = 0.03;

const phone = await Phone.start(process.argv[2]);
const { browser } = phone;

async function looksAsOnDesktop(what) {
  const share = await phone.differenceFromDesktop();
  assert(share < tolerance, `${what}: ${(share * 100).toFixed(1)}% of it is not as on the desktop`);
}

async function roomIsPlayedToItsEnd() {
  const commands = walkthrough(room);
  const half = Math.floor(commands.length / 2);
  await phone.play(...commands.slice(0, half));
  await looksAsOnDesktop('half way through the room');
  await phone.play(...commands.slice(half));
  await looksAsOnDesktop('the score');
  // The workers paint the artwork with a painter of the page's own; the browser's decoder is the
  // standard that it is held to.
  await piecesArePaintedAsByTheBrowser();
}

/** Room 6 has the most clipped and layered artwork. */
async function clippedArtworkIsPaintedAsByTheBrowser() {
  await phone.play(...walkthrough(6));
  await piecesArePaintedAsByTheBrowser();
}

/**
 * Plays `commands` in steps, letting the workers rest after each, and tells how many pieces a
 * press made its picture wait for.
 */
function stepsOf(commands) {
  let played = 0;
  /** Plays on until the command at `end`, which is left for later. */
  const playTo = async (end) => {
    await phone.play(...commands.slice(played, end));
    played = end;
    await browser.run(() => probe.workersRest());
  };
  /**
   * How many pieces `press`, the next of its kind, and a wait after it make a picture wait for.
   * `halfway` is called half way through the wait.
   */
  const awaitedFor = async (press, halfway = async () => {}) => {
    const at = commands.indexOf(press, played);
    await playTo(at);
    const before = await browser.run(() => probe.documents.length);
    const wait = Number(/^wait (\d+)$/.exec(commands[at + 1])?.[1] ?? 0);
    await phone.play(press, `wait ${wait / 2}`);
    await halfway();
    await phone.play(`wait ${wait / 2}`);
    played = wait ? at + 2 : at + 1;
    await browser.run(() => probe.workersRest());
    return browser.run((from) => probe.documents.slice(from).filter((d) => d.awaited).length, before);
  };
  return { playTo, awaitedFor, commands };
}

/**
 * The close-ups of a room view are foreseen as soon as it comes, while its pieces have only just
 * been placed; and a return to the view starts from the picture that it was left as, and draws on
 * it what has changed there meanwhile.
 */
async function roomViewIsKeptAndItsCloseUpsForeseen() {
  const { awaitedFor } = stepsOf(walkthrough(room));
  assert.equal(await awaitedFor('tap bgClip.hit1'), 0, 'the first close-up waited for pieces');
  // In the close-up, the switch lights the cord, which shows in the room view too.
  await awaitedFor('tap bgClip.numhit');
  const before = await browser.run(() => probe.wholePictures);
  await awaitedFor('tap bgClip.bck_btn');
  assert.equal((await phone.driver.ask('get bgClip')).label, 'gamepg');
  assert.equal(await browser.run(() => probe.wholePictures), before + 1, 'the view was drawn anew');
  await looksAsOnDesktop('the room view with the cord lit');
}

/**
 * While the player looks, the page paints the views that a press may lead to, and the press finds
 * them ready; among them is that of a button that a press in the view has brought. In room 6, the
 * third press on the safe brings the one that looks closer at it. And a piece that turns is drawn
 * from one bitmap all the way round, as on the wheels of a later close-up.
 */
async function whatComesNextIsPaintedBeforehand() {
  const { playTo, awaitedFor, commands } = stepsOf(walkthrough(6));
  // The safe's close-up is foreseen before its presses bring the button.
  await playTo(commands.indexOf('tap bgClip.hit4') + 1);
  const forButton = await awaitedFor('tap bgClip.secc2');
  assert.equal((await phone.driver.ask('get bgClip')).label, 's43');
  assert.equal(forButton, 0, 'the close-up waited for pieces');
  // The wheels' gems are dealt as their close-up opens, and are foreseen as dealt.
  assert.equal(await awaitedFor('tap bgClip.hita2'), 0, 'the wheels waited for pieces');
  // Turned pieces are painted as they lie, and moved along from there as they turn.
  await looksAsOnDesktop('the wheels');
  const forTurn = await awaitedFor('tap bgClip.r1', () => looksAsOnDesktop('the wheels as they turn'));
  assert.equal(forTurn, 0, 'the wheel was drawn anew as it turned');
  await looksAsOnDesktop('the wheels after a turn');
}

async function piecesArePaintedAsByTheBrowser() {
  const drawnByBrowser = phone.warnings.filter((warning) => warning.startsWith('Drawn by the'));
  assert.deepEqual(drawnByBrowser, [], 'the workers could not paint everything');
  const { byDecoder, inHalves, documents } = await browser.run(paintingsDisagree);
  assert(documents > 100, `only ${documents} pieces were painted in workers`);
  const share = (kind) => `${(kind.share * 100).toFixed(2)}% of a piece`;
  // The decoder's soft edges of a clip are a fraction of a pixel off, along the edge.
  assert(byDecoder.share < 0.01, `${share(byDecoder)} is painted otherwise: ${byDecoder.svg}`);
  // A piece is painted in strips, each from the document of all of it.
  assert(inHalves.share < 0.01, `${share(inHalves)} is painted otherwise in halves: ${inHalves.svg}`);
}

async function musicStartsWithTheFirstTouch() {
  await phone.play('wait 3000');
  assert.equal(await browser.run(() => probe.music), null);
  await phone.play('tap combobox');
  await browser.run(() => probe.until(() => probe.music?.readyState && !probe.music.paused));
}

async function languageIsChosenAndBackAsksToQuit() {
  await phone.play('wait 3000', 'tap combobox', `tap lb${arabic.index}.txt`);
  await looksAsOnDesktop('the title in Arabic');
  await phone.play('back');
  await looksAsOnDesktop('the quit dialog');
  await phone.play('tap gamesClose_mc.yes_btn');
  assert(await browser.run(() => document.querySelector('canvas').hidden), 'it has not quit');
  await browser.run(() => probe.until(() => !history.state));
}

async function refusedWriteIsSurvived() {
  await browser.run(() => {
    Storage.prototype.setItem = () => {
      throw new DOMException('full', 'QuotaExceededError');
    };
  });
  await phone.play('wait 3000', 'tap combobox', `tap lb${arabic.index}.txt`, 'tap play_btn');
  await looksAsOnDesktop('the level select');
}

async function stillScreenDrawsNothing() {
  const draws = async () => (await phone.settle(), browser.run(() => probe.draws));
  await phone.play('wait 3000', 'tap play_btn', 'wait 3000');
  const before = await draws();
  await phone.play('wait 3100');
  assert.equal(await draws(), before);
}

async function languageAndScoreAreKept() {
  await phone.load({ realTime: true });
  await browser.run((name) => probe.until(() => probe.texts.has(name)), arabic.name);
  const { page, driver } = await phone.records();
  assert.equal(page.strloc, arabic.index);
  assert(page[`gameScore${room}`] > 0);
  assert.deepEqual(page, driver);
}

try {
  // Each starts with a reload, and finds what those before it have stored.
  for (const step of [
    musicStartsWithTheFirstTouch,
    stillScreenDrawsNothing,
    roomIsPlayedToItsEnd,
    roomViewIsKeptAndItsCloseUpsForeseen,
    whatComesNextIsPaintedBeforehand,
    clippedArtworkIsPaintedAsByTheBrowser,
    languageIsChosenAndBackAsksToQuit,
    refusedWriteIsSurvived,
    languageAndScoreAreKept,
  ]) {
    console.log(step.name);
    await phone.load();
    await step();
    assert.deepEqual(phone.errors, []);
  }
} catch (failure) {
  console.error('The console showed:', JSON.stringify(phone.errors, null, 2));
  throw failure;
} finally {
  await phone.close();
}
