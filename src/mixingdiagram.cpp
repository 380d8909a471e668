#include "mixingdiagram.h"

MixingDiagram::MixingDiagram(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}
