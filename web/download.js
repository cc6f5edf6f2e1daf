// Downloads the game's files into memory with their progress, and tells a download that
// failed or came incomplete from one that finished: a status that is not success, a lost
// connection, a size other than the build's, or no progress for a while.
'use strict';

(function (scope) {
  class DownloadError extends Error {
    // kind: 'status' (with the status), 'network', 'size' or 'stall'.
    constructor(kind, file, status = 0) {
      super(`${file}: ${kind}${status ? ` ${status}` : ''}`);
      this.kind = kind;
      this.file = file;
      this.status = status;
    }
  }

  // The bytes the build guessed a file takes on the wire (its brotli copy's), else its size.
  const wireGuess = (file) => file.wire || file.size;

  // The bytes a file takes on the wire: its response's length (a compressed response's is the
  // compressed size, while its body is read decompressed), else the build's guess.
  function wireSize(response, file) {
    const length = Number(response.headers.get('content-length'));
    return length > 0 ? length : wireGuess(file);
  }

  // The bytes still to come on the wire of a file `got` bytes into its `size`.
  const wireLeft = (wire, got, size) => (size > 0 ? Math.round(wire * (1 - got / size)) : 0);

  // Fetches the files ({ name: { url, size, wire } }, sizes in bytes as the build wrote them,
  // wire the bytes it guessed each takes on the wire) at the same time into `done` (name ->
  // ArrayBuffer), skipping those already there, and calls onProgress(bytes, total, wire) as
  // bytes arrive, wire being { left, total } in bytes on the wire; with fresh, cached copies are
  // checked with the server first (a retry). The first failure stops the downloads still
  // running and rejects with its DownloadError; the files that finished stay in `done`.
  async function downloadAll(files, done, { onProgress = () => {}, stallMs = 30000, fresh = false } = {}) {
    const names = Object.keys(files);
    const total = names.reduce((sum, n) => sum + files[n].size, 0);
    const received = Object.fromEntries(names.map((n) => [n, done[n] ? files[n].size : 0]));
    const wire = Object.fromEntries(names.map((n) => [n, wireGuess(files[n])]));
    const report = () => onProgress(Object.values(received).reduce((a, b) => a + b, 0), total, {
      left: names.reduce((sum, n) => sum + wireLeft(wire[n], received[n], files[n].size), 0),
      total: names.reduce((sum, n) => sum + wire[n], 0),
    });
    const controller = new AbortController();
    let stalled = false;
    let timer = null;
    const moved = () => {
      clearTimeout(timer);
      timer = setTimeout(() => {
        stalled = true;
        controller.abort();
      }, stallMs);
    };

    async function one(name) {
      const { url, size } = files[name];
      // An abort is a stall when the timer made it, else another file's failure.
      const lost = () => new DownloadError(stalled ? 'stall' : 'network', name);
      let response;
      try {
        response = await fetch(url, { signal: controller.signal, cache: fresh ? 'no-cache' : 'default' });
      } catch {
        throw lost();
      }
      if (!response.ok) throw new DownloadError('status', name, response.status);
      wire[name] = wireSize(response, files[name]);
      const bytes = new Uint8Array(size);
      let got = 0;
      if (response.body) {
        const reader = response.body.getReader();
        for (;;) {
          let chunk;
          try {
            chunk = await reader.read();
          } catch {
            throw lost();
          }
          if (chunk.done) break;
          moved();
          if (got + chunk.value.length > size) {
            reader.cancel().catch(() => {});
            throw new DownloadError('size', name);
          }
          bytes.set(chunk.value, got);
          got += chunk.value.length;
          received[name] = got;
          report();
        }
      }
      if (got !== size) throw new DownloadError('size', name);
      done[name] = bytes.buffer;
    }

    // The first failure is the one to tell: the downloads it stops only follow it.
    let first = null;
    const fail = (error) => {
      if (first) return;
      first = error;
      controller.abort();
    };
    report();
    moved();
    try {
      await Promise.all(names.filter((n) => !done[n]).map((n) => one(n).catch(fail)));
    } finally {
      clearTimeout(timer);
    }
    if (first) throw first;
    return done;
  }

  scope.MakeoverDownload = { downloadAll, DownloadError, wireGuess, wireSize, wireLeft };
})(typeof window === 'object' ? window : globalThis);
