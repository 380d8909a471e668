// SPDX-License-Identifier: MIT
// The page's own texts, beyond the window's: what it says around the window, what a search
// engine and an installed app show of it, and how a circle's tooltip names its key. The page's
// other languages look them up under "page" in their translations.
#pragma once

#include "translatable.h"

namespace pagetexts {

inline constexpr const char *context = "page";

// Under the window once the learner has closed it, and the button that brings it back.
inline constexpr const char *ended = QT_TRANSLATE_NOOP("page", "Lumikra wurde beendet.");
inline constexpr const char *restart = QT_TRANSLATE_NOOP("page", "Lumikra neu starten");

// Where the browser runs no script.
inline constexpr const char *noScript = QT_TRANSLATE_NOOP(
    "page", "Lumikra braucht JavaScript. Schalte es in deinem Browser ein und lade die Seite neu.");

// What a search engine shows of the page.
inline constexpr const char *description =
    QT_TRANSLATE_NOOP("page", "Ermittlung von Mischfarben, additiv wie beim Licht: Wähle zwei "
                              "Farben aus – rot, grün, blau, gelb, magenta oder türkis –, klicke "
                              "auf „Mischfarbe bestimmen“ und lies den Namen der Mischfarbe.");

// What an installed app's store or launcher shows of it.
inline constexpr const char *appDescription = QT_TRANSLATE_NOOP(
    "page", "Additive Farbmischung: zwei farbige Lichter mischen und die Mischfarbe benennen.");

//: A circle's tooltip and description: %1 its colour, %2 its key (Alt+1).
inline constexpr const char *circleHint = QT_TRANSLATE_NOOP("page", "%1 (%2)");

} // namespace pagetexts
