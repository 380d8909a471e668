// SPDX-License-Identifier: MIT
// The lesson for a learner with a screen reader or the keys alone: the controls as each engine
// tells screen readers of them, the lesson through their own actions, where their elements lie,
// the focus and that it shows; and axe-core's rules against the page.

import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {isDeepStrictEqual} from 'node:util';

import {check, Failure, sleep, waitUntil} from '../checks.mjs';
import {findNode} from '../screenreaders.mjs';
import {FIELD, WINDOW, Window} from './shared.mjs';

// The window's controls as a screen reader finds them in the page, in Chromium's accessibility
// tree, in the form's order: role, name, the properties that matter (any other that the reader
// gives must be absent; see screenreaders.mjs), and the box in the window that the element
// lies over: x, y, width, height, in window points. A caption's size follows its text, so only
// its place is given. Text is 'text'.
const WINDOW_NAME = 'Additive Lumikra';
const AX_WINDOW = ['group', WINDOW_NAME, {}, [0, 0, 452, 342]];
const HOW_TO_CHOOSE =
    'Wähle zwei Farben aus: Alt+1 rot, Alt+2 grün, Alt+3 blau, Alt+4 gelb, ' +
    'Alt+5 magenta, Alt+6 türkis.';
// What the picture shows, for a learner who cannot see it or tell its colours apart.
const PICTURE_DESCRIPTION =
    'Drei Kreise, rot oben, grün rechts unten, blau links unten. Wo sie sich überlappen, ' +
    'ergeben rot und grün gelb, rot und blau magenta, grün und blau türkis und alle drei in ' +
    'der Mitte weiß.';
const CONTROLS = [
    // The window's heading, to which a screen reader jumps by headings.
    ['heading', 'Ermittlung von Mischfarben', {level: 1}, [17, 11, null, null]],
    ['image', 'Farbmischung', {description: PICTURE_DESCRIPTION}, [304, 16, 119, 118]],
    ['text', 'Wähle zwei Farben aus:', {}, [17, 40, null, null]],
    // A screen reader finds and presses a check box only where it can focus it; the circles'
    // elements can take the page's focus, though not by Tab.
    [
        'checkbox',
        'rot',
        {focusable: true, checked: 'false', keyshortcuts: 'Alt+1', description: 'rot (Alt+1)'},
        [23, 80, 49, 32],
    ],
    [
        'checkbox',
        'grün',
        {focusable: true, checked: 'false', keyshortcuts: 'Alt+2', description: 'grün (Alt+2)'},
        [80, 80, 50, 32],
    ],
    [
        'checkbox',
        'blau',
        {focusable: true, checked: 'false', keyshortcuts: 'Alt+3', description: 'blau (Alt+3)'},
        [144, 80, 41, 32],
    ],
    ['text', 'rot', {}, [31, 128, null, null]],
    ['text', 'grün', {}, [90, 128, null, null]],
    ['text', 'blau', {}, [152, 129, null, null]],
    // A native button: Enter presses it where it has the focus, which needs no shortcut of
    // its own to be told.
    [
        'button',
        'Mischfarbe bestimmen',
        {focusable: true, focused: true, description: HOW_TO_CHOOSE},
        [23, 232, 215, 39],
    ],
    ['textbox', 'Mischfarbe', {focusable: true, readonly: false, value: '-'}, [27, 282, 212, 30]],
    ['button', 'Close', {focusable: true, keyshortcuts: 'Alt+C'}, [251, 281, 171, 31]],
    ['button', 'Zurücksetzen', {focusable: true}, [252, 232, 168, 38]],
    [
        'checkbox',
        'gelb',
        {focusable: true, checked: 'false', keyshortcuts: 'Alt+4', description: 'gelb (Alt+4)'},
        [26, 154, 38, 36],
    ],
    [
        'checkbox',
        'magenta',
        {focusable: true, checked: 'false', keyshortcuts: 'Alt+5', description: 'magenta (Alt+5)'},
        [81, 154, 44, 35],
    ],
    [
        'checkbox',
        'türkis',
        {focusable: true, checked: 'false', keyshortcuts: 'Alt+6', description: 'türkis (Alt+6)'},
        [137, 154, 51, 36],
    ],
    ['text', 'gelb', {}, [31, 203, null, null]],
    ['text', 'magenta', {}, [80, 203, null, null]],
    ['text', 'türkis', {}, [149, 203, null, null]],
    ['text', 'Farbberechnung klappt so nicht exakt...', {}, [224, 160, null, null]],
    // Where the steps are told: one polite live region, empty at start. Its text is the last
    // message in it, less the space a repeat ends in.
    ['status', '', {live: 'polite', text: ''}, null],
];

// The same controls on the Linux accessibility bus (AT-SPI), as Firefox and WebKitGTK tell
// them to screen readers there, in AT-SPI's role names. A caption is a nameless section that
// holds its text, the heading is named by its text; a check box is told checked or not, and the
// field is editable, with its text as value. aria-keyshortcuts comes as the object attribute
// keyshortcuts, a heading's level as the object attribute level, and a control in another
// language than the window's German is told in that language (its locale).
const ATSPI_CONTROLS = [
    ['heading', 'Ermittlung von Mischfarben', {level: '1'}],
    ['image', 'Farbmischung', {description: PICTURE_DESCRIPTION}],
    ['section', '', {text: 'Wähle zwei Farben aus:'}],
    [
        'check box',
        'rot',
        {focusable: true, checked: false, keyshortcuts: 'Alt+1', description: 'rot (Alt+1)'},
    ],
    [
        'check box',
        'grün',
        {focusable: true, checked: false, keyshortcuts: 'Alt+2', description: 'grün (Alt+2)'},
    ],
    [
        'check box',
        'blau',
        {focusable: true, checked: false, keyshortcuts: 'Alt+3', description: 'blau (Alt+3)'},
    ],
    ['section', '', {text: 'rot'}],
    ['section', '', {text: 'grün'}],
    ['section', '', {text: 'blau'}],
    [
        'push button',
        'Mischfarbe bestimmen',
        {focusable: true, focused: true, description: HOW_TO_CHOOSE},
    ],
    ['entry', 'Mischfarbe', {focusable: true, editable: true, value: '-'}],
    // The window's one English word, for a screen reader to read by English rules.
    ['push button', 'Close', {focusable: true, keyshortcuts: 'Alt+C', language: 'en'}],
    ['push button', 'Zurücksetzen', {focusable: true}],
    [
        'check box',
        'gelb',
        {focusable: true, checked: false, keyshortcuts: 'Alt+4', description: 'gelb (Alt+4)'},
    ],
    [
        'check box',
        'magenta',
        {focusable: true, checked: false, keyshortcuts: 'Alt+5', description: 'magenta (Alt+5)'},
    ],
    [
        'check box',
        'türkis',
        {focusable: true, checked: false, keyshortcuts: 'Alt+6', description: 'türkis (Alt+6)'},
    ],
    ['section', '', {text: 'gelb'}],
    ['section', '', {text: 'magenta'}],
    ['section', '', {text: 'türkis'}],
    ['section', '', {text: 'Farbberechnung klappt so nicht exakt...'}],
    // The status region is a status bar, with the politeness as the object attribute live.
    ['status bar', '', {live: 'polite', text: ''}],
];
const ATSPI_ROLES = {
    checkbox: 'check box',
    button: 'push button',
    textbox: 'entry',
    status: 'status bar',
};
// A check box is checked by its action 'check', a button pressed by 'press'; either presses and
// clicks the element as a mouse would.
const ATSPI_ACTIONS = {checkbox: 'check', button: 'press'};

// What each engine tells screen readers: the window's group, its children (as above), the role
// names that the lesson's steps use, the action with which a screen reader presses a control,
// and whether checking a circle gives its element the page's focus.
const SCREEN_READERS = {
    chromium: {
        window: AX_WINDOW.slice(0, 3),
        controls: CONTROLS.map((control) => control.slice(0, 3)),
        roles: {checkbox: 'checkbox', button: 'button', textbox: 'textbox', status: 'status'},
        // A screen reader's default action in Chromium is a click on the element, which
        // leaves the focus where it was.
        actions: {checkbox: 'click', button: 'click'},
        pressFocuses: false,
    },
    firefox: {
        window: ['panel', WINDOW_NAME, {}],
        controls: ATSPI_CONTROLS,
        roles: ATSPI_ROLES,
        actions: ATSPI_ACTIONS,
        // Firefox presses a circle as a mouse does, and a press on a circle leaves the focus
        // where it was.
        pressFocuses: false,
    },
    // The descriptions come from aria-describedby, which WebKitGTK passes on to AT-SPI as
    // Firefox does (aria-description it would not).
    webkit: {
        window: ['panel', WINDOW_NAME, {}],
        controls: ATSPI_CONTROLS,
        roles: ATSPI_ROLES,
        actions: ATSPI_ACTIONS,
        // WebKitGTK focuses an element before it presses it.
        pressFocuses: true,
    },
};

// The lesson through the page's elements: what is activated, then the circles checked, the
// field's value and what the live region says.
const LESSON = [
    [['checkbox', 'rot'], ['rot'], '-', 'rot geklickt'],
    [['checkbox', 'grün'], ['rot', 'grün'], '-', 'grün geklickt'],
    [['button', 'Mischfarbe bestimmen'], ['rot', 'grün'], 'gelb', 'Mischfarbe: gelb'],
    [['button', 'Zurücksetzen'], [], '-', 'Auswahl zurückgesetzt'],
];
// Tab from "Mischfarbe bestimmen", the focus at start, goes round the form's tab order.
const TAB_ORDER = [
    ['textbox', 'Mischfarbe'],
    ['button', 'Close'],
    ['button', 'Zurücksetzen'],
    ['button', 'Mischfarbe bestimmen'],
];

// The window's group and its children have come as expected, or the first difference.
async function treeIs(reader, {window, controls}) {
    let difference;
    const same = async () => {
        const [found, children] = await reader.tree(WINDOW_NAME);
        difference = null;
        if (!isDeepStrictEqual(found.slice(0, 3), window))
            difference = `the window is ${JSON.stringify(found.slice(0, 3))}`;
        for (let i = 0; !difference && i < Math.max(children.length, controls.length); ++i) {
            const got = children[i] && children[i].slice(0, 3);
            if (!isDeepStrictEqual(got, controls[i]))
                difference =
                    `found ${JSON.stringify(got)}, ` + `expected ${JSON.stringify(controls[i])}`;
        }
        return !difference;
    };
    await waitUntil('the page for screen readers', same, {timeout: 10_000}).catch(() => {
        throw new Failure(difference);
    });
}

// Waits until the one control with the focus is the one given, as [role, name], or for none to
// have it (null).
async function focusIsOn(reader, what, control) {
    let focused;
    await waitUntil(
        what,
        async () => {
            focused = await reader.focused(WINDOW_NAME);
            return isDeepStrictEqual(focused, control ? [control] : []);
        },
        {timeout: 5_000},
    ).catch(() => {
        throw new Failure(`${what}: the focus is on ${JSON.stringify(focused)}`);
    });
}

// The checked circles, the field's value and the live region's last message.
async function lessonState(reader, roles) {
    const [, now] = await reader.tree(WINDOW_NAME);
    const checked = now
        .filter(
            ([role, , properties]) =>
                role === roles.checkbox && String(properties.checked) === 'true',
        )
        .map((child) => child[1]);
    return [
        checked.sort(),
        findNode(now, roles.textbox, 'Mischfarbe')[2].value,
        findNode(now, roles.status, '')[2].text,
    ];
}

// What a screen reader says of what reached the live region: the addition, or the whole region
// where it is to be read whole (aria-atomic).
const spoken = ({added, whole, atomic}) =>
    String(atomic ? whole : added)
        .split(/\s+/)
        .filter(Boolean)
        .join(' ');

// The element's box in the page, from the window's top left corner, in CSS pixels.
async function box(reader, window, element) {
    const [left, top] = await window.rect();
    const [x, y, width, height] = await reader.onElement(
        element,
        'function () { const r = this.getBoundingClientRect();' +
            ' return [r.x, r.y, r.width, r.height]; }',
    );
    return [x - left, y - top, width, height];
}

// Each element lies on its control's rectangle in the form, and a press at its middle reaches
// that element, not another lying over it. Where the page draws the window smaller, the
// rectangle shrinks with it, give or take a CSS pixel of rounding. (Chromium's tree, whose
// nodes DevTools ties to their elements.)
async function boxesLieOnControls(reader, window, where) {
    const [, , shownWidth] = await window.rect();
    const scale = shownWidth / WINDOW[0];
    const slack = scale === 1 ? 0 : 1;
    const lies = (found, box) =>
        box.every((wanted, i) => wanted === null || Math.abs(found[i] - wanted * scale) <= slack);
    const [windowNode, children] = await reader.tree(WINDOW_NAME);
    const windowBox = await box(reader, window, windowNode[3]);
    check(
        lies(windowBox, AX_WINDOW[3]),
        `${where}: the window's element covers ${windowBox}, not ${AX_WINDOW[3]} at ` + `${scale}x`,
    );
    for (const [[role, name, , wanted], child] of CONTROLS.map((control, i) => [
        control,
        children[i],
    ])) {
        check(
            child && child[0] === role && child[1] === name,
            `${where}: found ${child && child.slice(0, 2)} where ${role} ${name} should be`,
        );
        if (!wanted) continue;
        const [x, y, width, height] = await box(reader, window, child[3]);
        check(
            lies([x, y, width, height], wanted) && width > 0 && height > 0,
            `${where}: ${role} ${name} lies at ${[x, y, width, height]}, not over ` +
                `${wanted} at ${scale}x`,
        );
        const hit = await reader.onElement(
            child[3],
            `function () {
            const r = this.getBoundingClientRect();
            const hit = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
            return this.contains(hit) ? '' : hit ? hit.outerHTML.slice(0, 80) : 'nothing';
        }`,
        );
        check(!hit, `${where}: a press on the middle of ${role} ${name} reaches ${hit}`);
    }
}

// The control with the focus shows it: in a screenshot, each side of its rectangle, give or
// take a few pixels, differs from the screenshot UNFOCUSED, taken while the focus was outside
// the window.
async function focusShows(reader, window, unfocused, [role, name]) {
    const [left, top] = await window.rect();
    const control = findNode((await reader.tree(WINDOW_NAME))[1], role, name);
    const [x, y, width, height] = (await box(reader, window, control[3])).map(Math.round);
    const [l, t, r, b] = [left + x, top + y, left + x + width, top + y + height];
    const focused = await window.browser.screenshot();
    const differs = (x0, y0, x1, y1) => {
        for (let py = y0; py < y1; ++py)
            for (let px = x0; px < x1; ++px)
                if (!isDeepStrictEqual(focused.pixel(px, py), unfocused.pixel(px, py))) return true;
        return false;
    };
    const edge = 3;
    const sides = {
        top: differs(l, t - edge, r, t + edge),
        bottom: differs(l, b - edge, r, b + edge),
        left: differs(l - edge, t, l + edge, b),
        right: differs(r - edge, t, r + edge, b),
    };
    const unseen = Object.keys(sides).filter((side) => !sides[side]);
    check(
        !unseen.length,
        `${role} ${name} has the focus, but its ${unseen.join(', ')} side looks as without it`,
    );
}

// axe-core, as the web tests' node libraries pin it, run in the page before the page's own
// scripts (the page's policy lets it run by its hash).
const here = path.dirname(fileURLToPath(import.meta.url));
const AXE = path.join(here, '..', 'node_modules', 'axe-core', 'axe.min.js');

// What axe leaves undecided on the page, each with the reason it passes here: the rule, the
// element (axe's selector for it) and why.
const BUTTON_GRADIENT =
    "its button's light gradient (Qt's look, #fbfbfb to #ececec), which axe cannot read for " +
    'contrast; black text has 17:1 on its darker end';
const UNSHOWN = 'never shown: a screen reader reads it as the description of its control';
const AXE_UNDECIDED = [
    ['color-contrast', '#b_mischfarbe', BUTTON_GRADIENT],
    ['color-contrast', '#bzurueck', BUTTON_GRADIENT],
    ['color-contrast', '#BitBtn1 > span', BUTTON_GRADIENT],
    [
        'color-contrast',
        'u',
        "Close's underlined C, the key of Alt+C: one letter, too short for axe to take for " +
            'text, black on the same gradient',
    ],
    ...['Shape1', 'Shape2', 'Shape3', 'Shape4', 'Shape5', 'Shape6', 'b_mischfarbe', 'Image1'].map(
        (control) => ['hidden-content', `#${control}-description`, UNSHOWN],
    ),
    [
        'hidden-content',
        '#restart',
        'the button that starts the program again, shown once Close has ended it (the case close)',
    ],
];

// axe with every rule it has, the best practices and the experimental ones included: the rules
// it has and ran, what it finds against the page and what it leaves undecided, each as rule,
// element and axe's words.
async function runAxe() {
    const axe = window.axe;
    const rules = axe.getRules().map((rule) => rule.ruleId);
    const results = await axe.run(document, {
        runOnly: {type: 'rule', values: rules},
        resultTypes: ['violations', 'incomplete'],
    });
    const ran = new Set(
        ['passes', 'violations', 'incomplete', 'inapplicable'].flatMap((group) =>
            results[group].map((rule) => rule.id),
        ),
    );
    const found = (group) =>
        results[group].flatMap((rule) =>
            rule.nodes.map((node) => [
                rule.id,
                node.target.join(' '),
                [...node.any, ...node.all, ...node.none].map((c) => c.message).join(' / ') ||
                    rule.help,
            ]),
        );
    return {
        rules: rules.length,
        ran: ran.size,
        violations: found('violations'),
        incomplete: found('incomplete'),
    };
}

// axe finds nothing against the page, and leaves nothing undecided but what AXE_UNDECIDED names.
async function axeFindsNothing(browser, where) {
    const {rules, ran, violations, incomplete} = await browser.evaluate(runAxe);
    check(rules > 0 && ran === rules, `${where}: axe ran ${ran} of its ${rules} rules`);
    const listed = (findings) => findings.map((f) => f.join(': ')).join('\n  ');
    check(!violations.length, `${where}: axe finds\n  ${listed(violations)}`);
    const unexplained = incomplete.filter(
        ([rule, element]) => !AXE_UNDECIDED.some(([r, e]) => r === rule && e === element),
    );
    check(!unexplained.length, `${where}: axe cannot decide\n  ${listed(unexplained)}`);
}

// axe on a desktop and on a phone, each at start and after a mix. Where the engine's driver has
// no phone emulation (WebKit's, whose MiniBrowser is also never narrower than a tablet), the
// phone is left out, and the output says so.
async function axeOnScreens(site, open) {
    let engine;
    for (const [screen, options, how] of [
        ['desktop', {}, 'click'],
        ['phone', {width: 360, height: 740, ratio: 2, touch: true}, 'tap'],
    ]) {
        if (engine && engine.lacks.mobile) {
            console.log(`axe on a phone left out in ${engine.engine}: ${engine.lacks.mobile}`);
            continue;
        }
        const browser = await open(options);
        engine = browser.constructor;
        const window = new Window(browser);
        await window.open(site.url);
        await axeFindsNothing(browser, `${screen}, at start`);
        const text = await window.mixed(['rot', 'grün'], how);
        check(text === 'gelb', `${screen}: rot + grün: ${JSON.stringify(text)}`);
        await axeFindsNothing(browser, `${screen}, after rot + grün`);
        await browser.close();
    }
}

export const CASES = [
    {
        // What a screen reader finds in the page, in each engine where it meets it: the
        // controls with their roles, names and states, the lesson through the controls' own
        // actions, and Tab, which passes the circles by.
        name: 'accessibility',
        async run({site, open}) {
            const browser = await open({accessibility: true});
            const window = new Window(browser);
            await window.open(site.url);
            const expected = SCREEN_READERS[browser.constructor.engine];
            const as = ([kind, name]) => [expected.roles[kind], name];
            const reader = await browser.screenReader();
            await treeIs(reader, expected);

            // Tab goes round the form's tab order, and never to a circle: also Tab into the
            // window from elsewhere in the page (a press on its top left corner) lands on the
            // control that had the focus last.
            await browser.click(5, 5);
            await focusIsOn(reader, 'a press outside the window', null);
            await browser.key('Tab');
            await focusIsOn(reader, 'Tab into the window', as(TAB_ORDER.at(-1)));
            for (const control of TAB_ORDER) {
                await browser.key('Tab');
                await focusIsOn(reader, `Tab to ${control}`, as(control));
            }

            // After each step, the live region is told exactly its message; each step's is
            // checked at the end, once everything else has been.
            await reader.listen(WINDOW_NAME);
            const told = [];
            for (const [control, checked, value, said] of LESSON) {
                const what = `${expected.actions[control[0]]} on ${control[1]}`;
                await reader.act(WINDOW_NAME, as(control), expected.actions[control[0]]);
                const wanted = [[...checked].sort(), value, said];
                let state;
                await waitUntil(
                    `${what}: ${said}`,
                    async () => {
                        state = await lessonState(reader, expected.roles);
                        return isDeepStrictEqual(state, wanted);
                    },
                    {timeout: 10_000},
                ).catch(() => {
                    throw new Failure(
                        `${what}: the circles checked, the field and the live ` +
                            `region are ${JSON.stringify(state)}, not ` +
                            `${JSON.stringify(wanted)}`,
                    );
                });
                // What the live region was told comes a moment later; a step told twice would
                // be heard twice.
                const heard = [];
                await waitUntil(
                    `${what}: the live region to be told`,
                    async () => {
                        heard.push(...(await reader.heard()));
                        return heard.length;
                    },
                    {timeout: 5_000},
                ).catch(() => {});
                await sleep(300);
                heard.push(...(await reader.heard()));
                told.push([what, said, heard]);
                // Tab from a circle that a screen reader pressed goes on along the tab order,
                // from the control that had the focus last.
                if (control[1] === 'grün') {
                    await focusIsOn(
                        reader,
                        'the focus after pressing grün',
                        as(expected.pressFocuses ? control : TAB_ORDER.at(-1)),
                    );
                    await browser.key('Tab');
                    await focusIsOn(reader, 'Tab after pressing grün', as(TAB_ORDER[0]));
                }
            }
            for (const [what, said, heard] of told) {
                const atomic = heard.some((added) => added.atomic)
                    ? ' (the live region is to be read whole: it is aria-atomic)'
                    : '';
                check(
                    isDeepStrictEqual(heard.map(spoken), [said]),
                    `${what}: a screen reader is told ${JSON.stringify(heard.map(spoken))}, ` +
                        `not once ${JSON.stringify(said)}${atomic}`,
                );
            }
        },
    },
    {
        // What only Chromium's DevTools tell of the page's elements: where they lie, on
        // phones too, how keys and the focus move between them, that the focus can be seen,
        // and paste.
        name: 'accessibility-devtools',
        needs: ['devtools'],
        async run({site, open}) {
            const browser = await open();
            const window = new Window(browser);
            await window.open(site.url);
            const reader = await browser.screenReader();
            const [, atStart] = await reader.tree(WINDOW_NAME);
            await boxesLieOnControls(reader, window, '1024x768');

            // Every change of the live region's text, as a screen reader hears it.
            // Each message is added as an element of its own, which screen readers read also
            // when it says the same again; the region keeps only the last few.
            await reader.onElement(
                findNode(atStart, 'status', '')[3],
                `function () {
                window.heard = [];
                window.liveMessages = () => this.childElementCount;
                new MutationObserver((records) => {
                    for (const r of records) {
                        for (const node of r.addedNodes)
                            window.heard.push(r.target === this ? node.textContent.trim()
                                                                : 'changed');
                        if (r.type === 'characterData')
                            window.heard.push('changed');
                    }
                }).observe(this, {childList: true, characterData: true, subtree: true});
            }`,
            );
            const stepGives = async (what, checked, value, said) => {
                const wanted = [[...checked].sort(), value, said];
                await waitUntil(
                    `${what}: ${said}`,
                    async () =>
                        isDeepStrictEqual(
                            await lessonState(reader, SCREEN_READERS.chromium.roles),
                            wanted,
                        ),
                    {timeout: 10_000},
                );
                // A step pressed twice would be told twice.
                await sleep(300);
                const heard = await browser.evaluate(() => window.heard.splice(0));
                check(
                    isDeepStrictEqual(heard, [said]),
                    `${what}: the live region said ${JSON.stringify(heard)}, not once ${said}`,
                );
            };
            const children = async () => (await reader.tree(WINDOW_NAME))[1];
            const focusOn = (what, control) => focusIsOn(reader, what, control);

            // The caption under a circle that is pressed reads 'geklickt', where it read the
            // circle's name: its element lies where it was, as wide as its new text.
            const captionBox = await box(reader, window, findNode(atStart, 'text', 'rot')[3]);
            await reader.act(WINDOW_NAME, ['checkbox', 'rot'], 'click');
            await stepGives('a click on rot', ['rot'], '-', 'rot geklickt');
            const [x, y, width, height] = await box(
                reader,
                window,
                findNode(await children(), 'text', 'geklickt')[3],
            );
            check(
                x === captionBox[0] && y === captionBox[1] && width > captionBox[2],
                `the caption under rot, now 'geklickt', lies at ${[x, y, width, height]};` +
                    ` at start ${captionBox}`,
            );
            await reader.act(WINDOW_NAME, ['button', 'Zurücksetzen'], 'click');
            await stepGives('a click on Zurücksetzen', [], '-', 'Auswahl zurückgesetzt');

            // The focus goes back along the tab order by Shift+Tab, and to a control pressed.
            await browser.key('Tab', {shift: true});
            await focusOn('Shift+Tab to Zurücksetzen', ['button', 'Zurücksetzen']);
            await window.press(FIELD);
            await focusOn('a press on the field to focus it in the page', [
                'textbox',
                'Mischfarbe',
            ]);
            // A press where no control takes it leaves the focus where it was.
            await window.press([440, 330]);
            await sleep(300);
            const afterCorner = await reader.focused(WINDOW_NAME);
            check(
                isDeepStrictEqual(afterCorner, [['textbox', 'Mischfarbe']]),
                `after a press on the window's corner the page's focus is on ${afterCorner}`,
            );

            // The lesson by keys: the focused button is pressed once, not once by the key and
            // again by the click the browser makes of it.
            await browser.key('Tab', {shift: true});
            await browser.key('1', {alt: true});
            await stepGives('Alt+1', ['rot'], '-', 'rot geklickt');
            await browser.key('2', {alt: true});
            await stepGives('Alt+2', ['rot', 'grün'], '-', 'grün geklickt');
            await browser.key('Enter');
            await stepGives(
                'Enter on Mischfarbe bestimmen',
                ['rot', 'grün'],
                'gelb',
                'Mischfarbe: gelb',
            );
            // Focus on a control's element, as a screen reader moves it, is where keys go.
            await reader.onElement(
                findNode(await children(), 'button', 'Zurücksetzen')[3],
                'function () { this.focus(); }',
            );
            await focusOn('Zurücksetzen to have the focus', ['button', 'Zurücksetzen']);
            await browser.key('Space');
            await stepGives('Space on Zurücksetzen', [], '-', 'Auswahl zurückgesetzt');
            // A circle's element with the page's focus, as a screen reader puts it there, takes
            // Enter and Space itself: they choose that circle, and do not press the button that
            // had the focus last, to which Tab goes back.
            for (const [key, colour, checked] of [
                ['Enter', 'rot', ['rot']],
                ['Space', 'grün', ['rot', 'grün']],
            ]) {
                await reader.onElement(
                    findNode(await children(), 'checkbox', colour)[3],
                    'function () { this.focus(); }',
                );
                await focusOn(`the page's focus to be on ${colour}`, ['checkbox', colour]);
                await browser.key(key);
                await stepGives(`${key} on ${colour}`, checked, '-', `${colour} geklickt`);
            }
            await browser.key('Tab');
            await focusOn('Tab from a circle to go on from Zurücksetzen, focused last', [
                'button',
                'Mischfarbe bestimmen',
            ]);
            // The same message again is told again; the region keeps only the last few.
            for (let time = 0; time < 2; ++time) {
                await browser.key('Enter');
                await stepGives(
                    'Enter on Mischfarbe bestimmen',
                    ['rot', 'grün'],
                    'gelb',
                    'Mischfarbe: gelb',
                );
            }
            const kept = await browser.evaluate(() => window.liveMessages());
            check(kept <= 3, `the live region keeps ${kept} messages`);
            await browser.key('Tab', {shift: true});
            await browser.key('Space');
            await stepGives('Space on Zurücksetzen', [], '-', 'Auswahl zurückgesetzt');
            // Tab from elsewhere in the page, here a press on its top left corner, comes back to
            // the control that had the focus last.
            await browser.click(5, 5);
            const outside = await reader.focused(WINDOW_NAME);
            check(!outside.length, `a press outside the window left the focus on ${outside}`);
            const unfocused = await browser.screenshot();
            await browser.key('Tab');
            await focusOn('Tab into the window to reach Zurücksetzen', ['button', 'Zurücksetzen']);
            // Whichever control Tab reaches shows that it has the focus.
            await focusShows(reader, window, unfocused, ['button', 'Zurücksetzen']);
            for (const control of [
                ['button', 'Mischfarbe bestimmen'],
                ['textbox', 'Mischfarbe'],
                ['button', 'Close'],
            ]) {
                await browser.key('Tab');
                await focusOn(`Tab to ${control}`, control);
                await focusShows(reader, window, unfocused, control);
            }
            await browser.close();

            // On phones, where the page draws the window smaller, the elements shrink with it.
            const phone = await open({width: 360, height: 740, ratio: 2, touch: true});
            const small = new Window(phone);
            for (const [width, height] of [
                [360, 740],
                [320, 568],
                [740, 360],
            ]) {
                await phone.resize({width, height, ratio: 2, touch: true});
                await small.open(site.url);
                const [, , shownWidth] = await small.rect();
                check(
                    shownWidth < WINDOW[0],
                    `${width}x${height}: the window is not drawn smaller`,
                );
                await boxesLieOnControls(await phone.screenReader(), small, `${width}x${height}`);
            }
            await phone.close();

            // Elsewhere in a narrower page, the elements still lie on their controls; and a
            // text pasted into the field, pressed and so all selected, is its whole text, once.
            const narrow = new Window(await open({width: 520, height: 700}));
            await narrow.open(site.url);
            const narrowReader = await narrow.browser.screenReader();
            await boxesLieOnControls(narrowReader, narrow, '520x700');
            await narrow.press(FIELD);
            const field = async () =>
                findNode((await narrowReader.tree(WINDOW_NAME))[1], 'textbox', 'Mischfarbe')[2];
            await waitUntil('the field to have the focus', async () => (await field()).focused, {
                timeout: 5_000,
            });
            // Only a page with the focus may write to the clipboard.
            await narrow.browser.evaluate(() => navigator.clipboard.writeText('Hallo'));
            await narrow.browser.key('v', {ctrl: true});
            await waitUntil(
                'the pasted text in the field',
                async () => (await field()).value === 'Hallo',
                {timeout: 5_000},
            );
        },
    },
    {
        // axe-core with every rule it has, on a desktop and on a phone, each at start and after
        // a mix.
        name: 'axe',
        async run({site, open}) {
            const restore = site.runBeforePage(fs.readFileSync(AXE, 'utf8'));
            try {
                await axeOnScreens(site, open);
            } finally {
                restore();
            }
        },
    },
];
