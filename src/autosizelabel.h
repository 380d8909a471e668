#pragma once

#include <QLabel>

// A caption that keeps its left and top and takes the size of its text, so a longer caption
// grows to the right and bottom and a shorter one shrinks.
class AutoSizeLabel : public QLabel
{
    Q_OBJECT

public:
    explicit AutoSizeLabel(QWidget *parent = nullptr);

    // QLabel::setText is not virtual; the window and its form reach the label through this
    // type, so every caption change passes here.
    void setText(const QString &text);
};
