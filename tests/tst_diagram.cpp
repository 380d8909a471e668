// SPDX-License-Identifier: MIT

#include "diagramgeometry.h"
#include "diagramimage.h"
#include "diagramwidget.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

const QRgb white = qRgb(0xFF, 0xFF, 0xFF);
const QRgb red = qRgb(0xFF, 0x00, 0x00);
const QRgb green = qRgb(0x18, 0xFF, 0x08);
const QRgb blue = qRgb(0x00, 0x00, 0xFF);
const QRgb yellow = qRgb(0xFF, 0xFF, 0x00);
const QRgb magenta = qRgb(0xFE, 0x02, 0xDF);
const QRgb cyan = qRgb(0x08, 0xFF, 0xF0);

// One point well inside each region of the 500x500 layout, with the colour's name in the lesson.
struct Probe
{
    const char *region;
    int x;
    int y;
    QRgb colour;
    const char *name;
};
const std::array<Probe, 7> probes = {{
    {"red", 252, 100, red, "rot"},
    {"green", 363, 300, green, "grün"},
    {"blue", 142, 303, blue, "blau"},
    {"red+green", 305, 199, yellow, "gelb"},
    {"red+blue", 198, 200, magenta, "magenta"},
    {"green+blue", 252, 291, cyan, "türkis"},
    {"white centre", 252, 233, white, "weiß"},
}};

int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

bool between(int v, int a, int b)
{
    return std::min(a, b) <= v && v <= std::max(a, b);
}

// Brute force from the layout alone: every pixel sampled on a 16x16 grid, no shortcuts. It
// shares no code with the renderer, so the two agree only if both follow the geometry.
QImage reference(QSize size)
{
    struct Disc
    {
        double x, y;
        QRgb colour;
    };
    const Disc discs[] = {{250.1, 141.8, red}, {335.8, 273.7, green}, {169.5, 273.7, blue}};
    auto colourAt = [&](double x, double y) {
        bool in[3];
        for (int i = 0; i < 3; ++i)
            in[i] = (x - discs[i].x) * (x - discs[i].x) + (y - discs[i].y) * (y - discs[i].y) <
                    117.0 * 117.0;
        if (in[0] && in[1] && in[2])
            return white;
        if (in[0] && in[1])
            return yellow;
        if (in[0] && in[2])
            return magenta;
        if (in[1] && in[2])
            return cyan;
        for (int i = 0; i < 3; ++i)
            if (in[i])
                return discs[i].colour;
        return white;
    };

    constexpr int n = 16;
    QImage image(size, QImage::Format_RGB32);
    for (int py = 0; py < size.height(); ++py) {
        for (int px = 0; px < size.width(); ++px) {
            double r = 0, g = 0, b = 0;
            for (int j = 0; j < n; ++j) {
                for (int i = 0; i < n; ++i) {
                    const QRgb c = colourAt((px + (i + 0.5) / n) * 500.0 / size.width(),
                                            (py + (j + 0.5) / n) * 500.0 / size.height());
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            }
            image.setPixel(px, py,
                           qRgb(qRound(r / (n * n)), qRound(g / (n * n)), qRound(b / (n * n))));
        }
    }
    return image;
}

} // namespace

class TestDiagram : public QObject
{
    Q_OBJECT

private slots:
    void regionColours_data();
    void regionColours();
    void extent();
    void edgesBlendTheirTwoSides_data();
    void edgesBlendTheirTwoSides();
    void followsTheLayoutAtAnySize_data();
    void followsTheLayoutAtAnySize();
    void emptySizeGivesNoImage_data();
    void emptySizeGivesNoImage();
    void shownSize_data();
    void shownSize();

    void regionsAreThePicturesColours();
    void tooltipNamesTheRegion_data();
    void tooltipNamesTheRegion();

    void widgetShowsThePicture();
    void widgetTakesNoInput();
    void cleanup();
};

// A tooltip outlives the widget that showed it: the next test starts without one.
void TestDiagram::cleanup()
{
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TestDiagram::regionColours_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QRgb>("expected");

    for (const Probe &p : probes)
        QTest::newRow(p.region) << QPoint(p.x, p.y) << p.colour;
    QTest::newRow("top left corner") << QPoint(0, 0) << white;
    QTest::newRow("top right corner") << QPoint(499, 0) << white;
    QTest::newRow("bottom left corner") << QPoint(0, 499) << white;
    QTest::newRow("bottom right corner") << QPoint(499, 499) << white;
}

void TestDiagram::regionColours()
{
    QFETCH(QPoint, point);
    QFETCH(QRgb, expected);

    const QImage image = renderMixingDiagram({500, 500});
    QCOMPARE(QColor(image.pixel(point)), QColor(expected));
}

void TestDiagram::extent()
{
    const QImage image = renderMixingDiagram({500, 500});
    QCOMPARE(image.size(), QSize(500, 500));
    QCOMPARE(image.format(), QImage::Format_RGB32);

    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != white)
                ink |= QRect(x, y, 1, 1);

    QVERIFY2(std::abs(ink.left() - 52) <= 1, qPrintable(QString::number(ink.left())));
    QVERIFY2(std::abs(ink.right() - 452) <= 1, qPrintable(QString::number(ink.right())));
    QVERIFY2(std::abs(ink.top() - 25) <= 1, qPrintable(QString::number(ink.top())));
    QVERIFY2(std::abs(ink.bottom() - 390) <= 1, qPrintable(QString::number(ink.bottom())));
}

// Walks across one boundary at 500x500: pure `from`, then one or two pixels that mix `from`
// and `to`, then pure `to`. A mixed pixel must lie between the two on every channel, so an
// outline, a third colour or a hard edge all fail.
void TestDiagram::edgesBlendTheirTwoSides_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<QRgb>("from");
    QTest::addColumn<QRgb>("to");

    const QPoint down(0, 1);
    const QPoint right(1, 0);
    QTest::newRow("red top, x=250") << QPoint(250, 14) << down << white << red;
    QTest::newRow("blue left, y=273") << QPoint(40, 273) << right << white << blue;
    QTest::newRow("green bottom, x=335") << QPoint(335, 380) << down << green << white;
    QTest::newRow("red into yellow, y=180") << QPoint(255, 180) << right << red << yellow;
    QTest::newRow("white centre into cyan, x=252") << QPoint(252, 248) << down << white << cyan;
}

void TestDiagram::edgesBlendTheirTwoSides()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, step);
    QFETCH(QRgb, from);
    QFETCH(QRgb, to);

    const QImage image = renderMixingDiagram({500, 500});
    int mixed = 0;
    bool reachedTo = false;
    for (int i = 0; i <= 20; ++i) {
        const QPoint at = start + i * step;
        const QRgb c = image.pixel(at);
        const QByteArray where = QByteArray::number(at.x()) + "," + QByteArray::number(at.y()) +
                                 ": " + QColor(c).name().toLatin1();
        if (i == 0)
            QVERIFY2(c == from, where);
        if (i == 20)
            QVERIFY2(c == to, where);
        if (c == from) {
            QVERIFY2(mixed == 0 && !reachedTo, "side colour after the edge at " + where);
        } else if (c == to) {
            reachedTo = true;
        } else {
            QVERIFY2(!reachedTo, "mixed pixel after the edge at " + where);
            QVERIFY2(between(qRed(c), qRed(from), qRed(to)) &&
                         between(qGreen(c), qGreen(from), qGreen(to)) &&
                         between(qBlue(c), qBlue(from), qBlue(to)),
                     "not a mix of the two sides at " + where);
            ++mixed;
        }
    }
    QVERIFY2(mixed >= 1 && mixed <= 2, QByteArray::number(mixed) + " mixed pixels");
}

// Every pixel against the brute-force picture, including sizes squeezed along one axis. This
// is what catches a pixel wrongly taken as far from every circle: it comes out a pure colour
// where it should be a mix. The tolerance covers the sampling error of the two grids
// (1/16 + 1/32 of the full step of 255 at worst on an edge lying along a grid line).
void TestDiagram::followsTheLayoutAtAnySize_data()
{
    QTest::addColumn<QSize>("size");

    QTest::newRow("119x118, shown") << QSize(119, 118);
    QTest::newRow("238x236, shown on a 2x screen") << QSize(238, 236);
    QTest::newRow("300x140, squeezed tall") << QSize(300, 140);
    QTest::newRow("60x200, squeezed wide") << QSize(60, 200);
    QTest::newRow("7x5") << QSize(7, 5);
    QTest::newRow("1x1") << QSize(1, 1);
}

void TestDiagram::followsTheLayoutAtAnySize()
{
    QFETCH(QSize, size);

    const QImage image = renderMixingDiagram(size);
    QCOMPARE(image.size(), size);
    QVERIFY(!image.hasAlphaChannel());

    const QImage expected = reference(size);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int off = channelDistance(image.pixel(x, y), expected.pixel(x, y));
            QVERIFY2(off <= 24, qPrintable(QStringLiteral("%1,%2: %3, expected about %4")
                                               .arg(x)
                                               .arg(y)
                                               .arg(QColor(image.pixel(x, y)).name(),
                                                    QColor(expected.pixel(x, y)).name())));
        }
    }
}

void TestDiagram::emptySizeGivesNoImage_data()
{
    QTest::addColumn<QSize>("size");

    QTest::newRow("invalid") << QSize();
    QTest::newRow("0x0") << QSize(0, 0);
    QTest::newRow("no width") << QSize(0, 118);
    QTest::newRow("no height") << QSize(119, 0);
    QTest::newRow("negative") << QSize(-5, 10);
}

void TestDiagram::emptySizeGivesNoImage()
{
    QFETCH(QSize, size);
    QVERIFY(renderMixingDiagram(size).isNull());
}

void TestDiagram::shownSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("band");

    // The window's slot, and the same on a 2x screen; the discs end at y 390.7 of 500, so the
    // last sixth of the rows is empty.
    QTest::newRow("119x118") << QSize(119, 118) << 20;
    QTest::newRow("238x236") << QSize(238, 236) << 40;
}

void TestDiagram::shownSize()
{
    QFETCH(QSize, size);
    QFETCH(int, band);

    const QImage image = renderMixingDiagram(size);
    QCOMPARE(image.size(), size);
    for (const Probe &p : probes) {
        const QPoint at(p.x * size.width() / 500, p.y * size.height() / 500);
        QVERIFY2(channelDistance(image.pixel(at), p.colour) <= 4,
                 qPrintable(QStringLiteral("%1 at %2,%3 is %4")
                                .arg(p.region)
                                .arg(at.x())
                                .arg(at.y())
                                .arg(QColor(image.pixel(at)).name())));
    }
    for (int y = size.height() - band; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            QVERIFY2(image.pixel(x, y) == white, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

// The region the tooltip names is the one the picture paints: every pixel of one region's pure
// colour has its centre in that region. A pixel in no region's colour is an edge, which blends
// two regions.
void TestDiagram::regionsAreThePicturesColours()
{
    const QImage image = renderMixingDiagram({500, 500});
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb seen = image.pixel(x, y);
            const unsigned region = diagram::regionAt(x + 0.5, y + 0.5);
            const bool edge =
                std::none_of(diagram::regionColours.begin(), diagram::regionColours.end(),
                             [&](std::uint32_t c) { return QRgb(c) == seen; });
            QVERIFY2(edge || seen == QRgb(diagram::regionColours[region]),
                     qPrintable(QStringLiteral("%1,%2 is %3, in the region of %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(QColor(seen).name(),
                                         QColor(diagram::regionColours[region]).name())));
        }
    }
    for (const Probe &p : probes)
        QCOMPARE(QColor(diagram::regionColours[diagram::regionAt(p.x + 0.5, p.y + 0.5)]),
                 QColor(p.colour));
}

// The point of the widget that shows a point of the board, hovered; a help event is what Qt
// sends when the pointer rests there.
void TestDiagram::tooltipNamesTheRegion_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("board");
    QTest::addColumn<QString>("name");

    const QSize slot(119, 118); // the picture's slot in the window
    for (const Probe &p : probes)
        QTest::addRow("%s: %s", p.region, p.name) << slot << QPoint(p.x, p.y) << p.name;
    QTest::newRow("top left corner: none") << slot << QPoint(0, 0) << QString();
    QTest::newRow("top right corner: none") << slot << QPoint(499, 0) << QString();
    QTest::newRow("bottom left corner: none") << slot << QPoint(0, 499) << QString();
    QTest::newRow("bottom right corner: none") << slot << QPoint(499, 499) << QString();
    QTest::newRow("bottom margin: none") << slot << QPoint(250, 450) << QString();
    QTest::newRow("left of red, above blue: none") << slot << QPoint(120, 130) << QString();
    // Stretched far more along one axis than the other, as the picture is drawn at any size.
    const QSize squeezed(300, 140);
    QTest::newRow("squeezed, green: grün") << squeezed << QPoint(363, 300) << "grün";
    QTest::newRow("squeezed, blue: blau") << squeezed << QPoint(142, 303) << "blau";
    QTest::newRow("squeezed, bottom margin: none") << squeezed << QPoint(250, 450) << QString();
}

void TestDiagram::tooltipNamesTheRegion()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, board);
    QFETCH(QString, name);

    DiagramWidget diagram;
    diagram.resize(size);
    diagram.show();
    QVERIFY(QTest::qWaitForWindowExposed(&diagram));
    const auto rest = [&](QPoint on) {
        const QPoint at(on.x() * size.width() / 500, on.y() * size.height() / 500);
        QHelpEvent help(QEvent::ToolTip, at, diagram.mapToGlobal(at));
        QCoreApplication::sendEvent(&diagram, &help);
    };

    if (name.isEmpty()) {
        // Coming from a region, whose name must go rather than stay over the board.
        rest({probes[0].x, probes[0].y});
        QTRY_VERIFY(QToolTip::isVisible());
        rest(board);
        QTRY_VERIFY2(!QToolTip::isVisible(), qPrintable(QToolTip::text()));
    } else {
        rest(board);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), name);
    }
}

// Also run by CTest under QT_SCALE_FACTOR=2, where a picture drawn at 119x118 and stretched
// would come out blurred and differ from the one drawn in device pixels.
void TestDiagram::widgetShowsThePicture()
{
    DiagramWidget diagram;
    diagram.resize(119, 118); // its slot in the window

    const qreal dpr = diagram.devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(dpr, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());

    const QPixmap shot = diagram.grab();
    QCOMPARE(shot.deviceIndependentSize(), QSizeF(119, 118));
    QCOMPARE(shot.devicePixelRatio(), dpr);

    const QImage seen = shot.toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected = renderMixingDiagram((QSizeF(119, 118) * dpr).toSize());
    expected.setDevicePixelRatio(dpr);
    // What the picture at these sizes holds, shownSize checks.
    QCOMPARE(seen, expected);
}

// Presses, wheel turns and keys pass on to the window beneath; the picture is no control.
void TestDiagram::widgetTakesNoInput()
{
    DiagramWidget diagram;
    QCOMPARE(diagram.focusPolicy(), Qt::NoFocus);
    QVERIFY(!diagram.testAttribute(Qt::WA_SetCursor));
    QCOMPARE(diagram.cursor().shape(), Qt::ArrowCursor);

    const QPointF at(50, 50);
    QMouseEvent press(QEvent::MouseButtonPress, at, diagram.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&diagram, &press);
    QVERIFY(!press.isAccepted());

    QMouseEvent twice(QEvent::MouseButtonDblClick, at, diagram.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&diagram, &twice);
    QVERIFY(!twice.isAccepted());

    QWheelEvent wheel(at, diagram.mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&diagram, &wheel);
    QVERIFY(!wheel.isAccepted());

    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(&diagram, &key);
    QVERIFY(!key.isAccepted());
}

QTEST_MAIN(TestDiagram)
#include "tst_diagram.moc"
