#include "autosizelabel.h"

AutoSizeLabel::AutoSizeLabel(QWidget *parent) : QLabel(parent) {}

void AutoSizeLabel::setText(const QString &text)
{
    QLabel::setText(text);
    adjustSize();
}
