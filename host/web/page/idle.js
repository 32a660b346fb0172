/**
 * Resolves once the next frame is out and the page has nothing better to do, to the deadline of
 * that idle time; or at the frame after, with no time to spare, where the browser can't tell. So
 * what a press has drawn is never held back.
 */
export const idle = () =>
  new Promise((resolve) =>
    requestAnimationFrame(() =>
      window.requestIdleCallback
        ? requestIdleCallback(resolve)
        : requestAnimationFrame(() => resolve({ timeRemaining: () => 0 })),
    ),
  );
