// SPDX-License-Identifier: MIT
// The page: the window's form as elements at the form's places and sizes, with the form's
// texts, names, colours, cursors and shortcuts and the form's style sheet, which names the
// controls as the page's elements do. What the form does not say comes from the lesson's own
// code, run here: the mixed colour of every selection by Lumikra(), what a screen reader is told
// after each step, and the mixing diagram, drawn as SVG from the shapes and colours the window
// paints. The page carries its style and script inline, so that the window is shown by the
// first answer from the server.
#pragma once

#include "form.h"

#include <QJsonObject>
#include <QLocale>
#include <QString>
#include <QStringList>

// The window written for the page: its style rules, its elements and the lesson's data, which
// the page's script reads, in the language of its texts (a BCP 47 tag), which reads left to
// right or right to left.
struct WindowParts
{
    QString style;
    QString elements;
    QJsonObject lesson;
    QString language;
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

// RESOURCES is the folder of the form's ":/" files. The form's and the lesson's texts come
// from the translators installed (see readForm); LANGUAGE names their language.
WindowParts windowParts(const Form &form, const QString &resources, const QLocale &language);

// What the page is made of besides the window: the page around it, the look that Qt's style
// gives the window on the desktop, and the window's behaviour, script by script.
struct PageSources
{
    QString html;
    QString style;
    QStringList scripts;
};

// Where one form of the page finds what it does not hold: its icon and the window's face (a
// file's name or a data: URL), the face of a script that face lacks (Arabic's) with the range
// of characters it draws, the links to the other files of a site, and the service worker that
// keeps them, where the page is one of a site's files.
struct PageLinks
{
    QString icon;
    QString font;
    QString siteHead;
    QString serviceWorker;
    QString scriptFont = {};
    QString scriptRange = {};
};

QString writePage(const Form &form, const WindowParts &window, const PageSources &sources,
                  const PageLinks &links);
