// SPDX-License-Identifier: MIT

#include "browser.h"

#include "webaccessibility.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include <emscripten.h>

namespace {

QtMessageHandler qtMessageHandler = nullptr;

// Qt's clipboard in a page reports every copy on stderr, which the page shows in the browser's
// console: "copy succeeeded" where the browser took the text, "clipboard error ..." where it
// refused Qt's write (Firefox and WebKit refuse it after a key press, and take the text from
// the copy event that follows). The learner's text reaches the clipboard either way.
void dropClipboardReports(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QLatin1String("copy succeeeded")) ||
        text.startsWith(QLatin1String("clipboard error")))
        return;
    qtMessageHandler(type, context, text);
}

} // namespace

// QApplication registers the pictures of Qt's standard icons as it starts, by this name. The
// page is linked without them (see src/web/CMakeLists.txt), so there is nothing to register, and
// no window of the program asks for one.
int qInitResources_qstyle();
int qInitResources_qstyle()
{
    return 1;
}

void prepareForBrowser()
{
    qtMessageHandler = qInstallMessageHandler(dropClipboardReports);

    // A page has no system fonts, and Qt's built-in one is wider than the fonts the form was
    // made for. Liberation Sans has Arial's metrics, so every caption fits as on the desktop;
    // the page carries the part of it a learner can see, under a name of its own (see
    // scripts/subset-font).
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LumikraSans-Regular.ttf"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Lumikra Sans"));
    // Qt's own fonts for the page are not linked in (see src/web/CMakeLists.txt); its default face
    // names one of them.
    QFont::insertSubstitution(QStringLiteral("Bitstream Vera Sans"),
                              QStringLiteral("Lumikra Sans"));

    // A screen reader in the page finds the window's controls only if the page holds them.
    mirrorAccessibilityInPage();

    // The browser runs the event loop, so exec() never returns to main(): the program ends
    // here instead, from a fresh turn of the browser's loop rather than inside the close, and
    // the page learns the exit code.
    QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, [] {
        emscripten_async_call([](void *) { emscripten_force_exit(0); }, nullptr, 0);
    });
}
