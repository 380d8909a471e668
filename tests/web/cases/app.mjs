// SPDX-License-Identifier: MIT
// The page as an app: a learner who has visited it once mixes again without a network, and
// installs it on a home screen or an app shelf, from where it starts offline too.

import {check} from '../checks.mjs';
import {controlledByServiceWorker, goOffline, imageSize, Window} from './shared.mjs';

export const CASES = [
    {
        name: 'offline',
        async run({site, open}) {
            const browser = await open();
            const window = new Window(browser);
            await window.open(site.url);
            await controlledByServiceWorker(browser);
            await goOffline(browser, site);
            await browser.reload();
            await window.shown();
            const text = await window.mixed(['rot', 'grün'], 'click');
            check(text === 'gelb', `offline: ${JSON.stringify(text)}`);
        },
    },
    {
        // What a home screen, an app shelf or an iPad takes from the page to install it, and
        // the installed app starting without a network.
        name: 'install',
        async run({site, open}) {
            const browser = await open();
            const window = new Window(browser);
            await window.open(site.url);
            const found = await browser.evaluate(async () => {
                const link = document.querySelector('link[rel=manifest]');
                const touchIcon = document.querySelector('link[rel=apple-touch-icon]');
                if (!link) return null;
                const manifest = await (await fetch(link.href)).json();
                const icons = (manifest.icons || []).map((icon) => ({
                    ...icon,
                    href: new URL(icon.src, link.href).href,
                }));
                return {
                    manifest,
                    icons,
                    base: link.href,
                    touchIcon: touchIcon && touchIcon.href,
                    page: location.href,
                };
            });
            check(found, 'the page links no web app manifest');
            const {manifest, icons, base, touchIcon, page} = found;
            for (const [field, wanted] of [
                ['name', 'Additive Lumikra'],
                ['short_name', 'Lumikra'],
                ['lang', 'de'],
                ['display', 'standalone'],
            ])
                check(
                    manifest[field] === wanted,
                    `the manifest's ${field} is ${JSON.stringify(manifest[field])}`,
                );
            for (const field of ['theme_color', 'background_color'])
                check(
                    /^#[0-9a-f]{6}$/i.test(manifest[field] || ''),
                    `the manifest's ${field} is ${JSON.stringify(manifest[field])}`,
                );
            const start = new URL(manifest.start_url, base).href;
            check(start === page, `the app starts at ${start}, not at the page ${page}`);
            for (const size of [192, 512]) {
                const icon = icons.find((i) => i.sizes === `${size}x${size}`);
                check(icon && icon.type === 'image/png', `the manifest has no ${size}px PNG icon`);
                const loaded = await browser.evaluate(imageSize, icon.href);
                check(
                    loaded && loaded[0] === size && loaded[1] === size,
                    `the ${size}px icon is ${loaded}`,
                );
            }
            check(touchIcon, 'the page names no apple-touch-icon');
            const loaded = await browser.evaluate(imageSize, touchIcon);
            check(
                loaded && loaded[0] === 180 && loaded[1] === 180,
                `the apple-touch-icon is ${loaded}, not 180x180`,
            );
            // The installed app opens its start address, with no network.
            await controlledByServiceWorker(browser);
            await goOffline(browser, site);
            await browser.goto(start);
            await window.shown();
            const text = await window.mixed(['blau', 'gelb'], 'click');
            check(text === 'weiß', `the app offline: ${JSON.stringify(text)}`);
        },
    },
    {
        // Chromium's own verdict on installing the page as an app.
        name: 'installable',
        needs: ['devtools'],
        async run({site, open}) {
            const browser = await open();
            await new Window(browser).open(site.url);
            const devtools = await browser.devtools();
            const {installabilityErrors} = await devtools.send('Page.getInstallabilityErrors');
            check(
                !installabilityErrors.length,
                'Chromium would not install the page: ' +
                    installabilityErrors.map((e) => e.errorId).join(', '),
            );
            const {errors} = await devtools.send('Page.getAppManifest');
            check(
                !errors.length,
                `the manifest has faults: ${errors.map((e) => e.message).join('; ')}`,
            );
        },
    },
];
