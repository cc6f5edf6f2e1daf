// Measures the page's long tasks (50 ms or more, the browser's long-task observer) from its
// load until a second after the title's first frame, on the phone with the CPU slowed
// SLOWDOWN times (4 by default: Chromium's mid-range phone), over RUNS fresh visits on the
// local link; prints each run's first frame and every long task with its start.
//   taskset -c 0,1 node bench/web/start_tasks.mjs SITE_DIR [RUNS] [SLOWDOWN]
// Wall-clock figures for notes, not a test: they depend on the machine and its load.
import { serveFolder } from '../../scripts/web-serve.mjs';
import { benchGraphics, kPhone, launch } from '../../tests/web/chromium.mjs';

const [site, runsArg = '3', slowdownArg = '4'] = process.argv.slice(2);
const runs = Number(runsArg);
const slowdown = Number(slowdownArg);
if (!site || !(runs >= 1) || !(slowdown >= 1)) {
  console.error('usage: node bench/web/start_tasks.mjs SITE_DIR [RUNS] [SLOWDOWN]');
  process.exit(2);
}

// Installed before the page's own scripts, so every task from the page's parsing on is seen;
// it also notes when the wasm's instance is ready, from which on the tasks are the program's.
const kObserver = () => {
  window.startTasks = [];
  window.startWasmMs = null;
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    WebAssembly[name] = (...args) => original.apply(WebAssembly, args).then((result) => {
      window.startWasmMs = performance.now();
      return result;
    });
  }
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.startTasks.push({ start: e.startTime, duration: e.duration });
  }).observe({ type: 'longtask', buffered: true });
};

async function visit(browser, url) {
  const context = await browser.newContext(kPhone);
  try {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    await page.addInitScript(kObserver);
    await page.goto(`${url}index.html`);
    await page.waitForFunction(() => window.makeoverStats && window.makeoverStats.firstFrameMs !== null, null,
      { timeout: 60000 });
    await page.waitForTimeout(1000);
    return await page.evaluate(() => ({
      firstFrameMs: window.makeoverStats.firstFrameMs, wasmMs: window.startWasmMs, tasks: window.startTasks,
    }));
  } finally {
    await context.close();
  }
}

const { server, url } = await serveFolder(site);
const browser = await launch(benchGraphics());
try {
  for (let i = 0; i < runs; ++i) {
    const { firstFrameMs, wasmMs, tasks } = await visit(browser, url);
    // The program's start: the tasks from its instance's promise to the title's first frame.
    const program = tasks.filter((t) => t.start + t.duration >= wasmMs && t.start <= firstFrameMs);
    const longest = (list) => Math.max(0, ...list.map((t) => t.duration)).toFixed(0);
    const list = tasks.map((t) => `${t.duration.toFixed(0)} ms at ${t.start.toFixed(0)}` +
      (program.includes(t) ? ' (program)' : '')).join(', ');
    console.log(`run ${i + 1}: wasm ready ${wasmMs.toFixed(0)} ms, first frame ${firstFrameMs.toFixed(0)} ms, ` +
      `longest task ${longest(tasks)} ms, of the program's start ${longest(program)} ms; long tasks: ${list || 'none'}`);
  }
} finally {
  await browser.close();
  server.close();
}
