// SPDX-License-Identifier: MIT

// The least a Qt Widgets program of our kind can do: one top-level window painting one disc
// (and with --text one line of text). bench/startup starts it beside plumikra, so the
// difference between the two is what Lumikra itself costs.

#include "floorwidget.h"
#ifdef Q_OS_WASM
#include "web/browser.h"
#endif

#include <QApplication>

#include <cstring>

int main(int argc, char *argv[])
{
    const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QApplication app(argc, argv);
#ifdef Q_OS_WASM
    // The page's font, which the floor's text needs as much as plumikra's captions do.
    prepareForBrowser();
#endif
    FloorWidget window(withText);
#ifdef Q_OS_WASM
    // As plumikra does in a page: the window fills the area the page keeps for it.
    window.showFullScreen();
#else
    window.show();
#endif
    return QApplication::exec();
}
