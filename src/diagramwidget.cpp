// SPDX-License-Identifier: MIT

#include "diagramwidget.h"

#include "diagramgeometry.h"
#include "diagramimage.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

DiagramWidget::DiagramWidget(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Every pixel is painted from the picture, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool DiagramWidget::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);

    // The point on the board, stretched as the picture is, at the centre of the pixel under
    // the pointer, where the picture takes that pixel's colour.
    const QPoint at = static_cast<QHelpEvent *>(event)->pos();
    const double x = (at.x() + 0.5) * diagram::boardSide / width();
    const double y = (at.y() + 0.5) * diagram::boardSide / height();
    const std::string_view name = diagram::regionNames[diagram::regionAt(x, y)];
    if (name.empty()) {
        // The board is no region: the name of the one the pointer has left goes.
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                           QString::fromUtf8(name.data(), qsizetype(name.size())), this);
    }
    return true;
}

void DiagramWidget::paintEvent(QPaintEvent *)
{
    // The form sets the geometry only after construction, so the picture is drawn on the first
    // paint, in device pixels so that it stays sharp on a scaled screen. With the window's fixed
    // geometry that happens once; a move to a screen of another scale draws it anew.
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (picture.size() != pixels) {
        picture = renderMixingDiagram(pixels);
        picture.setDevicePixelRatio(dpr);
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture);
}
