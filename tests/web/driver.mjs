import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';

/** A running kelvane-drive. */
export class Driver {
  #process;
  #answers;

  constructor(build, dataFolder, seed) {
    this.#process = spawn(`${build}/kelvane-drive`, ['--data', dataFolder, '--seed', seed], {
      stdio: ['pipe', 'pipe', 'inherit'],
    });
    this.#answers = createInterface({ input: this.#process.stdout })[Symbol.asyncIterator]();
  }

  async ask(command) {
    this.#process.stdin.write(`${command}\n`);
    return JSON.parse((await this.#answers.next()).value);
  }

  async run(command) {
    const answer = await this.ask(command);
    if (!answer.ok) throw new Error(`${command}: ${answer.error}`);
    return answer;
  }

  close() {
    this.#process.stdin.end();
  }
}
