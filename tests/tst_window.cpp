#include "circle.h"
#include "findcontrol.h"
#include "ulumikra.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const char *const circleNames[] = {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5", "Shape6"};
const char *const captionNames[] = {"l_rot",  "l_gruen",   "l_blau",
                                    "l_gelb", "l_magenta", "l_tuerkis"};
const QStringList startCaptions = {"rot", "grün", "blau", "gelb", "magenta", "türkis"};

} // namespace

class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void controlGeometry_data();
    void controlGeometry();
    void fonts_data();
    void fonts();
    void windowFrame();

    void anyPressChoosesTheCircle_data();
    void anyPressChoosesTheCircle();
    void redGreenMixIsGelb();
    void secondPressAndDoubleClickChangeNothingMore();
    void mixResultStaysUntilTheNextMix();
    void typedTextIsReplaced();
    void resetRestoresTheStart();
    void captionsTakeTheSizeOfTheirText();

    void keyboard_data();
    void keyboard();
    void tabCycles();
    void altCClosesFromAnywhere();
    void resultFieldSelectsAllOnEntry();

    void resizingMovesNothing();
    void circlesArePaintedOnTheirSquares_data();
    void circlesArePaintedOnTheirSquares();
    void headingIsPureBlue();
    void closeButtonShowsItsGlyph();
    void pictureShowsTheDiagram_data();
    void pictureShowsTheDiagram();

private:
    template <typename T = QWidget> T *child(const char *name) const
    {
        return findControl<T>(window.get(), name);
    }
    QStringList captions() const;
    QList<int> codes() const;
    void pressCircle(const char *name, Qt::MouseButton button = Qt::LeftButton);
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    std::unique_ptr<Tflumikra> window;
};

void TestWindow::init()
{
    window = std::make_unique<Tflumikra>();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestWindow::cleanup()
{
    window.reset();
}

QStringList TestWindow::captions() const
{
    QStringList texts;
    for (const char *name : captionNames)
        texts << child<QLabel>(name)->text();
    return texts;
}

QList<int> TestWindow::codes() const
{
    const Selection &s = window->selection();
    return {s.rot, s.gruen, s.blau, s.gelb, s.magenta, s.tuerkis};
}

void TestWindow::pressCircle(const char *name, Qt::MouseButton button)
{
    auto *circle = child<Circle>(name);
    QTest::mousePress(circle, button, Qt::NoModifier, circle->rect().center());
    QTest::mouseRelease(circle, button, Qt::NoModifier, circle->rect().center());
}

// Keys go where a person's keys would go: to the widget with the focus.
void TestWindow::key(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target ? target : window.get(), Qt::Key(key), modifiers);
}

void TestWindow::startState()
{
    QCOMPARE(window->windowTitle(), QString("Additive Lumikra"));
    QCOMPARE(child<QLabel>("Label1")->text(), QString("Ermittlung von Mischfarben"));
    QCOMPARE(child<QLabel>("Label2")->text(), QString("Wähle zwei Farben aus:"));
    QCOMPARE(child<QLabel>("Label3")->text(), QString("Farbberechnung klappt so nicht exakt..."));
    QCOMPARE(child<QPushButton>("b_mischfarbe")->text(), QString("Mischfarbe bestimmen"));
    QCOMPARE(child<QPushButton>("bzurueck")->text(), QString("Zurücksetzen"));
    QCOMPARE(child<QPushButton>("BitBtn1")->text(), QString("&Close"));
    QCOMPARE(child<QLineEdit>("e_mischfarbe")->text(), QString("-"));
    QCOMPARE(captions(), startCaptions);
    QCOMPARE(codes(), QList<int>(6, 0));
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("b_mischfarbe"));
    QVERIFY(!child<QLineEdit>("e_mischfarbe")->isReadOnly());
}

void TestWindow::controlGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("sizeIsFixed");

    const struct
    {
        const char *name;
        QRect geometry;
        bool sizeIsFixed;
    } rows[] = {
        {"Label1", {17, 11, 251, 24}, false},       {"Image1", {304, 16, 119, 118}, true},
        {"Label2", {17, 40, 201, 22}, false},       {"Shape1", {23, 80, 49, 32}, true},
        {"Shape2", {80, 80, 50, 32}, true},         {"Shape3", {144, 80, 41, 32}, true},
        {"l_rot", {31, 128, 15, 15}, false},        {"l_gruen", {90, 128, 25, 15}, false},
        {"l_blau", {152, 129, 23, 15}, false},      {"b_mischfarbe", {23, 232, 215, 39}, true},
        {"e_mischfarbe", {27, 282, 212, 30}, true}, {"BitBtn1", {251, 281, 171, 31}, true},
        {"bzurueck", {252, 232, 168, 38}, true},    {"Shape4", {26, 154, 38, 36}, true},
        {"Shape5", {81, 154, 44, 35}, true},        {"Shape6", {137, 154, 51, 36}, true},
        {"l_gelb", {31, 203, 23, 15}, false},       {"l_magenta", {80, 203, 47, 15}, false},
        {"l_tuerkis", {149, 203, 29, 15}, false},   {"Label3", {224, 160, 207, 15}, false},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString(row.name) << row.geometry << row.sizeIsFixed;
}

// Controls sit where the form puts them. Labels keep their left and top but are measured
// with the fonts at hand, so only their place is compared, and that they stay inside.
void TestWindow::controlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, sizeIsFixed);

    auto *control = window->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), window.get());
    if (sizeIsFixed) {
        QCOMPARE(control->geometry(), geometry);
    } else {
        QCOMPARE(control->pos(), geometry.topLeft());
        QCOMPARE(control->size(), control->sizeHint());
        QVERIFY2(window->rect().contains(control->geometry()), "label runs past the window");
    }
}

void TestWindow::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixelSize");

    QTest::newRow("heading") << "Label1" << 21;
    for (const char *name : {"Label2", "b_mischfarbe", "e_mischfarbe", "BitBtn1", "bzurueck"})
        QTest::newRow(name) << name << 19;
}

void TestWindow::fonts()
{
    QFETCH(QString, name);
    QFETCH(int, pixelSize);

    const QFont font = window->findChild<QWidget *>(name)->font();
    QCOMPARE(font.family(), QString("Arial"));
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic());
}

void TestWindow::windowFrame()
{
    QCOMPARE(window->size(), QSize(452, 342));
    QCOMPARE(window->geometry().topLeft(), QPoint(420, 313));
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowType(), Qt::Window);
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(!(flags & Qt::MSWindowsFixedSizeDialogHint));
    QCOMPARE(window->minimumSize(), QSize(0, 0));
    QCOMPARE(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void TestWindow::anyPressChoosesTheCircle_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("atCorner");

    const struct
    {
        const char *name;
        Qt::MouseButton button;
    } buttons[] = {{"left", Qt::LeftButton},
                   {"right", Qt::RightButton},
                   {"middle", Qt::MiddleButton},
                   {"back", Qt::BackButton},
                   {"forward", Qt::ForwardButton}};
    for (int i = 0; i < 6; ++i) {
        for (const auto &b : buttons) {
            QTest::addRow("%s %s at centre", circleNames[i], b.name)
                << i << b.button << Qt::KeyboardModifiers() << false;
        }
        // The corner of the rectangle lies outside the disc and still counts.
        QTest::addRow("%s left at corner outside the disc", circleNames[i])
            << i << Qt::LeftButton << Qt::KeyboardModifiers() << true;
        QTest::addRow("%s ctrl+shift+left", circleNames[i])
            << i << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
            << false;
    }
}

void TestWindow::anyPressChoosesTheCircle()
{
    QFETCH(int, index);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, atCorner);

    const int colourCodes[] = {100, 10, 1, 110, 101, 11};
    auto *circle = child<Circle>(circleNames[index]);
    // (QTest takes a null point to mean the centre.)
    const QPoint at = atCorner ? circle->rect().bottomRight() : circle->rect().center();
    QSignalSpy reports(circle, &Circle::mouseDown);
    QTest::mousePress(circle, button, modifiers, at);

    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.at(0).at(0).value<Qt::MouseButton>(), button);
    QCOMPARE(reports.at(0).at(1).value<Qt::KeyboardModifiers>(), modifiers);
    QCOMPARE(reports.at(0).at(2).toPoint(), at);

    QStringList expectedCaptions = startCaptions;
    expectedCaptions[index] = "geklickt";
    QList<int> expectedCodes(6, 0);
    expectedCodes[index] = colourCodes[index];
    QCOMPARE(captions(), expectedCaptions);
    QCOMPARE(codes(), expectedCodes);
    QCOMPARE(child<QLineEdit>("e_mischfarbe")->text(), QString("-"));
    // A press never takes the focus from the button that had it.
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("b_mischfarbe"));
    QTest::mouseRelease(circle, button, modifiers, at);
}

void TestWindow::redGreenMixIsGelb()
{
    pressCircle("Shape1");
    pressCircle("Shape2");
    QTest::mouseClick(child<QPushButton>("b_mischfarbe"), Qt::LeftButton);

    QCOMPARE(child<QLineEdit>("e_mischfarbe")->text(), QString("gelb"));
    QCOMPARE(captions(),
             QStringList({"geklickt", "geklickt", "blau", "gelb", "magenta", "türkis"}));
    QCOMPARE(codes(), QList<int>({100, 10, 0, 0, 0, 0}));
}

void TestWindow::secondPressAndDoubleClickChangeNothingMore()
{
    auto *red = child<Circle>("Shape1");
    QSignalSpy reports(red, &Circle::mouseDown);
    pressCircle("Shape1");
    const QRect grown = child<QLabel>("l_rot")->geometry();
    pressCircle("Shape1");
    // Through the window, as the platform delivers it: the second press of the pair
    // reaches the widget as a double-click event.
    QWindow *handle = window->windowHandle();
    const QPoint inWindow = red->mapTo(window.get(), red->rect().center());
    QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, inWindow);

    // press, press, and the double click's own two presses
    QCOMPARE(reports.count(), 4);
    QCOMPARE(captions(), QStringList({"geklickt", "grün", "blau", "gelb", "magenta", "türkis"}));
    QCOMPARE(codes(), QList<int>({100, 0, 0, 0, 0, 0}));
    QCOMPARE(child<QLabel>("l_rot")->geometry(), grown);

    QTest::mouseClick(child<QPushButton>("b_mischfarbe"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("e_mischfarbe")->text(), QString("ungültig"));
}

void TestWindow::mixResultStaysUntilTheNextMix()
{
    auto *field = child<QLineEdit>("e_mischfarbe");
    auto *mix = child<QPushButton>("b_mischfarbe");
    QTest::mouseClick(mix, Qt::LeftButton);
    QCOMPARE(field->text(), QString("ungültig"));

    pressCircle("Shape6");
    QCOMPARE(field->text(), QString("ungültig"));
    QTest::mouseClick(mix, Qt::LeftButton);
    QCOMPARE(field->text(), QString("türkis"));

    pressCircle("Shape1");
    QCOMPARE(field->text(), QString("türkis"));
    QTest::mouseClick(mix, Qt::LeftButton);
    QCOMPARE(field->text(), QString("weiß"));
}

void TestWindow::typedTextIsReplaced()
{
    auto *field = child<QLineEdit>("e_mischfarbe");
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, "lila");
    QCOMPARE(field->text(), QString("lila"));

    pressCircle("Shape4");
    QCOMPARE(field->text(), QString("lila"));
    QTest::mouseClick(child<QPushButton>("b_mischfarbe"), Qt::LeftButton);
    QCOMPARE(field->text(), QString("gelb"));

    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, "rosa");
    QTest::mouseClick(child<QPushButton>("bzurueck"), Qt::LeftButton);
    QCOMPARE(field->text(), QString("-"));
}

void TestWindow::resetRestoresTheStart()
{
    QList<QRect> startGeometry;
    for (const char *name : captionNames)
        startGeometry << child<QLabel>(name)->geometry();

    for (const char *name : circleNames)
        pressCircle(name);
    QTest::mouseClick(child<QPushButton>("b_mischfarbe"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("e_mischfarbe")->text(), QString("ungültig"));
    QCOMPARE(captions(), QStringList(6, "geklickt"));

    QTest::mouseClick(child<QPushButton>("bzurueck"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("e_mischfarbe")->text(), QString("-"));
    QCOMPARE(captions(), startCaptions);
    QCOMPARE(codes(), QList<int>(6, 0));
    for (int i = 0; i < 6; ++i)
        QCOMPARE(child<QLabel>(captionNames[i])->geometry(), startGeometry.at(i));

    QTest::mouseClick(child<QPushButton>("b_mischfarbe"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("e_mischfarbe")->text(), QString("ungültig"));
}

void TestWindow::captionsTakeTheSizeOfTheirText()
{
    auto *red = child<QLabel>("l_rot");
    const QRect before = red->geometry();
    pressCircle("Shape1");
    const QRect after = red->geometry();

    QCOMPARE(after.topLeft(), before.topLeft());
    QVERIFY2(after.width() > before.width(), "\"geklickt\" is wider than \"rot\"");
    const QSize text = red->fontMetrics().size(Qt::TextSingleLine, "geklickt");
    QCOMPARE(after.size(), text);
    QVERIFY(!red->autoFillBackground());
    QCOMPARE(red->focusPolicy(), Qt::NoFocus);
}

void TestWindow::keyboard_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expectedField");
    QTest::addColumn<bool>("stillOpen");

    QTest::newRow("Enter on mix") << "b_mischfarbe" << int(Qt::Key_Return) << "ungültig" << true;
    QTest::newRow("keypad Enter on mix")
        << "b_mischfarbe" << int(Qt::Key_Enter) << "ungültig" << true;
    QTest::newRow("Space on mix") << "b_mischfarbe" << int(Qt::Key_Space) << "ungültig" << true;
    QTest::newRow("Escape on mix") << "b_mischfarbe" << int(Qt::Key_Escape) << "-" << true;
    QTest::newRow("Enter in field") << "e_mischfarbe" << int(Qt::Key_Return) << "-" << true;
    QTest::newRow("Escape in field") << "e_mischfarbe" << int(Qt::Key_Escape) << "-" << true;
    QTest::newRow("Enter on reset") << "bzurueck" << int(Qt::Key_Return) << "-" << true;
    QTest::newRow("Enter on close") << "BitBtn1" << int(Qt::Key_Return) << "-" << false;
    QTest::newRow("Space on close") << "BitBtn1" << int(Qt::Key_Space) << "-" << false;
}

void TestWindow::keyboard()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, expectedField);
    QFETCH(bool, stillOpen);

    pressCircle("Shape3");
    window->findChild<QWidget *>(focus)->setFocus(Qt::TabFocusReason);
    this->key(key);
    QTest::qWait(0);

    QCOMPARE(child<QLineEdit>("e_mischfarbe")->text(), expectedField);
    QCOMPARE(window->isVisible(), stillOpen);
    if (focus == "bzurueck") {
        QCOMPARE(captions(), startCaptions);
        QCOMPARE(codes(), QList<int>(6, 0));
    }
}

void TestWindow::tabCycles()
{
    const QStringList order = {"b_mischfarbe", "e_mischfarbe", "BitBtn1", "bzurueck"};
    for (int step = 1; step <= 8; ++step) {
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order.at(step % 4));
    }
    for (int step = 7; step >= 0; --step) {
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), order.at(step % 4));
    }
    // Backtab as some keyboards send it
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("bzurueck"));
}

void TestWindow::altCClosesFromAnywhere()
{
    auto *field = child<QLineEdit>("e_mischfarbe");
    field->setFocus(Qt::MouseFocusReason);
    QSignalSpy clicked(child<QPushButton>("BitBtn1"), &QPushButton::clicked);
    key(Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(clicked.count(), 1);
    QVERIFY(!window->isVisible());
    QCOMPARE(field->text(), QString("-"));
}

void TestWindow::resultFieldSelectsAllOnEntry()
{
    auto *field = child<QLineEdit>("e_mischfarbe");
    QTest::mouseClick(child<QPushButton>("b_mischfarbe"), Qt::LeftButton);
    QCOMPARE(field->text(), QString("ungültig"));

    // By Tab
    child<QWidget>("b_mischfarbe")->setFocus(Qt::OtherFocusReason);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->selectedText(), QString("ungültig"));

    // By the click that brings the focus back, and not by a later click
    child<QWidget>("bzurueck")->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(child<QPushButton>("b_mischfarbe"), Qt::LeftButton);
    QVERIFY(!field->hasFocus());
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(10, field->height() / 2));
    QCOMPARE(field->selectedText(), QString("ungültig"));
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(10, field->height() / 2));
    QCOMPARE(field->selectedText(), QString());
}

void TestWindow::resizingMovesNothing()
{
    QList<QRect> before;
    const QList<QWidget *> controls = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(controls.size(), 20);
    for (QWidget *control : controls)
        before << control->geometry();

    for (const QSize size : {QSize(900, 700), QSize(200, 150), QSize(452, 342)}) {
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
        for (int i = 0; i < controls.size(); ++i)
            QCOMPARE(controls.at(i)->geometry(), before.at(i));
    }
    window->showMaximized();
    QTest::qWait(50);
    for (int i = 0; i < controls.size(); ++i)
        QCOMPARE(controls.at(i)->geometry(), before.at(i));
}

void TestWindow::circlesArePaintedOnTheirSquares_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("square");
    QTest::addColumn<QColor>("fill");

    QTest::newRow("Shape1 red") << "Shape1" << QRect(QPoint(31, 80), QPoint(62, 111))
                                << QColor(255, 0, 0);
    QTest::newRow("Shape2 lime") << "Shape2" << QRect(QPoint(89, 80), QPoint(120, 111))
                                 << QColor(0, 255, 0);
    QTest::newRow("Shape3 blue") << "Shape3" << QRect(QPoint(148, 80), QPoint(179, 111))
                                 << QColor(0, 0, 255);
    QTest::newRow("Shape4 yellow")
        << "Shape4" << QRect(QPoint(27, 154), QPoint(62, 189)) << QColor(255, 255, 0);
    QTest::newRow("Shape5 fuchsia")
        << "Shape5" << QRect(QPoint(85, 154), QPoint(119, 188)) << QColor(255, 0, 255);
    QTest::newRow("Shape6 aqua") << "Shape6" << QRect(QPoint(144, 154), QPoint(179, 189))
                                 << QColor(0, 255, 255);
}

// The black outline's extent is the circle's bounding square, in window coordinates; inside
// is the solid fill, the control's corners show the window's background.
void TestWindow::circlesArePaintedOnTheirSquares()
{
    QFETCH(QString, name);
    QFETCH(QRect, square);
    QFETCH(QColor, fill);

    const QImage shot = window->grab().toImage();
    const QRect control = window->findChild<QWidget *>(name)->geometry();
    QRect outline;
    for (int y = control.top(); y <= control.bottom(); ++y)
        for (int x = control.left(); x <= control.right(); ++x)
            if (shot.pixelColor(x, y) == QColor(Qt::black))
                outline |= QRect(x, y, 1, 1);
    QCOMPARE(outline, square);

    QCOMPARE(shot.pixelColor(square.center()), fill);
    const QColor background = window->palette().color(QPalette::Window);
    QCOMPARE(shot.pixelColor(control.topLeft()), background);
    QCOMPARE(shot.pixelColor(control.bottomRight()), background);
    // Aliased: along the middle row only black, fill and background occur.
    for (int x = control.left(); x <= control.right(); ++x) {
        const QColor c = shot.pixelColor(x, square.center().y());
        QVERIFY2(c == Qt::black || c == fill || c == background,
                 qPrintable(QString("blended pixel at x %1").arg(x)));
    }
}

void TestWindow::headingIsPureBlue()
{
    const QImage shot = window->grab().toImage();
    const QRect heading = child<QLabel>("Label1")->geometry();
    const QColor background = window->palette().color(QPalette::Window);
    int pureBlue = 0;
    for (int y = heading.top(); y <= heading.bottom(); ++y) {
        for (int x = heading.left(); x <= heading.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c == QColor(0, 0, 255))
                ++pureBlue;
            else if (c != background)
                QVERIFY2(c.blue() >= c.red() && c.blue() >= c.green(), "text that is not blue");
        }
    }
    QVERIFY2(pureBlue > 100, "the heading's strokes are not pure blue");
}

void TestWindow::closeButtonShowsItsGlyph()
{
    auto *close = child<QPushButton>("BitBtn1");
    QVERIFY(!close->icon().isNull());
    QCOMPARE(close->iconSize(), QSize(16, 16));
    QCOMPARE(close->icon().pixmap(QSize(16, 16)).deviceIndependentSize().toSize(), QSize(16, 16));
}

void TestWindow::pictureShowsTheDiagram_data()
{
    QTest::addColumn<QPoint>("inPicture");
    QTest::addColumn<QColor>("colour");

    // Points of the 500 x 500 drawing, squeezed into the control like the picture.
    const struct
    {
        const char *region;
        int x, y;
        QColor colour;
    } rows[] = {
        {"red", 252, 100, QColor(0xFF, 0x00, 0x00)},
        {"green", 363, 300, QColor(0x18, 0xFF, 0x08)},
        {"blue", 142, 303, QColor(0x00, 0x00, 0xFF)},
        {"yellow", 305, 199, QColor(0xFF, 0xFF, 0x00)},
        {"magenta", 198, 200, QColor(0xFE, 0x02, 0xDF)},
        {"turquoise", 252, 291, QColor(0x08, 0xFF, 0xF0)},
        {"white centre", 252, 233, QColor(0xFF, 0xFF, 0xFF)},
        {"background top left", 5, 5, QColor(0xFF, 0xFF, 0xFF)},
        {"bottom band", 250, 470, QColor(0xFF, 0xFF, 0xFF)},
    };
    for (const auto &row : rows)
        QTest::newRow(row.region) << QPoint(row.x * 119 / 500, row.y * 118 / 500) << row.colour;
}

void TestWindow::pictureShowsTheDiagram()
{
    QFETCH(QPoint, inPicture);
    QFETCH(QColor, colour);

    auto *picture = child<QWidget>("Image1");
    const QImage shot = picture->grab().toImage();
    QCOMPARE(shot.size(), QSize(119, 118));
    const QColor seen = shot.pixelColor(inPicture);
    const int tolerance = 24; // the shrinking filter may blend a little of a near edge
    QVERIFY2(qAbs(seen.red() - colour.red()) <= tolerance &&
                 qAbs(seen.green() - colour.green()) <= tolerance &&
                 qAbs(seen.blue() - colour.blue()) <= tolerance,
             qPrintable(QString("%1 instead of %2").arg(seen.name(), colour.name())));

    // The drawing ends well above the bottom: the last rows are all white.
    for (int y = 100; y < 118; ++y)
        for (int x = 0; x < 119; ++x)
            QCOMPARE(shot.pixelColor(x, y), QColor(Qt::white));
    QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
