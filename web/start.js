// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program in the page, keeps its files for the next visit without
// a network, and lends a screen reader what the program's windows hold.
'use strict';

const notice = document.getElementById('notice');
const message = document.getElementById('message');
const again = document.getElementById('again');

function tell(text, withButton) {
  message.textContent = text;
  again.hidden = !withButton;
  notice.hidden = false;
}
again.addEventListener('click', () => location.reload());

// School Wi-Fi fails: once loaded, the page starts from the browser's own
// copy. Asked for once the program runs, so that its copying never slows the
// first start. A service worker needs HTTPS (or this machine); over plain
// HTTP the page still works, only not offline.
function keepOffline() {
  if ('serviceWorker' in navigator && window.isSecureContext)
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('contarello: niente copia offline:', e));
}

// Qt's web platform builds the elements a screen reader reads only once its
// hidden "Enable Screen Reader" button is pressed: the page presses it. The
// number boxes then come as text inputs that carry their name and value in
// ways a screen reader does not read: they get them as it does.
function lendToScreenReaders(root) {
  const mend = () => {
    for (const button of root.querySelectorAll('button.hidden-visually-read-by-screen-reader'))
      button.click();
    for (const input of root.querySelectorAll('.qt-window-a11y-container input[type=text]')) {
      const name = input.getAttribute('name') || '';
      if (input.getAttribute('aria-label') !== name)
        input.setAttribute('aria-label', name);
      if (input.value !== input.textContent)
        input.value = input.textContent;
      input.readOnly = true; // typed through the program, never here
    }
  };
  new MutationObserver(mend).observe(root, { subtree: true, childList: true, attributes: true,
    characterData: true, attributeFilter: ['name'] });
  mend();
}

// A teacher's link: "?quaderno" opens the quaderno, "?quaderno=47+38" with
// that exercise laid out (its "+" read as itself, not as a space);
// "&decimali=2" a division's quotient to two decimal places and
// "&incolonna" "Incolonna tu", as the command line takes them.
function argumentsFromAddress() {
  const given = new Map();
  for (const part of location.search.slice(1).split('&')) {
    const at = part.indexOf('=');
    const name = at < 0 ? part : part.slice(0, at);
    if (!given.has(name))
      given.set(name, at < 0 ? undefined : decodeURIComponent(part.slice(at + 1)));
  }
  if (!given.has('quaderno'))
    return [];
  const args = ['--quaderno'];
  if (given.get('quaderno') !== undefined)
    args.push(given.get('quaderno'));
  if (given.has('decimali'))
    args.push('--decimali', given.get('decimali') ?? '');
  if (given.has('incolonna'))
    args.push('--incolonna');
  return args;
}

// The quaderno's aids a link asks for ("&tavola", "&zoom=2", "&contrasto",
// "&dislessia", "&controllo"), each as the option of its name.
function aidsFromAddress() {
  const aids = [];
  for (const part of location.search.slice(1).split('&')) {
    const [name, value] = part.split('=');
    if (['tavola', 'zoom', 'contrasto', 'dislessia', 'controllo'].includes(name))
      aids.push('--' + name, ...(value === undefined ? [] : [decodeURIComponent(value)]));
  }
  return aids;
}

// The page's link to the way of working on show is marked as the current one.
function markCurrentWay(args) {
  const current = document.getElementById(args[0] === '--quaderno' ? 'notebook' : 'classic');
  if (current)
    current.setAttribute('aria-current', 'page');
}

async function start() {
  const screen = document.getElementById('screen');
  const args = argumentsFromAddress();
  if (args.length)
    args.push(...aidsFromAddress());
  markCurrentWay(args);
  try {
    await qtLoad({
      // The program's name, as on the desktop: every box's caption.
      thisProgram: 'contarello',
      arguments: args,
      qt: {
        containerElements: [screen],
        entryFunction: window.contarello_entry,
        onLoaded: () => {
          notice.hidden = true;
          keepOffline();
          // Qt draws into a shadow root of its own, made inside the
          // container once the program has started.
          const lent = new Set();
          const lend = () => {
            for (const e of screen.querySelectorAll('*')) {
              if (e.shadowRoot && !lent.has(e.shadowRoot)) {
                lent.add(e.shadowRoot);
                lendToScreenReaders(e.shadowRoot);
              }
            }
          };
          new MutationObserver(lend).observe(screen, { subtree: true, childList: true });
          lend();
        },
        onExit: (exit) => {
          if (exit.crashed)
            console.error('contarello:', exit.text);
          tell(exit.crashed ? 'Contarello si è fermato per un errore.' : 'Contarello è chiuso.', true);
        },
      },
    });
  } catch (e) {
    console.error('contarello:', e);
    tell('Questo browser non riesce ad aprire Contarello.', true);
  }
}
start();
