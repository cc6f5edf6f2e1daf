// Lighthouse's mobile run on the site, served as scripts/web-serve.mjs serves it, in Debian's
// chromium: the four category scores, the title's paints, the blocking time and the longest
// tasks. Lighthouse comes from npm at the version named here, installed on first use into
// ~/.cache/makeover-lighthouse (MAKEOVER_LIGHTHOUSE_CACHE chooses another folder).
//   taskset -c 0,1 node bench/web/lighthouse.mjs SITE_DIR
// Figures for notes, not a test: Lighthouse simulates a mid-range phone from this machine's run.
import { execFile, execFileSync } from 'node:child_process';
import { promisify } from 'node:util';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serveFolder } from '../../scripts/web-serve.mjs';
import { benchGraphics, findChromium } from '../../tests/web/chromium.mjs';

const kVersion = '12.8.2';
const site = process.argv[2];
if (!site) {
  console.error('usage: node bench/web/lighthouse.mjs SITE_DIR');
  process.exit(2);
}
const cache = process.env.MAKEOVER_LIGHTHOUSE_CACHE || path.join(os.homedir(), '.cache', 'makeover-lighthouse');
const installed = path.join(cache, 'node_modules', 'lighthouse', 'package.json');
if (!existsSync(installed) || JSON.parse(readFileSync(installed, 'utf8')).version !== kVersion) {
  execFileSync('npm', ['install', '--prefix', cache, `lighthouse@${kVersion}`, '--no-audit', '--no-fund', '--loglevel=error'],
    { stdio: 'inherit' });
}
// Each run's report in a folder of its own: runs at the same time share the installed copy.
const reportDir = mkdtempSync(path.join(os.tmpdir(), 'makeover-lighthouse-'));
const report = path.join(reportDir, 'report.json');
const { server, url } = await serveFolder(site);
try {
  // Not a synchronous run: this process serves the site meanwhile.
  await promisify(execFile)(path.join(cache, 'node_modules', '.bin', 'lighthouse'), [`${url}index.html`, '--output=json',
    `--output-path=${report}`, '--quiet',
    `--chrome-flags=${['--headless=new', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), ...benchGraphics()].join(' ')}`],
  { env: { ...process.env, CHROME_PATH: findChromium() } });
} finally {
  server.close();
}
const result = JSON.parse(readFileSync(report, 'utf8'));
rmSync(reportDir, { recursive: true, force: true });
console.log(Object.entries(result.categories).map(([name, c]) => `${name} ${Math.round(c.score * 100)}`).join(', '));
const metrics = result.audits.metrics?.details?.items?.[0] ?? {};
console.log(`first contentful paint ${metrics.firstContentfulPaint} ms, largest ${metrics.largestContentfulPaint} ms ` +
  `(observed ${metrics.observedLargestContentfulPaint} ms), total blocking time ${metrics.totalBlockingTime} ms`);
const largest = result.audits['largest-contentful-paint-element']?.details?.items?.[0]?.items?.[0]?.node;
console.log(`largest paint: ${largest ? `${largest.nodeLabel} (${largest.snippet})` : 'none found'}`);
const tasks = result.audits['long-tasks']?.details?.items ?? [];
console.log(`longest tasks (ms, as simulated): ${tasks.slice(0, 5).map((t) => Math.round(t.duration)).join(', ')}`);
for (const t of tasks.slice(0, 5)) {
  console.log(`  ${Math.round(t.duration)} ms at ${Math.round(t.startTime)} ms: ${String(t.url).replace(url, '')}`);
}
