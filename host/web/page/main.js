import { listenToPointer } from './pointer.js';
import loadModule from './kelvane.js';
import { Loop } from './loop.js';
import { Platform } from './platform.js';
import { Renderer } from './renderer.js';

const canvas = document.querySelector('canvas');
const { Game, stageWidth, stageHeight } = await loadModule();
const stage = { w: stageWidth, h: stageHeight };

const platform = new Platform({
  onBack: () => loop.deliver(() => game.back()),
  onActive: (active) => loop.deliver(() => game.setActive(active)),
  onExit: () => {
    loop.stop();
    canvas.hidden = true;
  },
});
const game = new Game(platform);

canvas.hidden = false;
const renderer = new Renderer(canvas, stage, (...request) => game.pieceDocument(...request));
const loop = new Loop(game, renderer);
listenToPointer(canvas, stage, game, loop);
canvas.addEventListener('pointerup', (event) => platform.useGesture(event.pointerType));
