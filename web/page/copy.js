// コピー on the page, as on the desktop: the print area's context menu (right-click, a long
// press on a touch screen, or the keyboard's menu key on a button) offers コピー, which puts
// the printed rows on the clipboard as the text `aircoil search` prints and as
// text/tab-separated-values as `aircoil search --tsv` prints, and リンクをコピー, the page's
// address (which carries the coil). Ctrl+C copies the rows while no box has the focus. Where
// the browser refuses the clipboard, a line in the page says so; the rows and the address stay.

import { layout } from './layout.js';

const TSV = 'text/tab-separated-values';
const LONG_PRESS_MS = 500;
const LONG_PRESS_SLOP = 10;  // CSS px a finger may drift before a press is no longer long

const CAPTIONS = { copy: layout.copyCaption, copyLink: layout.page.copyLinkCaption };
const REFUSED_TEXT = layout.page.clipboardRefusedText;

/** @typedef {Record<string, string>} ClipboardData  texts by type, 'text/plain' always */

// ---- the clipboard ----

/** @type {ClipboardData | null} */
let pending = null;  // what the next copy event is to carry
let delivered = false;

/**
 * Puts the data on the clipboard: through a copy event, which carries any type (a click or a
 * key is needed, which every caller has), else as plain text through the asynchronous
 * clipboard. False when the browser refuses both.
 * @param {ClipboardData} data
 * @returns {Promise<boolean>}
 */
async function writeClipboard(data) {
  pending = data;
  delivered = false;
  let done = false;
  try {
    done = document.execCommand('copy') && delivered;
  } catch {
    done = false;
  }
  pending = null;
  if (done) return true;
  try {
    await navigator.clipboard.writeText(data['text/plain']);
    return true;
  } catch {
    return false;  // no clipboard object (an insecure page), or the permission is refused
  }
}

/**
 * @param {ClipboardEvent} event
 * @param {ClipboardData} data
 */
function fillCopyEvent(event, data) {
  if (!event.clipboardData) return;
  for (const [type, text] of Object.entries(data)) event.clipboardData.setData(type, text);
  event.preventDefault();
  delivered = true;
}

// ---- the menu and the message ----

/**
 * @param {string} caption
 * @returns {HTMLButtonElement}
 */
function menuItem(caption) {
  const item = document.createElement('button');
  item.type = 'button';
  item.className = 'menu-item';
  item.setAttribute('role', 'menuitem');
  item.tabIndex = -1;
  item.textContent = caption;
  return item;
}

/**
 * What the menu needs of the window.
 * @typedef {object} CopyWindow
 * @property {HTMLElement} form  the window; its background is the print area
 * @property {() => import('./core.js').PrintedRows | null} printed  the rows printed, as the core
 *   keeps them for コピー; null while none are
 * @property {() => boolean} busy  true while the warning is open
 * @property {{ id: string, run: () => void }[]} [more]  further items after the two, by id; their
 *   captions are set by their owners (language.js)
 */

/**
 * Sets up the menu, Ctrl+C and the refusal message.
 * @param {CopyWindow} window_
 */
export function installCopy({ form, printed, busy, more = [] }) {
  // Inside the page's main landmark, where a screen reader's list of regions finds it; fixed,
  // so the window's layout does not see it.
  const host = /** @type {HTMLElement} */ (document.getElementById('Frame') ?? document.body);
  const menu = document.createElement('div');
  menu.id = 'PrintMenu';
  menu.className = 'menu';
  menu.setAttribute('role', 'menu');
  menu.setAttribute('aria-label', CAPTIONS.copy);
  menu.hidden = true;
  const copyItem = menuItem(CAPTIONS.copy);
  const linkItem = menuItem(CAPTIONS.copyLink);
  copyItem.id = 'MenuCopy';
  linkItem.id = 'MenuCopyLink';
  const runs = new Map(more.map(({ id, run }) => {
    const item = menuItem('');
    item.id = id;
    return [item, run];
  }));
  const items = [copyItem, linkItem, ...runs.keys()];
  menu.append(...items);

  const message = document.createElement('div');
  message.id = 'ClipboardMessage';
  message.className = 'clipboard-message';
  message.setAttribute('role', 'alert');
  message.textContent = REFUSED_TEXT;  // language.js gives it in the page's language
  message.hidden = true;
  host.append(menu, message);

  /** @type {HTMLElement | null} */
  let returnFocus = null;

  /** The rows in both clipboard forms, or null while none is printed. */
  const rows = () => {
    const table = printed();
    return table && table.text !== '' ? { 'text/plain': table.text, [TSV]: table.tsv } : null;
  };
  /** @param {ClipboardData} data */
  const copy = async (data) => {
    message.hidden = true;
    if (!(await writeClipboard(data))) message.hidden = false;
  };

  /** @param {boolean} restore  give the focus back to where it was */
  const close = (restore) => {
    if (menu.hidden) return;
    menu.hidden = true;
    if (restore && returnFocus?.isConnected) returnFocus.focus({ preventScroll: true });
    returnFocus = null;
  };
  /**
   * @param {number} x  CSS px from the viewport's left
   * @param {number} y
   */
  const open = (x, y) => {
    if (!menu.hidden) close(true);
    const active = document.activeElement;
    returnFocus = active instanceof HTMLElement && active !== document.body ? active : null;
    const empty = rows() === null;
    copyItem.setAttribute('aria-disabled', String(empty));
    menu.hidden = false;
    const { width, height } = menu.getBoundingClientRect();
    menu.style.left = `${Math.max(0, Math.min(x, window.innerWidth - width))}px`;
    menu.style.top = `${Math.max(0, Math.min(y, window.innerHeight - height))}px`;
    (empty ? linkItem : copyItem).focus({ preventScroll: true });
  };
  /** @param {HTMLButtonElement} item */
  const activate = (item) => {
    if (item.getAttribute('aria-disabled') === 'true') return;
    close(true);
    if (item === copyItem) {
      const data = rows();
      if (data) copy(data);
    } else if (item === linkItem) copy({ 'text/plain': window.location.href });
    else runs.get(item)?.();
  };

  for (const item of items) item.addEventListener('click', () => activate(item));
  menu.addEventListener('keydown', (event) => {
    const at = items.indexOf(/** @type {HTMLButtonElement} */ (document.activeElement));
    /** @type {Record<string, number>} */
    const moves = { ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1, Tab: event.shiftKey ? -1 : 1 };
    if (event.key in moves) {
      items[(at + moves[event.key] + items.length) % items.length].focus();
    } else if (event.key === 'Home' || event.key === 'End') {
      items[event.key === 'Home' ? 0 : items.length - 1].focus();
    } else if (event.key === 'Escape') {
      close(true);
    } else if (event.key === 'Enter' || event.key === ' ') {
      if (at >= 0) activate(items[at]);
    } else {
      return;
    }
    event.preventDefault();
    event.stopPropagation();
  });
  menu.addEventListener('focusout', (event) => {
    const next = event.relatedTarget;
    if (next instanceof Node && !menu.contains(next)) close(false);
  });
  menu.addEventListener('contextmenu', (event) => event.preventDefault());

  // A long press of a finger: Chromium on Android sends a contextmenu too (taken above, as
  // the menu is then open); other touch browsers may not. The click that ends the press is
  // not a click on what lies under the finger.
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  let pressTimer;
  let pressAt = { x: 0, y: 0 };
  let swallowClick = false;
  const cancelPress = () => clearTimeout(pressTimer);
  // The window's background, which is the print area: its menu instead of the browser's, and
  // a press there leaves the focus where it was, as on the desktop. Boxes keep their own menu.
  const onBackground = (/** @type {EventTarget | null} */ target) =>
    target instanceof Element && !target.closest('input, textarea, dialog');
  form.addEventListener('contextmenu', (event) => {
    if (!onBackground(event.target) || busy()) return;
    event.preventDefault();
    cancelPress();
    if (menu.hidden) open(event.clientX, event.clientY);
  });
  document.addEventListener('mousedown', (event) => {
    const target = event.target;
    if (target instanceof Element && !target.closest('input, textarea, button, dialog')) {
      event.preventDefault();
    }
  });

  form.addEventListener('pointerdown', (event) => {
    cancelPress();
    if (event.pointerType !== 'touch' || !onBackground(event.target) || busy()) return;
    pressAt = { x: event.clientX, y: event.clientY };
    pressTimer = setTimeout(() => {
      if (!menu.hidden || busy()) return;
      swallowClick = true;
      open(pressAt.x, pressAt.y);
    }, LONG_PRESS_MS);
  });
  form.addEventListener('pointermove', (event) => {
    if (Math.hypot(event.clientX - pressAt.x, event.clientY - pressAt.y) > LONG_PRESS_SLOP) cancelPress();
  });
  for (const type of ['pointerup', 'pointercancel']) form.addEventListener(type, cancelPress);
  document.addEventListener('click', (event) => {
    if (!swallowClick) return;
    swallowClick = false;
    event.preventDefault();
    event.stopPropagation();
  }, true);

  document.addEventListener('pointerdown', (event) => {
    swallowClick = false;
    if (!(event.target instanceof Node) || !menu.contains(event.target)) close(true);
    if (event.target !== message) message.hidden = true;
  }, true);
  document.addEventListener('keydown', () => { message.hidden = true; }, true);
  window.addEventListener('resize', () => close(true));
  window.addEventListener('hashchange', () => close(true));

  // Ctrl+C (and the browser's own Copy) while no box has the focus: the rows, if any.
  document.addEventListener('copy', (event) => {
    if (pending) {
      fillCopyEvent(event, pending);
      return;
    }
    const active = document.activeElement;
    const inBox = active instanceof HTMLInputElement || active instanceof HTMLTextAreaElement;
    const data = inBox ? null : rows();
    if (data) fillCopyEvent(event, data);
  });

  return { closeMenu: () => close(true) };
}
