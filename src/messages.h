// SPDX-License-Identifier: MIT

#pragma once

#include "translatable.h"

#include <string>
#include <string_view>

// What the lesson says besides the form's own texts: the caption a chosen colour's circle
// gets, and what a screen reader is told after each step, where the keyboard focus is not.
// The window and the page both take them from here, as UTF-8; the page's other languages look
// them up under "messages" in their translations. A pattern puts its words around %1 (and %2),
// so that a language keeps its own word order.
namespace messages {

// The caption under a circle once its colour is chosen.
//: Replaces a circle's caption once the circle is pressed: 12 px, at most 45 px wide.
inline constexpr std::string_view clicked = QT_TRANSLATE_NOOP("messages", "geklickt");

// "rot geklickt": the colour's name, with its new caption.
//: Told to screen readers when a circle is pressed: %1 the circle's colour.
inline constexpr std::string_view chosenPattern = QT_TRANSLATE_NOOP("messages", "%1 geklickt");
std::string chosen(std::string_view colour, std::string_view pattern = chosenPattern);

// "Mischfarbe: gelb": the result field's name and the mixed colour it now shows.
//: Told to screen readers after a mix: %1 the result field's name, %2 the mixed colour.
inline constexpr std::string_view mixedPattern = QT_TRANSLATE_NOOP("messages", "%1: %2");
std::string mixed(std::string_view field, std::string_view colour,
                  std::string_view pattern = mixedPattern);

// The result field before the first mix and after the reset: a mark, the same in every language.
inline constexpr std::string_view noResult = "-";

// After the reset, when every caption and the field are back as they started.
//: Told to screen readers after the reset.
inline constexpr std::string_view reset = QT_TRANSLATE_NOOP("messages", "Auswahl zurückgesetzt");

} // namespace messages
