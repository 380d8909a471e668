// SPDX-License-Identifier: MIT

#include "messages.h"

namespace messages {

std::string chosen(std::string_view colour)
{
    std::string message(colour);
    message += ' ';
    message += clicked;
    return message;
}

std::string mixed(std::string_view field, std::string_view colour)
{
    std::string message(field);
    message += ": ";
    message += colour;
    return message;
}

} // namespace messages
