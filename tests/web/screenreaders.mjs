// SPDX-License-Identifier: MIT
// The page as a screen reader finds it, in each engine where screen readers meet it: Chromium's
// accessibility tree over its DevTools protocol, and for Firefox and WebKitGTK the Linux
// accessibility bus (AT-SPI), read by atspi-page.py. Both readers offer the same few methods:
//
//   tree(name)          the element named NAME that holds the page's controls, and its
//                       children, each as [role, name, properties, handle], in the engine's own
//                       role names; properties holds what screen readers are told of it
//   focused(name)       the children with the focus, as [role, name]
//   act(name, node, action)
//                       performs an action on the child [role, name], as a screen reader does
//   listen(name)        starts to note what reaches the group's live regions
//   heard()             what was added to a live region since the last ask, each as
//                       {added, whole, atomic}: the addition, the region's whole text then,
//                       and whether the region is read whole (aria-atomic)
//
// Properties: checked, focusable, focused, readonly, editable, disabled, keyshortcuts,
// description, value (a text field's), live (a live region's politeness), level (a heading's),
// text (a caption's, or the last message of a live region, less the space a repeated message
// ends in), parts (the children of an image, as [role, name], which a screen reader would read
// as images of their own) and, on the accessibility bus, language (a control's, where it is not
// the window's). What an engine does not tell is absent.

import {spawn} from 'node:child_process';
import path from 'node:path';
import readline from 'node:readline';
import {fileURLToPath} from 'node:url';

import {check, Failure, sleep, waitUntil} from './checks.mjs';

const HELPER = path.join(path.dirname(fileURLToPath(import.meta.url)), 'atspi-page.py');

// The properties of Chromium's accessibility nodes that are read.
const AX_PROPERTIES = [
    'checked',
    'keyshortcuts',
    'focusable',
    'focused',
    'readonly',
    'disabled',
    'live',
    'value',
    'description',
    'text',
    'level',
];

// Chromium's accessibility tree, as DevTools gives it whether or not a screen reader is there.
export class DevToolsReader {
    static async start(session) {
        const devtools = await session.devtools();
        await devtools.send('Accessibility.enable');
        await devtools.send('DOM.enable');
        return new DevToolsReader(session, devtools);
    }

    constructor(session, devtools) {
        this.session = session;
        this.devtools = devtools;
    }

    // The handle of a node is its element's backend DOM node id. A caption (a generic element
    // that holds only text) is given as role 'text', named by its text.
    async tree(name) {
        const {nodes} = await this.devtools.send('Accessibility.getFullAXTree');
        const byId = new Map(nodes.map((node) => [node.nodeId, node]));
        const field = (node, key) => (node[key] || {}).value;
        const childrenOf = (node) =>
            (node.childIds || []).filter((id) => byId.has(id)).map((id) => byId.get(id));
        const summary = (node) => {
            let role = field(node, 'role'),
                name = field(node, 'name');
            const properties = {};
            for (const property of node.properties || []) {
                if (AX_PROPERTIES.includes(property.name))
                    properties[property.name] = property.value.value;
            }
            for (const key of ['value', 'description']) {
                if (field(node, key)) properties[key] = field(node, key);
            }
            const parts = childrenOf(node).filter((child) => !child.ignored);
            if (role === 'image' && parts.length)
                properties.parts = parts.map((part) => [field(part, 'role'), field(part, 'name')]);
            const textOf = (node) =>
                childrenOf(node)
                    .filter((child) => field(child, 'role') === 'StaticText')
                    .map((child) => field(child, 'name') || '')
                    .join('');
            const text = textOf(node);
            if (role === 'generic' && text) [role, name] = ['text', text];
            else if (role === 'status')
                properties.text = textOf(childrenOf(node).at(-1) || {}).trim();
            return [role, name, properties, node.backendDOMNodeId];
        };
        const windows = nodes.filter(
            (node) =>
                !node.ignored &&
                field(node, 'name') === name &&
                field(node, 'role') !== 'RootWebArea',
        );
        check(windows.length === 1, `${windows.length} elements named ${name} in the page`);
        const children = childrenOf(windows[0]).filter((child) => !child.ignored);
        this.atomic = Object.fromEntries(
            nodes.map((node) => [
                node.backendDOMNodeId,
                (node.properties || []).some((p) => p.name === 'atomic' && p.value.value === true),
            ]),
        );
        return [summary(windows[0]), children.map(summary)];
    }

    async focused(name) {
        return focusedIn(await this.tree(name));
    }

    // A screen reader's default action in Chromium is a click on the element.
    async act(name, [role, control], action) {
        check(action === 'click', `Chromium's elements are clicked, not given ${action}`);
        await this.onElement(
            findNode((await this.tree(name))[1], role, control)[3],
            'function () { this.click(); }',
        );
    }

    // Every child added to a live region, seen in the page itself. Chromium tells screen
    // readers of what is added, or of a change of text in it.
    async listen(name) {
        const [, children] = await this.tree(name);
        for (const [, , , element] of children.filter(([, , properties]) => properties.live)) {
            await this.onElement(
                element,
                `function () {
                const atomic = ${this.atomic[element]};
                window.lumikraHeard = window.lumikraHeard || [];
                new MutationObserver((records) => {
                    const whole = [...this.children].map((child) => child.textContent).join(' ');
                    for (const r of records) {
                        for (const node of r.addedNodes)
                            window.lumikraHeard.push({added: node.textContent, whole, atomic});
                        if (r.type === 'characterData')
                            window.lumikraHeard.push({added: r.target.data, whole, atomic});
                    }
                }).observe(this, {childList: true, characterData: true, subtree: true});
            }`,
            );
        }
    }

    async heard() {
        return this.session.evaluate(() => (window.lumikraHeard || []).splice(0));
    }

    // Calls a function on the element of an accessibility node, and returns what it returns.
    async onElement(backendNodeId, functionDeclaration) {
        const {object} = await this.devtools.send('DOM.resolveNode', {backendNodeId});
        const result = await this.devtools.send('Runtime.callFunctionOn', {
            objectId: object.objectId,
            functionDeclaration,
            returnByValue: true,
            awaitPromise: true,
        });
        check(
            !result.exceptionDetails,
            `${functionDeclaration}: ${result.exceptionDetails && result.exceptionDetails.text}`,
        );
        return result.result.value;
    }

    async stop() {}
}

// The accessibility bus of the browser's own D-Bus session, through atspi-page.py, which
// answers a JSON line with a JSON line; it listens for the live regions' events from the start.
export class AtspiReader {
    constructor(session) {
        this.session = session;
    }

    async start() {
        this.process = spawn('/usr/bin/python3', [HELPER], {
            env: this.session.env,
            stdio: ['pipe', 'pipe', 'inherit'],
        });
        this.exited = new Promise((done) => this.process.once('exit', done));
        this.lines = readline.createInterface({input: this.process.stdout})[Symbol.asyncIterator]();
        return this;
    }

    async ask(request) {
        this.process.stdin.write(`${JSON.stringify(request)}\n`);
        const {value, done} = await this.lines.next();
        if (done) throw new Failure(`atspi-page.py ended on ${JSON.stringify(request)}`);
        return JSON.parse(value);
    }

    // The handle of a node is its place among the group's children. The page reaches the bus a
    // moment after it shows, so the group is waited for.
    async tree(name) {
        let error;
        const answer = await waitUntil(
            `the element named ${name} on the accessibility bus`,
            async () => {
                const answer = await this.ask({do: 'tree', name});
                error = answer.error;
                return !error && answer;
            },
            {timeout: 30_000, interval: 200},
        ).catch((failure) => {
            throw new Failure(`${failure.message}: ${error}`);
        });
        return [
            summary(answer.window, 0),
            answer.children.map((child, i) => summary(child, i, answer.window.locale)),
        ];
    }

    async focused(name) {
        return focusedIn(await this.tree(name));
    }

    async act(name, [role, control], action) {
        const answer = await this.ask({do: 'act', name, role, control, action});
        check(!answer.error, `${action} on ${role} ${control}: ${answer.error}`);
    }

    async listen() {
        await this.heard();
    }

    async heard() {
        return (await this.ask({do: 'heard'})).heard;
    }

    async stop() {
        this.process.stdin.end();
        await Promise.race([this.exited, sleep(5_000)]);
        if (this.process.exitCode === null && this.process.signalCode === null) {
            this.process.kill('SIGKILL');
            await this.exited;
        }
    }
}

// What AT-SPI tells of a node, as properties (see the top of this file); its language where
// that is not the window's, WINDOW_LOCALE, and null where either was not told, which matches no
// node expected, so that the tree is asked for again.
function summary(node, index, windowLocale = node.locale) {
    const properties = {};
    if (node.locale === null || windowLocale === null) properties.language = null;
    else if (node.locale !== windowLocale) properties.language = node.locale;
    const has = (state) => node.states.includes(state);
    if (has('checkable')) properties.checked = has('checked');
    for (const state of ['focusable', 'focused', 'editable']) {
        if (has(state)) properties[state] = true;
    }
    if (has('read-only')) properties.readonly = true;
    if (!has('enabled')) properties.disabled = true;
    if (node.attributes.keyshortcuts) properties.keyshortcuts = node.attributes.keyshortcuts;
    if (node.attributes.level) properties.level = node.attributes.level;
    if (node.description) properties.description = node.description;
    if (node.role === 'image' && node.children.length)
        properties.parts = node.children.map((child) => [child.role, child.name]);
    if (has('editable')) properties.value = node.text;
    if (node.attributes.live) {
        properties.live = node.attributes.live;
        properties.text = node.children.length ? node.children.at(-1).text.trim() : '';
    } else if (!node.name && !has('editable') && node.text) {
        properties.text = node.text;
    }
    return [node.role, node.name, properties, index];
}

function focusedIn([, children]) {
    return children.filter((child) => child[2].focused).map((child) => child.slice(0, 2));
}

export const findNode = (children, role, name) => {
    const found = children.filter((child) => child[0] === role && child[1] === name);
    check(
        found.length === 1,
        `${found.length} elements ${role} ${JSON.stringify(name)} in the window`,
    );
    return found[0];
};
