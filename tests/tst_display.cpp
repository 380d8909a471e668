#include "display.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Run on an X server of its own (x11/on-xvfb), whose DISPLAY the rows borrow. A listening
// socket stands in for a Wayland compositor: the check only connects.
enum class X { unset, running, absent };
enum class Wayland { unset, byName, byPath, absent };
Q_DECLARE_METATYPE(X)
Q_DECLARE_METATYPE(Wayland)

namespace {

// A display number that names no server: neither its lock file nor its socket is there.
QByteArray absentDisplay()
{
    for (int n = 40000;; ++n) {
        if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            return ':' + QByteArray::number(n);
    }
}

void setOrUnset(const char *variable, const QByteArray &value)
{
    if (value.isNull())
        qunsetenv(variable);
    else
        qputenv(variable, value);
}

} // namespace

class TestDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void check_data();
    void check();

private:
    QByteArray realDisplay;
    QTemporaryDir runtimeDir;
    int compositor = -1;
};

void TestDisplay::initTestCase()
{
    realDisplay = qgetenv("DISPLAY");
    QVERIFY2(!realDisplay.isEmpty(), "run on an X server: x11/on-xvfb tst_display");
    QVERIFY(runtimeDir.isValid());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(runtimeDir.filePath("wayland-test"));
    QVERIFY(path.size() < int(sizeof address.sun_path));
    qstrcpy(address.sun_path, path.constData());
    compositor = socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(compositor >= 0);
    QCOMPARE(bind(compositor, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    QCOMPARE(listen(compositor, 8), 0);
}

void TestDisplay::cleanupTestCase()
{
    if (compositor >= 0)
        close(compositor);
}

void TestDisplay::check_data()
{
    QTest::addColumn<QByteArray>("platform"); // QT_QPA_PLATFORM; null: unset
    QTest::addColumn<X>("x");
    QTest::addColumn<Wayland>("wayland");
    QTest::addColumn<QByteArray>("session"); // XDG_SESSION_TYPE; null: unset
    // Empty: a display answers. Otherwise what the one line must name.
    QTest::addColumn<QStringList>("named");

    const QByteArray unset;
    const QStringList bothVariables = {"DISPLAY to a running X server",
                                       "WAYLAND_DISPLAY to a running Wayland compositor"};

    QTest::newRow("X11") << unset << X::running << Wayland::unset << unset << QStringList();
    QTest::newRow("Wayland by name")
        << unset << X::unset << Wayland::byName << unset << QStringList();
    QTest::newRow("Wayland by path")
        << unset << X::unset << Wayland::byPath << unset << QStringList();
    QTest::newRow("Wayland gone, X11 there")
        << unset << X::running << Wayland::absent << unset << QStringList();
    QTest::newRow("Wayland session, default socket absent, X11 there")
        << unset << X::running << Wayland::unset << QByteArray("wayland") << QStringList();
    QTest::newRow("nothing set")
        << unset << X::unset << Wayland::unset << unset
        << QStringList{"(WAYLAND_DISPLAY is not set, DISPLAY is not set)"} + bothVariables;
    QTest::newRow("no server at DISPLAY")
        << unset << X::absent << Wayland::unset << unset
        << QStringList{"no X server answers at DISPLAY=:"} + bothVariables;
    QTest::newRow("neither answers")
        << unset << X::absent << Wayland::absent << unset
        << QStringList{"no Wayland compositor answers at ", "wayland-gone", "DISPLAY=:"} +
               bothVariables;
    QTest::newRow("Wayland session, default socket absent, no X11")
        << unset << X::unset << Wayland::unset << QByteArray("wayland")
        << QStringList{"no Wayland compositor answers at ", "/wayland-0,", "DISPLAY is not set"};

    // QT_QPA_PLATFORM decides alone, and names the one variable that matters.
    QTest::newRow("offscreen needs no display")
        << QByteArray("offscreen") << X::unset << Wayland::unset << unset << QStringList();
    QTest::newRow("xcb first, then offscreen")
        << QByteArray("xcb;offscreen") << X::absent << Wayland::unset << unset << QStringList();
    QTest::newRow("wayland chosen")
        << QByteArray("wayland") << X::unset << Wayland::byName << unset << QStringList();
    QTest::newRow("wayland-egl with options chosen") << QByteArray("wayland-egl:option") << X::unset
                                                     << Wayland::byPath << unset << QStringList();
    QTest::newRow("xcb chosen, compositor ignored")
        << QByteArray("xcb") << X::absent << Wayland::byName << unset
        << QStringList{"DISPLAY=:", "); set DISPLAY to a running X server"};
    QTest::newRow("wayland chosen, X11 ignored")
        << QByteArray("wayland") << X::running << Wayland::absent << unset
        << QStringList{"(no Wayland compositor answers at ",
                       "); set WAYLAND_DISPLAY to a running Wayland compositor"};
}

void TestDisplay::check()
{
    QFETCH(QByteArray, platform);
    QFETCH(X, x);
    QFETCH(Wayland, wayland);
    QFETCH(QByteArray, session);
    QFETCH(QStringList, named);

    setOrUnset("QT_QPA_PLATFORM", platform);
    setOrUnset("XDG_SESSION_TYPE", session);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    qunsetenv("WAYLAND_SOCKET");
    switch (x) {
    case X::unset:
        qunsetenv("DISPLAY");
        break;
    case X::running:
        qputenv("DISPLAY", realDisplay);
        break;
    case X::absent:
        qputenv("DISPLAY", absentDisplay());
        break;
    }
    switch (wayland) {
    case Wayland::unset:
        qunsetenv("WAYLAND_DISPLAY");
        break;
    case Wayland::byName:
        qputenv("WAYLAND_DISPLAY", "wayland-test");
        break;
    case Wayland::byPath:
        qputenv("WAYLAND_DISPLAY", QFile::encodeName(runtimeDir.filePath("wayland-test")));
        break;
    case Wayland::absent:
        qputenv("WAYLAND_DISPLAY", "wayland-gone");
        break;
    }

    const QString problem = QString::fromStdString(DisplayCheck().problem());
    if (named.isEmpty())
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    for (const QString &part : named)
        QVERIFY2(problem.contains(part),
                 qPrintable(QStringLiteral("'%1' lacks '%2'").arg(problem, part)));
    QVERIFY2(!problem.contains('\n'), "more than one line");
}

QTEST_GUILESS_MAIN(TestDisplay)
#include "tst_display.moc"
