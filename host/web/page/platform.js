/** For what a browser is free to refuse; the game is as playable without. */
async function ifGranted(request) {
  try {
    return await request();
  } catch {
    return null;
  }
}

/** The browser's side of the game's host (web_host.cpp), and the events of the application. */
export class Platform {
  #onExit;
  #music = Object.assign(new Audio(), { preload: 'none', src: 'theme.ogg', loop: true });
  #wantsMusic = false;
  #wantsWakeLock = false;
  #wakeLock = null;
  #touched = false;
  #exited = false;
  /** Whether the player was sent elsewhere since the last press, which also ends full screen. */
  #sentAway = false;

  constructor({ onBack, onActive, onExit }) {
    this.#onExit = onExit;
    addEventListener('popstate', () => history.state || onBack());
    addEventListener('keydown', (event) => event.key === 'Escape' && onBack());
    // In full screen a phone's Back only ends full screen, and this is all that the page hears.
    document.addEventListener('fullscreenchange', () => {
      if (!document.fullscreenElement && !this.#sentAway) onBack();
    });
    document.addEventListener('visibilitychange', () => {
      this.#sentAway ||= document.hidden;
      onActive(!document.hidden);
      this.#holdWakeLock();
    });
  }

  /** Asks for all that browsers grant only in answer to a press. */
  useGesture(pointerType) {
    if (this.#exited) return;
    this.#touched = true;
    // Back then steps off this entry of the history instead of leaving the page.
    if (!history.state) history.pushState('playing', '');
    this.#resumeMusic();
    this.#holdWakeLock();
    if (pointerType === 'touch' && !document.fullscreenElement && document.hasFocus()) {
      ifGranted(async () => {
        await document.documentElement.requestFullscreen({ navigationUI: 'hide' });
        this.#sentAway = false;
        await screen.orientation.lock('landscape');
      });
    }
  }

  seed() {
    return crypto.getRandomValues(new Uint32Array(1))[0];
  }

  /** Browsers no longer tell, but phones are ARM machines. */
  processor() {
    return /Android|iPhone|iPad/.test(navigator.userAgent) ? 'ARM' : 'other';
  }

  trace(line) {
    console.debug(line);
  }

  fault(line) {
    console.error(line);
  }

  load(name) {
    try {
      return localStorage.getItem(name) ?? '';
    } catch {
      return '';
    }
  }

  save(name, text) {
    try {
      localStorage.setItem(name, text);
    } catch (error) {
      console.warn(`${name} was not stored: ${error.message}`);
    }
  }

  playMusic() {
    this.#wantsMusic = true;
    this.#music.currentTime = 0;
    this.#resumeMusic();
  }

  stopMusic() {
    this.#wantsMusic = false;
    this.#music.pause();
  }

  openLink(url) {
    this.#sentAway = true;
    // The game acts as a finger goes down, but a tab may be opened only once it has lifted.
    const openTab = () => open(url, '_blank', 'noopener,noreferrer');
    if (window.event?.type === 'pointerdown') {
      addEventListener('pointerup', openTab, { once: true, capture: true });
    } else {
      openTab();
    }
  }

  keepAwake() {
    this.#wantsWakeLock = true;
    this.#holdWakeLock();
  }

  /** A page can't close its tab, so it gives back what it has taken and shows its cover. */
  exit() {
    this.#exited = true;
    this.#wantsWakeLock = false;
    this.#wakeLock?.then((lock) => lock?.release());
    if (document.fullscreenElement) ifGranted(() => document.exitFullscreen());
    if (history.state) history.back();
    this.#onExit();
  }

  #resumeMusic() {
    if (this.#wantsMusic && this.#touched && this.#music.paused) {
      ifGranted(() => this.#music.play());
    }
  }

  /** The browser drops the lock whenever the page is hidden. */
  #holdWakeLock() {
    if (!this.#wantsWakeLock || document.hidden) return;
    this.#wakeLock = Promise.resolve(this.#wakeLock).then((lock) =>
      lock && !lock.released ? lock : ifGranted(() => navigator.wakeLock.request('screen')),
    );
  }
}
