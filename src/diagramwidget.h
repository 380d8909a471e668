// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QWidget>

// The additive mixing diagram beside the circles: a fixed picture that takes no input. Over each
// region of the discs, its tooltip names that region's colour.
class DiagramWidget : public QWidget
{
    Q_OBJECT

public:
    // No size of its own: the window's form gives it its slot, into which it stretches.
    explicit DiagramWidget(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture;
};
