// The page kept for play without a network, by a service worker where the
// browser allows one (not from a file, not where it is refused: the page
// then plays online as before). A new version is fetched in the background
// and offered: it takes over only when the player chooses it, since the old
// one may be in the middle of a match.
export async function keepForOffline(offerNewVersion) {
  if (!('serviceWorker' in navigator)) return;
  // Served by a worker that has left the site (its script gone), now or
  // while the page loaded: the site's own page is there now.
  navigator.serviceWorker.addEventListener('message', (event) => {
    if (event.data === 'via dal sito') forgetTheGame();
  });
  navigator.serviceWorker.startMessages();
  if (navigator.serviceWorker.controller && !(await navigator.serviceWorker.getRegistration())) {
    await forgetTheGame();
    return;
  }
  let registration;
  try {
    registration = await navigator.serviceWorker.register('dadi-sw.js');
  } catch {
    return;
  }
  // The first version to be kept is no new one: nothing to offer.
  if (!navigator.serviceWorker.controller) return;
  let chosen = false;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (chosen) location.reload();
  });
  // Until the new version serves, the player's choice starts it; once it
  // does (taken here, or in another tab), a reload brings it. The offer
  // stays: a player who chose to stay in a match may choose again.
  const take = () => {
    chosen = true;
    if (registration.waiting) {
      registration.waiting.postMessage('nuova versione');
    } else {
      location.reload();
    }
  };
  const offerOnceInstalled = (worker) => worker?.addEventListener('statechange', () => {
    if (worker.state === 'installed') offerNewVersion(take);
  });
  // The navigation's own update check may have found the new version before
  // this page had its registration: it is installing already, and no
  // 'updatefound' comes for it.
  if (registration.waiting) {
    offerNewVersion(take);
  } else {
    offerOnceInstalled(registration.installing);
  }
  registration.addEventListener('updatefound', () => offerOnceInstalled(registration.installing));
}

// The files kept for this folder go, and the page loads again from the site.
async function forgetTheGame() {
  const folder = new URL('./', location.href).pathname;
  const names = await caches.keys();
  await Promise.all(names.filter((name) => name.startsWith('dadi-') && name.endsWith(` ${folder}`))
    .map((name) => caches.delete(name)));
  location.reload();
}
