#include "selectalllineedit.h"

#include <QFocusEvent>

SelectAllLineEdit::SelectAllLineEdit(QWidget *parent) : QLineEdit(parent) {}

void SelectAllLineEdit::focusInEvent(QFocusEvent *event)
{
    selectOnNextPress_ = event->reason() == Qt::MouseFocusReason;
    QLineEdit::focusInEvent(event);
}

void SelectAllLineEdit::mousePressEvent(QMouseEvent *event)
{
    // The press itself places the cursor; selecting after it wins.
    QLineEdit::mousePressEvent(event);
    if (selectOnNextPress_) {
        selectOnNextPress_ = false;
        selectAll();
    }
}
