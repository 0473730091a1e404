// The page kept for play without a network, by a service worker where the
// browser allows one (not from a file, not where it is refused: the page
// then plays online as before). A new version is fetched in the background
// and offered: it takes over only when the player chooses it, since the old
// one may be in the middle of a match.
export async function keepForOffline(offerNewVersion) {
  if (!('serviceWorker' in navigator)) return;
  let registration;
  try {
    registration = await navigator.serviceWorker.register('dadi-sw.js');
  } catch {
    return;
  }
  const offer = (worker) => {
    // The first version to be kept is no new one: nothing to offer.
    if (!navigator.serviceWorker.controller) return;
    offerNewVersion(() => {
      navigator.serviceWorker.addEventListener('controllerchange', () => location.reload());
      worker.postMessage('nuova versione');
    });
  };
  if (registration.waiting) offer(registration.waiting);
  registration.addEventListener('updatefound', () => {
    const worker = registration.installing;
    worker?.addEventListener('statechange', () => {
      if (worker.state === 'installed') offer(worker);
    });
  });
}
