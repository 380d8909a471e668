#pragma once

#include <QWidget>

// A control of the window by its name in the form. A missing one ends the run: every check
// that follows would be about nothing.
template <typename T = QWidget> T *findControl(const QWidget *window, const char *name)
{
    auto *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}
