// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

class QWidget;

// Where a window's frame goes on a screen whose free area is `available`: where it is, if it
// fits; otherwise moved the least distance that makes it fit, never resized. Along an axis
// where the frame is larger than the area, its top or left edge goes to the area's, so that
// the title bar and the controls, which sit at the top left, stay within reach.
QRect placedInside(const QRect &frame, const QRect &available);

// Moves the window by placedInside() once it is on screen, when its frame is known: only the
// window manager knows how large the title bar and the borders are, and it tells us after it
// has framed the window.
void keepOnScreen(QWidget *window);
