/** Passes the mouse's left button, or the first finger that is down, on to the game. */
export function listenToPointer(canvas, stage, game, loop) {
  let held = null;
  let at = [0, 0];

  const follow = (event) => {
    const box = canvas.getBoundingClientRect();
    at = [
      ((event.clientX - box.left) * stage.w) / box.width,
      ((event.clientY - box.top) * stage.h) / box.height,
    ];
  };
  const release = () => {
    held = null;
    loop.deliver(() => game.pointerUp(...at));
  };

  canvas.addEventListener('pointerdown', (event) => {
    if (held !== null || event.button !== 0) return;
    held = event.pointerId;
    canvas.setPointerCapture(held);
    follow(event);
    loop.deliver(() => game.pointerDown(...at));
  });
  canvas.addEventListener('pointermove', (event) => {
    const isMouse = event.pointerType === 'mouse';
    if (held === null ? !isMouse : event.pointerId !== held) return;
    follow(event);
    loop.deliver(() => game.pointerMove(...at));
    if (isMouse) canvas.style.cursor = game.showsHandCursor() ? 'pointer' : '';
  });
  canvas.addEventListener('pointerup', (event) => {
    if (event.pointerId !== held) return;
    follow(event);
    release();
  });
  // The system has taken the finger, and tells no position: a drag ends where it last was.
  canvas.addEventListener('pointercancel', (event) => {
    if (event.pointerId === held) release();
  });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
}
