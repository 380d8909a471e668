// SPDX-License-Identifier: MIT

#include "diagramimage.h"
#include "windowtest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace windowtest;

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
    void circleCursors_data();
    void circleCursors();

    void anyPressChoosesTheCircle_data();
    void anyPressChoosesTheCircle();
    void redGreenMixIsGelb();
    void secondPressAndDoubleClickChangeNothingMore();
    void mixResultStaysUntilTheNextMix();
    void typedTextIsReplaced();
    void resetRestoresTheStart();
    void captionsTakeTheSizeOfTheirText_data();
    void captionsTakeTheSizeOfTheirText();

    void keyboard_data();
    void keyboard();
    void tabCycles();
    void altCClosesFromAnywhere();
    void shortcutsChooseFromEveryFocus_data();
    void shortcutsChooseFromEveryFocus();
    void digitsStayTextInTheField();
    void circlesNameTheirShortcut();
    void resultFieldSelectsAllOnEntry();

    void resizingMovesNothing();
    void circlesArePaintedOnTheirSquares_data();
    void circlesArePaintedOnTheirSquares();
    void headingIsPureBlue();
    void closeButtonShowsItsGlyph();
    void pictureIsTheDiagram();

private:
    template <typename T = QWidget> T *child(const char *name) const { return w.child<T>(name); }
    QStringList captions() const { return w.captions(); }
    QList<int> codes() const { return w.codes(); }
    void pressCircle(Colour c, Qt::MouseButton button = Qt::LeftButton) const
    {
        w.pressCircle(c, button);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        w.key(key, modifiers);
    }

    WindowFixture w;
};

void TestWindow::init()
{
    w.open();
}

void TestWindow::cleanup()
{
    w.close();
}

void TestWindow::startState()
{
    QCOMPARE(w.window()->windowTitle(), QString("Additive Lumikra"));
    QCOMPARE(child<QLabel>("Label1")->text(), QString("Ermittlung von Mischfarben"));
    QCOMPARE(child<QLabel>("Label2")->text(), QString("Wähle zwei Farben aus:"));
    QCOMPARE(child<QLabel>("Label3")->text(), QString("Farbberechnung klappt so nicht exakt..."));
    QCOMPARE(child<QPushButton>("b_mischfarbe")->text(), QString("Mischfarbe bestimmen"));
    QCOMPARE(child<QPushButton>("bzurueck")->text(), QString("Zurücksetzen"));
    QCOMPARE(child<QPushButton>("BitBtn1")->text(), QString("&Close"));
    QCOMPARE(child<QLineEdit>("e_mischfarbe")->text(), QString("-"));
    QCOMPARE(child<QLineEdit>("e_mischfarbe")->accessibleName(), QString("Mischfarbe"));
    for (const auto &c : colours) {
        QCOMPARE(child<QLabel>(c.caption)->text(), QString::fromUtf8(c.name));
        QCOMPARE(child(c.circle)->accessibleName(), QString::fromUtf8(c.name));
    }
    QVERIFY(!captions().contains("geklickt"));
    // Whatever language the desktop speaks, the window is German, laid out left to right.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(w.window()->layoutDirection(), Qt::LeftToRight);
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

    auto *control = w.window()->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), w.window());
    if (sizeIsFixed) {
        QCOMPARE(control->geometry(), geometry);
    } else {
        QCOMPARE(control->pos(), geometry.topLeft());
        QCOMPARE(control->size(), control->sizeHint());
        QVERIFY2(w.window()->rect().contains(control->geometry()), "label runs past the window");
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

    const QFont font = w.window()->findChild<QWidget *>(name)->font();
    QCOMPARE(font.family(), QString("Arial"));
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic());
}

void TestWindow::windowFrame()
{
    QCOMPARE(w.window()->size(), QSize(452, 342));
    QCOMPARE(w.window()->geometry().topLeft(), QPoint(420, 313));
    QVERIFY(w.window()->isWindow());
    QCOMPARE(w.window()->windowType(), Qt::Window);
    const Qt::WindowFlags flags = w.window()->windowFlags();
    QVERIFY(!(flags & Qt::MSWindowsFixedSizeDialogHint));
    QCOMPARE(w.window()->minimumSize(), QSize(0, 0));
    QCOMPARE(w.window()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void TestWindow::circleCursors_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Qt::CursorShape>("shape");
    QTest::newRow("rot: hand") << int(Rot) << Qt::PointingHandCursor;
    QTest::newRow("grün: hand") << int(Gruen) << Qt::PointingHandCursor;
    QTest::newRow("blau: hand") << int(Blau) << Qt::PointingHandCursor;
    QTest::newRow("gelb: arrow, as the window") << int(Gelb) << Qt::ArrowCursor;
    QTest::newRow("magenta: arrow, as the window") << int(Magenta) << Qt::ArrowCursor;
    QTest::newRow("türkis: arrow, as the window") << int(Tuerkis) << Qt::ArrowCursor;
}

// Over the whole rectangle, not only the disc: the cursor belongs to the widget.
void TestWindow::circleCursors()
{
    QFETCH(int, index);
    QFETCH(Qt::CursorShape, shape);
    QCOMPARE(w.circle(Colour(index))->cursor().shape(), shape);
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
            QTest::addRow("%s %s at centre", colours[i].circle, b.name)
                << i << b.button << Qt::KeyboardModifiers() << false;
        }
        // The corner of the rectangle lies outside the disc and still counts.
        QTest::addRow("%s left at corner outside the disc", colours[i].circle)
            << i << Qt::LeftButton << Qt::KeyboardModifiers() << true;
        QTest::addRow("%s ctrl+shift+left", colours[i].circle)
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

    Circle *circle = w.circle(Colour(index));
    // (QTest takes a null point to mean the centre.)
    const QPoint at = atCorner ? circle->rect().bottomRight() : circle->rect().center();
    QSignalSpy reports(circle, &Circle::mouseDown);
    QTest::mousePress(circle, button, modifiers, at);

    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.at(0).at(0).value<Qt::MouseButton>(), button);
    QCOMPARE(reports.at(0).at(1).value<Qt::KeyboardModifiers>(), modifiers);
    QCOMPARE(reports.at(0).at(2).toPoint(), at);

    Choice chosen{};
    chosen[index] = true;
    QCOMPARE(captions(), w.captionsAfterChoosing(chosen));
    QCOMPARE(codes(), w.codesOf(chosen));
    QCOMPARE(child<QLineEdit>("e_mischfarbe")->text(), QString("-"));
    // A press never takes the focus from the button that had it.
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("b_mischfarbe"));
    QTest::mouseRelease(circle, button, modifiers, at);
}

void TestWindow::redGreenMixIsGelb()
{
    pressCircle(Rot);
    pressCircle(Gruen);
    QTest::mouseClick(child<QPushButton>("b_mischfarbe"), Qt::LeftButton);

    QCOMPARE(child<QLineEdit>("e_mischfarbe")->text(), QString("gelb"));
    QCOMPARE(captions(), w.captionsAfterChoosing({true, true, false, false, false, false}));
    QCOMPARE(codes(), QList<int>({100, 10, 0, 0, 0, 0}));
}

void TestWindow::secondPressAndDoubleClickChangeNothingMore()
{
    Circle *red = w.circle(Rot);
    QSignalSpy reports(red, &Circle::mouseDown);
    pressCircle(Rot);
    QTRY_VERIFY(w.caption(Rot)->width() > 0);
    QTRY_COMPARE(w.caption(Rot)->size(), w.caption(Rot)->sizeHint());
    const QRect grown = w.caption(Rot)->geometry();
    pressCircle(Rot);
    // Through the window, as the platform delivers it: the second press of the pair
    // reaches the widget as a double-click event.
    QWindow *handle = w.window()->windowHandle();
    const QPoint inWindow = red->mapTo(w.window(), red->rect().center());
    QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, inWindow);

    // press, press, and the double click's own two presses
    QCOMPARE(reports.count(), 4);
    const Choice onlyRed = {true, false, false, false, false, false};
    QCOMPARE(captions(), w.captionsAfterChoosing(onlyRed));
    QCOMPARE(codes(), w.codesOf(onlyRed));
    QTest::qWait(0);
    QCOMPARE(w.caption(Rot)->geometry(), grown);

    QTest::mouseClick(child<QPushButton>("b_mischfarbe"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("e_mischfarbe")->text(), QString("ungültig"));
}

void TestWindow::mixResultStaysUntilTheNextMix()
{
    auto *field = child<QLineEdit>("e_mischfarbe");
    auto *mix = child<QPushButton>("b_mischfarbe");
    QTest::mouseClick(mix, Qt::LeftButton);
    QCOMPARE(field->text(), QString("ungültig"));

    pressCircle(Tuerkis);
    QCOMPARE(field->text(), QString("ungültig"));
    QTest::mouseClick(mix, Qt::LeftButton);
    QCOMPARE(field->text(), QString("türkis"));

    pressCircle(Rot);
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

    pressCircle(Gelb);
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
    for (int i = 0; i < 6; ++i)
        startGeometry << w.caption(Colour(i))->geometry();

    for (int i = 0; i < 6; ++i)
        pressCircle(Colour(i));
    QTest::mouseClick(child<QPushButton>("b_mischfarbe"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("e_mischfarbe")->text(), QString("ungültig"));
    QCOMPARE(captions(), QStringList(6, "geklickt"));

    QTest::mouseClick(child<QPushButton>("bzurueck"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("e_mischfarbe")->text(), QString("-"));
    QCOMPARE(captions(), w.startCaptions());
    QCOMPARE(codes(), QList<int>(6, 0));
    for (int i = 0; i < 6; ++i)
        QTRY_COMPARE(w.caption(Colour(i))->geometry(), startGeometry.at(i));

    QTest::mouseClick(child<QPushButton>("b_mischfarbe"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("e_mischfarbe")->text(), QString("ungültig"));
}

void TestWindow::captionsTakeTheSizeOfTheirText_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("by pressing the circle") << "press";
    QTest::newRow("through QLabel::setText") << "QLabel";
    QTest::newRow("through the text property") << "property";
}

// However its text is set, a caption keeps its place and takes the size of the text, growing
// and shrinking again.
void TestWindow::captionsTakeTheSizeOfTheirText()
{
    QFETCH(QString, how);

    QLabel *red = w.caption(Rot);
    const QRect before = red->geometry();
    QCOMPARE(before.size(), red->fontMetrics().size(Qt::TextSingleLine, red->text()));
    const QString longer = QStringLiteral("geklickt");
    if (how == "press")
        pressCircle(Rot);
    else if (how == "QLabel")
        red->setText(longer);
    else
        red->setProperty("text", longer);
    QCOMPARE(red->text(), longer);
    const QSize grown = red->fontMetrics().size(Qt::TextSingleLine, longer);
    QVERIFY2(grown.width() > before.width(), "\"geklickt\" is wider than the start caption");
    QTRY_COMPARE(red->size(), grown);
    QCOMPARE(red->pos(), before.topLeft());

    red->setText(QStringLiteral("x"));
    QTRY_COMPARE(red->size(), red->fontMetrics().size(Qt::TextSingleLine, QStringLiteral("x")));
    QCOMPARE(red->pos(), before.topLeft());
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

    pressCircle(Blau);
    w.window()->findChild<QWidget *>(focus)->setFocus(Qt::TabFocusReason);
    this->key(key);
    QTest::qWait(0);

    QCOMPARE(child<QLineEdit>("e_mischfarbe")->text(), expectedField);
    QCOMPARE(w.window()->isVisible(), stillOpen);
    if (focus == "bzurueck") {
        QCOMPARE(captions(), w.startCaptions());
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
    QVERIFY(!w.window()->isVisible());
    QCOMPARE(field->text(), QString("-"));
}

void TestWindow::shortcutsChooseFromEveryFocus_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("focus");

    for (const char *focus : {"b_mischfarbe", "e_mischfarbe", "BitBtn1", "bzurueck"})
        for (int i = 0; i < 6; ++i)
            QTest::addRow("Alt+%d on %s", i + 1, focus) << i << QString(focus);
}

// Alt+1 to Alt+6 do what a left press on their circle does, whichever control has the
// focus, and leave the focus and the text being typed where they were.
void TestWindow::shortcutsChooseFromEveryFocus()
{
    QFETCH(int, index);
    QFETCH(QString, focus);

    auto *field = child<QLineEdit>("e_mischfarbe");
    QWidget *focused = child(qPrintable(focus));
    focused->setFocus(Qt::TabFocusReason);
    if (focused == field)
        QTest::keyClicks(field, "ab");
    const QString fieldBefore = field->text();
    QSignalSpy reports(w.circle(Colour(index)), &Circle::mouseDown);

    key(Qt::Key_1 + index, Qt::AltModifier);

    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    Choice chosen{};
    chosen[index] = true;
    QCOMPARE(captions(), w.captionsAfterChoosing(chosen));
    QCOMPARE(codes(), w.codesOf(chosen));
    for (int i = 0; i < 6; ++i)
        QCOMPARE(w.circle(Colour(i))->isChosen(), chosen[i]);
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(field->text(), fieldBefore);
    QVERIFY(w.window()->isVisible());
    if (focused == field) {
        QTest::keyClicks(field, "c");
        QCOMPARE(field->text(), QString("abc"));
    }
}

// Without Alt a digit is what it always was: text in the field, and nothing elsewhere.
void TestWindow::digitsStayTextInTheField()
{
    auto *field = child<QLineEdit>("e_mischfarbe");
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, "123456");
    QCOMPARE(field->text(), QString("123456"));
    child("b_mischfarbe")->setFocus(Qt::TabFocusReason);
    for (int k = Qt::Key_1; k <= Qt::Key_6; ++k)
        key(k);
    QCOMPARE(codes(), QList<int>(6, 0));
    QCOMPARE(captions(), w.startCaptions());
    QCOMPARE(field->text(), QString("123456"));
}

// A tooltip tells the shortcut that is really there: the colour's name and that shortcut.
void TestWindow::circlesNameTheirShortcut()
{
    for (int i = 0; i < 6; ++i) {
        Circle *circle = w.circle(Colour(i));
        QCOMPARE(circle->shortcut(), QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + i)));
        QCOMPARE(circle->toolTip(),
                 QString("%1 (%2)").arg(circle->accessibleName(),
                                        circle->shortcut().toString(QKeySequence::NativeText)));
    }
}

void TestWindow::resultFieldSelectsAllOnEntry()
{
    auto *field = child<QLineEdit>("e_mischfarbe");
    QTest::mouseClick(child<QPushButton>("b_mischfarbe"), Qt::LeftButton);
    QCOMPARE(field->text(), QString("ungültig"));

    // By Tab; a click after that places the caret where it falls
    child<QWidget>("b_mischfarbe")->setFocus(Qt::OtherFocusReason);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->selectedText(), QString("ungültig"));
    const QPoint nearTheStart(10, field->height() / 2);
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, nearTheStart);
    QCOMPARE(field->selectedText(), QString());
    QCOMPARE(field->cursorPosition(), field->cursorPositionAt(nearTheStart));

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
    const QList<QWidget *> controls =
        w.window()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(controls.size(), 20);
    for (QWidget *control : controls)
        before << control->geometry();

    for (const QSize size : {QSize(900, 700), QSize(200, 150), QSize(452, 342)}) {
        w.window()->resize(size);
        QTRY_COMPARE(w.window()->size(), size);
        for (int i = 0; i < controls.size(); ++i)
            QCOMPARE(controls.at(i)->geometry(), before.at(i));
    }
    w.window()->showMaximized();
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

    const QImage shot = w.window()->grab().toImage();
    const QRect control = w.window()->findChild<QWidget *>(name)->geometry();
    QRect outline;
    for (int y = control.top(); y <= control.bottom(); ++y)
        for (int x = control.left(); x <= control.right(); ++x)
            if (shot.pixelColor(x, y) == QColor(Qt::black))
                outline |= QRect(x, y, 1, 1);
    QCOMPARE(outline, square);

    QCOMPARE(shot.pixelColor(square.center()), fill);
    const QColor background = w.window()->palette().color(QPalette::Window);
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
    const QImage shot = w.window()->grab().toImage();
    const QRect heading = child<QLabel>("Label1")->geometry();
    const QColor background = w.window()->palette().color(QPalette::Window);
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

// The picture's own colours are checked in tst_diagram; here, that the window shows it,
// whole and unaltered, in its slot.
void TestWindow::pictureIsTheDiagram()
{
    auto *picture = child<QWidget>("Image1");
    const qreal dpr = picture->devicePixelRatioF();
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected = renderMixingDiagram((QSizeF(119, 118) * dpr).toSize());
    expected.setDevicePixelRatio(dpr);
    QCOMPARE(shown, expected);
    QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
