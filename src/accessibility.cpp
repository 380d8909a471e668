// SPDX-License-Identifier: MIT

#include "accessibility.h"

#include "announcer.h"
#include "circle.h"
#include "diagramwidget.h"
#include "selectalllineedit.h"
#include "ulumikra.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>

namespace {

// A check box that is checked once its colour is chosen. It never takes the keyboard focus, like
// the circle. Besides the press it offers a toggle that does the same, since Windows hands a
// checkable control to screen readers as a toggle and performs that action; a chosen colour
// stays chosen either way, as a second click on the circle keeps it.
class CircleInterface : public QAccessibleWidget
{
public:
    explicit CircleInterface(Circle *circle) : QAccessibleWidget(circle, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // For Qt's own users of the state, such as other platforms' bridges. Qt 6.4's AT-SPI
        // bridge translates no checkable state at all, so on Linux the check box role alone
        // tells a screen reader that the circle can be checked.
        state.checkable = true;
        state.checked = circle()->isChosen();
        return state;
    }

    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }

    // What a screen reader announces as the circle's shortcut, and offers for its press.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Accelerator)
            return circle()->shortcut().toString(QKeySequence::NativeText);
        return QAccessibleWidget::text(t);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (!isChoosing(name) || circle()->shortcut().isEmpty())
            return {};
        return {circle()->shortcut().toString(QKeySequence::NativeText)};
    }

    void doAction(const QString &name) override
    {
        if (isChoosing(name))
            circle()->press();
    }

private:
    static bool isChoosing(const QString &action)
    {
        return action == pressAction() || action == toggleAction();
    }
    Circle *circle() const { return static_cast<Circle *>(widget()); }
};

// The result field as Qt describes a line edit, but with the text's attributes in one run over
// the whole text. Qt's own description reports runs of no length, and Orca then reads the field
// without its last letter ("gel" for "gelb").
class FieldInterface : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface
{
public:
    explicit FieldInterface(SelectAllLineEdit *field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? field()->text() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            field()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = field()->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        return state;
    }

    // One font and one colour throughout: nothing to tell apart, and no offset where a new run
    // would start.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field()->text().size()); }

    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }

    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !field()->hasSelectedText())
            return;
        *startOffset = field()->selectionStart();
        *endOffset = field()->selectionEnd();
    }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }

    QRect characterRect(int offset) const override
    {
        const QRect rect = field()->characterRect(offset);
        return rect.isEmpty() ? rect : QRect(field()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        field()->setText(field()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        field()->setText(field()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    SelectAllLineEdit *field() const { return static_cast<SelectAllLineEdit *>(widget()); }
};

// A notification that screen readers read out when it appears. It has no place on the screen
// and is no control of the window, so the window does not list it among its children.
class AnnouncementInterface : public QAccessibleObject
{
public:
    explicit AnnouncementInterface(Announcer *announcer) : QAccessibleObject(announcer) {}

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(announcer()->window());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? announcer()->message() : QString();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !announcer()->isShown();
        state.readOnly = true;
        return state;
    }

private:
    Announcer *announcer() const { return static_cast<Announcer *>(object()); }
};

// Qt looks up each class of an object's ancestry in turn, so this sees the program's own
// classes before Qt's factory would describe them as plain widgets: a top-level QWidget would
// become a client area, which AT-SPI reads out as a filler instead of a window.
QAccessibleInterface *createInterface(const QString &, QObject *object)
{
    if (auto *circle = qobject_cast<Circle *>(object))
        return new CircleInterface(circle);
    if (auto *diagram = qobject_cast<DiagramWidget *>(object))
        return new QAccessibleWidget(diagram, QAccessible::Graphic);
    if (auto *field = qobject_cast<SelectAllLineEdit *>(object))
        return new FieldInterface(field);
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new AnnouncementInterface(announcer);
    if (auto *window = qobject_cast<Tflumikra *>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    // Qt keeps a factory only once.
    QAccessible::installFactory(createInterface);
}
