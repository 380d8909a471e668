// SPDX-License-Identifier: MIT

#include "desktop/placement.h"
#include "ulumikra.h"

#include <QEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>

// The window's stored frame with a title bar of 20 and borders of 1 (bottom 5), as openbox
// draws them around the client area at (420, 313), 452 by 342.
static const QRect storedFrame(419, 293, 454, 367);

namespace {

// Counts the times a window is exposed, so that a test can wait for an exposure before it looks
// where the window is.
class ExposureCounter : public QObject
{
public:
    explicit ExposureCounter(QWindow *window) : window_(window)
    {
        window->installEventFilter(this);
    }
    ~ExposureCounter() override { window_->removeEventFilter(this); }

    int count() const { return count_; }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && window_->isExposed())
            ++count_;
        return false;
    }

private:
    QWindow *window_;
    int count_ = 0;
};

} // namespace

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placedInside_data();
    void placedInside();
    void windowMovesOntoASmallScreen();
    void windowIsMovedOnlyOnce();
};

void TestPlacement::placedInside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");

    const QRect desktop(0, 0, 1280, 1024);
    QTest::newRow("fits: stays") << storedFrame << desktop << storedFrame;
    QTest::newRow("touches every edge: stays")
        << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
    QTest::newRow("800x600: left and up to the bottom right corner")
        << storedFrame << QRect(0, 0, 800, 600) << QRect(346, 233, 454, 367);
    QTest::newRow("1024x768 projector: fits, stays")
        << storedFrame << QRect(0, 0, 1024, 768) << storedFrame;
    QTest::newRow("1024x600 netbook: only up")
        << storedFrame << QRect(0, 0, 1024, 600) << QRect(419, 233, 454, 367);
    QTest::newRow("past the right edge only: only left")
        << QRect(900, 100, 454, 367) << desktop << QRect(826, 100, 454, 367);
    QTest::newRow("left of the area: right")
        << QRect(-30, 100, 454, 367) << desktop << QRect(0, 100, 454, 367);
    QTest::newRow("under a top panel: down")
        << QRect(100, 10, 454, 367) << QRect(0, 28, 1280, 996) << QRect(100, 28, 454, 367);
    QTest::newRow("above a bottom panel: up")
        << storedFrame << QRect(0, 0, 800, 560) << QRect(346, 193, 454, 367);
    QTest::newRow("second screen to the right: into it")
        << QRect(1700, 900, 454, 367) << QRect(1280, 0, 800, 600) << QRect(1626, 233, 454, 367);
    QTest::newRow("too wide: left edge to the area's, no resize")
        << storedFrame << QRect(0, 0, 400, 1024) << QRect(0, 293, 454, 367);
    QTest::newRow("too tall: top edge to the area's, no resize")
        << storedFrame << QRect(0, 0, 1280, 300) << QRect(419, 0, 454, 367);
    QTest::newRow("too large both ways: top left corner to the area's")
        << storedFrame << QRect(10, 20, 320, 240) << QRect(10, 20, 454, 367);
}

void TestPlacement::placedInside()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);

    QCOMPARE(::placedInside(frame, available), expected);
}

// The window on a screen too small for its stored place (tests/CMakeLists.txt gives this test
// an 800x600 screen whose windows have frames): once it is on screen, its frame lies within
// the screen, moved no further than needed, so it touches the right and bottom edges.
void TestPlacement::windowMovesOntoASmallScreen()
{
    Tflumikra window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWindow *handle = window.windowHandle();
    const QRect available = handle->screen()->availableGeometry();
    QCOMPARE(available.size(), QSize(800, 600));
    QTRY_VERIFY2(available.contains(handle->frameGeometry()),
                 qPrintable(QStringLiteral("frame at %1,%2 %3x%4")
                                .arg(handle->frameGeometry().x())
                                .arg(handle->frameGeometry().y())
                                .arg(handle->frameGeometry().width())
                                .arg(handle->frameGeometry().height())));
    QVERIFY2(handle->frameGeometry() != handle->geometry(), "the screen draws no frame");
    QCOMPARE(handle->frameGeometry().right(), available.right());
    QCOMPARE(handle->frameGeometry().bottom(), available.bottom());
    QCOMPARE(window.size(), QSize(452, 342));
}

// Once placed, the window is the learner's to move: dragged partly off the screen, it stays
// where it was put when it is exposed again, after the move and when it is shown again.
void TestPlacement::windowIsMovedOnlyOnce()
{
    Tflumikra window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWindow *handle = window.windowHandle();
    const QRect available = handle->screen()->availableGeometry();
    QTRY_VERIFY(available.contains(handle->frameGeometry()));

    // Its bottom right corner hangs over the screen's right and bottom edges.
    const QPoint dragged = available.bottomRight() - QPoint(199, 149);
    QVERIFY(!available.contains(QRect(dragged, handle->frameGeometry().size())));
    const ExposureCounter exposures(handle);
    window.move(dragged);
    QTRY_VERIFY(exposures.count() > 0);
    QCOMPARE(handle->frameGeometry().topLeft(), dragged);

    window.hide();
    QTRY_VERIFY(!handle->isExposed());
    const int hidden = exposures.count();
    window.show();
    QTRY_VERIFY(exposures.count() > hidden);
    QCOMPARE(handle->frameGeometry().topLeft(), dragged);
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
