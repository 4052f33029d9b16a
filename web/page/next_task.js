// A pause until the browser's next task: work split by it leaves the page free to answer a key,
// a tap or a frame in between, instead of holding the main thread for the whole of it. A leaf.

/** @returns {Promise<void>} */
export function nextTask() {
  return new Promise((done) => setTimeout(done));
}
