#include "ulumikra.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    // The program takes no arguments. Qt would act on its own (-style, -reverse, -geometry,
    // ...) and change the window, so the toolkit is shown only the program's name.
    char fallbackName[] = "plumikra";
    char *toolkitArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, toolkitArgv);
    // Lets the desktop match our windows to the installed entry (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lumikra.Lumikra"));

    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(
            QStringLiteral(":/icons/hicolor/%1x%1/apps/org.lumikra.Lumikra.png").arg(size));
    QApplication::setWindowIcon(icon);

    Tflumikra flumikra;
    flumikra.show();
    return QApplication::exec();
}
