// Hooks the tests add: what their init scripts keep in the page's window, and what
// support.js's watchProblems keeps on a Playwright page.
import 'playwright-core';

/** One click on 計算 as the page saw it: the boxes before and after, and the warning. */
interface MonkeyCalculation {
  before: string[];
  after: string[];
  warning: boolean;
}

declare global {
  interface Window {
    /** Content-Security-Policy violations seen by the page (csp.test.js). */
    violations: string[];
    /** The monkey's record of clicks on 計算 (monkey.js). */
    aircoilMonkey: { calculations: MonkeyCalculation[]; before: string[] | null };
  }
}

declare module 'playwright-core' {
  interface Page {
    /** Console errors and uncaught exceptions, from watchProblems (support.js). */
    problems: string[];
  }
}
