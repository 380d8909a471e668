// SPDX-License-Identifier: MIT
// Ports on 127.0.0.1, and ending what the tests started.

import fs from 'node:fs';
import net from 'node:net';

import {sleep} from './checks.mjs';

// Ends a process group started here (a driver, its browser and the browser's own processes,
// which outlive the browser for a while; a server's master and its workers), and waits until
// all of it has gone.
export async function groupEnded(child) {
    if (!child || !child.pid) return;
    const alive = () => {
        try {
            process.kill(-child.pid, 0);
            return true;
        } catch {
            return false;
        }
    };
    for (const signal of ['SIGTERM', 'SIGKILL']) {
        if (!alive()) return;
        process.kill(-child.pid, signal);
        const deadline = Date.now() + 10_000;
        while (alive() && Date.now() < deadline) await sleep(50);
    }
}

export function freePort() {
    return new Promise((done, fail) => {
        const server = net.createServer();
        server.once('error', fail);
        server.listen(0, '127.0.0.1', () => {
            const {port} = server.address();
            server.close(() => done(port));
        });
    });
}

export function canConnect(port) {
    return new Promise((done) => {
        const socket = net.connect(port, '127.0.0.1');
        socket.once('connect', () => {
            socket.destroy();
            done(true);
        });
        socket.once('error', () => done(false));
    });
}

// Ends a process started here, and waits until it has gone.
export async function ended(child) {
    if (!child || child.exitCode !== null || child.signalCode !== null) return;
    const gone = new Promise((done) => child.once('exit', done));
    child.kill();
    await Promise.race([gone, sleep(10_000)]);
    if (child.exitCode === null && child.signalCode === null) child.kill('SIGKILL');
}

// The processes that descend from a process, from /proc, children before their children.
export function descendants(pid) {
    const children = new Map();
    for (const entry of fs.readdirSync('/proc')) {
        if (!/^\d+$/.test(entry)) continue;
        let stat;
        try {
            stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
        } catch {
            continue; // gone meanwhile
        }
        // pid (name) state ppid ...: the name may hold spaces and brackets itself.
        const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
        children.set(parent, [...(children.get(parent) || []), Number(entry)]);
    }
    const found = [];
    for (let queue = [pid]; queue.length;) {
        const next = children.get(queue.shift()) || [];
        found.push(...next);
        queue.push(...next);
    }
    return found;
}
