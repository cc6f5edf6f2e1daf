// The browser program's wasm by library: each function's code bytes (from the code section),
// named by the symbol map the link writes (makeover.js.symbols), and put to the library that
// defines that name (llvm-nm over the project's, the libraries' and the toolchain's archives);
// the sections' sizes; the whole file as brotli and gzip.
//   node bench/web/wasm_size.mjs WEB_BUILD_DIR LIBRARY_PREFIX
// WEB_BUILD_DIR is scripts/web.sh's build folder (build-web), LIBRARY_PREFIX the folder
// scripts/web-deps.sh prints.
import { execFileSync } from 'node:child_process';
import { promises as fs } from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const [build, prefix] = process.argv.slice(2);
if (!prefix) {
  console.error('usage: node bench/web/wasm_size.mjs WEB_BUILD_DIR LIBRARY_PREFIX');
  process.exit(2);
}
const kSysroot = '/usr/share/emscripten/cache/sysroot/lib/wasm32-emscripten';

const wasm = await fs.readFile(path.join(build, 'makeover.wasm'));
const symbols = new Map(
  (await fs.readFile(path.join(build, 'makeover.js.symbols'), 'utf8'))
    .split('\n')
    .filter(Boolean)
    .map((line) => {
      const at = line.indexOf(':');
      // Names are demangled, with some characters as \XX hex escapes.
      const name = line.slice(at + 1).replace(/\\([0-9a-f]{2})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16)));
      return [Number(line.slice(0, at)), name];
    }),
);

// Unsigned LEB128 at bytes[at]: [value, next offset].
function leb(bytes, at) {
  let value = 0;
  let shift = 0;
  for (;;) {
    const b = bytes[at++];
    value += (b & 0x7f) * 2 ** shift;
    shift += 7;
    if (!(b & 0x80)) return [value, at];
  }
}

// Sections by name (custom ones by their own name), and each defined function's body size.
const sections = new Map();
let importedFunctions = 0;
const bodies = [];
for (let at = 8; at < wasm.length; ) {
  const id = wasm[at];
  const [size, start] = leb(wasm, at + 1);
  const end = start + size;
  const names = ['custom', 'type', 'import', 'function', 'table', 'memory', 'global', 'export', 'start', 'element', 'code', 'data', 'data count'];
  let name = names[id] ?? `section ${id}`;
  if (id === 0) {
    const [length, from] = leb(wasm, start);
    name = `custom "${wasm.subarray(from, from + length).toString()}"`;
  }
  sections.set(name, (sections.get(name) ?? 0) + (end - at));
  if (id === 2) {
    let [count, p] = leb(wasm, start);
    for (let i = 0; i < count; ++i) {
      let length;
      [length, p] = leb(wasm, p);
      p += length;
      [length, p] = leb(wasm, p);
      p += length;
      const kind = wasm[p++];
      if (kind === 0) {
        importedFunctions += 1;
        [, p] = leb(wasm, p);
      } else if (kind === 1) {
        p += 1;
        const flags = wasm[p++];
        [, p] = leb(wasm, p);
        if (flags & 1) [, p] = leb(wasm, p);
      } else if (kind === 2) {
        const flags = wasm[p++];
        [, p] = leb(wasm, p);
        if (flags & 1) [, p] = leb(wasm, p);
      } else if (kind === 3) {
        p += 2;
      }
    }
  }
  if (id === 10) {
    let [count, p] = leb(wasm, start);
    for (let i = 0; i < count; ++i) {
      const [length, from] = leb(wasm, p);
      bodies.push(from + length - p);
      p = from + length;
    }
  }
  at = end;
}

// The archives, in the order a name is looked up: the project's first, then the libraries',
// then the toolchain's.
async function archives(folder, filter = () => true) {
  try {
    return (await fs.readdir(folder)).filter((f) => f.endsWith('.a') && filter(f)).map((f) => path.join(folder, f));
  } catch {
    return [];
  }
}
const project = [
  ...(await archives(path.join(build, 'engine'))).map((file) => ({ label: 'engine', file })),
  ...(await archives(build)).map((file) => ({ label: 'game', file })),
  { label: 'game', file: path.join(build, 'CMakeFiles/makeover.dir/app/web_main.cpp.o') },
];
const libraries = (await archives(path.join(prefix, 'lib'))).map((file) => ({
  label: path.basename(file, '.a').replace(/^lib/, ''),
  file,
}));
const system = (await archives(kSysroot)).map((file) => {
  const base = path.basename(file, '.a');
  const label = /^libc\+\+/.test(base) ? 'C++ library' : /^libc(-|$)|^libdlmalloc|^libemmalloc/.test(base) ? 'C library and allocator' : 'toolchain, other';
  return { label, file };
});
const owner = new Map();
for (const { label, file } of [...project, ...libraries, ...system]) {
  let listing;
  try {
    listing = execFileSync('llvm-nm', ['--defined-only', '--no-sort', '--demangle', '-P', file], {
      encoding: 'utf8',
      maxBuffer: 1 << 28,
      stdio: ['ignore', 'pipe', 'ignore'],
    });
  } catch {
    continue;
  }
  for (const line of listing.split('\n')) {
    // NAME TYPE VALUE SIZE, the demangled name holding spaces of its own.
    const m = /^(.*) ([TtWw]) [0-9a-f]+ [0-9a-f]+$/.exec(line) ?? /^(.*) ([TtWw])\s*$/.exec(line);
    if (m && !owner.has(m[1])) owner.set(m[1], label);
  }
}

// Names no archive lists as they are (template code made where it is used, names the two
// demanglers spell apart) go by their namespace.
function ownerOf(name = '') {
  // A second static function of one name is told apart by a ".N" ending.
  const found = owner.get(name) ?? owner.get(name.replace(/\.\d+$/, ''));
  if (found) return found;
  if (/^(std::|__cxx|operator new|operator delete)/.test(name)) return 'C++ library (templates instantiated by the game and engine included)';
  if (/^nlohmann::/.test(name)) return 'JSON (templates instantiated by the engine)';
  if (/^(engine::|void engine::)/.test(name)) return 'engine';
  if (/^(HelloWorld|Level_Screen|Surgery_View|Zoom_View|Spa_View|MakeUp_View|DressUp_View)|::/.test(name)) return 'game';
  return "the link's own (emscripten's glue, stubs)";
}

const byLibrary = new Map();
bodies.forEach((bytes, i) => {
  const label = ownerOf(symbols.get(importedFunctions + i));
  const entry = byLibrary.get(label) ?? { functions: 0, bytes: 0 };
  entry.functions += 1;
  entry.bytes += bytes;
  byLibrary.set(label, entry);
});

const code = bodies.reduce((a, b) => a + b, 0);
const thousands = (n) => n.toLocaleString('en-GB');
console.log(`makeover.wasm: ${thousands(wasm.length)} bytes; brotli ${thousands(
  zlib.brotliCompressSync(wasm, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
)}, gzip ${thousands(zlib.gzipSync(wasm, { level: 9 }).length)}`);
console.log('\n| section | bytes |\n|---|---|');
for (const [name, bytes] of [...sections].sort((a, b) => b[1] - a[1])) console.log(`| ${name} | ${thousands(bytes)} |`);
console.log(`\n| code by library | functions | bytes | share of the code |\n|---|---|---|---|`);
for (const [label, { functions, bytes }] of [...byLibrary].sort((a, b) => b[1].bytes - a[1].bytes)) {
  console.log(`| ${label} | ${functions} | ${thousands(bytes)} | ${((100 * bytes) / code).toFixed(1)} % |`);
}
