// The least a Qt Widgets program of our kind can do: one top-level window painting one disc.
// bench/startup starts it beside plumikra, so the difference between the two is what Lumikra
// itself costs.

#include "floorwidget.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FloorWidget window;
    window.show();
    return QApplication::exec();
}
