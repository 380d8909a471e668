// SPDX-License-Identifier: MIT
// The lesson on a phone: the window smaller but whole, upright and on its side, drawn at the
// phone's own pixels, tapped; and a learner who spreads two fingers to read the captions larger.

import {check, Failure, waitUntil} from '../checks.mjs';
import {
    CAPTIONS,
    CIRCLES,
    CLOSE,
    ENDED,
    near,
    onDiagram,
    TEXTS,
    WINDOW,
    Window,
} from './shared.mjs';

// The screen's pixels on the diagram from one point, given with its colour, across an edge to
// another, whose colours are neither the one nor the other: the edge's blur, or all of them
// where the diagram is not there.
async function blendedPixels(window, picture, [from, fromColour], [to, toColour]) {
    const [x0, y0, x1, y1] = [
        ...(await window.at(onDiagram(from))),
        ...(await window.at(onDiagram(to))),
    ].map((v) => v * picture.ratio);
    const steps = Math.ceil(Math.max(Math.abs(x1 - x0), Math.abs(y1 - y0)));
    const along = [...Array(steps + 1).keys()].map((i) =>
        picture.devicePixel(
            Math.floor(x0 + ((x1 - x0) * i) / steps),
            Math.floor(y0 + ((y1 - y0) * i) / steps),
        ),
    );
    return along.filter((c) => !near(c, fromColour, 24) && !near(c, toColour, 24));
}

export const CASES = [
    {
        name: 'phone',
        needs: ['touch', 'mobile'],
        async run({site, open}) {
            // Phones at twice the pixels, upright and on their side; each size loads the page
            // afresh, as the window's scale is set as the program starts.
            const browser = await open({width: 360, height: 740, ratio: 2, touch: true});
            const window = new Window(browser);
            for (const [width, height] of [
                [360, 740],
                [320, 568],
                [740, 360],
            ]) {
                const where = `${width}x${height}: `;
                await browser.resize({width, height, ratio: 2, touch: true});
                await window.open(site.url);
                // Smaller, whole, in its own proportions.
                const [shownWidth, shownHeight] = await window.isWhole();
                check(shownWidth < WINDOW[0], `${where}the window keeps its own width`);
                check(
                    Math.abs(shownWidth / shownHeight - WINDOW[0] / WINDOW[1]) < 0.01,
                    `${where}the window is ${shownWidth}x${shownHeight}, out of proportion`,
                );
                // Drawn at the device's own pixels, not as a picture of the window at fewer
                // pixels, enlarged and blurred: where a disc of the diagram meets the white
                // around it, one colour gives way to the other within one of the screen's pixels,
                // across and down.
                const picture = await browser.screenshot();
                const ratio = await browser.evaluate(() => devicePixelRatio);
                check(
                    ratio === 2 && picture.ratio === 2,
                    `${where}the page has ${ratio} pixels to a CSS pixel, its screenshot ` +
                        `${picture.ratio}`,
                );
                const [white, red, blue] = [
                    [255, 255, 255],
                    [255, 0, 0],
                    [0, 0, 255],
                ];
                for (const [what, from, to] of [
                    ['the red disc', [[250.1, 5], white], [[250.1, 45], red]],
                    ['the blue disc', [[30, 273.7], white], [[75, 273.7], blue]],
                ]) {
                    const between = await blendedPixels(window, picture, from, to);
                    check(
                        between.length <= 1,
                        `${where}the edge of ${what} in the diagram is blurred over ` +
                            `${between.length} pixels: ${between.join(' ')}`,
                    );
                }
                // The whole window is drawn: every circle, and the far corner.
                for (const [colour, rgb] of [
                    ['rot', [255, 0, 0]],
                    ['türkis', [0, 255, 255]],
                ])
                    check(
                        near(await window.pixel(CIRCLES[colour], picture), rgb, 8),
                        `${where}circle ${colour} is not where it belongs`,
                    );
                // Its grey background reaches the last pixels of its area: no bare page beside it.
                const background = await window.pixel([440, 330], picture);
                check(
                    !near(background, [255, 255, 255], 4) &&
                        near(
                            background,
                            background.map(() => background[0]),
                            4,
                        ),
                    `${where}the window's background is ${background}, not grey`,
                );
                const [left, top, areaWidth, areaHeight] = await window.rect();
                const edge = picture.pixel(left + areaWidth - 0.25, top + areaHeight - 0.25);
                check(
                    near(edge, background, 0),
                    `${where}the window's last pixel is ${edge}, not its background`,
                );
                // A tap on each control lands on it.
                for (const chosen of [['rot', 'grün'], ['blau', 'gelb'], ['magenta'], ['türkis']])
                    await window.mixAndReset(chosen, 'tap', `${where}tapped `);
                await window.press(CLOSE, 'tap');
                await waitUntil(
                    `${where}the page to say the program ended after a tap on Close`,
                    async () => (await window.message()) === ENDED,
                );
            }
        },
    },
    {
        // Pinch zoom on a phone. The window is drawn smaller there as a whole, so on a 375-px
        // phone its 12-px captions show at about 9.5 px; a learner who wants them larger spreads
        // two fingers on the window. The page leaves that zoom to the browser: its viewport does
        // not forbid it, and the window's elements, but for the circles, which take every touch
        // to choose at once, let a pinch zoom. Where the driver can pinch (Chromium's), two
        // fingers spread on the window enlarge the captions past their desktop size; elsewhere
        // the output says that only the viewport and touch-action were checked.
        name: 'pinch',
        async run({site, open}) {
            const browser = await open({width: 375, height: 667, ratio: 2, touch: true});
            const window = new Window(browser);
            await window.open(site.url);
            const viewport = await browser.evaluate(() => {
                const meta = document.querySelector('meta[name=viewport]');
                return meta && meta.content;
            });
            const settings = Object.fromEntries(
                (viewport || '').split(',').map((part) => part.split('=').map((s) => s.trim())),
            );
            check(
                viewport &&
                    !['no', '0'].includes(settings['user-scalable']) &&
                    !(Number(settings['maximum-scale']) < 2),
                `the viewport ${JSON.stringify(viewport)} keeps a pinch from zooming to twice`,
            );
            // The touch-action of each element under a finger and of all around it, up to the
            // page itself, as the browser computes it.
            const onWindow = [
                ...TEXTS.map(([what, point]) => [what, point]),
                ['the picture', onDiagram([250, 250])],
                ["the window's background", [440, 330]],
            ];
            for (const [what, point] of onWindow) {
                const [x, y] = await window.at(point);
                const actions = await browser.evaluate(
                    (x, y) => {
                        const actions = [];
                        for (let e = document.elementFromPoint(x, y); e; e = e.parentElement)
                            actions.push(
                                `${e.id || e.tagName}: ${getComputedStyle(e).touchAction}`,
                            );
                        return actions;
                    },
                    x,
                    y,
                );
                const zooms = (action) =>
                    ['auto', 'manipulation'].includes(action) || action.includes('pinch-zoom');
                check(
                    actions.length && actions.every((a) => zooms(a.split(': ')[1])),
                    `a pinch on ${what} cannot zoom: touch-action ${actions.join(', ')}`,
                );
            }
            const engine = browser.constructor;
            if ('pinch' in engine.lacks) {
                console.log(`no pinch in ${engine.engine}: ${engine.lacks.pinch}`);
                return;
            }
            const [x, y] = await window.at(CAPTIONS.rot);
            const captionSize = () =>
                browser.evaluate(
                    (x, y) => {
                        const caption = document.elementFromPoint(x, y);
                        const win = caption.parentElement;
                        const scale = win.getBoundingClientRect().width / win.offsetWidth;
                        const size = parseFloat(getComputedStyle(caption).fontSize);
                        return size * scale * window.visualViewport.scale;
                    },
                    x,
                    y,
                );
            const before = await captionSize();
            check(before < 12, `the caption under rot shows at ${before} px before the pinch`);
            // Two fingers on the window's background, spread apart.
            const fingers = [await window.at([230, 145]), await window.at([280, 200])];
            await browser.pinch(fingers, [
                [fingers[0][0] - 40, fingers[0][1] - 40],
                [fingers[1][0] + 40, fingers[1][1] + 40],
            ]);
            let after;
            await waitUntil(
                'the pinch to enlarge the captions past their desktop size',
                async () => (after = await captionSize()) >= 12,
                {timeout: 5_000},
            ).catch((error) => {
                throw new Failure(
                    `${error.message}: the caption under rot shows at ${after} px, ` +
                        `at ${before} px before the pinch`,
                );
            });
        },
    },
];
