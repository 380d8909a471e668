// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

// X11 and Wayland can lack a display; Windows and macOS always have their screen.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#define LUMIKRA_DISPLAY_CHECK 1
#endif

// Listens to Qt's messages from its construction until done(), around the construction of
// QApplication, which is where Qt loads its platform plugin. When that finds no display, or no
// plugin, Qt reports a fatal error with advice to reinstall the program that does not help, and
// aborts; this says in one line what is missing and ends the process with exit code 1 instead.
// Every other message Qt gave meanwhile goes on to the usual handler at done().
class DisplayCheck
{
public:
#ifdef LUMIKRA_DISPLAY_CHECK
    DisplayCheck();
    ~DisplayCheck()
    {
        done();
    }
    void done();
#else
    DisplayCheck() = default;
    void done() {}
#endif
    DisplayCheck(const DisplayCheck &) = delete;
    DisplayCheck &operator=(const DisplayCheck &) = delete;
};
