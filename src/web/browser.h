// SPDX-License-Identifier: MIT

#pragma once

// What the program needs in a web page that a desktop gives it: the fonts the window asks
// for, its controls for screen readers, and an end when the window closes. Call it once the
// application object exists.
void prepareForBrowser();
