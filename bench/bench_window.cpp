// The window as a person meets it, offscreen: opening it up to its first frame, and the two
// handlers up to the frame that shows their result. Each figure includes the repaint, since
// that is when the person sees the change.

#include "ulumikra.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

template <typename T> T *child(QWidget &window, const char *name)
{
    return window.findChild<T *>(QLatin1String(name));
}

// Delivers what update() left pending, so the changed controls paint now.
void repaintPending()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// Shows the window and waits for its first frame, as a start-up does.
void showAndPaint(QWidget &window)
{
    PaintCounter painted(&window);
    window.show();
    while (painted.count == 0)
        QCoreApplication::processEvents();
}

void openWindow(benchmark::State &state)
{
    for (auto _ : state) {
        Tflumikra window;
        showAndPaint(window);
    }
}

using Clock = std::chrono::steady_clock;

// Each iteration presses red on a freshly reset window, so the caption really changes; only
// the press and its repaint are timed.
void pressCircle(benchmark::State &state)
{
    Tflumikra window;
    showAndPaint(window);
    auto *circle = child<QWidget>(window, "Shape1");
    auto *caption = child<QLabel>(window, "l_rot");
    auto *reset = child<QPushButton>(window, "bzurueck");
    PaintCounter captionPainted(caption);

    for (auto _ : state) {
        const int paintsBefore = captionPainted.count;
        const auto start = Clock::now();
        QTest::mousePress(circle, Qt::LeftButton, Qt::NoModifier, circle->rect().center());
        repaintPending();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());

        if (captionPainted.count == paintsBefore || caption->text() != "geklickt") {
            state.SkipWithError("the press did not repaint the caption");
            break;
        }
        QTest::mouseRelease(circle, Qt::LeftButton, Qt::NoModifier, circle->rect().center());
        QTest::mouseClick(reset, Qt::LeftButton);
        repaintPending();
    }
}

// Each iteration mixes red and green on a freshly reset window, so the field changes from
// "-" to "gelb"; only the click and its repaint are timed.
void mixClick(benchmark::State &state)
{
    Tflumikra window;
    showAndPaint(window);
    auto *red = child<QWidget>(window, "Shape1");
    auto *green = child<QWidget>(window, "Shape2");
    auto *mix = child<QPushButton>(window, "b_mischfarbe");
    auto *reset = child<QPushButton>(window, "bzurueck");
    auto *field = child<QLineEdit>(window, "e_mischfarbe");
    PaintCounter fieldPainted(field);

    for (auto _ : state) {
        QTest::mouseClick(red, Qt::LeftButton);
        QTest::mouseClick(green, Qt::LeftButton);
        repaintPending();

        const int paintsBefore = fieldPainted.count;
        const auto start = Clock::now();
        QTest::mouseClick(mix, Qt::LeftButton);
        repaintPending();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());

        if (fieldPainted.count == paintsBefore || field->text() != "gelb") {
            state.SkipWithError("the click did not repaint the field with the mix");
            break;
        }
        QTest::mouseClick(reset, Qt::LeftButton);
        repaintPending();
    }
}

} // namespace

BENCHMARK(openWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(pressCircle)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(mixClick)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char *argv[])
{
    // No screen is needed, and none should be used: a window on the desktop would be timed
    // with whatever the X server and window manager are doing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
