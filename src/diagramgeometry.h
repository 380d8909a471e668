// SPDX-License-Identifier: MIT

#pragma once

#include "translatable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The additive mixing diagram's shapes and colours: three overlapping discs (red, green, blue)
// on white, on a 500 by 500 board. Every region has a fixed colour of its own, the mix of the
// discs that hold it, rather than a blend of discs painted over each other. The window's
// picture and the page's both draw from here.
namespace diagram {

inline constexpr double boardSide = 500.0;
inline constexpr double radius = 117.0;

struct Centre
{
    double x;
    double y;
};

// Red, green, blue: the bit order of a region's mask below.
inline constexpr std::array<Centre, 3> centres = {{{250.1, 141.8}, {335.8, 273.7}, {169.5, 273.7}}};

// 0xAARRGGBB, indexed by the mask of discs that hold a point (bit 0 red, bit 1 green, bit 2
// blue).
inline constexpr std::array<std::uint32_t, 8> regionColours = {
    0xFFFFFFFF, // none
    0xFFFF0000, // red
    0xFF18FF08, // green
    0xFFFFFF00, // red + green
    0xFF0000FF, // blue
    0xFFFE02DF, // red + blue
    0xFF08FFF0, // green + blue
    0xFFFFFFFF, // all three
};

// The lesson's word for each region's colour, indexed as regionColours, for a learner who
// cannot tell the colours apart; the board around the discs has none. UTF-8.
inline constexpr std::array<std::string_view, 8> regionNames = {{
    {},
    QT_TRANSLATE_NOOP("diagram", "rot"),
    QT_TRANSLATE_NOOP("diagram", "grün"),
    QT_TRANSLATE_NOOP("diagram", "gelb"),
    QT_TRANSLATE_NOOP("diagram", "blau"),
    QT_TRANSLATE_NOOP("diagram", "magenta"),
    QT_TRANSLATE_NOOP("diagram", "türkis"),
    QT_TRANSLATE_NOOP("diagram", "weiß"),
}};

// The mask of the discs that hold a point of the board, as the picture draws it: a point on a
// circle lies outside its disc.
constexpr unsigned regionAt(double x, double y)
{
    unsigned mask = 0;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const double dx = x - centres[i].x;
        const double dy = y - centres[i].y;
        if (dx * dx + dy * dy < radius * radius)
            mask |= 1u << i;
    }
    return mask;
}

} // namespace diagram
