// ESLint for the page, its server, its tests and the build's helper scripts: the recommended
// rules and a few more that catch real faults here (a name used before it is declared, one
// name hiding another, a module imported twice, loose equality).
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['node_modules/'] },
  js.configs.recommended,
  {
    languageOptions: { ecmaVersion: 2024, sourceType: 'module' },
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    rules: {
      'no-use-before-define': ['error', { functions: false, classes: true, variables: true }],
      'no-shadow': 'error',
      'no-duplicate-imports': 'error',
      eqeqeq: 'error',
      'no-var': 'error',
      'prefer-const': 'error',
      'no-unused-vars': ['error', { argsIgnorePattern: '^_' }],
    },
  },
  { files: ['page/**/*.js'], languageOptions: { globals: globals.browser } },
  // A classic script (navigator.serviceWorker.register without type: 'module').
  { files: ['page/sw.js'], languageOptions: { sourceType: 'script', globals: globals.serviceworker } },
  { files: ['*.js', 'tools/**/*.mjs', 'tests/**/*.mjs'], languageOptions: { globals: globals.node } },
  // The tests run in Node and hand functions to the page (page.evaluate), which run there.
  { files: ['tests/**/*.js'], languageOptions: { globals: { ...globals.node, ...globals.browser } } },
];
