/** Gives the game its time and passes its pictures on. It sleeps whenever the game can. */
export class Loop {
  #game;
  #renderer;
  #start = performance.now();
  #timer = 0;
  #frame = 0;
  #stopped = false;
  #foresight = {
    views: () => this.#game.foresee(),
    next: () => this.#game.nextForeseen(),
  };

  constructor(game, renderer) {
    this.#game = game;
    this.#renderer = renderer;
    this.#step();
  }

  /** Runs `input` at the game's present time, and shows what comes of it. */
  deliver(input) {
    if (this.#stopped) return;
    this.#game.advanceTo(this.#now());
    input();
    this.#step();
  }

  stop() {
    this.#stopped = true;
  }

  #now() {
    return performance.now() - this.#start;
  }

  #step = () => {
    clearTimeout(this.#timer);
    cancelAnimationFrame(this.#frame);
    if (this.#stopped) return;

    const now = this.#now();
    this.#game.advanceTo(now);
    const picture = this.#game.takePicture();
    if (picture) {
      this.#renderer.show(JSON.parse(picture));
      this.#renderer.foresee(this.#foresight);
    }

    // What is due within a tick or so moves with the display, and rests while the page is hidden.
    const delay = this.#game.nextWake() - now;
    if (delay < 20) {
      this.#frame = requestAnimationFrame(this.#step);
    } else if (delay < Infinity) {
      this.#timer = setTimeout(this.#step, delay);
    }
  };
}
