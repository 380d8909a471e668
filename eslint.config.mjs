// SPDX-License-Identifier: MIT
// ESLint's rules for the JavaScript of the page and of its tests: the recommended set, and for
// each group of files the globals of where it runs. tests/format/eslint.sh runs it (the test
// lint_javascript); from the top of the tree: `tests/web/node_modules/.bin/eslint .`.
//
// ESLint, its rules and the lists of globals are among the web tests' node libraries, pinned by
// tests/web/package-lock.json, so they are found from there and not from beside this file.
import {createRequire} from 'node:module';

const require = createRequire(new URL('tests/web/package.json', import.meta.url));
const js = require('@eslint/js');
const globals = require('globals');

export default [
    {ignores: ['build/', '_packages/', '**/node_modules/']},

    js.configs.recommended,

    {
        linterOptions: {reportUnusedDisableDirectives: 'error'},
        rules: {
            // {name, ...rest} is how the tests leave a property out of a copy.
            'no-unused-vars': ['error', {ignoreRestSiblings: true}],
        },
    },

    // The service worker, as CMake makes it from resources/web/sw.js.in (tests/format/eslint.sh
    // hands the template in under this name).
    {
        files: ['resources/web/sw.js'],
        languageOptions: {sourceType: 'script', globals: globals.serviceworker},
    },

    // The window's script, which the page carries inline as a classic script.
    {
        files: ['src/web/**/*.js'],
        languageOptions: {sourceType: 'script', globals: globals.browser},
    },

    // The page's tests and this file: node.
    {
        files: ['tests/web/**/*.mjs', 'eslint.config.mjs'],
        languageOptions: {globals: globals.node},
    },

    // The functions that the tests hand to a browser to run in the page (evaluate) use these of
    // the page's globals. Not all of the browser's: its short names (name, status, open, top,
    // ...) would pass a name that the tests' own code forgot to declare.
    {
        files: ['tests/web/**/*.mjs'],
        languageOptions: {
            globals: Object.fromEntries(
                [
                    'caches',
                    'devicePixelRatio',
                    'document',
                    'DOMParser',
                    'getComputedStyle',
                    'Image',
                    'innerHeight',
                    'innerWidth',
                    'location',
                    'MouseEvent',
                    'NodeFilter',
                    'window',
                ].map((name) => [name, 'readonly']),
            ),
        },
    },
];
