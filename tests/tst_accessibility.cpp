// The window as assistive technology sees it, through Qt's accessibility interfaces: what
// each control is called and what it is, and that a circle can be chosen without a mouse.

#include "circle.h"
#include "findcontrol.h"
#include "ulumikra.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const struct
{
    const char *circle;
    const char *name;
    const char *caption;
} circles[] = {
    {"Shape1", "rot", "l_rot"},         {"Shape2", "grün", "l_gruen"},
    {"Shape3", "blau", "l_blau"},       {"Shape4", "gelb", "l_gelb"},
    {"Shape5", "magenta", "l_magenta"}, {"Shape6", "türkis", "l_tuerkis"},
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
    void everyControlHasARoleAndAName();

    void pressActionChoosesTheCircle_data();
    void pressActionChoosesTheCircle();
    void circlesOfferOnlyAPressAndNeverTheFocus();
    void checkedFollowsTheChoiceUntilReset();

private:
    template <typename T = QWidget> T *child(const char *name) const
    {
        return findControl<T>(window.get(), name);
    }
    QAccessibleInterface *accessible(const char *name) const
    {
        return QAccessible::queryAccessibleInterface(child(name));
    }
    QList<bool> checkedCircles() const;

    std::unique_ptr<Tflumikra> window;
};

void TestAccessibility::init()
{
    window = std::make_unique<Tflumikra>();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestAccessibility::cleanup()
{
    window.reset();
}

QList<bool> TestAccessibility::checkedCircles() const
{
    QList<bool> checked;
    for (const auto &c : circles)
        checked << accessible(c.circle)->state().checked;
    return checked;
}

// Qt would call a plain top-level widget a client area, which AT-SPI reads out as "filler".
void TestAccessibility::windowIsAWindowNamedByItsTitle()
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window.get());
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

    for (const auto &c : circles) {
        QTest::newRow(c.circle) << c.circle << QAccessible::CheckBox << c.name;
        QTest::newRow(c.caption) << c.caption << QAccessible::StaticText << c.name;
    }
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
    QCOMPARE(iface->parent(), QAccessible::queryAccessibleInterface(window.get()));
}

// Also holds for a control added later without a thought for screen readers.
void TestAccessibility::everyControlHasARoleAndAName()
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window.get());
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
        QTest::newRow(circles[i].name) << i;
}

// The press a screen reader offers is a left click at the centre: the caption, the code and
// the checked state change, and nothing else does.
void TestAccessibility::pressActionChoosesTheCircle()
{
    QFETCH(int, index);
    const int codes[] = {100, 10, 1, 110, 101, 11};

    auto *circle = child<Circle>(circles[index].circle);
    QAccessibleActionInterface *actions = accessible(circles[index].circle)->actionInterface();
    QVERIFY(actions);
    QSignalSpy reports(circle, &Circle::mouseDown);
    actions->doAction(QAccessibleActionInterface::pressAction());

    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    QCOMPARE(reports.at(0).at(1).value<Qt::KeyboardModifiers>(), Qt::NoModifier);
    QCOMPARE(reports.at(0).at(2).toPoint(), circle->rect().center());

    const Selection &s = window->selection();
    const QList<int> expectedCodes = [&] {
        QList<int> all(6, 0);
        all[index] = codes[index];
        return all;
    }();
    QCOMPARE(QList<int>({s.rot, s.gruen, s.blau, s.gelb, s.magenta, s.tuerkis}), expectedCodes);
    QList<bool> expectedChecked(6, false);
    expectedChecked[index] = true;
    QCOMPARE(checkedCircles(), expectedChecked);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(child<QLabel>(circles[i].caption)->text(),
                 i == index ? QString("geklickt") : QString(circles[i].name));
    QCOMPARE(QApplication::focusWidget(), child("b_mischfarbe"));

    // An unknown action does nothing.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(reports.count(), 1);
}

// The keyboard rules stay as they are: circles are not focusable, not even for a screen reader.
void TestAccessibility::circlesOfferOnlyAPressAndNeverTheFocus()
{
    for (const auto &c : circles) {
        QAccessibleInterface *iface = accessible(c.circle);
        QCOMPARE(iface->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        const QAccessible::State state = iface->state();
        QVERIFY2(!state.focusable, c.circle);
        QVERIFY2(state.checkable, c.circle);
        QVERIFY2(!state.invisible, c.circle);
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
    QTRY_COMPARE(child<QLabel>("l_gruen")->text(), QString("grün"));
    QCOMPARE(checkedCircles(), QList<bool>(6, false));

    accessible("Shape1")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(checkedCircles(), QList<bool>({true, false, false, false, false, false}));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
