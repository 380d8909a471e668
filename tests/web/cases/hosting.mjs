// SPDX-License-Identifier: MIT
// The page as a school serves it: from nginx with the configuration the read-mes give a
// teacher, in the encodings the browser takes, and under the content policy it comes with, alone
// and in another site's frame.

import {check, Failure, waitUntil} from '../checks.mjs';
import {
    controlledByServiceWorker,
    FramedWindow,
    goOffline,
    imageSize,
    inPlatform,
    Window,
} from './shared.mjs';

export const CASES = [
    {
        // The page from nginx, configured as the read-mes tell a school (nginx.mjs): the window
        // and a mix, the page sent as a stored copy in an encoding the browser takes, its font
        // sent too, and offline after the first visit. The headers themselves are checked by
        // headers.mjs.
        name: 'nginx',
        server: 'nginx',
        async run({site, open}) {
            const browser = await open();
            const window = new Window(browser);
            await window.open(site.url);
            await window.hasItsOwnSize();
            let text = await window.mixed(['rot', 'grün'], 'click');
            check(text === 'gelb', `rot + grün: ${JSON.stringify(text)}`);
            await controlledByServiceWorker(browser);
            const failed = site.requests.filter((r) => r.status >= 400);
            check(!failed.length, `failed requests: ${JSON.stringify(failed)}`);
            // The page itself, asked for by its folder's address, as its stored copy rather than
            // compressed by nginx as it goes; the font is WOFF2, compressed already, and sent as
            // it is.
            const page = site.requests.find((r) => r.path === new URL(site.url).pathname);
            check(
                page && ['br', 'gzip'].includes(page.encoding) && !page.gzipped,
                `the page was sent ` +
                    (page
                        ? `${page.encoding || 'as it is'}${page.gzipped ? ', gzipped by nginx' : ''}`
                        : 'never'),
            );
            const font = site.requests.find((r) => r.path.endsWith('.woff2'));
            check(font && font.status === 200, `the font was sent ${font ? font.status : 'never'}`);
            await goOffline(browser, site);
            await browser.reload();
            await window.shown();
            text = await window.mixed(['blau', 'gelb'], 'click');
            check(text === 'weiß', `offline, blau + gelb: ${JSON.stringify(text)}`);
        },
    },
    {
        // The page under the policy it is shipped with, sent by nginx with the configuration
        // that comes with it: alone, and in a frame of a platform's page on another origin, the
        // browser refuses nothing of it (no securitypolicyviolation event, nothing in the
        // console), and all it loads works: its style and script, the lesson, the font, the
        // icons, the manifest and the service worker, and the page again from the service
        // worker, which keeps the policy with it.
        name: 'csp',
        server: 'nginx',
        async run({site, open}) {
            // Each refusal, kept in the tab's session storage by a script that runs before the
            // page's own: the policy lets it run by its hash, as it lets the page's own.
            await site.runBeforePage(`document.addEventListener('securitypolicyviolation', (e) => {
                const refused = JSON.parse(sessionStorage.getItem('lumikraRefused') || '[]');
                refused.push(e.effectiveDirective + ' refused ' + (e.blockedURI || 'inline') +
                             ' at ' + e.sourceFile + ':' + e.lineNumber);
                sessionStorage.setItem('lumikraRefused', JSON.stringify(refused));
            });`);
            const refusedNothing = async (window, where) => {
                const refused = await window.evaluate(() =>
                    JSON.parse(sessionStorage.getItem('lumikraRefused') || '[]'),
                );
                check(!refused.length, `${where}: the policy ${refused.join('; ')}`);
            };
            // The policy, as the case got it, for a failure to show.
            const policy = (window) =>
                window
                    .evaluate(() =>
                        fetch(location.href, {cache: 'no-store'}).then((answer) =>
                            answer.headers.get('Content-Security-Policy'),
                        ),
                    )
                    .catch((error) => `a policy the page could not be asked for: ${error.message}`);
            // The page's own style and script are refused, if at all, as it loads: a window
            // that never shows would say less.
            const opened = async (window, url, where) => {
                await window.browser.goto(url);
                check(
                    await window.evaluate(() => !!document.getElementById('screen')),
                    `${where}: the browser shows no page of Lumikra's (a frame it would not fill?)`,
                );
                await refusedNothing(window, where);
                await window.shown();
            };
            const works = async (window, where) => {
                await window.hasItsOwnSize();
                await window.mixAndReset(['rot', 'grün'], 'click', `${where}: `);
                let faces;
                await waitUntil(`${where}: the font to load or fail`, async () => {
                    faces = await window.evaluate(() =>
                        [...document.fonts].map((face) => [face.family, face.status]),
                    );
                    return faces.length && faces.every(([, status]) => /loaded|error/.test(status));
                });
                check(
                    faces.every(([, status]) => status === 'loaded'),
                    `${where}: the fonts are ${JSON.stringify(faces)}`,
                );
                for (const [icon, size] of [
                    ['favicon.png', 32],
                    ['icon-192.png', 192],
                    ['icon-512.png', 512],
                    ['apple-touch-icon.png', 180],
                ]) {
                    const loaded = await window.evaluate(imageSize, icon);
                    check(loaded && loaded[0] === size, `${where}: ${icon} is ${loaded}`);
                }
                await waitUntil(`${where}: the service worker to control the page`, () =>
                    window.evaluate(() => !!navigator.serviceWorker.controller),
                );
            };

            const browser = await open();
            const window = new Window(browser);
            try {
                await opened(window, site.url, 'alone');
                await works(window, 'alone');
                // Chromium alone fetches the manifest before an install, which DevTools asks for.
                if (browser.devtools) {
                    const devtools = await browser.devtools();
                    const {errors, data} = await devtools.send('Page.getAppManifest');
                    check(
                        !errors.length && JSON.parse(data || '{}').name === 'Additive Lumikra',
                        `the manifest: ${JSON.stringify(errors)} ${data}`,
                    );
                }
                // From the service worker's copy, with the headers it kept.
                await browser.reload();
                await window.shown();
                await window.mixAndReset(['blau', 'gelb'], 'click', 'from the service worker: ');
                await refusedNothing(window, 'alone');
            } catch (error) {
                throw new Failure(`${error.message}\n  under ${await policy(window)}`);
            }
            await browser.close();

            await inPlatform(site, async (platform) => {
                const browser = await open();
                const framed = new FramedWindow(browser);
                try {
                    await opened(framed, platform.url, 'in the frame');
                    await works(framed, 'in the frame');
                    await refusedNothing(framed, 'in the frame');
                } catch (error) {
                    throw new Failure(`${error.message}\n  under ${await policy(framed)}`);
                }
            });
        },
    },
];
