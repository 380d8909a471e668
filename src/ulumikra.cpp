// SPDX-License-Identifier: MIT

#include "ulumikra.h"

#include "accessibility.h"
#include "desktop/placement.h"
#include "messages.h"
#include "ui_ulumikra.h"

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

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

Tflumikra::Tflumikra(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::Tflumikra>())
{
#ifndef Q_OS_WIN
    setFont(messageFontStandIn());
#endif
    // Before the controls exist, so that none of them is described without it.
    installAccessibleInterfaces();
    ui->setupUi(this);
    colours_ = {{
        {ui->Shape1, ui->l_rot, ui->l_rot->text(), &Selection::rot, selectionCode::rot},
        {ui->Shape2, ui->l_gruen, ui->l_gruen->text(), &Selection::gruen, selectionCode::gruen},
        {ui->Shape3, ui->l_blau, ui->l_blau->text(), &Selection::blau, selectionCode::blau},
        {ui->Shape4, ui->l_gelb, ui->l_gelb->text(), &Selection::gelb, selectionCode::gelb},
        {ui->Shape5, ui->l_magenta, ui->l_magenta->text(), &Selection::magenta,
         selectionCode::magenta},
        {ui->Shape6, ui->l_tuerkis, ui->l_tuerkis->text(), &Selection::tuerkis,
         selectionCode::tuerkis},
    }};
    // The tooltip names the colour and the shortcut the form gives its circle.
    for (const Colour &colour : colours_)
        colour.circle->setToolTip(QStringLiteral("%1 (%2)").arg(
            colour.circle->accessibleName(),
            colour.circle->shortcut().toString(QKeySequence::NativeText)));
    // uic applies only the size of a form's own geometry, so the form keeps the window's place
    // as a property of its own: where the client area's top-left corner goes, the frame around
    // it.
    setGeometry(QRect(property("clientTopLeft").toPoint(), size()));
    keepOnScreen(this);
    FormCreate();
}

// Out of line, where Ui::Tflumikra is complete.
Tflumikra::~Tflumikra() = default;

void Tflumikra::FormCreate()
{
    selection_ = {};
}

// The caption first, then the code.
void Tflumikra::choose(ColourIndex index)
{
    const Colour &colour = colours_[index];
    colour.caption->setText(fromUtf8(messages::clicked));
    colour.circle->setChosen(true);
    selection_.*colour.selected = colour.code;
    announcer_.announce(fromUtf8(messages::chosen(colour.circle->accessibleName().toStdString())));
}

void Tflumikra::b_mischfarbeClick()
{
    std::string mischfarbe;
    Lumikra(selection_.rot, selection_.gruen, selection_.blau, selection_.gelb, selection_.magenta,
            selection_.tuerkis, mischfarbe);
    ui->e_mischfarbe->setText(QString::fromStdString(mischfarbe));
    announcer_.announce(
        fromUtf8(messages::mixed(ui->e_mischfarbe->accessibleName().toStdString(), mischfarbe)));
}

void Tflumikra::bzurueckClick()
{
    selection_ = {};
    ui->e_mischfarbe->setText(fromUtf8(messages::noResult));
    for (const Colour &colour : colours_) {
        colour.caption->setText(colour.startCaption);
        colour.circle->setChosen(false);
    }
    announcer_.announce(fromUtf8(messages::reset));
}
