// The core, fetched once the window's first frame is out. Until it is loaded, a command waits
// for it and runs as soon as it is, once; where it cannot be loaded (missing, corrupt), the
// waiting commands are dropped and `failed` runs (the window gives way to a plain message).

import { instantiateCore } from './core.js';

/** @typedef {import('./core.js').Core} Core */

/** @param {() => void} failed */
export function coreLoader(failed) {
  /** @type {Core | null} */
  let ready = null;
  /** @type {(core: Core | null) => void} */
  let settle = () => {};
  /** @type {Promise<Core | null>} */
  const arrival = new Promise((done) => { settle = done; });
  const load = () => {
    instantiateCore(fetch('aircoil.wasm')).then(
      (loaded) => {
        ready = loaded;
        performance.mark('aircoil-core-ready');
        settle(loaded);
      },
      (error) => {
        console.error('aircoil: the core could not be loaded', error);
        failed();
        settle(null);
      });
  };
  /** Runs `command` with the core: at once once it is loaded, else as soon as it is.
   *  @param {(core: Core) => void} command */
  const withCore = (command) => {
    if (ready) command(ready);
    else arrival.then((loaded) => loaded && command(loaded));
  };
  return { load, withCore };
}
