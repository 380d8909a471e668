// SPDX-License-Identifier: MIT

#include "autosizelabel.h"

#include <QAccessible>
#include <QEvent>

AutoSizeLabel::AutoSizeLabel(QWidget *parent) : QLabel(parent)
{
    // QLabel::setText is not virtual and announces a new text only by asking its parent, which
    // has no layout, to lay out again; that request is the label's cue to measure itself.
    if (parent)
        parent->installEventFilter(this);
}

bool AutoSizeLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest)
        fitText();
    return QLabel::eventFilter(watched, event);
}

void AutoSizeLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitText();
}

// A text set while the window was hidden asked nobody; it is measured when it is shown.
void AutoSizeLabel::showEvent(QShowEvent *event)
{
    fitText();
    QLabel::showEvent(event);
}

void AutoSizeLabel::fitText()
{
    if (size() == sizeHint())
        return;
    resize(sizeHint());
    // Qt tells assistive technology of no widget's new size. Whatever shows the caption where it
    // is drawn, a magnifier or the page's element over it, learns of it here.
    QAccessibleEvent moved(this, QAccessible::LocationChanged);
    QAccessible::updateAccessibility(&moved);
}
