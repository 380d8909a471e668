#pragma once

#include <QPainter>
#include <QWidget>

// The floor's whole window: Lumikra's size, painting one red disc centred on (47, 96), where
// Lumikra's red circle sits, so one probe finds the first frame of either program.
class FloorWidget : public QWidget
{
public:
    FloorWidget() { resize(452, 342); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::red);
        painter.drawEllipse(QRect(31, 80, 31, 31));
    }
};
