// SPDX-License-Identifier: MIT

#include "webaccessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QWindow>
#include <private/qapplication_p.h>
#include <private/qguiapplication_p.h>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <emscripten.h>
#include <emscripten/val.h>

using emscripten::EM_VAL;
using emscripten::val;

// The page's half, in webaccessibility.js.
extern "C" {
void lumikra_page_open(QAccessible::Id window);
void lumikra_page_set(QAccessible::Id id, QAccessible::Id parent, EM_VAL attributes, EM_VAL text,
                      double left, double top, double width, double height);
void lumikra_page_focus(QAccessible::Id id);
void lumikra_page_announce(EM_VAL text);
void lumikra_page_close();

// What the page calls when a screen reader acts on an element, which carries its control's
// accessible id.
EMSCRIPTEN_KEEPALIVE void lumikra_page_activated(QAccessible::Id id);
EMSCRIPTEN_KEEPALIVE void lumikra_page_focused(QAccessible::Id id);
// Whether Tab (forward) or Shift+Tab would go round from one end of the window's focus chain
// to the other, which the page lets the browser take instead where the window is in a frame.
EMSCRIPTEN_KEEPALIVE int lumikra_page_tab_leaves(int forward);
}

namespace {

QAccessible::UpdateHandler previousHandler = nullptr;
// The window the page mirrors while it is shown (0 for none), and every control mirrored in it.
QAccessible::Id mirroredWindow = 0;
QSet<QAccessible::Id> mirrored;

val jsString(const QString &text)
{
    return val(text.toStdString());
}

// An attribute that is left out where Qt gives no text.
val optional(const QString &text)
{
    return text.isEmpty() ? val::null() : jsString(text);
}

// The roles that Qt gives this program's controls, as browsers tell them to screen readers.
// Captions and notes get none: they are text, read as it is.
val ariaRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Window:
        return val("group");
    case QAccessible::CheckBox:
        return val("checkbox");
    case QAccessible::Button:
        return val("button");
    case QAccessible::EditableText:
        return val("textbox");
    case QAccessible::Graphic:
        return val("img");
    default:
        return val::null();
    }
}

void mirror(QAccessibleInterface *iface, bool withChildren)
{
    const QAccessible::Id id = QAccessible::uniqueId(iface);
    const bool isWindow = id == mirroredWindow;
    QAccessibleInterface *parent = iface->parent();
    // The window lies where Qt's screen puts it in the canvas, a control where it lies in the
    // control that holds it.
    const QPoint origin =
        isWindow ? iface->window()->screen()->geometry().topLeft() : parent->rect().topLeft();
    // Qt's points become the page's CSS pixels at the scale the page draws the window at:
    // smaller than its own size on a phone, where the canvas's container shrinks with it.
    const qreal scale = QHighDpiScaling::factor(iface->window());
    const QRect place = iface->rect().translated(-origin);
    const QRectF rect(place.x() * scale, place.y() * scale, place.width() * scale,
                      place.height() * scale);
    const QAccessible::State state = iface->state();
    const QAccessible::Role role = iface->role();
    const val ariaRoleName = ariaRole(role);
    const QString name = iface->text(QAccessible::Name);

    val attributes = val::object();
    attributes.set("role", ariaRoleName);
    attributes.set("aria-label", ariaRoleName.isNull() ? val::null() : optional(name));
    attributes.set("aria-description", optional(iface->text(QAccessible::Description)));
    attributes.set("aria-keyshortcuts", optional(iface->text(QAccessible::Accelerator)));
    attributes.set("aria-checked",
                   state.checkable ? val(state.checked ? "true" : "false") : val::null());
    // A text box that can be typed into is editable in the page too, so that every engine
    // hands it to screen readers as a text field with its value; the page keeps it from taking
    // the text itself, and no on-screen keyboard opens for it.
    const bool editable = role == QAccessible::EditableText && !state.readOnly;
    attributes.set("aria-readonly",
                   role == QAccessible::EditableText && state.readOnly ? val("true") : val::null());
    attributes.set("contenteditable", editable ? val("true") : val::null());
    attributes.set("aria-multiline", editable ? val("false") : val::null());
    attributes.set("inputmode", editable ? val("none") : val::null());
    attributes.set("aria-disabled", state.disabled ? val("true") : val::null());
    // Only the element of Qt's focus is in the page's tab order: Tab into the window lands
    // where Qt's focus is, and Tab inside it, which goes on to Qt, follows Qt's own focus chain.
    // A control that never takes Qt's focus but can be pressed (a circle) takes the page's
    // from a screen reader, which finds and presses a check box only where it can focus it.
    const QAccessibleActionInterface *actions = iface->actionInterface();
    const bool pressable = actions && !actions->actionNames().isEmpty();
    attributes.set("tabindex", state.focusable && state.focused ? val("0")
                               : state.focusable || pressable   ? val("-1")
                                                                : val::null());
    attributes.set("hidden", state.invisible ? val("") : val::null());

    // A text box shows its value, a caption its name.
    const QString shown = role == QAccessible::EditableText ? iface->text(QAccessible::Value)
                          : ariaRoleName.isNull()           ? name
                                                            : QString();
    lumikra_page_set(id, isWindow ? 0u : QAccessible::uniqueId(parent), attributes.as_handle(),
                     jsString(shown).as_handle(), rect.x(), rect.y(), rect.width(), rect.height());
    mirrored.insert(id);

    if (!withChildren)
        return;
    for (int i = 0; i < iface->childCount(); ++i) {
        if (QAccessibleInterface *child = iface->child(i))
            mirror(child, true);
    }
}

void focusInPage(QAccessibleInterface *iface)
{
    lumikra_page_focus(QAccessible::uniqueId(iface));
}

void startMirror(QAccessibleInterface *window)
{
    mirroredWindow = QAccessible::uniqueId(window);
    lumikra_page_open(mirroredWindow);
    mirror(window, true);
    for (int i = 0; i < window->childCount(); ++i) {
        if (QAccessibleInterface *child = window->child(i); child && child->state().focused)
            focusInPage(child);
    }
}

void endMirror()
{
    lumikra_page_close();
    mirrored.clear();
    mirroredWindow = 0;
}

bool isTopLevelWindow(QAccessibleInterface *iface)
{
    return iface->role() == QAccessible::Window &&
           iface->parent() == QAccessible::queryAccessibleInterface(qApp);
}

void follow(QAccessibleEvent *event)
{
    if (previousHandler)
        previousHandler(event);
    QAccessibleInterface *iface = event->accessibleInterface();
    if (!iface)
        return;
    const QAccessible::Id id = QAccessible::uniqueId(iface);

    switch (event->type()) {
    case QAccessible::ObjectShow:
        // A notification is read out when it appears.
        if (iface->role() == QAccessible::Notification) {
            if (mirroredWindow)
                lumikra_page_announce(jsString(iface->text(QAccessible::Name)).as_handle());
            return;
        }
        if (!mirroredWindow && isTopLevelWindow(iface)) {
            startMirror(iface);
            return;
        }
        break;
    case QAccessible::ObjectHide:
        if (id == mirroredWindow) {
            endMirror();
            return;
        }
        break;
    case QAccessible::Focus:
        // The control that had the focus leaves the tab order, the new one joins it.
        if (QAccessibleInterface *window = QAccessible::accessibleInterface(mirroredWindow);
            window && mirrored.contains(id)) {
            mirror(window, true);
            focusInPage(iface);
        }
        return;
    default:
        break;
    }
    if (mirrored.contains(id))
        mirror(iface, false);
}

} // namespace

// A screen reader's default action on an element is a click on it; the first of Qt's actions
// is the control's default one: the press of a circle or a button.
void lumikra_page_activated(QAccessible::Id id)
{
    QAccessibleInterface *iface = QAccessible::accessibleInterface(id);
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    if (actions && !actions->actionNames().isEmpty())
        actions->doAction(actions->actionNames().constFirst());
}

void lumikra_page_focused(QAccessible::Id id)
{
    QAccessibleInterface *iface = QAccessible::accessibleInterface(id);
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    if (actions && !iface->state().focused &&
        actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()))
        actions->doAction(QAccessibleActionInterface::setFocusAction());
}

int lumikra_page_tab_leaves(int forward)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return 0;
    // Qt's own choice of the next control, which Tab would make.
    bool wraps = false;
    QApplicationPrivate::focusNextPrevChild_helper(focus->window(), forward != 0, &wraps);
    return wraps ? 1 : 0;
}

void mirrorAccessibilityInPage()
{
    previousHandler = QAccessible::installUpdateHandler(follow);
    // Qt tells nobody of a change until assistive technology asks for it, and a page cannot
    // tell whether a screen reader is listening: the mirror listens from the start.
    if (QPlatformAccessibility *platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(true);
}
