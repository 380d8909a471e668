// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

// What the lesson says besides the form's own texts: the caption a chosen colour's circle
// gets, and what a screen reader is told after each step, where the keyboard focus is not.
// The window and the page both take them from here, as UTF-8.
namespace messages {

// The caption under a circle once its colour is chosen.
inline constexpr std::string_view clicked = "geklickt";

// "rot geklickt": the colour's name and its new caption.
std::string chosen(std::string_view colour);

// "Mischfarbe: gelb": the result field's name and the mixed colour it now shows.
std::string mixed(std::string_view field, std::string_view colour);

// The result field before the first mix and after the reset.
inline constexpr std::string_view noResult = "-";

// After the reset, when every caption and the field are back as they started.
inline constexpr std::string_view reset = "Auswahl zurückgesetzt";

} // namespace messages
