// The window as assistive technology sees it, through Qt's accessibility interfaces: what
// each control is called and what it is, and that a circle can be chosen without a mouse.

#include "windowtest.h"

#include <QAccessible>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest/qtestaccessible.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace windowtest;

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
    void everyControlHasARoleAndAName();

    void pressActionChoosesTheCircle_data();
    void pressActionChoosesTheCircle();
    void circlesOfferOnlyAPressAndNeverTheFocus();
    void circlesTellTheirShortcut();
    void checkedFollowsTheChoiceUntilReset();
    void checkedChangesAreAnnounced();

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

void TestAccessibility::pressActionChoosesTheCircle_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < 6; ++i)
        QTest::newRow(colours[i].name) << i;
}

// The press a screen reader offers is a left click at the centre: the caption, the code and
// the checked state change, and nothing else does.
void TestAccessibility::pressActionChoosesTheCircle()
{
    QFETCH(int, index);

    Circle *circle = w.circle(Colour(index));
    QAccessibleActionInterface *actions = accessible(colours[index].circle)->actionInterface();
    QVERIFY(actions);
    QSignalSpy reports(circle, &Circle::mouseDown);
    actions->doAction(QAccessibleActionInterface::pressAction());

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

    // An unknown action does nothing.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(reports.count(), 1);
}

// The keyboard rules stay as they are: circles are not focusable, not even for a screen reader.
void TestAccessibility::circlesOfferOnlyAPressAndNeverTheFocus()
{
    for (const auto &c : colours) {
        QAccessibleInterface *iface = accessible(c.circle);
        QCOMPARE(iface->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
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
        QCOMPARE(iface->actionInterface()->keyBindingsForAction(
                     QAccessibleActionInterface::pressAction()),
                 QStringList{shortcut});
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

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
