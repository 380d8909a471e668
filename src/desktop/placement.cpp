// SPDX-License-Identifier: MIT

#include "placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

int placedAlong(int start, int length, int areaStart, int areaLength)
{
    if (length > areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

// Watches the window until its first exposure, then moves it where placedInside() says, once.
class FramedWatcher : public QObject
{
public:
    explicit FramedWatcher(QWidget *window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The native window exists once the widget is shown; its exposure comes later, after
        // the window manager has framed it.
        if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle()) {
            window_->removeEventFilter(this);
            window_->windowHandle()->installEventFilter(this);
        } else if (watched == window_->windowHandle() && event->type() == QEvent::Expose &&
                   window_->windowHandle()->isExposed()) {
            window_->windowHandle()->removeEventFilter(this);
            place();
            deleteLater();
        }
        return false;
    }

private:
    void place() const
    {
        const QWindow *handle = window_->windowHandle();
        const QRect frame = handle->frameGeometry();
        const QPoint shift =
            placedInside(frame, handle->screen()->availableGeometry()).topLeft() - frame.topLeft();
        if (!shift.isNull())
            window_->setGeometry(window_->geometry().translated(shift));
    }

    QWidget *window_;
};

} // namespace

QRect placedInside(const QRect &frame, const QRect &available)
{
    return QRect(placedAlong(frame.x(), frame.width(), available.x(), available.width()),
                 placedAlong(frame.y(), frame.height(), available.y(), available.height()),
                 frame.width(), frame.height());
}

void keepOnScreen(QWidget *window)
{
    new FramedWatcher(window);
}
