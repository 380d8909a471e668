// SPDX-License-Identifier: MIT
// The page's cases, one table for every engine, gathered from one file a subject (cases/); what
// they share is in cases/shared.mjs.
// Each case gets the site and open(options), which starts a browser of the engine under test;
// `needs` names what the engine's driver must be able to do (see engines.mjs), and `server`
// what serves the site: the test's own (site.mjs) or nginx (nginx.mjs).

import {CASES as ACCESSIBILITY} from './cases/accessibility.mjs';
import {CASES as APP} from './cases/app.mjs';
import {CASES as FRAME} from './cases/frame.mjs';
import {CASES as HOSTING} from './cases/hosting.mjs';
import {CASES as LANGUAGES} from './cases/languages.mjs';
import {CASES as LESSON} from './cases/lesson.mjs';
import {CASES as ONE_FILE} from './cases/one-file.mjs';
import {CASES as PHONE} from './cases/phone.mjs';
import {CASES as PIXELS} from './cases/pixels.mjs';
import {CASES as SCORM} from './cases/scorm.mjs';

export const CASES = [
    ...LESSON,
    ...PHONE,
    ...PIXELS,
    ...ONE_FILE,
    ...APP,
    ...ACCESSIBILITY,
    ...HOSTING,
    ...FRAME,
    ...SCORM,
    ...LANGUAGES,
];
