// SPDX-License-Identifier: MIT

#pragma once

#include <qwindowdefs.h>

class QWidget;

// Windows only. The application's entry in the taskbar and the task switcher: a hidden window,
// titled with the executable's base name and showing the MAINICON icon, that owns the main
// window. An owned window gets no button of its own, so there is one entry, and its text
// follows the executable's name while the title bar keeps the window's caption.
//
// Make it after the window and before showing the window; it must go before the window does,
// since Windows destroys owned windows along with their owner. It holds the two windows' native
// handles as Qt does, so that the header needs no Windows headers and main() includes it on
// every platform.
class TaskbarEntry
{
public:
    explicit TaskbarEntry(QWidget &window);
    ~TaskbarEntry();
    TaskbarEntry(const TaskbarEntry &) = delete;
    TaskbarEntry &operator=(const TaskbarEntry &) = delete;

private:
    WId window_;
    WId entry_ = 0;
};
