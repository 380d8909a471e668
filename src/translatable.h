// SPDX-License-Identifier: MIT

#pragma once

// Marks a text of the lesson for Qt's translation tools, which find it by this name: lupdate puts
// it into each language's .ts file under SCOPE, and the page's generator looks it up there. The
// lesson itself needs no Qt, and the text stays the German source, which the desktop window shows.
// Qt's own headers define the marker the same way.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
