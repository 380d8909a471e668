// SPDX-License-Identifier: MIT
// The lesson where schools keep lessons: one HTML file that holds everything it shows (the
// window's face and its icon as data: URLs) and opens from disk, with the licence notices that
// must travel with it at its top; and the manifest that makes that file a SCORM 1.2 package
// for a learning platform.
#pragma once

#include "form.h"

#include <QByteArray>
#include <QList>
#include <QString>

QString dataUrl(const QString &type, const QByteArray &content);

// A font the one file embeds: the face it is cut from, that face's file as installed (which
// picks the paragraph of its copyright file that holds for it) and the text of its Debian
// copyright file.
struct FontLicence
{
    QString face;
    QString file;
    QString copyright;
};

// The notice at the top of the one file: the program's licence and, for each of FONTS, its
// copyright lines and the whole text of its licence, which the SIL Open Font License asks each
// copy of a font to carry.
QString licenceNotice(const QString &title, const QString &version, const QString &licence,
                      const QList<FontLicence> &fonts);

// PAGE with NOTICE as a comment right after the declaration of its encoding.
QString withNotice(const QString &page, const QString &notice);

// imsmanifest.xml: one organization with one item, the lesson in LESSON_FILE as its one SCO,
// titled in LANGUAGE (a BCP 47 tag), which its meta-data name where it is not German.
QString scormManifest(const Form &form, const QString &version, const QString &lessonFile,
                      const QString &language);
