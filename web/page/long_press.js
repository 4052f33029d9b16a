// A long press of a finger on an element opens what a right-click would. Chromium on Android
// sends a contextmenu for it too; other touch browsers may not, hence this. The click that ends
// the press is not a click on what lies under the finger.

const LONG_PRESS_MS = 500;
const LONG_PRESS_SLOP = 10;  // CSS px a finger may drift before a press is no longer long

/**
 * @typedef {object} LongPress
 * @property {(event: PointerEvent) => boolean} accepts  whether a touch here may become a long
 *   press (asked again when the time is up, with the same event)
 * @property {(x: number, y: number) => void} pressed  where the finger went down, CSS px from the
 *   viewport's top left
 */

/**
 * Watches touches on `area`; `cancel()` forgets a press in progress (a contextmenu came first).
 * @param {HTMLElement} area @param {LongPress} press
 */
export function longPress(area, { accepts, pressed }) {
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  let timer;
  let at = { x: 0, y: 0 };
  let swallowClick = false;
  const cancel = () => clearTimeout(timer);

  area.addEventListener('pointerdown', (event) => {
    cancel();
    if (event.pointerType !== 'touch' || !accepts(event)) return;
    at = { x: event.clientX, y: event.clientY };
    timer = setTimeout(() => {
      if (!accepts(event)) return;
      swallowClick = true;
      pressed(at.x, at.y);
    }, LONG_PRESS_MS);
  });
  area.addEventListener('pointermove', (event) => {
    if (Math.hypot(event.clientX - at.x, event.clientY - at.y) > LONG_PRESS_SLOP) cancel();
  });
  for (const type of ['pointerup', 'pointercancel']) area.addEventListener(type, cancel);
  document.addEventListener('click', (event) => {
    if (!swallowClick) return;
    swallowClick = false;
    event.preventDefault();
    event.stopPropagation();
  }, true);
  // Any new press starts afresh: a press that opened nothing leaves no click to swallow.
  document.addEventListener('pointerdown', () => { swallowClick = false; }, true);
  return { cancel };
}
