#pragma once

#include "mixing.h"
#include "ui_ulumikra.h"

#include <QWidget>

// The program's one window. Its controls, their look and which handler serves which event
// come from the form ulumikra.ui; this class holds the selection and the handlers.
class Tflumikra : public QWidget
{
    Q_OBJECT

public:
    explicit Tflumikra(QWidget *parent = nullptr);

    const Selection &selection() const { return selection_; }

private slots:
    void Shape1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint);
    void Shape2MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint);
    void Shape3MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint);
    void Shape4MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint);
    void Shape5MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint);
    void Shape6MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint);
    void b_mischfarbeClick();
    void bzurueckClick();

private:
    void FormCreate();
    void choose(Circle *circle, AutoSizeLabel *caption, std::uint8_t &selected,
                std::uint8_t colourCode);

    Ui::Tflumikra ui;
    Selection selection_;
};
