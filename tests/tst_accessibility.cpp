// SPDX-License-Identifier: MIT

// The window as assistive technology sees it, through Qt's accessibility interfaces: what
// each control is called and what it is, that a circle can be chosen without a mouse, what a
// screen reader is told of each step, and how the result field's text reads.

#include "windowtest.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest/qtestaccessible.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace windowtest;

namespace {

QPlatformAccessibility *platformAccessibility()
{
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
}

// A screen reader listening while this lives; without one, Qt sends no events at all. It writes
// down what it is told of notifications, read as it is sent, which is when a screen reader reads
// the notification out: "name: ..." for a new name, "show: ..." when it appears, "hide".
class NotificationListener
{
public:
    NotificationListener()
    {
        platformAccessibility()->setActive(true);
        heard().clear();
        previous_ = QAccessible::installUpdateHandler(&NotificationListener::hear);
    }
    ~NotificationListener()
    {
        QAccessible::installUpdateHandler(previous_);
        platformAccessibility()->setActive(false);
    }
    NotificationListener(const NotificationListener &) = delete;
    NotificationListener &operator=(const NotificationListener &) = delete;

    static QStringList &heard()
    {
        static QStringList events;
        return events;
    }

private:
    static void hear(QAccessibleEvent *event)
    {
        QAccessibleInterface *iface = event->accessibleInterface();
        if (!iface || iface->role() != QAccessible::Notification)
            return;
        const QString name = iface->text(QAccessible::Name);
        if (event->type() == QAccessible::ObjectHide)
            heard() << QStringLiteral("hide");
        else if (event->type() == QAccessible::NameChanged)
            heard() << QStringLiteral("name: ") + name;
        else if (event->type() == QAccessible::ObjectShow)
            heard() << (iface->state().invisible ? QStringLiteral("show, invisible: ")
                                                 : QStringLiteral("show: ")) +
                           name;
        else
            heard() << QStringLiteral("event %1").arg(event->type());
        // A screen reader asks the notification which window it belongs to.
        if (iface->parent() != QAccessible::queryAccessibleInterface(qApp->activeWindow()))
            heard() << QStringLiteral("outside the active window");
    }

    QAccessible::UpdateHandler previous_ = nullptr;
};

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowIsAWindowNamedByItsTitle();
    void controls_data();
    void controls();
    void captionsAreReadAsTheirText();
    void captionsTellTheirNewSize();
    void everyControlHasARoleAndAName();

    void eachActionChoosesTheCircle_data();
    void eachActionChoosesTheCircle();
    void circlesOfferAPressAndAToggleAndNeverTheFocus();
    void circlesTellTheirShortcut();
    void checkedFollowsTheChoiceUntilReset();
    void checkedChangesAreAnnounced();

    void pictureTellsWhichColoursOverlap();
    void mixButtonTellsHowToChoose();
    void eachStepIsAnnounced_data();
    void eachStepIsAnnounced();
    void fieldIsReadWhole_data();
    void fieldIsReadWhole();
    void fieldCharactersLieWhereTheyAreDrawn_data();
    void fieldCharactersLieWhereTheyAreDrawn();

private:
    template <typename T = QWidget> T *child(const char *name) const { return w.child<T>(name); }
    QAccessibleInterface *accessible(const char *name) const
    {
        return QAccessible::queryAccessibleInterface(child(name));
    }
    QList<bool> checkedCircles() const;

    WindowFixture w;
};

void TestAccessibility::init()
{
    w.open();
}

void TestAccessibility::cleanup()
{
    w.close();
}

QList<bool> TestAccessibility::checkedCircles() const
{
    QList<bool> checked;
    for (const auto &c : colours)
        checked << accessible(c.circle)->state().checked;
    return checked;
}

// Qt would call a plain top-level widget a client area, which AT-SPI reads out as "filler".
void TestAccessibility::windowIsAWindowNamedByItsTitle()
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w.window());
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Name), QString("Additive Lumikra"));
    QCOMPARE(iface->parent(), QAccessible::queryAccessibleInterface(qApp));
}

void TestAccessibility::controls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    for (const auto &c : colours)
        QTest::newRow(c.circle) << c.circle << QAccessible::CheckBox << c.name;
    QTest::newRow("heading") << "Label1" << QAccessible::StaticText << "Ermittlung von Mischfarben";
    QTest::newRow("prompt") << "Label2" << QAccessible::StaticText << "Wähle zwei Farben aus:";
    QTest::newRow("note") << "Label3" << QAccessible::StaticText
                          << "Farbberechnung klappt so nicht exakt...";
    QTest::newRow("diagram") << "Image1" << QAccessible::Graphic << "Farbmischung";
    QTest::newRow("mix") << "b_mischfarbe" << QAccessible::Button << "Mischfarbe bestimmen";
    QTest::newRow("reset") << "bzurueck" << QAccessible::Button << "Zurücksetzen";
    QTest::newRow("close") << "BitBtn1" << QAccessible::Button << "Close";
    QTest::newRow("result") << "e_mischfarbe" << QAccessible::EditableText << "Mischfarbe";
}

// Each control as a screen reader announces it, reachable from the window.
void TestAccessibility::controls()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);

    QAccessibleInterface *iface = accessible(qPrintable(control));
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->parent(), QAccessible::queryAccessibleInterface(w.window()));
}

// A screen reader reads out what the caption shows, before and after a press.
void TestAccessibility::captionsAreReadAsTheirText()
{
    for (int i = 0; i < 6; ++i) {
        QAccessibleInterface *iface = accessible(colours[i].caption);
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QCOMPARE(iface->text(QAccessible::Name), w.startCaptions().at(i));
    }
    w.pressCircle(Magenta);
    QCOMPARE(accessible(colours[Magenta].caption)->text(QAccessible::Name), QString("geklickt"));
}

// A caption takes the size of its text, and Qt tells assistive technology nothing of a widget's
// new size: whatever shows the caption where it is drawn, a magnifier or the page's element over
// it, hears of it from the caption, once for each change of size and never without one.
void TestAccessibility::captionsTellTheirNewSize()
{
    QPlatformAccessibility *platform = platformAccessibility();
    platform->setActive(true);
    QTestAccessibility::initialize();
    const auto forgetEvents = [] {
        qDeleteAll(QTestAccessibility::events());
        QTestAccessibility::clearEvents();
    };
    const auto restore = qScopeGuard([&] {
        forgetEvents();
        QTestAccessibility::cleanup();
        platform->setActive(false);
    });
    forgetEvents();
    QLabel *caption = w.caption(Gruen);
    QAccessibleEvent moved(caption, QAccessible::LocationChanged);

    const QSize start = caption->size();
    w.pressCircle(Gruen);
    QTRY_VERIFY(caption->size() != start);
    QVERIFY(QTestAccessibility::containsEvent(&moved));
    forgetEvents();

    w.pressCircle(Gruen);
    QCoreApplication::processEvents();
    QVERIFY(!QTestAccessibility::containsEvent(&moved));

    child<QPushButton>("bzurueck")->click();
    QTRY_COMPARE(caption->size(), start);
    QVERIFY(QTestAccessibility::containsEvent(&moved));
    QAccessibleEvent untouched(w.caption(Rot), QAccessible::LocationChanged);
    QVERIFY(!QTestAccessibility::containsEvent(&untouched));
}

// Also holds for a control added later without a thought for screen readers.
void TestAccessibility::everyControlHasARoleAndAName()
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w.window());
    QCOMPARE(iface->childCount(), 20);
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *control = iface->child(i);
        const QString objectName = control->object()->objectName();
        const QAccessible::Role role = control->role();
        QVERIFY2(role != QAccessible::NoRole && role != QAccessible::Client &&
                     role != QAccessible::Pane,
                 qPrintable(objectName + " has no role of its own"));
        QVERIFY2(!control->text(QAccessible::Name).isEmpty(),
                 qPrintable(objectName + " has no name"));
    }
}

void TestAccessibility::eachActionChoosesTheCircle_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("action");
    for (const QString &action :
         {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}) {
        for (int i = 0; i < 6; ++i)
            QTest::addRow("%s %s", colours[i].name, qPrintable(action)) << i << action;
    }
}

// The press a screen reader offers, and the toggle that Windows screen readers perform on a
// check box, are each a left click at the centre: the caption, the code and the checked state
// change, and nothing else does. Done again, the colour stays chosen.
void TestAccessibility::eachActionChoosesTheCircle()
{
    QFETCH(int, index);
    QFETCH(QString, action);

    Circle *circle = w.circle(Colour(index));
    QAccessibleActionInterface *actions = accessible(colours[index].circle)->actionInterface();
    QVERIFY(actions);
    QSignalSpy reports(circle, &Circle::mouseDown);
    actions->doAction(action);

    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    QCOMPARE(reports.at(0).at(1).value<Qt::KeyboardModifiers>(), Qt::NoModifier);
    QCOMPARE(reports.at(0).at(2).toPoint(), circle->rect().center());

    Choice chosen{};
    chosen[index] = true;
    QCOMPARE(w.codes(), w.codesOf(chosen));
    QCOMPARE(checkedCircles(), QList<bool>(chosen.begin(), chosen.end()));
    QCOMPARE(w.captions(), w.captionsAfterChoosing(chosen));
    QCOMPARE(QApplication::focusWidget(), child("b_mischfarbe"));

    actions->doAction(action);
    QCOMPARE(reports.count(), 2);
    QCOMPARE(checkedCircles(), QList<bool>(chosen.begin(), chosen.end()));
    QCOMPARE(w.codes(), w.codesOf(chosen));

    // An action the circle does not offer does nothing.
    actions->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(reports.count(), 2);
}

// The keyboard rules stay as they are: circles are not focusable, not even for a screen reader.
void TestAccessibility::circlesOfferAPressAndAToggleAndNeverTheFocus()
{
    for (const auto &c : colours) {
        QAccessibleInterface *iface = accessible(c.circle);
        QCOMPARE(iface->actionInterface()->actionNames(),
                 QStringList({QAccessibleActionInterface::pressAction(),
                              QAccessibleActionInterface::toggleAction()}));
        const QAccessible::State state = iface->state();
        QVERIFY2(!state.focusable, c.circle);
        QVERIFY2(state.checkable, c.circle);
        QVERIFY2(!state.invisible, c.circle);
    }
}

void TestAccessibility::circlesTellTheirShortcut()
{
    for (int i = 0; i < 6; ++i) {
        QAccessibleInterface *iface = accessible(colours[i].circle);
        const QString shortcut =
            QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + i)).toString(QKeySequence::NativeText);
        QCOMPARE(iface->text(QAccessible::Accelerator), shortcut);
        for (const QString &action : iface->actionInterface()->actionNames())
            QCOMPARE(iface->actionInterface()->keyBindingsForAction(action), QStringList{shortcut});
    }
}

void TestAccessibility::checkedFollowsTheChoiceUntilReset()
{
    QCOMPARE(checkedCircles(), QList<bool>(6, false));
    QTest::mouseClick(child("Shape2"), Qt::RightButton);
    QTest::mouseClick(child("Shape6"), Qt::LeftButton);
    accessible("Shape6")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(checkedCircles(), QList<bool>({false, true, false, false, false, true}));

    // The reset button pressed through its own accessible action, as a screen reader would;
    // Qt animates that press and clicks a moment later.
    accessible("bzurueck")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(w.captions(), w.startCaptions());
    QCOMPARE(checkedCircles(), QList<bool>(6, false));

    accessible("Shape1")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(checkedCircles(), QList<bool>({true, false, false, false, false, false}));
}

// A screen reader hears of a choice and of the reset without asking: the circle announces each
// change of its checked state, once, and nothing when a press leaves it as it was.
void TestAccessibility::checkedChangesAreAnnounced()
{
    // As when a screen reader is listening; without one, Qt sends no events at all.
    QPlatformAccessibility *platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QTestAccessibility::initialize();
    // QTestAccessibility keeps copies of the events and forgets, but does not free, them.
    const auto forgetEvents = [] {
        qDeleteAll(QTestAccessibility::events());
        QTestAccessibility::clearEvents();
    };
    forgetEvents();
    QAccessible::State checkedChanged;
    checkedChanged.checked = true;

    w.pressCircle(Blau);
    QAccessibleStateChangeEvent chosen(w.circle(Blau), checkedChanged);
    QVERIFY(QTestAccessibility::containsEvent(&chosen));
    forgetEvents();
    // Also when a check fails, the tests after this one run without a listener.
    const auto restore = qScopeGuard([&] {
        forgetEvents();
        QTestAccessibility::cleanup();
        platform->setActive(false);
    });

    w.pressCircle(Blau);
    QVERIFY(!QTestAccessibility::containsEvent(&chosen));

    QTest::mouseClick(child<QPushButton>("bzurueck"), Qt::LeftButton);
    QVERIFY(QTestAccessibility::containsEvent(&chosen));
    QAccessibleStateChangeEvent untouched(w.circle(Rot), checkedChanged);
    QVERIFY(!QTestAccessibility::containsEvent(&untouched));
}

// What the picture shows to those who cannot see it, or cannot tell red and green apart: each
// two discs and what they give where they overlap, in the words the lesson uses for them.
void TestAccessibility::pictureTellsWhichColoursOverlap()
{
    const QString description = accessible("Image1")->text(QAccessible::Description);
    const Colour primaries[] = {Rot, Gruen, Blau};
    for (const Colour a : primaries) {
        for (const Colour b : primaries) {
            if (b <= a)
                continue;
            Choice both{};
            both[a] = both[b] = true;
            const QString overlap = QStringLiteral("%1 und %2 %3")
                                        .arg(QString::fromUtf8(colours[a].name),
                                             QString::fromUtf8(colours[b].name), mixName(both));
            QVERIFY2(description.contains(overlap), qPrintable(description + " lacks " + overlap));
        }
    }
    const QString all = QStringLiteral("alle drei in der Mitte %1")
                            .arg(mixName({true, true, true, false, false, false}));
    QVERIFY2(description.contains(all), qPrintable(description + " lacks " + all));
}

// The focus is on this button at start, so a screen reader reads its description first: it names
// each circle's shortcut with the circle's colour, as the circles themselves have them.
void TestAccessibility::mixButtonTellsHowToChoose()
{
    const QString description = accessible("b_mischfarbe")->text(QAccessible::Description);
    QCOMPARE(QApplication::focusWidget(), child("b_mischfarbe"));
    for (const auto &c : colours) {
        Circle *circle = child<Circle>(c.circle);
        const QString key =
            circle->shortcut().toString(QKeySequence::NativeText) + u' ' + circle->accessibleName();
        QVERIFY2(description.contains(key), qPrintable(description + " lacks " + key));
    }
}

void TestAccessibility::eachStepIsAnnounced_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QStringList>("heard");

    const auto announced = [](const QString &message, bool afterAnother) {
        QStringList events{"name: " + message, "show: " + message};
        if (afterAnother)
            events.prepend("hide");
        return events;
    };
    QTest::newRow("red by mouse") << QList<int>{} << "mouse" << int(Rot)
                                  << announced("rot geklickt", false);
    QTest::newRow("red again") << QList<int>{Rot} << "mouse" << int(Rot)
                               << announced("rot geklickt", true);
    QTest::newRow("türkis by its press action")
        << QList<int>{Rot} << "action" << int(Tuerkis) << announced("türkis geklickt", true);
    QTest::newRow("grün by Alt+2")
        << QList<int>{} << "shortcut" << int(Gruen) << announced("grün geklickt", false);
    QTest::newRow("mix of nothing")
        << QList<int>{} << "mix" << -1 << announced("Mischfarbe: ungültig", false);
    QTest::newRow("mix of red and green")
        << QList<int>{Rot, Gruen} << "mix" << -1 << announced("Mischfarbe: gelb", true);
    QTest::newRow("reset") << QList<int>{Blau} << "reset" << -1
                           << announced("Auswahl zurückgesetzt", true);
}

// Each step is told as a notification that takes its new name before it appears, since a screen
// reader reads a name once and then keeps it until it hears of a change; and the focus stays on
// the control that had it.
void TestAccessibility::eachStepIsAnnounced()
{
    QFETCH(QList<int>, before);
    QFETCH(QString, step);
    QFETCH(int, colour);
    QFETCH(QStringList, heard);

    const NotificationListener listener;
    for (const int c : before)
        w.pressCircle(Colour(c));
    NotificationListener::heard().clear();

    if (step == "mouse")
        w.pressCircle(Colour(colour));
    else if (step == "action")
        accessible(colours[colour].circle)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
    else if (step == "shortcut")
        w.key(Qt::Key_1 + colour, Qt::AltModifier);
    else if (step == "mix")
        w.key(Qt::Key_Return);
    else if (step == "reset")
        child<QPushButton>("bzurueck")->click();

    QCOMPARE(NotificationListener::heard(), heard);
    QCOMPARE(QApplication::focusWidget(), child("b_mischfarbe"));
}

void TestAccessibility::fieldIsReadWhole_data()
{
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QString>("shown");

    QTest::newRow("nothing chosen: ungültig") << QList<int>{} << false << "ungültig";
    QTest::newRow("red and green: gelb") << QList<int>{Rot, Gruen} << false << "gelb";
    QTest::newRow("after the reset: -") << QList<int>{Rot, Gruen} << true << "-";
}

// A screen reader reads the field through its text interface, by the runs of text attributes
// among others: one run must cover the whole text from every offset, or a reader that goes from
// run to run stops short of the last letter. It also tells that the field takes typing, and
// that its text can be selected, as it is when the field is entered.
void TestAccessibility::fieldIsReadWhole()
{
    QFETCH(QList<int>, chosen);
    QFETCH(bool, reset);
    QFETCH(QString, shown);

    for (const int c : chosen)
        w.pressCircle(Colour(c));
    w.key(Qt::Key_Return);
    if (reset)
        child<QPushButton>("bzurueck")->click();
    QCOMPARE(child<QLineEdit>("e_mischfarbe")->text(), shown);

    QAccessibleInterface *field = accessible("e_mischfarbe");
    QCOMPARE(field->text(QAccessible::Value), shown);
    const QAccessible::State state = field->state();
    QVERIFY(state.editable);
    QVERIFY(!state.readOnly);
    QVERIFY(state.selectableText);
    QAccessibleTextInterface *text = field->textInterface();
    QVERIFY(text);
    QVERIFY(field->editableTextInterface());
    const int count = int(shown.size());
    QCOMPARE(text->characterCount(), count);
    QCOMPARE(text->text(0, count), shown);
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), shown);
    for (int offset = 0; offset <= count; ++offset) {
        start = end = -1;
        text->attributes(offset, &start, &end);
        QVERIFY2(start == 0 && end == count,
                 qPrintable(QString("at %1 the run is %2 to %3").arg(offset).arg(start).arg(end)));
    }
}

void TestAccessibility::fieldCharactersLieWhereTheyAreDrawn_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("the mix's result") << QString();
    QTest::newRow("typed past the field's end, scrolled")
        << QString("Gelb entsteht aus rotem und gruenem Licht, Weiss aus allen dreien");
}

// Where a screen reader's review or a magnifier finds each character: left to right without gaps
// inside the field, and the place Qt's own hit test gives back the same character.
void TestAccessibility::fieldCharactersLieWhereTheyAreDrawn()
{
    QFETCH(QString, typed);

    auto *lineEdit = child<QLineEdit>("e_mischfarbe");
    w.key(Qt::Key_Return);
    if (!typed.isEmpty()) {
        lineEdit->setFocus();
        QTest::keyClicks(lineEdit, typed);
        // The field scrolls when it paints.
        lineEdit->repaint();
    }
    const QString shown = lineEdit->text();
    QAccessibleTextInterface *text = accessible("e_mischfarbe")->textInterface();
    const QRect field(lineEdit->mapToGlobal(QPoint(0, 0)), lineEdit->size());

    int visible = 0;
    for (int offset = 0; offset < shown.size(); ++offset) {
        const QRect rect = text->characterRect(offset);
        QVERIFY2(!rect.isEmpty(), qPrintable(QString("no place for %1").arg(offset)));
        if (offset > 0)
            QCOMPARE(rect.left(), text->characterRect(offset - 1).left() +
                                      text->characterRect(offset - 1).width());
        if (!field.contains(rect))
            continue;
        ++visible;
        const QPoint inside(rect.left() + rect.width() / 4, rect.center().y());
        QCOMPARE(text->offsetAtPoint(inside), offset);
    }
    QVERIFY(text->characterRect(int(shown.size())).isEmpty());
    QVERIFY(text->characterRect(-1).isEmpty());
    // Scrolled to the end, the last letter is in view and the first is not.
    QVERIFY(field.contains(text->characterRect(int(shown.size()) - 1)));
    QCOMPARE(visible == shown.size(), typed.isEmpty());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
