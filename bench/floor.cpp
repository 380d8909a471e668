// SPDX-License-Identifier: MIT

// The least a Qt Widgets program of our kind can do: one top-level window painting one disc
// (and with --text one line of text). bench/startup starts it beside plumikra, so the
// difference between the two is what Lumikra itself costs.

#include "floorwidget.h"

#include <QApplication>

#include <cstring>

int main(int argc, char *argv[])
{
    const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QApplication app(argc, argv);
    FloorWidget window(withText);
    window.show();
    return QApplication::exec();
}
