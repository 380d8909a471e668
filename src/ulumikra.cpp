#include "ulumikra.h"

#include "accessibility.h"
#include "placement.h"

#include <QFont>

namespace {

#ifndef Q_OS_WIN
// The form's sizes were made for the Windows message font. Other platforms have no such
// font, and their default one is wider: it would push the note past the window's edge.
QFont messageFontStandIn()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    return font;
}
#endif

} // namespace

Tflumikra::Tflumikra(QWidget *parent) : QWidget(parent)
{
#ifndef Q_OS_WIN
    setFont(messageFontStandIn());
#endif
    // Before the controls exist, so that none of them is described without it.
    installAccessibleInterfaces();
    ui.setupUi(this);
    // The form keeps the window's size but not its place; the client area's top-left corner
    // goes to the stored point, the frame around it.
    setGeometry(QRect(QPoint(420, 313), size()));
    keepOnScreen(this);
    FormCreate();
}

void Tflumikra::FormCreate()
{
    selection_.clear();
}

// Any press of any button chooses the colour: the caption first, then the code.
void Tflumikra::choose(Circle *circle, AutoSizeLabel *caption, std::uint8_t &selected,
                       std::uint8_t colourCode)
{
    caption->setText(QStringLiteral("geklickt"));
    circle->setChosen(true);
    selected = colourCode;
}

void Tflumikra::Shape1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    choose(ui.Shape1, ui.l_rot, selection_.rot, code::rot);
}

void Tflumikra::Shape2MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    choose(ui.Shape2, ui.l_gruen, selection_.gruen, code::gruen);
}

void Tflumikra::Shape3MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    choose(ui.Shape3, ui.l_blau, selection_.blau, code::blau);
}

void Tflumikra::Shape4MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    choose(ui.Shape4, ui.l_gelb, selection_.gelb, code::gelb);
}

void Tflumikra::Shape5MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    choose(ui.Shape5, ui.l_magenta, selection_.magenta, code::magenta);
}

void Tflumikra::Shape6MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    choose(ui.Shape6, ui.l_tuerkis, selection_.tuerkis, code::tuerkis);
}

void Tflumikra::b_mischfarbeClick()
{
    std::string mischfarbe;
    Lumikra(selection_.rot, selection_.gruen, selection_.blau, selection_.gelb, selection_.magenta,
            selection_.tuerkis, mischfarbe);
    ui.e_mischfarbe->setText(QString::fromStdString(mischfarbe));
}

void Tflumikra::bzurueckClick()
{
    selection_.clear();
    ui.e_mischfarbe->setText(QStringLiteral("-"));
    // Back to the captions the window opened with.
    ui.l_rot->setText(QStringLiteral("rot"));
    ui.l_gruen->setText(QStringLiteral("grün"));
    ui.l_blau->setText(QStringLiteral("blau"));
    ui.l_gelb->setText(QStringLiteral("gelb"));
    ui.l_magenta->setText(QStringLiteral("magenta"));
    ui.l_tuerkis->setText(QStringLiteral("türkis"));
    for (Circle *circle : {ui.Shape1, ui.Shape2, ui.Shape3, ui.Shape4, ui.Shape5, ui.Shape6})
        circle->setChosen(false);
}
