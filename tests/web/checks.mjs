// SPDX-License-Identifier: MIT
// What a case says when the page fails it, and how it waits for the page.

export class Failure extends Error {}

export function check(condition, message) {
    if (!condition) throw new Failure(message);
}

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Polls probe() until it gives something true, and returns that.
export async function waitUntil(what, probe, {timeout = 30_000, interval = 50} = {}) {
    const deadline = Date.now() + timeout;
    for (;;) {
        const value = await probe();
        if (value) return value;
        if (Date.now() > deadline)
            throw new Failure(`timed out after ${timeout / 1000} s waiting for ${what}`);
        await sleep(interval);
    }
}
