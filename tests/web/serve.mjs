#!/usr/bin/env node
// SPDX-License-Identifier: MIT
// Serves the page's folder on 127.0.0.1, for a test outside node: prints the address, then
// serves until it is ended.
//
//   serve.mjs SITE

import {Site} from './site.mjs';

const site = await new Site(process.argv[2]).start();
console.log(site.url);
process.on('SIGTERM', async () => {
    await site.stop();
    process.exit(0);
});
