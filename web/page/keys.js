// Keys in the window: Tab goes round its controls in markup order (the table's focus order),
// from the last back to the first; Enter runs nothing, not even on a focused button (no button
// is the default one). Keys during composition are the input method's.

/** @param {HTMLElement} form */
export function windowKeys(form) {
  const controls = /** @type {HTMLElement[]} */ ([...form.querySelectorAll('input, button')]);
  form.addEventListener('keydown', (event) => {
    if (event.isComposing) return;
    if (event.key === 'Tab') {
      const at = controls.indexOf(/** @type {HTMLElement} */ (document.activeElement));
      const last = controls.length - 1;
      if (!event.shiftKey && at === last) {
        event.preventDefault();
        controls[0].focus();
      } else if (event.shiftKey && at === 0) {
        event.preventDefault();
        controls[last].focus();
      }
    } else if (event.key === 'Enter' && event.target instanceof HTMLButtonElement) {
      event.preventDefault();
    }
  });
}
