// The clipboard: data of several types put on it through a copy event, else as plain text
// through the asynchronous clipboard; and Ctrl+C (or the browser's own Copy) while no box has
// the focus, which copies what the page offers (the printed rows).

/** @typedef {Record<string, string>} ClipboardData  texts by type, 'text/plain' always */

/** @type {ClipboardData | null} */
let pending = null;  // what the next copy event is to carry
let delivered = false;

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

/**
 * Puts the data on the clipboard: through a copy event, which carries any type (a click or a
 * key is needed, which every caller has), else as plain text through the asynchronous
 * clipboard. False when the browser refuses both. Needs `copyOnCtrlC` installed (it fills the
 * copy event).
 * @param {ClipboardData} data
 * @returns {Promise<boolean>}
 */
export async function writeClipboard(data) {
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
 * Fills the document's copy events: with what writeClipboard is writing, else, while no box has
 * the focus (a box copies its own selection), with `offered()` when it gives anything.
 * @param {() => ClipboardData | null} offered
 */
export function copyOnCtrlC(offered) {
  document.addEventListener('copy', (event) => {
    if (pending) {
      fillCopyEvent(event, pending);
      return;
    }
    const active = document.activeElement;
    const inBox = active instanceof HTMLInputElement || active instanceof HTMLTextAreaElement;
    const data = inBox ? null : offered();
    if (data) fillCopyEvent(event, data);
  });
}
