// SPDX-License-Identifier: MIT

#include "applicationicon.h"
#include "ulumikra.h"
// A platform's glue is built for that platform alone, but its header compiles on all of them:
// what one platform runs is called below under that platform's #ifdef, and DisplayCheck does
// nothing where there is no X11 or Wayland.
#include "desktop/display.h"
#include "windows/taskbarentry.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The program takes no arguments. Qt would act on its own (-style, -reverse, -geometry,
    // ...) and change the window, so the toolkit is shown only the program's name.
    char fallbackName[] = "plumikra";
    char *toolkitArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int toolkitArgc = 1;
    DisplayCheck displayCheck;
    QApplication app(toolkitArgc, toolkitArgv);
    displayCheck.done();
    // Lets the desktop match our windows to the installed entry (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lumikra.Lumikra"));

    QApplication::setWindowIcon(applicationIcon());
    Tflumikra flumikra;
#ifdef Q_OS_WIN
    const TaskbarEntry taskbarEntry(flumikra);
#endif
    flumikra.show();
    return QApplication::exec();
}
