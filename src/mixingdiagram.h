#pragma once

#include <QImage>
#include <QWidget>

// The additive mixing diagram beside the circles: a fixed picture that reacts to nothing.
class MixingDiagram : public QWidget
{
    Q_OBJECT

public:
    explicit MixingDiagram(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture;
};
