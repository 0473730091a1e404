// What the page says when its module scripts cannot run at all: this plain
// script runs first, wherever the page is opened.
const say = (text) => {
  document.getElementById('stato').textContent = text;
  document.getElementById('avanzamento').hidden = true;
};

// Opened from a file (index.html double-clicked), the browser refuses the
// page's module scripts and fetches: say why, and what to do instead.
if (location.protocol === 'file:') {
  document.addEventListener('DOMContentLoaded', () => say('Il gioco non può funzionare aperto '
    + 'come file: il browser lo blocca. Avviarlo da un server web: nella cartella del progetto '
    + '«make web», oppure servire questa cartella con un qualsiasi server statico (per esempio '
    + '«python3 -m http.server») e aprire l\'indirizzo che indica.'));
}

// A page script that does not arrive: its name, not a page left loading.
window.addEventListener('error', (event) => {
  if (location.protocol === 'file:' || !(event.target instanceof HTMLScriptElement)) return;
  const name = new URL(event.target.src).pathname.split('/').pop();
  say(`Impossibile caricare ${name}: controllare la connessione e ricaricare la pagina.`);
}, true);
