// SPDX-License-Identifier: MIT

#include "messages.h"

namespace messages {

namespace {

// PATTERN with %1 and %2 put in; a pattern that leaves one out says no more than it has.
std::string filled(std::string_view pattern, std::string_view first, std::string_view second)
{
    std::string message;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() &&
            (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            message += pattern[i + 1] == '1' ? first : second;
            ++i;
        } else {
            message += pattern[i];
        }
    }
    return message;
}

} // namespace

std::string chosen(std::string_view colour, std::string_view pattern)
{
    return filled(pattern, colour, {});
}

std::string mixed(std::string_view field, std::string_view colour, std::string_view pattern)
{
    return filled(pattern, field, colour);
}

} // namespace messages
