// Slows every thread of the browser by the same rate, as a slower processor would, by giving each
// thread a cgroup of its own with a share of a core. The browser's own throttling slows only the
// page's main thread, and not the workers that paint. Needs root and the cgroup v1 cpu controller.
import fs from 'node:fs';

const root = '/sys/fs/cgroup/cpu/kelvane-measure';
const periodUs = 10_000;

/** The processes that descend from this one and are the browser's. */
function browserProcesses() {
  const parents = new Map();
  const names = new Map();
  for (const pid of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const [, name, rest] = /^\d+ \((.*)\) (.*)$/s.exec(stat);
      parents.set(pid, rest.split(' ')[1]);
      names.set(pid, name);
    } catch {
      // It ended as it was read.
    }
  }
  const descends = (pid) => {
    for (let at = pid; at && at !== '0'; at = parents.get(at)) {
      if (at === String(process.pid)) return true;
    }
    return false;
  };
  const ours = (pid) => pid !== String(process.pid) && descends(pid);
  return [...parents.keys()].filter((pid) => ours(pid) && /chrom/i.test(names.get(pid)));
}

/** Starts slowing; call the function it returns to stop. */
export function slowEveryThread(rate) {
  fs.mkdirSync(root, { recursive: true });
  const placed = new Set();
  const place = () => {
    for (const pid of browserProcesses()) {
      let threads = [];
      try {
        threads = fs.readdirSync(`/proc/${pid}/task`);
      } catch {
        continue;
      }
      for (const tid of threads) {
        if (placed.has(tid)) continue;
        placed.add(tid);
        const group = `${root}/${tid}`;
        try {
          fs.mkdirSync(group, { recursive: true });
          fs.writeFileSync(`${group}/cpu.cfs_period_us`, String(periodUs));
          fs.writeFileSync(`${group}/cpu.cfs_quota_us`, String(Math.round(periodUs / rate)));
          fs.writeFileSync(`${group}/tasks`, tid);
        } catch {
          // The thread ended before it could be moved.
        }
      }
    }
  };
  place();
  const timer = setInterval(place, 20);
  return () => {
    clearInterval(timer);
    for (const tid of placed) {
      try {
        fs.writeFileSync(`${root}/tasks`, tid);
      } catch {
        // Ended already.
      }
    }
    for (const tid of placed) {
      try {
        fs.rmdirSync(`${root}/${tid}`);
      } catch {
        // Never made.
      }
    }
  };
}
