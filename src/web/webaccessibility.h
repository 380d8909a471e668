// SPDX-License-Identifier: MIT

#pragma once

// A page has no screen reader bridge of its own: Qt draws the window into one canvas, which a
// screen reader finds empty. This mirrors what Qt tells assistive technology of a shown window
// as invisible elements of the page over the canvas, each over its control, with the role,
// name, states and value Qt gives it, kept up to date by Qt's accessibility events. Clicking an
// element performs its control's default action, focus follows Qt's focus both ways, and each
// notification goes to the page's live region. Call it once the application object exists.
void mirrorAccessibilityInPage();
