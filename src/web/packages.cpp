// SPDX-License-Identifier: MIT
#include "packages.h"

#include "files.h"

#include <QStringList>

QString dataUrl(const QString &type, const QByteArray &content)
{
    return QStringLiteral("data:%1;base64,%2").arg(type, QString::fromLatin1(content.toBase64()));
}

namespace {

// The Copyright lines and the first paragraph of the License field of the copyright file's
// paragraph for all its files ("Files: *"): who holds the font and under which licence, without
// the licence's whole text, which the font's own name records carry.
QString fontNotice(const QString &copyright)
{
    QStringList lines;
    QString field;
    bool allFiles = false;
    for (const QString &line : copyright.split(u'\n')) {
        if (line.isEmpty()) {
            if (allFiles)
                break;
            continue;
        }
        if (!line.front().isSpace()) {
            field = line.section(u':', 0, 0);
            const QString value = line.section(u':', 1).trimmed();
            if (field == u"Files")
                allFiles = value == u"*";
            else if (allFiles && field == u"Copyright" && !value.isEmpty())
                lines.append(value);
            continue;
        }
        if (!allFiles)
            continue;
        const QString value = line.trimmed();
        if (field == u"Copyright") {
            lines.append(value);
        } else if (field == u"License") {
            if (value == u".")
                break;
            lines.append(value);
        }
    }
    if (lines.isEmpty())
        fail(QStringLiteral("the font's copyright file names no copyright for all its files"));
    return lines.join(u'\n');
}

} // namespace

QString licenceNotice(const QString &title, const QString &version, const QString &licence,
                      const QString &fontLicence)
{
    const QString notice =
        QStringLiteral("%1 %2\n\n%3\n\nThe window's face is a cut of Liberation Sans.\n%4")
            .arg(title, version, licence.trimmed(), fontNotice(fontLicence));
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
    // SCORM 1.2's content packaging: the IMS manifest with ADL's extension, which marks the
    // resource as a SCO, one that talks to the platform's run-time.
    return QStringLiteral(
               R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="org.lumikra.Lumikra" version="%1"
          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"
          xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
          xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="lumikra">
    <organization identifier="lumikra">
      <title%4>%2</title>
      <item identifier="lesson" identifierref="lesson-files">
        <title%4>%2</title>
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
        .arg(version.toHtmlEscaped(), form.title.toHtmlEscaped(), lessonFile.toHtmlEscaped(),
             // The German package's title is the form's, as it always was.
             language == u"de" ? QString()
                               : QStringLiteral(" xml:lang=\"%1\"").arg(language.toHtmlEscaped()));
}
