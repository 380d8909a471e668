// SPDX-License-Identifier: MIT
// Ports on 127.0.0.1, and ending what the tests started.

import net from 'node:net';

import {sleep} from './checks.mjs';

// Ends a process group started here (a driver, its browser and the browser's own processes,
// which outlive the browser for a while; a server's master and its workers), and waits until
// all of it has gone.
export async function groupEnded(child) {
    if (!child || !child.pid)
        return;
    const alive = () => {
        try {
            process.kill(-child.pid, 0);
            return true;
        } catch (error) {
            return false;
        }
    };
    for (const signal of ['SIGTERM', 'SIGKILL']) {
        if (!alive())
            return;
        process.kill(-child.pid, signal);
        const deadline = Date.now() + 10_000;
        while (alive() && Date.now() < deadline)
            await sleep(50);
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
