// The server `make web` runs, as browsers and static hosts' clients meet
// it: HEAD answers as GET does, gzip only where it is taken, 304 for what
// the browser has, never a stale file, nothing outside its folder.
import assert from 'node:assert/strict';
import { once } from 'node:events';
import {
  mkdtempSync, rmSync, symlinkSync, utimesSync, writeFileSync,
} from 'node:fs';
import http from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gunzipSync } from 'node:zlib';
import { after, before, describe, test } from 'node:test';
import { startServer } from './harness.mjs';

let folder;
let server;
before(async () => {
  folder = mkdtempSync(path.join(tmpdir(), 'dadi-server-'));
  writeFileSync(path.join(folder, 'index.html'), '<!DOCTYPE html><title>prova</title>');
  writeFileSync(path.join(folder, 'gioco.js'), 'export const versione = 1;\n'.repeat(20));
  symlinkSync('/etc/passwd', path.join(folder, 'fuori'));
  server = await startServer(0, folder);
});
after(() => {
  server?.stop();
  rmSync(folder, { recursive: true, force: true });
});

// One request as it goes on the wire: no encoding nobody asked for.
async function ask(method, name, headers = {}) {
  const request = http.request(new URL(name, server.address), { method, headers });
  request.end();
  const [response] = await once(request, 'response');
  const chunks = [];
  for await (const chunk of response) chunks.push(chunk);
  return { status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) };
}

describe('the page\'s server', () => {
  test('HEAD gives the headers GET gives, gzip\'d or not', async () => {
    for (const encoding of ['gzip', 'identity']) {
      const get = await ask('GET', 'gioco.js', { 'Accept-Encoding': encoding });
      const head = await ask('HEAD', 'gioco.js', { 'Accept-Encoding': encoding });
      for (const name of ['content-length', 'content-encoding', 'content-type']) {
        assert.equal(head.headers[name], get.headers[name], `${encoding}: ${name}`);
      }
      assert.equal(head.body.length, 0);
    }
  });

  test('gzip only where it is taken: a quality of 0 refuses it', async () => {
    const refused = await ask('GET', 'gioco.js', { 'Accept-Encoding': 'gzip;q=0, identity' });
    assert.equal(refused.headers['content-encoding'], undefined);
    const taken = await ask('GET', 'gioco.js', { 'Accept-Encoding': 'br, gzip;q=0.5' });
    assert.equal(taken.headers['content-encoding'], 'gzip');
    assert.equal(gunzipSync(taken.body).toString(), 'export const versione = 1;\n'.repeat(20));
  });

  test('what the browser has is not sent again, gzip\'d too', async () => {
    const first = await ask('GET', 'gioco.js', { 'Accept-Encoding': 'gzip' });
    const again = await ask('GET', 'gioco.js', {
      'Accept-Encoding': 'gzip', 'If-Modified-Since': first.headers['last-modified'],
    });
    assert.equal(again.status, 304);
    assert.equal(again.body.length, 0);
  });

  test('a file written again is sent as it is now, its time kept or not', async () => {
    const file = path.join(folder, 'gioco.js');
    const time = new Date('2026-01-01T00:00:00Z');
    utimesSync(file, time, time);
    await ask('GET', 'gioco.js', { 'Accept-Encoding': 'gzip' });
    writeFileSync(file, 'export const versione = 2;\n'.repeat(20));
    utimesSync(file, time, time);
    const now = await ask('GET', 'gioco.js', { 'Accept-Encoding': 'gzip' });
    assert.equal(gunzipSync(now.body).toString(), 'export const versione = 2;\n'.repeat(20));
  });

  test('a file written again within the second of the browser\'s copy is no copy of it', async () => {
    const file = path.join(folder, 'gioco.js');
    const first = await ask('GET', 'gioco.js', { 'Accept-Encoding': 'gzip' });
    writeFileSync(file, 'export const versione = 3;\n'.repeat(20));
    // What a browser asks with both validators of its copy.
    const validators = {
      'Accept-Encoding': 'gzip',
      'If-None-Match': first.headers.etag,
      'If-Modified-Since': first.headers['last-modified'],
    };
    const now = await ask('GET', 'gioco.js', validators);
    assert.equal(now.status, 200);
    assert.equal(gunzipSync(now.body).toString(), 'export const versione = 3;\n'.repeat(20));
    const again = await ask('GET', 'gioco.js', { ...validators, 'If-None-Match': now.headers.etag });
    assert.equal(again.status, 304);
  });

  test('nothing outside its folder, and no name the system cannot take', async () => {
    assert.equal((await ask('GET', 'fuori')).status, 404);
    assert.equal((await ask('GET', 'fuori', { 'Accept-Encoding': 'gzip' })).status, 404);
    assert.equal((await ask('GET', 'gioco%00.js')).status, 404);
    // And it answers on.
    assert.equal((await ask('GET', 'index.html')).status, 200);
  });
});
