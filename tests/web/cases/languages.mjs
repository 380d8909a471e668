// SPDX-License-Identifier: MIT
// The lesson in each of the page's other languages: every language that
// translations/languages.txt lists, walked in one browser. What a language's page must show and
// say is read from its translation file (lumikra_<tag>.ts, as the translator wrote it) and, for
// Close, from Qt's own catalogue, applied to what the German page shows: so a language added to
// the list is walked as it is. Its texts are that language's, the lesson keeps its rule in it
// and speaks it, every text fits where the German one does, right to left the window is the
// German one mirrored, and its one file and its SCORM package work.

import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {isDeepStrictEqual} from 'node:util';

import {check, waitUntil} from '../checks.mjs';
import {
    answered,
    BEGUN,
    callsAre,
    COMPLETED,
    ENDED as ENDED_CALLS,
    inLearningPlatform,
    STARTED,
} from '../platform.mjs';
import {
    CAPTIONS,
    CIRCLES,
    CLOSE,
    controlledByServiceWorker,
    ENDED,
    expected,
    FramedWindow,
    goOffline,
    holdsAllItShows,
    MIX,
    near,
    onDiagram,
    RESET,
    SELECTIONS,
    WINDOW,
    Window,
    withOneFile,
} from './shared.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const TRANSLATIONS = path.resolve(here, '../../../translations');
const QT_TRANSLATIONS = process.env.LUMIKRA_QT_TRANSLATIONS || '/usr/share/qt6/translations';
const LCONVERT = process.env.LUMIKRA_LCONVERT || '/usr/lib/qt6/bin/lconvert';

// The page's languages besides German, as the list names them.
function languageTags() {
    return fs
        .readFileSync(path.join(TRANSLATIONS, 'languages.txt'), 'utf8')
        .split('\n')
        .map((line) => line.trim())
        .filter((line) => line && !line.startsWith('#'));
}

const ENTITIES = {amp: '&', lt: '<', gt: '>', quot: '"', apos: "'"};
const unescapeXml = (text) =>
    text.replace(/&(#x[0-9a-f]+|#[0-9]+|[a-z]+);/gi, (entity, name) =>
        name[0] !== '#'
            ? ENTITIES[name]
            : String.fromCodePoint(
                  name[1] === 'x' || name[1] === 'X'
                      ? parseInt(name.slice(2), 16)
                      : Number(name.slice(1)),
              ),
    );

// A Qt Linguist file's finished translations, by context: each source text's. One the file
// marks unfinished, vanished or obsolete is none, as lrelease leaves it out.
function readTs(xml) {
    const contexts = new Map();
    for (const [, body] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
        const name = unescapeXml(body.match(/<name>([\s\S]*?)<\/name>/)[1]);
        const messages = contexts.get(name) || new Map();
        contexts.set(name, messages);
        for (const [, message] of body.matchAll(/<message(?:\s[^>]*)?>([\s\S]*?)<\/message>/g)) {
            const source = message.match(/<source>([\s\S]*?)<\/source>/);
            const translation = message.match(/<translation(\s[^>]*)?>([\s\S]*?)<\/translation>/);
            if (source && translation && !/type=/.test(translation[1] || ''))
                messages.set(unescapeXml(source[1]), unescapeXml(translation[2]));
        }
    }
    return contexts;
}

// What a language's page must say: the lesson's German texts as its .ts translates them, and
// the toolkit's words as Qt's own catalogue does. German says them as they are.
class Language {
    constructor(tag) {
        this.tag = tag;
        this.rtl = new Intl.Locale(tag).textInfo.direction === 'rtl';
        if (tag === 'de') return;
        const ts = path.join(TRANSLATIONS, `lumikra_${tag}.ts`);
        check(fs.existsSync(ts), `${tag} is listed, but there is no ${ts}`);
        this.texts = readTs(fs.readFileSync(ts, 'utf8'));
        const qm = path.join(QT_TRANSLATIONS, `qtbase_${tag}.qm`);
        this.toolkit = fs.existsSync(qm)
            ? readTs(
                  execFileSync(LCONVERT, ['-of', 'ts', '-i', qm], {
                      encoding: 'utf8',
                      maxBuffer: 64 << 20,
                  }),
              )
            : new Map();
    }

    tr(context, source) {
        if (!this.texts) return source;
        const text = this.texts.get(context)?.get(source);
        check(
            text !== undefined,
            `${this.tag}: lumikra_${this.tag}.ts has no translation of ${JSON.stringify(source)} ` +
                `under ${context}`,
        );
        return text;
    }

    // A message of the lesson's, its %1 and %2 filled in.
    said(pattern, ...args) {
        return args.reduce(
            (text, arg, i) => text.replace(`%${i + 1}`, arg),
            this.tr('messages', pattern),
        );
    }

    // The toolkit's word for a button of the close kind ("&Close"), where its catalogue has
    // one in this language; else the form's.
    toolkitWord(source) {
        return (this.toolkit && this.toolkit.get('QGnomeTheme')?.get(source)) ?? source;
    }

    // The German texts that this language says otherwise: none of them may show on its page.
    germanTexts() {
        const texts = new Set();
        for (const messages of this.texts.values())
            for (const [source, text] of messages) if (text !== source) texts.add(source);
        return texts;
    }
}

const pageOf = (site, tag) => (tag === 'de' ? site.url : `${site.url}${tag}/`);

// Everything the page shows or tells a screen reader, read in the page: the window's controls
// (a button's text with its access key marked as the form marks it, "&Close"), the page's own
// texts, its manifest, and every string of it at all, the lesson's data included.
async function readPage() {
    const win = document.querySelector('.window');
    const described = (element) => {
        const ids = element.getAttribute('aria-describedby');
        return ids && ids.split(' ').map((id) => document.getElementById(id).textContent);
    };
    const marked = (element) => {
        let text = '';
        const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
        for (let node; (node = walker.nextNode());)
            if (!node.parentElement.closest('svg'))
                text += (node.parentElement.tagName === 'U' ? '&' : '') + node.data;
        return text.trim();
    };
    const controls = {};
    for (const element of win.children) {
        if (!element.id || element.hidden || element.id === 'announcer') continue;
        const kind = element.classList.contains('label') ? 'label' : element.tagName.toLowerCase();
        controls[element.id] = {
            kind,
            text:
                kind === 'input'
                    ? element.value
                    : kind === 'button'
                      ? marked(element)
                      : kind === 'label'
                        ? element.textContent
                        : null,
            name: element.getAttribute('aria-label'),
            description: described(element),
            title: element.getAttribute('title'),
            shortcut: element.getAttribute('aria-keyshortcuts'),
            lang: element.getAttribute('lang'),
        };
    }
    const lesson = JSON.parse(document.getElementById('lesson').textContent);
    const noScript = new DOMParser().parseFromString(
        document.querySelector('noscript').textContent,
        'text/html',
    ).body.textContent;
    const link = document.querySelector('link[rel=manifest]');
    const manifest = link && (await (await fetch(link.href)).json());
    const strings = [noScript];
    const walker = document.createTreeWalker(document.documentElement, NodeFilter.SHOW_TEXT);
    for (let node; (node = walker.nextNode());)
        if (!node.parentElement.closest('script, style')) strings.push(node.data.trim());
    for (const element of document.querySelectorAll('*'))
        for (const name of ['aria-label', 'title', 'content', 'alt', 'placeholder', 'value'])
            if (element.hasAttribute(name)) strings.push(element.getAttribute(name));
    const walk = (value) =>
        typeof value === 'string'
            ? strings.push(value)
            : value && typeof value === 'object' && Object.values(value).forEach(walk);
    walk(lesson);
    walk(manifest);
    return {
        lang: document.documentElement.getAttribute('lang'),
        dir: document.documentElement.getAttribute('dir'),
        title: document.title,
        description: document.querySelector('meta[name=description]').content,
        window: win.getAttribute('aria-label'),
        controls,
        restart: document.getElementById('restart').textContent,
        noScript,
        manifest: manifest && {
            name: manifest.name,
            description: manifest.description,
            lang: manifest.lang,
            dir: manifest.dir,
        },
        tabOrder: lesson.tabOrder,
        strings: [...new Set(strings)].filter(Boolean),
    };
}

// The language's page says what the German page says, in its language: each text translated
// under the context lupdate found it in, Close the toolkit's word with its key, and no German
// left anywhere.
function hasItsTexts(page, german, language, {inSite = true} = {}) {
    const wrong = [];
    const is = (what, shown, wanted) => {
        if (!isDeepStrictEqual(shown, wanted))
            wrong.push(`${what} is ${JSON.stringify(shown)}, not ${JSON.stringify(wanted)}`);
    };
    const tr = (context, text) => language.tr(context, text);
    is('<html lang>', page.lang, language.tag);
    is('<html dir>', page.dir || 'ltr', language.rtl ? 'rtl' : 'ltr');
    is('the title', page.title, tr('Tflumikra', german.title));
    is("the window's name", page.window, tr('Tflumikra', german.window));
    is('the meta description', page.description, tr('page', german.description));
    is('the restart button', page.restart, tr('page', german.restart));
    is('the page without scripts', page.noScript, tr('page', german.noScript));
    if (inSite)
        is('the manifest', page.manifest, {
            name: tr('Tflumikra', german.manifest.name),
            description: tr('page', german.manifest.description),
            lang: language.tag,
            dir: language.rtl ? 'rtl' : 'ltr',
        });
    for (const [id, was] of Object.entries(german.controls)) {
        const control = page.controls[id];
        if (!control) {
            wrong.push(`there is no ${id}`);
            continue;
        }
        if (was.lang) {
            // The toolkit's own word; told in English only where it is English still.
            const word = language.toolkitWord(was.text);
            is(`${id}'s text`, control.text, word);
            is(`${id}'s key`, control.shortcut, `Alt+${word[word.indexOf('&') + 1].toUpperCase()}`);
            is(`${id}'s lang`, control.lang, word === was.text ? was.lang : null);
        } else if (was.kind === 'input') {
            // The form's mark for no result yet, the same in every language.
            is(`${id}'s start text`, control.text, was.text);
        } else if (was.text !== null) {
            is(`${id}'s text`, control.text, tr('Tflumikra', was.text));
        }
        if (was.name !== null) is(`${id}'s name`, control.name, tr('Tflumikra', was.name));
        if (was.title !== null) {
            // A circle's tooltip, which is its description too: its name and its key.
            const hint = tr('page', was.title.replace(was.name, '%1').replace(was.shortcut, '%2'))
                .replace('%1', tr('Tflumikra', was.name))
                .replace('%2', was.shortcut);
            is(`${id}'s tooltip`, control.title, hint);
            is(`${id}'s description`, control.description, [hint]);
            is(`${id}'s key`, control.shortcut, was.shortcut);
        } else if (was.description !== null) {
            is(
                `${id}'s description`,
                control.description,
                was.description.map((text) => tr('Tflumikra', text)),
            );
        }
    }
    const left = language.germanTexts();
    for (const text of page.strings) if (left.has(text)) wrong.push(`still German: ${text}`);
    check(!wrong.length, `${language.tag}: ${wrong.join('; ')}`);
}

// Every one of the 64 selections, made through the page's own handlers (a press on each circle
// chosen, then the mix button, then the reset), and what the field, the captions and the
// window's live region then show; in the order of the lesson's colours.
function everySelection() {
    const win = document.querySelector('.window');
    const circles = [...win.querySelectorAll('[data-colour]')].sort(
        (a, b) => a.dataset.colour - b.dataset.colour,
    );
    const mix = win.querySelector('[data-clicked=b_mischfarbeClick]');
    const reset = win.querySelector('[data-clicked=bzurueckClick]');
    const field = win.querySelector('input');
    const announcer = document.getElementById('announcer');
    const results = [];
    for (let chosen = 0; chosen < 64; ++chosen) {
        reset.click();
        for (const [i, circle] of circles.entries())
            if ((chosen >> i) & 1)
                circle.dispatchEvent(
                    new MouseEvent('mousedown', {bubbles: true, cancelable: true}),
                );
        mix.click();
        results.push({
            field: field.value,
            fits: field.scrollWidth <= field.clientWidth,
            said: announcer.lastElementChild.textContent,
            captions: circles.map((c) => document.getElementById(c.dataset.caption).textContent),
        });
    }
    reset.click();
    return results;
}

const COLOURS = Object.keys(CIRCLES);

// The window of a language's page, pressed where that language places each control; its place
// on the page is read once it shows, as it stays there, so that a press costs one call.
class LessonWindow extends Window {
    constructor(browser, language) {
        super(browser);
        this.language = language;
        this.mirrored = language.rtl;
    }

    async shown(timeout) {
        this.place = null;
        await super.shown(timeout);
        this.place = await this.localRect();
    }

    rect() {
        return this.place || super.rect();
    }

    // The field, the captions where the learner reads them, and what the window has said.
    async state() {
        const points = await Promise.all(Object.values(CAPTIONS).map((point) => this.at(point)));
        return this.evaluate(
            (points) => ({
                field: document.querySelector('.window input').value,
                captions: points.map(([x, y]) => {
                    const shown = document.elementFromPoint(x, y);
                    return shown && shown.textContent;
                }),
                said: [...document.getElementById('announcer').children].map((p) => p.textContent),
            }),
            points,
        );
    }
}

// The German page, the lesson's own, which every language's page is measured against.
async function germanPage(browser, site) {
    const window = new LessonWindow(browser, new Language('de'));
    await window.open(site.url);
    return {window, page: await browser.evaluate(readPage)};
}

// Each selection's result in the language: the mixed colour's name is the caption of the circle
// of that colour, in every language, and the lesson's own word where there is no such circle.
function resultIn(language, germanResult, germanCaptions, captions) {
    const circle = germanCaptions.indexOf(germanResult);
    const word = language.tr('Lumikra', germanResult);
    return {word, caption: circle < 0 ? word : captions[circle], circle: COLOURS[circle]};
}

// Alt and a key, as the learner's keyboard layout types it. A letter of another script than
// Latin, which only its own layout types: Chromium is told the key alone, at a place on the
// keyboard (its code) that no shortcut of the page has; Firefox's driver types the character
// itself; WebKit's cannot (false).
async function pressAlt(browser, key) {
    const latin = /^[A-Za-z0-9]$/.test(key);
    if (!latin && 'otherScripts' in browser.constructor.lacks) return false;
    if (latin || !browser.devtools) {
        await browser.key(key.toLowerCase(), {alt: true});
        return true;
    }
    const devtools = await browser.devtools();
    try {
        for (const type of ['rawKeyDown', 'keyUp'])
            await devtools.send('Input.dispatchKeyEvent', {
                type,
                key: key.toLowerCase(),
                code: 'F13',
                modifiers: 1,
            });
    } finally {
        await devtools.detach();
    }
    return true;
}

// The window's parts and their texts where the browser lays them out, relative to the window,
// once its faces have loaded: each box, its client area and what it would scroll, the rectangles
// of its text's runs, its direction, and a circle's disc colour.
async function layout() {
    const faces = () => [...document.fonts];
    while (
        !faces().some((f) => f.status === 'loaded') ||
        faces().some((f) => f.status === 'loading')
    )
        await new Promise((done) => setTimeout(done, 50));
    const win = document.querySelector('.window');
    const origin = win.getBoundingClientRect();
    const box = (r) => ({
        left: r.left - origin.left,
        top: r.top - origin.top,
        right: r.right - origin.left,
        bottom: r.bottom - origin.top,
    });
    // A run's rectangle across, and as tall as its type, in the middle of the run's own box:
    // Firefox gives a run the height of its face's whole line, which for the Arabic face is
    // more than twice its type's, with room for marks above and below the letters; two such
    // lines would overlap with their letters far apart.
    const texts = (element) => {
        const rects = [];
        const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
        for (let node; (node = walker.nextNode());) {
            if (!node.data.trim() || node.parentElement.closest('svg')) continue;
            const size = parseFloat(getComputedStyle(node.parentElement).fontSize);
            const range = document.createRange();
            range.selectNodeContents(node);
            for (const r of range.getClientRects()) {
                if (r.width <= 0) continue;
                const middle = r.top + r.height / 2;
                rects.push(
                    box({
                        left: r.left,
                        right: r.right,
                        top: middle - size / 2,
                        bottom: middle + size / 2,
                    }),
                );
            }
        }
        return rects;
    };
    const parts = {};
    for (const element of win.children) {
        if (!element.id || element.hidden || element.id === 'announcer') continue;
        const r = box(element.getBoundingClientRect());
        const left = r.left + element.clientLeft;
        const top = r.top + element.clientTop;
        const style = getComputedStyle(element);
        parts[element.id] = {
            label: element.classList.contains('label'),
            kind: element.tagName.toLowerCase(),
            box: r,
            client: {
                left,
                top,
                right: left + element.clientWidth,
                bottom: top + element.clientHeight,
            },
            scroll: [element.scrollWidth, element.clientWidth],
            texts: texts(element),
            direction: style.direction,
            textAlign: style.textAlign,
            colour: element.dataset.colour,
            disc: element.classList.contains('circle')
                ? getComputedStyle(element, '::before').backgroundColor
                : null,
        };
    }
    return {size: [origin.width, origin.height], parts};
}

const overlap = (a, b) =>
    Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0 &&
    Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0;
const inside = (a, b, slack = 0.5) =>
    a.left >= b.left - slack &&
    a.right <= b.right + slack &&
    a.top >= b.top - slack &&
    a.bottom <= b.bottom + slack;
// The lines a text's runs make: a run that starts below the line before starts a new one.
const lines = (rects) =>
    [...rects]
        .sort((a, b) => a.top - b.top)
        .reduce(
            (found, r) => (found.length && r.top < found.at(-1) - 1 ? found : [...found, r.bottom]),
            [],
        ).length;
const shown = (r) =>
    `${r.left.toFixed(1)},${r.top.toFixed(1)}–${r.right.toFixed(1)},${r.bottom.toFixed(1)}`;

// Every text fits: a button's on one line inside it, the field's inside it, and each label's
// clear of every other text, of the picture and the controls, and inside the window.
function textsFit({size, parts}, where) {
    const wrong = [];
    const edge = {left: 0, top: 0, right: WINDOW[0], bottom: WINDOW[1]};
    for (const [id, part] of Object.entries(parts)) {
        if (part.kind === 'button' || part.kind === 'input') {
            // Across: the line that the Arabic face makes is taller than a button, by the room
            // it keeps above and below its letters, which its runs below stay inside.
            const [scrollWidth, clientWidth] = part.scroll;
            if (scrollWidth > clientWidth)
                wrong.push(`${id}'s text is cut: ${scrollWidth} px wide in ${clientWidth}`);
        }
        if (part.kind === 'button') {
            if (lines(part.texts) !== 1)
                wrong.push(`${id}'s text takes ${lines(part.texts)} lines`);
            for (const r of part.texts)
                if (!inside(r, part.client))
                    wrong.push(`${id}'s text ${shown(r)} runs out of it ${shown(part.client)}`);
        }
        if (!part.label) continue;
        if (lines(part.texts) !== 1) wrong.push(`${id} takes ${lines(part.texts)} lines`);
        for (const r of part.texts) {
            if (!inside(r, edge, 0)) wrong.push(`${id}'s text ${shown(r)} runs out of the window`);
            for (const [other, them] of Object.entries(parts)) {
                if (other === id) continue;
                const boxes = them.label ? them.texts : [them.box];
                for (const b of boxes)
                    if (overlap(r, b))
                        wrong.push(`${id}'s text ${shown(r)} runs into ${other} ${shown(b)}`);
            }
        }
    }
    check(
        size[0] === WINDOW[0] && size[1] === WINDOW[1],
        `${where}the window is ${size.join('x')}, not ${WINDOW.join('x')}`,
    );
    check(!wrong.length, `${where}${wrong.join('; ')}`);
}

// Right to left, the window is the German one mirrored as Qt mirrors a form: each control's
// left edge is the window's width less its German right edge, a label keeps its German left
// edge as its right one, tops and sizes stay, and every text runs and is aligned right to left.
function isMirrored({parts}, german, where) {
    const wrong = [];
    const near1 = (a, b) => Math.abs(a - b) <= 0.5;
    for (const [id, was] of Object.entries(german.parts)) {
        const part = parts[id];
        if (!part) continue;
        const {box} = part;
        if (was.label) {
            if (!near1(box.right, WINDOW[0] - was.box.left) || !near1(box.top, was.box.top))
                wrong.push(
                    `${id} ${shown(box)} does not keep its right edge at ` +
                        `${WINDOW[0] - was.box.left} and its top at ${was.box.top}`,
                );
            const right = Math.max(...part.texts.map((r) => r.right));
            if (!near1(right, box.right))
                wrong.push(`${id}'s text ends at ${right}, not at its right edge ${box.right}`);
        } else if (
            !near1(box.left, WINDOW[0] - was.box.right) ||
            !near1(box.top, was.box.top) ||
            !near1(box.right - box.left, was.box.right - was.box.left) ||
            !near1(box.bottom - box.top, was.box.bottom - was.box.top)
        ) {
            wrong.push(`${id} is at ${shown(box)}, the German ${shown(was.box)} not mirrored`);
        }
        if (part.direction !== 'rtl') wrong.push(`${id} runs ${part.direction}`);
        if (part.kind === 'input' && !['start', 'right'].includes(part.textAlign))
            wrong.push(`${id}'s text is aligned ${part.textAlign}`);
    }
    check(!wrong.length, `${where}${wrong.join('; ')}`);
}

// The regions of the picture that one disc alone covers, on its 500x500 board.
const PICTURE_POINTS = [
    ['the red disc alone', [250, 40]],
    ['the green disc alone', [440, 300]],
    ['the blue disc alone', [60, 300]],
];
const rgb = (css) => css.match(/\d+/g).slice(0, 3).map(Number);

// The discs where the language puts the circles, and the picture as the German page draws it,
// at the same place within the picture's own box: the picture is not flipped.
async function drawsDiscsAndPicture(window, {parts}, german, where) {
    const picture = await window.browser.screenshot();
    const [left, top] = window.place;
    const wrong = [];
    for (const [i, colour] of COLOURS.entries()) {
        const circle = Object.values(german.parts).find((part) => part.colour === String(i));
        const wanted = rgb(circle.disc);
        const seen = await window.pixel(CIRCLES[colour], picture);
        if (!near(seen, wanted, 8)) wrong.push(`the ${colour} circle's centre shows ${seen}`);
    }
    const [image] = Object.keys(parts).filter((id) => parts[id].kind === 'svg');
    for (const [what, point] of PICTURE_POINTS) {
        const [x, y] = onDiagram(point);
        const was = german.parts[image].box;
        const at = [parts[image].box.left + x - was.left, parts[image].box.top + y - was.top];
        const seen = picture.pixel(left + at[0], top + at[1]);
        const wanted = german.picture[what];
        if (!near(seen, wanted, 8))
            wrong.push(`the picture shows ${seen} where the German one shows ${what} (${wanted})`);
    }
    check(!wrong.length, `${where}${wrong.join('; ')}`);
}

// Tab goes round the form's order, from the mix button, which has the focus at start.
async function tabsInOrder(browser, order, where) {
    const seen = [await browser.evaluate(() => document.activeElement.id)];
    for (let i = 0; i < order.length; ++i) {
        await browser.key('Tab');
        seen.push(await browser.evaluate(() => document.activeElement.id));
    }
    const wanted = [...order, order[0]];
    check(
        isDeepStrictEqual(seen, wanted),
        `${where}Tab goes ${seen.join(' → ')}, not ${wanted.join(' → ')}`,
    );
}

export const CASES = [
    {
        // Each language's texts, its 64 selections and what it says of each, its captions and
        // their reset, Close by its key and the restart. All 64 selections are made through the
        // page's own handlers (one call for the lot), every single colour and pair also by the
        // mouse where the learner presses them: all 64 by real presses in ten languages in
        // three engines would take minutes.
        name: 'languages',
        async run({site, open}) {
            const browser = await open();
            const {window: de, page: german} = await germanPage(browser, site);
            const germanCaptions = de.startCaptions;
            const germanResults = await browser.evaluate(everySelection);
            const field = Object.values(german.controls).find((c) => c.kind === 'input');
            const closeId = Object.keys(german.controls).find((id) => german.controls[id].lang);
            for (const tag of languageTags()) {
                const language = new Language(tag);
                const where = `${tag}: `;
                const tr = (context, text) => language.tr(context, text);
                const window = new LessonWindow(browser, language);
                await window.open(pageOf(site, tag));
                const page = await browser.evaluate(readPage);
                hasItsTexts(page, german, language);
                const captions = germanCaptions.map((caption) => tr('Tflumikra', caption));
                check(
                    isDeepStrictEqual(window.startCaptions, captions),
                    `${where}the captions read ${JSON.stringify(window.startCaptions)}`,
                );
                const clicked = tr('messages', 'geklickt');
                const fieldName = tr('Tflumikra', field.name);
                const name = (colour) => tr('Tflumikra', colour);

                const results = await browser.evaluate(everySelection);
                for (const [chosen, result] of results.entries()) {
                    const picked = COLOURS.filter((_, i) => (chosen >> i) & 1);
                    const what = `${where}${picked.join(' + ') || 'nothing'}`;
                    const {word, caption, circle} = resultIn(
                        language,
                        germanResults[chosen].field,
                        germanCaptions,
                        captions,
                    );
                    check(result.field === word, `${what} gives ${result.field}, not ${word}`);
                    check(
                        word === caption,
                        `${what} gives ${word}, but the ${circle} circle's caption is ${caption}`,
                    );
                    check(result.fits, `${what}: the field cuts ${result.field}`);
                    const said = language.said('%1: %2', fieldName, word);
                    check(
                        result.said === said,
                        `${what}: the window says ${result.said}, not ${said}`,
                    );
                    const wanted = COLOURS.map((c, i) =>
                        picked.includes(c) ? clicked : captions[i],
                    );
                    check(
                        isDeepStrictEqual(result.captions, wanted),
                        `${what}: the captions read ${JSON.stringify(result.captions)}`,
                    );
                }

                // Nothing and each single colour by the mouse, on each circle and button where
                // the language places it; each pair and the three by the keys: Alt and the
                // circle's key, Enter on the mix button, Space on the reset button, Tab between
                // them (a press by WebKit's driver takes a tenth of a second, a key hardly any).
                const keyOf = (colour) =>
                    Object.values(page.controls)
                        .find((c) => c.title !== null && c.name === name(colour))
                        .shortcut.replace('Alt+', '');
                for (const chosen of SELECTIONS) {
                    const byMouse = chosen.length < 2;
                    const what = `${where}${chosen.join(' + ') || 'nothing'}, ${byMouse ? 'pressed' : 'by the keys'}`;
                    if (byMouse) {
                        for (const colour of chosen) await window.press(CIRCLES[colour]);
                        await window.press(MIX);
                    } else {
                        for (const colour of chosen) await browser.key(keyOf(colour), {alt: true});
                        await browser.key('Enter');
                    }
                    let now = await window.state();
                    const {word} = resultIn(language, expected(chosen), germanCaptions, captions);
                    check(now.field === word, `${what}: the field shows ${now.field}, not ${word}`);
                    const wanted = COLOURS.map((c, i) =>
                        chosen.includes(c) ? clicked : captions[i],
                    );
                    check(
                        isDeepStrictEqual(now.captions, wanted),
                        `${what}: the captions read ${JSON.stringify(now.captions)}`,
                    );
                    const said = [
                        ...chosen.map((colour) => language.said('%1 geklickt', name(colour))),
                        language.said('%1: %2', fieldName, word),
                    ].slice(-3);
                    check(
                        isDeepStrictEqual(now.said.slice(-said.length), said),
                        `${what}: the window said ${JSON.stringify(now.said)}, not ` +
                            JSON.stringify(said),
                    );
                    if (byMouse) {
                        await window.press(RESET);
                    } else {
                        for (let tab = 0; tab < 3; ++tab) await browser.key('Tab');
                        await browser.key('Space');
                    }
                    // From the reset button, pressed last, Tab goes round to the mix button.
                    await browser.key('Tab');
                    now = await window.state();
                    const reset = tr('messages', 'Auswahl zurückgesetzt');
                    check(
                        now.field === field.text &&
                            isDeepStrictEqual(now.captions, captions) &&
                            now.said.at(-1) === reset,
                        `${what}, reset: ${JSON.stringify(now)}`,
                    );
                }

                // Close by Alt and its key, wherever the key is on the learner's keyboard; where
                // the driver cannot type the key, by the mouse, and the log says so.
                const key = page.controls[closeId].shortcut.replace('Alt+', '');
                if (!(await pressAlt(browser, key))) {
                    console.log(`${where}${browser.constructor.lacks.otherScripts}: Close clicked`);
                    await window.press(CLOSE);
                }
                const ended = tr('page', ENDED);
                await waitUntil(
                    `${where}Close (Alt+${key}) to close the window with ${ended}`,
                    async () => (await window.message()) === ended,
                    {timeout: 10_000},
                );
                const [x, y] = await browser.evaluate(() => {
                    const restart = document.getElementById('restart');
                    const r = restart.getBoundingClientRect();
                    return restart.hidden ? [-1, -1] : [r.x + r.width / 2, r.y + r.height / 2];
                });
                check(x >= 0, `${where}no way to start the program again`);
                await browser.click(x, y);
                await window.shown();
                check(
                    isDeepStrictEqual(window.startCaptions, captions),
                    `${where}after the restart, the captions read ` +
                        JSON.stringify(window.startCaptions),
                );
            }
        },
    },
    {
        // Every text fits where the browser lays it out, in German and in every language; right
        // to left the window is the German one mirrored, its picture not; and Tab goes round
        // the form's order.
        name: 'languages-fit',
        async run({site, open}) {
            const browser = await open();
            const {window: de, page: germanTexts} = await germanPage(browser, site);
            const german = await browser.evaluate(layout);
            textsFit(german, 'de: ');
            const picture = await browser.screenshot();
            german.picture = {};
            for (const [what, point] of PICTURE_POINTS)
                german.picture[what] = await de.pixel(onDiagram(point), picture);
            await tabsInOrder(browser, germanTexts.tabOrder, 'de: ');
            for (const tag of languageTags()) {
                const language = new Language(tag);
                const where = `${tag}: `;
                const window = new LessonWindow(browser, language);
                await window.open(pageOf(site, tag));
                const laidOut = await browser.evaluate(layout);
                textsFit(laidOut, where);
                if (language.rtl) isMirrored(laidOut, german, where);
                await drawsDiscsAndPicture(window, laidOut, german, where);
                await tabsInOrder(browser, germanTexts.tabOrder, where);
            }
        },
    },
    {
        // Each language as an app of its own: a learner who has used the page in several
        // languages has each of them without a network, from its own folder's files; a first
        // visit to one fetches and keeps nothing of another; and its manifest installs it apart
        // from the others, in its language.
        name: 'languages-offline',
        async run({site, open}) {
            const browser = await open();
            const tags = ['de', ...languageTags()];
            const folders = tags.map((tag) => pageOf(site, tag));
            const elsewhere = (url, own) =>
                folders.some(
                    (folder) => folder !== own && folder !== site.url && url.startsWith(folder),
                );
            for (const [i, tag] of tags.entries()) {
                const where = `${tag}: `;
                const window = new LessonWindow(browser, new Language(tag));
                await window.open(folders[i]);
                await controlledByServiceWorker(browser);
                const {fetched, kept, manifest} = await browser.evaluate(async () => {
                    const link = document.querySelector('link[rel=manifest]');
                    const manifest = await (await fetch(link.href)).json();
                    const resolved = (url) => new URL(url, link.href).href;
                    // The cache the folder's own service worker keeps the folder's page in.
                    let kept = [];
                    for (const name of await caches.keys()) {
                        const urls = (await (await caches.open(name)).keys()).map((r) => r.url);
                        if (urls.includes(new URL('index.html', location.href).href)) kept = urls;
                    }
                    return {
                        fetched: performance.getEntriesByType('resource').map((e) => e.name),
                        kept,
                        manifest: {
                            id: resolved(manifest.id),
                            start: resolved(manifest.start_url),
                            scope: resolved(manifest.scope),
                            lang: manifest.lang,
                            dir: manifest.dir,
                        },
                    };
                });
                const foreign = [...fetched, ...kept].filter((url) => elsewhere(url, folders[i]));
                check(
                    !foreign.length,
                    `${where}the first visit fetches or keeps ${foreign.join(', ')}`,
                );
                check(kept.length, `${where}no cache of its own holds the page`);
                const folder = folders[i];
                check(
                    manifest.id === folder &&
                        manifest.start === folder &&
                        manifest.scope === folder,
                    `${where}the manifest installs ${JSON.stringify(manifest)}, not the app of ${folder}`,
                );
                const dir = new Intl.Locale(tag).textInfo.direction;
                check(
                    manifest.lang === tag && manifest.dir === dir,
                    `${where}the manifest is in ${manifest.lang} ${manifest.dir}, not ${tag} ${dir}`,
                );
            }
            // Without a network, every language the learner has used is there, in its language.
            await goOffline(browser, site);
            for (const [i, tag] of tags.entries()) {
                const language = new Language(tag);
                const window = new LessonWindow(browser, language);
                await window.open(folders[i]);
                const heading = await browser.evaluate(() => [
                    document.documentElement.lang,
                    document.querySelector('h1').textContent,
                ]);
                const wanted = [tag, language.tr('Tflumikra', 'Ermittlung von Mischfarben')];
                check(
                    isDeepStrictEqual(heading, wanted),
                    `${tag} without a network: ${JSON.stringify(heading)}, not ${JSON.stringify(wanted)}`,
                );
                for (const colour of ['rot', 'grün']) await window.press(CIRCLES[colour]);
                await window.press(MIX);
                const {field} = await window.state();
                const yellow = language.tr('Lumikra', 'gelb');
                check(field === yellow, `${tag} without a network: red and green give ${field}`);
            }
        },
    },
    {
        // Each language's one file, opened from disk, and its SCORM package in a learning
        // platform: their texts, a mix, and Close, which the platform is told of as in German.
        name: 'languages-files',
        async run({site, open}) {
            const browser = await open();
            const {window: de, page: german} = await germanPage(browser, site);
            const germanCaptions = de.startCaptions;
            for (const tag of languageTags()) {
                const language = new Language(tag);
                const tr = (context, text) => language.tr(context, text);
                const yellow = resultIn(
                    language,
                    expected(['rot', 'grün']),
                    germanCaptions,
                    germanCaptions.map((caption) => tr('Tflumikra', caption)),
                ).word;
                const ended = tr('page', ENDED);
                await withOneFile(
                    site,
                    async (url) => {
                        const where = `${tag}, from disk: `;
                        const window = new LessonWindow(browser, language);
                        await window.open(url);
                        await holdsAllItShows(browser, where);
                        hasItsTexts(await browser.evaluate(readPage), german, language, {
                            inSite: false,
                        });
                        for (const colour of ['rot', 'grün']) await window.press(CIRCLES[colour]);
                        await window.press(MIX);
                        const now = await window.state();
                        check(now.field === yellow, `${where}rot + grün gives ${now.field}`);
                        await window.press(CLOSE);
                        await waitUntil(
                            `${where}Close`,
                            async () => (await window.message()) === ended,
                        );
                    },
                    tag,
                );
                await inLearningPlatform(
                    site,
                    async (platform) => {
                        const where = `${tag}, as SCORM: `;
                        const window = new FramedWindow(browser);
                        window.mirrored = language.rtl;
                        await window.open(platform.url());
                        const lang = await window.evaluate(() => document.documentElement.lang);
                        check(lang === tag, `${where}the lesson's page is in ${lang}`);
                        let calls = [...STARTED, ...BEGUN];
                        await callsAre(browser, calls, `${where}the lesson shown`);
                        for (const colour of ['rot', 'grün']) await window.press(CIRCLES[colour]);
                        await window.press(MIX);
                        await waitUntil(`${where}rot + grün to give ${yellow}`, async () =>
                            window.evaluate(
                                (yellow) =>
                                    document.querySelector('.window input').value === yellow,
                                yellow,
                            ),
                        );
                        calls = [...calls, ...COMPLETED];
                        await callsAre(browser, calls, `${where}the first mix`);
                        await window.press(CLOSE);
                        await waitUntil(
                            `${where}Close`,
                            async () => (await window.message()) === ended,
                        );
                        calls = [...calls, ...ENDED_CALLS];
                        const log = await callsAre(browser, calls, `${where}Close`);
                        const status = await browser.evaluate(
                            () => window.API.cmi.core.lesson_status,
                        );
                        check(status === 'completed', `${where}the platform holds ${status}`);
                        if (tag === 'ar')
                            console.log(
                                `The platform's calls in ${tag} in ${browser.constructor.engine}:\n  ` +
                                    log.map(answered).join('\n  '),
                            );
                    },
                    {language: tag},
                );
            }
        },
    },
];
