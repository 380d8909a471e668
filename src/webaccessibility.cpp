// SPDX-License-Identifier: MIT

#include "webaccessibility.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <emscripten.h>
#include <emscripten/val.h>

using emscripten::val;

// What the page calls when a screen reader acts on an element, which carries its control's
// accessible id.
extern "C" {
EMSCRIPTEN_KEEPALIVE void lumikra_page_activated(QAccessible::Id id);
EMSCRIPTEN_KEEPALIVE void lumikra_page_focused(QAccessible::Id id);
}

// The page's half, as Module.lumikraPage: a layer of elements over the canvas, inside the
// canvas's container, so that it moves and scales with it. The layer is transparent and lets
// every pointer event through, so the mouse and taps reach the canvas as before. A focused
// element gets the keys instead of the canvas, so they are handed on to the canvas, where Qt
// listens, and the browser does what it would have done only if Qt leaves a key alone. (Qt
// takes cut, copy and paste from the document or the container, which see them anyway.) The
// elements are plain boxes with a role, not HTML buttons, so Enter or Space on one reaches Qt's
// control and does not click the element as well. A click, which is a screen reader's default
// action, and focus on an element are passed to the program.
// (The text between the braces is JavaScript; the preprocessor joins its lines.)
// clang-format off
EM_JS(void, lumikra_page_install, (), {
    const page = {elements: new Map(), current: null};

    function idOf(node) {
        while (node && node.lumikraId === undefined)
            node = node.parentElement;
        return node ? node.lumikraId : 0;
    }
    function handOnKey(event) {
        /* Taken before it reached the element: by Qt itself, which also listens on the
           window on Android. */
        if (event.defaultPrevented)
            return;
        const copy = new KeyboardEvent(event.type, {
            key: event.key, code: event.code, location: event.location, repeat: event.repeat,
            ctrlKey: event.ctrlKey, shiftKey: event.shiftKey, altKey: event.altKey,
            metaKey: event.metaKey, cancelable: true});
        if (!page.canvas.dispatchEvent(copy))
            event.preventDefault();
    }
    function activate(event) {
        const id = idOf(event.target);
        if (id)
            _lumikra_page_activated(id);
    }
    function focused(event) {
        const id = idOf(event.target);
        if (id)
            _lumikra_page_focused(id);
    }
    /* A press that no control takes gives the canvas the focus; it goes on to Qt's focus. */
    function backToControl() {
        if (page.current)
            page.current.focus({preventScroll: true});
    }

    page.open = function(id) {
        page.container = Module.qtContainerElements[0];
        page.canvas = page.container.querySelector("canvas");
        /* Absolute without offsets: it lies at the container's top left, outside the flow. */
        page.root = document.createElement("div");
        page.root.style.cssText = "position:absolute;opacity:0;pointer-events:none;overflow:hidden";
        page.live = document.createElement("div");
        page.live.setAttribute("role", "status");
        page.live.style.cssText = "position:absolute;width:1px;height:1px;overflow:hidden";
        page.root.appendChild(page.live);
        page.root.addEventListener("keydown", handOnKey);
        page.root.addEventListener("keyup", handOnKey);
        page.root.addEventListener("click", activate);
        page.root.addEventListener("focusin", focused);
        page.canvas.addEventListener("focus", backToControl);
        /* The elements say all that the canvas shows. Hidden while it has the focus, it would
           be shown again by the browser, with a warning in the console: the focus leaves it
           first, and goes to the element of Qt's focus as the elements are made. */
        if (document.activeElement === page.canvas)
            page.canvas.blur();
        page.canvas.setAttribute("aria-hidden", "true");
        page.container.insertBefore(page.root, page.canvas);
        page.root.lumikraId = id;
        page.elements.set(id, page.root);
    };
    page.set = function(id, parent, attributes, text, left, top, width, height) {
        let element = page.elements.get(id);
        if (!element) {
            element = document.createElement("div");
            element.lumikraId = id;
            element.style.cssText = "position:absolute;margin:0;overflow:hidden;white-space:nowrap";
            const container = page.elements.get(parent);
            container.insertBefore(element, container === page.root ? page.live : null);
            page.elements.set(id, element);
        }
        for (const name in attributes) {
            const value = attributes[name];
            if (value === null)
                element.removeAttribute(name);
            else if (element.getAttribute(name) !== value)
                element.setAttribute(name, value);
        }
        if (element.childElementCount === 0 && element.textContent !== text)
            element.textContent = text;
        const place = element === page.root ? ["marginLeft", "marginTop"] : ["left", "top"];
        element.style[place[0]] = left + "px";
        element.style[place[1]] = top + "px";
        element.style.width = width + "px";
        element.style.height = height + "px";
    };
    /* Qt's focus moves the page's, unless the learner is somewhere else in the page. */
    page.focus = function(id) {
        const element = page.elements.get(id);
        if (!element)
            return;
        page.current = element;
        const active = document.activeElement;
        if (active !== element
            && (!active || active === document.body || page.container.contains(active)))
            element.focus({preventScroll: true});
    };
    page.announce = function(text) {
        page.live.textContent = text;
    };
    page.close = function() {
        page.canvas.removeEventListener("focus", backToControl);
        page.canvas.removeAttribute("aria-hidden");
        page.root.remove();
        page.elements.clear();
        page.current = null;
    };
    Module.lumikraPage = page;
});
// clang-format on

namespace {

QAccessible::UpdateHandler previousHandler = nullptr;
// The window the page mirrors while it is shown (0 for none), and every control mirrored in it.
QAccessible::Id mirroredWindow = 0;
QSet<QAccessible::Id> mirrored;

val page()
{
    return val::module_property("lumikraPage");
}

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
    attributes.set("aria-readonly",
                   role == QAccessible::EditableText && state.readOnly ? val("true") : val::null());
    attributes.set("aria-disabled", state.disabled ? val("true") : val::null());
    // Only the element of Qt's focus is in the page's tab order: Tab into the window lands
    // where Qt's focus is, and Tab inside it, which goes on to Qt, follows Qt's own focus chain.
    attributes.set("tabindex", state.focusable ? val(state.focused ? "0" : "-1") : val::null());
    attributes.set("hidden", state.invisible ? val("") : val::null());

    // A text box shows its value, a caption its name.
    const QString shown = role == QAccessible::EditableText ? iface->text(QAccessible::Value)
                          : ariaRoleName.isNull()           ? name
                                                            : QString();
    page().call<void>("set", id, isWindow ? 0u : QAccessible::uniqueId(parent), attributes,
                      jsString(shown), rect.x(), rect.y(), rect.width(), rect.height());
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
    page().call<void>("focus", QAccessible::uniqueId(iface));
}

void startMirror(QAccessibleInterface *window)
{
    mirroredWindow = QAccessible::uniqueId(window);
    page().call<void>("open", mirroredWindow);
    mirror(window, true);
    for (int i = 0; i < window->childCount(); ++i) {
        if (QAccessibleInterface *child = window->child(i); child && child->state().focused)
            focusInPage(child);
    }
}

void endMirror()
{
    page().call<void>("close");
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
                page().call<void>("announce", jsString(iface->text(QAccessible::Name)));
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

void mirrorAccessibilityInPage()
{
    lumikra_page_install();
    previousHandler = QAccessible::installUpdateHandler(follow);
    // Qt tells nobody of a change until assistive technology asks for it, and a page cannot
    // tell whether a screen reader is listening: the mirror listens from the start.
    if (QPlatformAccessibility *platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(true);
}
