// SPDX-License-Identifier: MIT

#include "mixing.h"

#include "translatable.h"

void Lumikra(std::uint8_t f1, std::uint8_t f2, std::uint8_t f3, std::uint8_t f4, std::uint8_t f5,
             std::uint8_t f6, std::string &mfarbe)
{
    // The sum can reach 333; it is kept in 8 bits on purpose (sums past 255 wrap to 55..77,
    // none of which names a colour).
    const unsigned wide = unsigned{f1} + f2 + f3 + f4 + f5 + f6;
    const auto mischf = static_cast<std::uint8_t>(wide & 0xFFu);

    switch (mischf) {
    case 11:
        //: A mixed colour's name, the same word as the caption of its circle; the result field
        //: shows it at 19 px, about 190 px wide.
        mfarbe = QT_TRANSLATE_NOOP("Lumikra", "türkis");
        break;
    case 101:
        mfarbe = QT_TRANSLATE_NOOP("Lumikra", "magenta");
        break;
    case 110:
        mfarbe = QT_TRANSLATE_NOOP("Lumikra", "gelb");
        break;
    case 111:
        mfarbe = QT_TRANSLATE_NOOP("Lumikra", "weiß");
        break;
    default:
        mfarbe = QT_TRANSLATE_NOOP("Lumikra", "ungültig");
        break;
    }
}
