#pragma once

#include <QColor>
#include <QWidget>

// A coloured disc that reports every mouse press on its rectangle, whichever button.
class Circle : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit Circle(QWidget *parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor &color);

    // Whether the learner has chosen this colour; assistive technology reads it as checked.
    bool isChosen() const { return chosen_; }
    void setChosen(bool chosen);

    // Reports a press, as a mouse press on the circle does. Whatever presses the circle without
    // a mouse (assistive technology, a shortcut) presses it as a left click at the centre.
    void press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

public slots:
    void press();

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QColor color_ = Qt::white;
    bool chosen_ = false;
};
