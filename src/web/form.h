// SPDX-License-Identifier: MIT
// The window's form (ulumikra.ui) as the page's generator needs it: the window's name, title,
// size and style sheet, each control with its class, place, size and properties, the Tab order,
// and which slot each control's signal is connected to.
#pragma once

#include <QList>
#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

struct Control
{
    QString kind;
    QString name;
    QRect geometry;
    // Each property as text: a string, a number, a colour (#rrggbb), a cursor shape's name, an
    // icon's file or the language of a locale ("en").
    QMap<QString, QString> properties;
    QSize iconSize;
};

struct Form
{
    QString name;
    QString title;
    QSize size;
    QString styleSheet;
    QList<Control> controls;
    QStringList tabOrder;
    // "sender.signal" to the slot it is connected to, both without their arguments.
    QMap<QString, QString> connections;
};

// The form's texts come in the language of the translators installed in the application, as
// the window's own would; with none, in the form's German.
Form readForm(const QString &path);
