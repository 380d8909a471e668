#include "applicationicon.h"

QIcon applicationIcon()
{
    // Qt decodes every size it is given at once. Title bars and task bars ask for 16 to 64
    // pixels; the larger sizes, which menus and software centres take from the installed
    // icon theme instead, would cost most of the decoding at start-up.
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addFile(
            QStringLiteral(":/icons/hicolor/%1x%1/apps/org.lumikra.Lumikra.png").arg(size));
    return icon;
}
