// SPDX-License-Identifier: MIT
// What the learner sees of the window: the circles' colours and discs, the diagram's regions
// and the name each one's tooltip gives it, the window's own background, and each text's size
// and colour as the desktop shows them.

import {isDeepStrictEqual} from 'node:util';

import {check} from '../checks.mjs';
import {CIRCLES, near, onDiagram, TEXTS, Window} from './shared.mjs';

// The circles' discs as the desktop paints them, in the window: left, top, right, bottom. Each
// is as large as the smaller side of its circle's rectangle, centred in it.
const DISCS = {
    rot: [31, 80, 63, 112],
    grün: [89, 80, 121, 112],
    blau: [148, 80, 180, 112],
    gelb: [27, 154, 63, 190],
    magenta: [85, 154, 120, 189],
    türkis: [144, 154, 180, 190],
};

export const CASES = [
    {
        name: 'pixels',
        async run({site, open}) {
            const browser = await open();
            const window = new Window(browser);
            await window.open(site.url);
            const picture = await browser.screenshot();
            const circles = {
                rot: [255, 0, 0],
                grün: [0, 255, 0],
                blau: [0, 0, 255],
                gelb: [255, 255, 0],
                magenta: [255, 0, 255],
                türkis: [0, 255, 255],
            };
            for (const [colour, rgb] of Object.entries(circles)) {
                const found = await window.pixel(CIRCLES[colour], picture);
                check(near(found, rgb, 0), `circle ${colour} is ${found}, not ${rgb}`);
            }
            // The diagram, 119x118 at (304, 16): a point deep inside each of its regions.
            const regions = [
                [
                    [252, 100],
                    [255, 0, 0],
                ],
                [
                    [363, 300],
                    [0x18, 0xff, 0x08],
                ],
                [
                    [142, 303],
                    [0, 0, 255],
                ],
                [
                    [305, 199],
                    [255, 255, 0],
                ],
                [
                    [198, 200],
                    [0xfe, 0x02, 0xdf],
                ],
                [
                    [252, 291],
                    [0x08, 0xff, 0xf0],
                ],
                [
                    [252, 233],
                    [255, 255, 255],
                ],
                [
                    [10, 10],
                    [255, 255, 255],
                ],
                [
                    [490, 490],
                    [255, 255, 255],
                ],
            ];
            for (const [[x, y], rgb] of regions) {
                const found = await window.pixel(onDiagram([x, y]), picture);
                check(near(found, rgb, 24), `diagram point (${x}, ${y}) is ${found}, not ${rgb}`);
            }
            // Outside every control the window's own background shows, not the page's.
            const background = await window.pixel([440, 330], picture);
            const page = picture.pixel(2, 2);
            check(
                !near(background, page, 0),
                `the window's corner shows the page's colour ${page}`,
            );
            // Each circle is a disc as the desktop paints it, not its square: diagonally from its
            // centre, the circle's colour inside the disc's edge, and beyond the edge, where a
            // square's corner would still be, the window's background.
            for (const [colour, [left, top, right, bottom]] of Object.entries(DISCS)) {
                const [x, y, radius] = [(left + right) / 2, (top + bottom) / 2, (right - left) / 2];
                for (const [dx, dy] of [
                    [-1, -1],
                    [1, -1],
                    [-1, 1],
                    [1, 1],
                ]) {
                    for (const [where, reach, wanted] of [
                        ['inside', 0.6, circles[colour]],
                        ['outside', 0.85, background],
                    ]) {
                        const point = [x + dx * reach * radius, y + dy * reach * radius];
                        const found = await window.pixel(point, picture);
                        check(
                            near(found, wanted, 0),
                            `circle ${colour} at (${point}), ${where} its disc, is ${found}, ` +
                                `not ${wanted}`,
                        );
                    }
                }
            }
            // The form's style sheet as the desktop shows it, the window's font beneath: each
            // text's size and colour as the browser computes them where it shows.
            for (const [what, point, size, colour] of TEXTS) {
                const [x, y] = await window.at(point);
                const found = await browser.evaluate(
                    (x, y) => {
                        const shown = document.elementFromPoint(x, y);
                        const style = shown && getComputedStyle(shown);
                        return style && [style.fontSize, style.color];
                    },
                    x,
                    y,
                );
                const wanted = [`${size}px`, `rgb(${colour.join(', ')})`];
                check(
                    isDeepStrictEqual(found, wanted),
                    `${what}: ${JSON.stringify(found)}, not ${JSON.stringify(wanted)}`,
                );
            }
        },
    },
    {
        // The picture names its colours for a learner who cannot tell red, green and their mixes
        // apart: resting the pointer on a region, the browser shows its name as a tooltip, the
        // title of the nearest element up from the one under the pointer that has one (an SVG
        // element's <title> child, an HTML element's title attribute). The white board around
        // the discs has none.
        name: 'diagram-names',
        async run({site, open}) {
            const browser = await open();
            const window = new Window(browser);
            await window.open(site.url);
            // Each region of the diagram, by a point deep inside it on its 500x500 board, with the
            // name the picture gives its colour; the board around the discs has none.
            const names = [
                [[252, 100], 'rot'],
                [[363, 300], 'grün'],
                [[142, 303], 'blau'],
                [[305, 199], 'gelb'],
                [[198, 200], 'magenta'],
                [[252, 291], 'türkis'],
                [[252, 233], 'weiß'],
                [[10, 10], null],
                [[490, 490], null],
                [[250, 450], null],
                [[120, 130], null],
            ];
            for (const [point, name] of names) {
                const [x, y] = await window.at(onDiagram(point));
                const [inPicture, title] = await browser.evaluate(
                    (x, y) => {
                        const picture = document.getElementById('Image1');
                        const shown = document.elementFromPoint(x, y);
                        for (let e = shown; e; e = e.parentElement) {
                            const title =
                                e.namespaceURI === 'http://www.w3.org/2000/svg'
                                    ? [...e.children].find((c) => c.localName === 'title')
                                    : e.hasAttribute('title') && e.getAttributeNode('title');
                            if (title) return [picture.contains(shown), title.textContent];
                        }
                        return [!!shown && picture.contains(shown), null];
                    },
                    x,
                    y,
                );
                check(inPicture, `the diagram's point (${point}) is not on the picture`);
                check(
                    title === name,
                    `over the diagram's point (${point}) the tooltip is ` +
                        `${JSON.stringify(title)}, not ${JSON.stringify(name)}`,
                );
            }
        },
    },
];
