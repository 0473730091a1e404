// The game's module, fetched and compiled as it arrives, with the bytes
// received told as they come; a failure names what failed.

export class LoadError extends Error {
  name = 'LoadError';
}

const notDownloaded = 'Impossibile scaricare il gioco (dadi.wasm): controllare la connessione e ricaricare la pagina.';

// Streams `dadi.wasm` into the compiler, counting bytes for `onProgress`
// (received, total or 0 when the total is unknown: a compressed response
// gives only its compressed size). A host that serves it with the wrong
// type still plays: the type is the page's to know, not the host's.
export async function loadGame(onProgress) {
  let response;
  try {
    response = await fetch('dadi.wasm');
  } catch (error) {
    throw new LoadError(notDownloaded, { cause: error });
  }
  if (!response.ok) {
    throw new LoadError(`Il server non ha il gioco: dadi.wasm ha dato l'errore HTTP ${response.status}.`);
  }
  const encoded = response.headers.has('Content-Encoding');
  const total = encoded ? 0 : Number(response.headers.get('Content-Length')) || 0;
  let received = 0;
  const counted = response.body.pipeThrough(new TransformStream({
    transform(chunk, controller) {
      received += chunk.byteLength;
      onProgress(received, total);
      controller.enqueue(chunk);
    },
  }));
  try {
    return await WebAssembly.compileStreaming(new Response(counted, {
      headers: { 'Content-Type': 'application/wasm' },
    }));
  } catch (error) {
    if (error instanceof WebAssembly.CompileError) {
      throw new LoadError('Il file del gioco (dadi.wasm) è danneggiato: ricaricare la pagina.', { cause: error });
    }
    throw new LoadError(notDownloaded, { cause: error });
  }
}

// Why the script `name` did not load, asked of the server again: missing,
// sent as something else than a script, or not sent at all.
export async function scriptFailure(name, error) {
  let response;
  try {
    response = await fetch(name, { cache: 'no-store' });
  } catch {
    return new LoadError(`Impossibile scaricare ${name}: controllare la connessione e ricaricare la pagina.`, { cause: error });
  }
  if (!response.ok) {
    return new LoadError(`Il server non ha ${name}: ha dato l'errore HTTP ${response.status}.`, { cause: error });
  }
  const type = (response.headers.get('Content-Type') ?? '').split(';')[0].trim();
  if (!/^(text|application)\/(javascript|ecmascript)$/.test(type)) {
    return new LoadError(`Il server manda ${name} come «${type || 'nessun tipo'}», non come script: il browser non lo esegue.`, { cause: error });
  }
  return new LoadError(`Impossibile eseguire ${name}: ricaricare la pagina.`, { cause: error });
}
