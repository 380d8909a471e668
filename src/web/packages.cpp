// SPDX-License-Identifier: MIT
#include "packages.h"

#include "files.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

QString dataUrl(const QString &type, const QByteArray &content)
{
    return QStringLiteral("data:%1;base64,%2").arg(type, QString::fromLatin1(content.toBase64()));
}

namespace {

// A paragraph of a Debian copyright file: each field with its lines, the value on the field's own
// line first, then its continuation lines less the space that marks them, of which " ." is an empty
// one.
using Paragraph = QHash<QString, QStringList>;

QList<Paragraph> paragraphs(const QString &copyright)
{
    QList<Paragraph> result(1);
    QString field;
    for (const QString &line : copyright.split(u'\n')) {
        if (line.trimmed().isEmpty()) {
            if (!result.last().isEmpty())
                result.append(Paragraph());
        } else if (line.front().isSpace()) {
            if (!field.isEmpty())
                result.last()[field].append(line.trimmed() == u"." ? QString() : line.mid(1));
        } else {
            field = line.section(u':', 0, 0);
            result.last()[field] = QStringList{line.section(u':', 1).trimmed()};
        }
    }
    return result;
}

// Whether a Files pattern covers FILE, a font as installed, whose place in the font's sources is
// not known: "*" does, and a pattern whose last part is made for such a name ("debian/*" is not).
bool covers(const QString &pattern, const QString &file)
{
    const QString last = pattern.section(u'/', -1);
    return pattern == u"*" ||
           (last != u"*" &&
            QRegularExpression::fromWildcard(last, Qt::CaseSensitive).match(file).hasMatch());
}

// LINES without their empty ones, each without the space around it.
QStringList nonEmpty(const QStringList &lines)
{
    QStringList result;
    for (const QString &line : lines)
        if (!line.trimmed().isEmpty())
            result.append(line.trimmed());
    return result;
}

// The font's face, the Copyright lines and licence grant of the paragraph of its copyright file
// that covers the font's file, and its licence's whole text: the paragraph's own, or that of the
// stand-alone paragraph of the licence's name.
QString fontNotice(const FontLicence &font)
{
    const QList<Paragraph> all = paragraphs(font.copyright);
    const Paragraph *files = nullptr;
    for (const Paragraph &paragraph : all) {
        const QStringList patterns =
            paragraph.value(QStringLiteral("Files")).join(u' ').split(u' ', Qt::SkipEmptyParts);
        // The last paragraph that covers a file is the one that holds for it.
        if (std::any_of(patterns.begin(), patterns.end(),
                        [&](const QString &pattern) { return covers(pattern, font.file); }))
            files = &paragraph;
    }
    const QStringList copyright =
        files ? nonEmpty(files->value(QStringLiteral("Copyright"))) : QStringList();
    if (copyright.isEmpty())
        fail(QStringLiteral("the copyright file of %1 names no copyright for %2")
                 .arg(font.face, font.file));
    const QStringList licence = files->value(QStringLiteral("License"));
    const QString name = licence.value(0);
    QStringList text = licence.mid(1);
    for (const Paragraph &paragraph : all) {
        if (text.isEmpty() && !paragraph.contains(QStringLiteral("Files")) &&
            paragraph.value(QStringLiteral("License")).value(0) == name)
            text = paragraph.value(QStringLiteral("License")).mid(1);
    }
    if (nonEmpty(text).isEmpty())
        fail(QStringLiteral("the copyright file of %1 lacks the text of its licence %2")
                 .arg(font.face, name));
    QString notice = QStringLiteral("This file holds a cut of %1.\nCopyright:\n%2\n")
                         .arg(font.face, copyright.join(u'\n'));
    const QStringList grant = nonEmpty(files->value(QStringLiteral("License-Grant")));
    if (!grant.isEmpty())
        notice += QStringLiteral("\n%1\n").arg(grant.join(u'\n'));
    notice += u'\n' + text.join(u'\n').trimmed();
    // The licence's typewritten dash, "--", as the dash it stands for: a comment may not hold
    // two hyphens in a row in HTML's older rules, nor in XML, as which a checker reads the page.
    return notice.replace(QStringLiteral("--"), QStringLiteral("\u2014"));
}

} // namespace

QString licenceNotice(const QString &title, const QString &version, const QString &licence,
                      const QList<FontLicence> &fonts)
{
    QString notice = QStringLiteral("%1 %2\n\n%3").arg(title, version, licence.trimmed());
    for (const FontLicence &font : fonts)
        notice += QStringLiteral("\n\n") + fontNotice(font);
    // A comment ends at the first "--" in HTML's older rules, and at "-->" in all of them.
    if (notice.contains(QStringLiteral("--")))
        fail(QStringLiteral("the licence notice holds \"--\", which would end its comment"));
    return notice;
}

QString withNotice(const QString &page, const QString &notice)
{
    // The encoding must be declared within the first 1024 bytes, where a browser looks for it
    // before it reads the page; the notice alone is longer than that.
    const QString charset = QStringLiteral("<meta charset=\"utf-8\">\n");
    const qsizetype at = page.indexOf(charset);
    if (at < 0 || page.left(at).toUtf8().size() > 1024 - charset.size())
        fail(QStringLiteral("the page does not declare its encoding at its top"));
    const qsizetype after = at + charset.size();
    return page.left(after) + QStringLiteral("<!--\n") + notice + QStringLiteral("\n-->\n") +
           page.mid(after);
}

QString scormManifest(const Form &form, const QString &version, const QString &lessonFile,
                      const QString &language)
{
    // The lesson's language, where it is not German: SCORM 1.2's titles are plain text that
    // takes no xml:lang, so the language goes into the package's IMS meta-data, as the title
    // in that language and the language of the lesson.
    const QString title = form.title.toHtmlEscaped();
    const QString tag = language.toHtmlEscaped();
    const QString languageData = language == u"de" ? QString()
                                                   : QStringLiteral(R"(
    <imsmd:lom>
      <imsmd:general>
        <imsmd:title>
          <imsmd:langstring xml:lang="%1">%2</imsmd:langstring>
        </imsmd:title>
        <imsmd:language>%1</imsmd:language>
      </imsmd:general>
    </imsmd:lom>)")
                                                         .arg(tag, title);
    const QString metadataNamespace =
        language == u"de"
            ? QString()
            : QStringLiteral(
                  "\n          xmlns:imsmd=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1\"");
    // SCORM 1.2's content packaging: the IMS manifest with ADL's extension, which marks the
    // resource as a SCO, one that talks to the platform's run-time.
    return QStringLiteral(
               R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="org.lumikra.Lumikra" version="%1"
          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"%4
          xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
          xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>%5
  </metadata>
  <organizations default="lumikra">
    <organization identifier="lumikra">
      <title>%2</title>
      <item identifier="lesson" identifierref="lesson-files">
        <title>%2</title>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="lesson-files" type="webcontent" adlcp:scormtype="sco" href="%3">
      <file href="%3"/>
    </resource>
  </resources>
</manifest>
)")
        .arg(version.toHtmlEscaped(), title, lessonFile.toHtmlEscaped(), metadataNamespace,
             languageData);
}
