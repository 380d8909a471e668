// SPDX-License-Identifier: MIT
#include "page.h"

#include "diagramgeometry.h"
#include "files.h"
#include "messages.h"
#include "mixing.h"
#include "pagetexts.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <array>
#include <bitset>

namespace {

// The six colours in the lesson's order (rot, gruen, blau, gelb, magenta, tuerkis): the slot
// that the form connects a circle's press to, the caption under that circle and the colour's
// code, as the window pairs them.
struct LessonColour
{
    const char *slot;
    const char *caption;
    std::uint8_t code;
};
constexpr std::array<LessonColour, 6> lessonColours = {{
    {"Shape1MouseDown", "l_rot", selectionCode::rot},
    {"Shape2MouseDown", "l_gruen", selectionCode::gruen},
    {"Shape3MouseDown", "l_blau", selectionCode::blau},
    {"Shape4MouseDown", "l_gelb", selectionCode::gelb},
    {"Shape5MouseDown", "l_magenta", selectionCode::magenta},
    {"Shape6MouseDown", "l_tuerkis", selectionCode::tuerkis},
}};

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One of the lesson's German texts in the page's language, from the translators installed.
QString translated(const char *context, std::string_view text)
{
    return QCoreApplication::translate(context, std::string(text).c_str());
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString px(int value)
{
    return QString::number(value) + QStringLiteral("px");
}

// Qt's cursor shapes as CSS names them; the form uses the first two.
QString cssCursor(const QString &shape)
{
    static const QMap<QString, QString> cursors = {
        {QStringLiteral("ArrowCursor"), QStringLiteral("default")},
        {QStringLiteral("PointingHandCursor"), QStringLiteral("pointer")},
        {QStringLiteral("IBeamCursor"), QStringLiteral("text")},
        {QStringLiteral("CrossCursor"), QStringLiteral("crosshair")},
        {QStringLiteral("WaitCursor"), QStringLiteral("wait")},
        {QStringLiteral("ForbiddenCursor"), QStringLiteral("not-allowed")},
        {QStringLiteral("WhatsThisCursor"), QStringLiteral("help")},
    };
    const auto found = cursors.find(shape);
    if (found == cursors.end())
        fail(QStringLiteral("no CSS cursor for the form's %1").arg(shape));
    return *found;
}

// "&Close": the text without the marker, the letter it marks, and the text as HTML with that
// letter underlined, as Qt draws it.
struct Mnemonic
{
    QString plain;
    QChar key;
    QString html;
};

Mnemonic mnemonic(const QString &text)
{
    Mnemonic result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != u'&' && result.key.isNull()) {
                result.key = text[i];
                result.plain += text[i];
                result.html += QStringLiteral("<u>") + escaped(text[i]) + QStringLiteral("</u>");
                continue;
            }
        }
        result.plain += text[i];
        result.html += escaped(text[i]);
    }
    return result;
}

QString colourHex(std::uint32_t argb)
{
    return QStringLiteral("#%1").arg(argb & 0xFFFFFFu, 6, 16, QChar(u'0'));
}

// The mixing diagram on its board, stretched to the control as the window stretches it. Each
// region is drawn in its own colour: a disc, then every overlap of two or three discs on top,
// each clipped to the discs that hold it. Each region's shape carries its colour's name as its
// title, which a browser shows as the tooltip over it, as the window does; the board has none.
// The form's description of the picture is `describedBy`.
QString diagramSvg(const Control &control, const QString &describedBy)
{
    using namespace diagram;
    const auto number = [](double value) { return QString::number(value, 'g', 6); };
    const auto disc = [&](std::size_t i) {
        return QStringLiteral("cx=\"%1\" cy=\"%2\" r=\"%3\"")
            .arg(number(centres[i].x), number(centres[i].y), number(radius));
    };
    const QString id = control.name;
    QString svg =
        QStringLiteral("<svg id=\"%1\" role=\"img\" aria-label=\"%2\"%3 viewBox=\"0 0 %4 %4\" "
                       "preserveAspectRatio=\"none\">")
            .arg(id, escaped(control.properties.value(QStringLiteral("accessibleName"))),
                 describedBy, number(boardSide));
    svg += QStringLiteral("<defs>");
    for (std::size_t i = 0; i < centres.size(); ++i)
        svg += QStringLiteral("<clipPath id=\"%1-disc%2\"><circle %3/></clipPath>")
                   .arg(id)
                   .arg(i)
                   .arg(disc(i));
    svg += QStringLiteral("</defs>");
    // A shape with a title would be a picture of its own to Chromium's and Firefox's screen
    // readers, beside the picture whose name and description already say what it shows.
    svg += QStringLiteral("<g aria-hidden=\"true\">");
    svg += QStringLiteral("<rect width=\"%1\" height=\"%1\" fill=\"%2\"/>")
               .arg(number(boardSide), colourHex(regionColours[0]));
    // By the number of discs in the region, so that an overlap covers the discs it lies on.
    for (int discs = 1; discs <= 3; ++discs) {
        for (unsigned mask = 1; mask < regionColours.size(); ++mask) {
            if (int(std::bitset<3>(mask).count()) != discs)
                continue;
            int last = 0;
            for (int i = 0; i < 3; ++i)
                if (mask >> i & 1)
                    last = i;
            QString shape = QStringLiteral("<circle %1 fill=\"%2\"><title>%3</title></circle>")
                                .arg(disc(std::size_t(last)), colourHex(regionColours[mask]),
                                     escaped(translated("diagram", regionNames[mask])));
            for (int i = 0; i < last; ++i)
                if (mask >> i & 1)
                    shape = QStringLiteral("<g clip-path=\"url(#%1-disc%2)\">%3</g>")
                                .arg(id)
                                .arg(i)
                                .arg(shape);
            svg += shape;
        }
    }
    return svg + QStringLiteral("</g></svg>");
}

// The glyph a form's icon names (":/close.png"), as the SVG it is drawn from.
QString iconSvg(const QString &resources, const Control &control)
{
    QString icon = control.properties.value(QStringLiteral("icon"));
    if (!icon.startsWith(QStringLiteral(":/")))
        fail(control.name + QStringLiteral(": an icon outside the resources: ") + icon);
    icon = resources + u'/' + icon.mid(2).section(u'.', 0, -2) + QStringLiteral(".svg");
    QString svg = readFile(icon);
    svg = svg.mid(svg.indexOf(QStringLiteral("<svg")));
    const QSize size = control.iconSize.isEmpty() ? QSize(16, 16) : control.iconSize;
    // The page's own size for it, and nothing for a screen reader: the button says it.
    svg.replace(QRegularExpression(QStringLiteral("<title>[^<]*</title>\\s*")), QString());
    const qsizetype tagEnd = svg.indexOf(u'>');
    QString tag = svg.left(tagEnd);
    tag.replace(QRegularExpression(QStringLiteral("\\s(width|height)=\"[^\"]*\"")), QString());
    tag.replace(
        QStringLiteral("<svg"),
        QStringLiteral("<svg class=\"icon\" aria-hidden=\"true\" width=\"%1\" height=\"%2\"")
            .arg(size.width())
            .arg(size.height()));
    svg = tag + svg.mid(tagEnd);
    return svg.trimmed();
}

} // namespace

WindowParts windowParts(const Form &form, const QString &resources, const QLocale &language)
{
    // Right to left, the window is mirrored as Qt mirrors a form: a control's left edge is the
    // window's width less its right edge, and a label, which takes the size of its text, keeps
    // its right edge where the form has its left one.
    const bool mirrored = language.textDirection() == Qt::RightToLeft;
    const int width = form.size.width();
    WindowParts page;
    page.language = language.bcp47Name();
    page.direction = language.textDirection();
    QString &css = page.style;
    QString &html = page.elements;
    css += QStringLiteral("#%1{width:%2;height:%3}\n")
               .arg(form.name, px(form.size.width()), px(form.size.height()));
    html += QStringLiteral("<div id=\"%1\" class=\"window\" role=\"group\" aria-label=\"%2\">\n")
                .arg(form.name, escaped(form.title));

    QMap<QString, const Control *> byName;
    for (const Control &control : form.controls)
        byName[control.name] = &control;

    const auto property = [](const Control &control, const char *name) {
        return control.properties.value(QString::fromLatin1(name));
    };

    QJsonArray circles;
    QString fieldName;
    for (Control control : form.controls) {
        const QRect &g = control.geometry;
        const bool label = control.kind == u"AutoSizeLabel";
        if (!mirrored)
            css += QStringLiteral("#%1{left:%2;top:%3").arg(control.name, px(g.x()), px(g.y()));
        else if (label)
            css += QStringLiteral("#%1{right:%2;top:%3").arg(control.name, px(g.x()), px(g.y()));
        else
            css += QStringLiteral("#%1{left:%2;top:%3")
                       .arg(control.name, px(width - g.x() - g.width()), px(g.y()));
        // Labels take the size of their text, wherever the form's numbers came from.
        if (!label)
            css += QStringLiteral(";width:%1;height:%2").arg(px(g.width()), px(g.height()));
        if (control.properties.contains(QStringLiteral("cursor")))
            css += QStringLiteral(";cursor:") + cssCursor(property(control, "cursor"));
        css += QStringLiteral("}\n");

        const QString name = property(control, "accessibleName");
        const QString description = property(control, "accessibleDescription");
        const QString describedBy =
            description.isEmpty()
                ? QString()
                : QStringLiteral(" aria-describedby=\"%1-description\"").arg(control.name);
        const QString descriptionElement =
            description.isEmpty() ? QString()
                                  : QStringLiteral("<span id=\"%1-description\" hidden>%2</span>\n")
                                        .arg(control.name, escaped(description));

        // A control the form gives a locale of its own shows the toolkit's own word in that
        // language ("&Close"), and a screen reader reads it by that language's rules, not
        // German's. Where Qt's catalogue has the word in the page's language, it is that.
        QString locale = property(control, "locale");
        if (!locale.isEmpty() && control.properties.contains(QStringLiteral("text"))) {
            const QString text = property(control, "text");
            const QString toolkits =
                QCoreApplication::translate("QGnomeTheme", text.toUtf8().constData());
            if (toolkits != text) {
                control.properties[QStringLiteral("text")] = toolkits;
                locale.clear();
            }
        }
        const QString lang =
            locale.isEmpty() ? QString() : QStringLiteral(" lang=\"%1\"").arg(escaped(locale));

        if (control.kind == u"AutoSizeLabel") {
            // A label the form gives a heading level (the dynamic property headingLevel) is a
            // heading of the page, which screen reader users jump to; it looks as the form says.
            QString tag = QStringLiteral("div");
            if (control.properties.contains(QStringLiteral("headingLevel"))) {
                const int level = property(control, "headingLevel").toInt();
                if (level < 1 || level > 6)
                    fail(control.name + QStringLiteral(": no heading level ") +
                         property(control, "headingLevel"));
                tag = QStringLiteral("h%1").arg(level);
            }
            html += QStringLiteral("<%1 id=\"%2\" class=\"label\"%3>%4</%1>\n")
                        .arg(tag, control.name, lang, escaped(property(control, "text")));
        } else if (control.kind == u"Circle") {
            const QString slot =
                form.connections.value(control.name + QStringLiteral(".mouseDown"));
            int colour = -1;
            for (std::size_t i = 0; i < lessonColours.size(); ++i)
                if (slot == QLatin1String(lessonColours[i].slot))
                    colour = int(i);
            if (colour < 0)
                fail(control.name + QStringLiteral(": its press chooses no colour of the lesson"));
            const QString caption = QString::fromLatin1(lessonColours[std::size_t(colour)].caption);
            if (!byName.contains(caption))
                fail(QStringLiteral("the form has no caption %1").arg(caption));
            // The disc: as large as the smaller side, centred, the odd pixel to the right or
            // bottom, with the form's fill.
            const int diameter = qMin(g.width(), g.height());
            css +=
                QStringLiteral("#%1::before{%6:%2;top:%3;width:%4;height:%4;background:%5}\n")
                    .arg(control.name, px((g.width() - diameter) / 2),
                         px((g.height() - diameter) / 2), px(diameter), property(control, "color"),
                         mirrored ? QStringLiteral("right") : QStringLiteral("left"));
            const QString shortcut = property(control, "shortcut");
            const QString keyed =
                QCoreApplication::translate(pagetexts::context, pagetexts::circleHint)
                    .arg(name, shortcut);
            html += QStringLiteral("<div id=\"%1\" class=\"circle\" role=\"checkbox\" "
                                   "aria-checked=\"false\" tabindex=\"-1\" aria-label=\"%2\" "
                                   "aria-keyshortcuts=\"%3\" aria-describedby=\"%1-description\" "
                                   "title=\"%4\" data-colour=\"%5\" data-caption=\"%6\"></div>\n"
                                   "<span id=\"%1-description\" hidden>%4</span>\n")
                        .arg(control.name, escaped(name), escaped(shortcut), escaped(keyed))
                        .arg(colour)
                        .arg(caption);
            circles.append(QJsonObject{
                {QStringLiteral("circle"), control.name},
                {QStringLiteral("said"),
                 fromUtf8(messages::chosen(
                     name.toStdString(),
                     translated("messages", messages::chosenPattern).toStdString()))},
            });
        } else if (control.kind == u"DiagramWidget") {
            html += diagramSvg(control, describedBy) + u'\n' + descriptionElement;
        } else if (control.kind == u"QPushButton") {
            const auto [plain, key, labelHtml] = mnemonic(property(control, "text"));
            const QString clicked =
                form.connections.value(control.name + QStringLiteral(".clicked"));
            QString content = labelHtml;
            if (control.properties.contains(QStringLiteral("icon")))
                content = iconSvg(resources, control) + QStringLiteral("<span>") + content +
                          QStringLiteral("</span>");
            html += QStringLiteral("<button id=\"%1\" type=\"button\"%2%3%4%5 data-clicked=\"%6\">"
                                   "%7</button>\n")
                        .arg(control.name, lang,
                             key.isNull() ? QString()
                                          : QStringLiteral(" aria-keyshortcuts=\"Alt+%1\"")
                                                .arg(escaped(key.toUpper())),
                             name.isEmpty() || name == plain
                                 ? QString()
                                 : QStringLiteral(" aria-label=\"%1\"").arg(escaped(name)),
                             describedBy, clicked, content) +
                    descriptionElement;
        } else if (control.kind == u"SelectAllLineEdit" || control.kind == u"QLineEdit") {
            fieldName = name;
            html += QStringLiteral("<input id=\"%1\" type=\"text\" value=\"%2\" aria-label=\"%3\" "
                                   "autocomplete=\"off\" autocapitalize=\"off\" "
                                   "spellcheck=\"false\"%4>\n")
                        .arg(control.name, escaped(property(control, "text")), escaped(name),
                             describedBy) +
                    descriptionElement;
        } else {
            fail(QStringLiteral("no element for the form's %1 (%2)")
                     .arg(control.kind, control.name));
        }
    }
    // The window's own messages to screen readers, after every control.
    html += QStringLiteral("<div id=\"announcer\" class=\"announcer\" role=\"status\" "
                           "aria-atomic=\"false\"></div>\n</div>");
    if (!form.styleSheet.isEmpty())
        css += form.styleSheet.trimmed() + u'\n';

    // Every selection by the six colours chosen or not, bit i for the lesson's colour i: the
    // index of its result among the few results there are, each with what a screen reader is
    // told, which the page holds once.
    QJsonArray mixed;
    QJsonArray results;
    for (unsigned chosen = 0; chosen < 64; ++chosen) {
        std::array<std::uint8_t, 6> codes{};
        for (std::size_t i = 0; i < codes.size(); ++i)
            codes[i] = chosen >> i & 1 ? lessonColours[i].code : 0;
        std::string mischfarbe;
        Lumikra(codes[0], codes[1], codes[2], codes[3], codes[4], codes[5], mischfarbe);
        const QString colour = translated("Lumikra", mischfarbe);
        const QJsonArray result{colour,
                                fromUtf8(messages::mixed(
                                    fieldName.toStdString(), colour.toStdString(),
                                    translated("messages", messages::mixedPattern).toStdString()))};
        qsizetype index = 0;
        while (index < results.size() && results[index] != result)
            ++index;
        if (index == results.size())
            results.append(result);
        mixed.append(index);
    }
    QJsonArray tabOrder;
    for (const QString &name : form.tabOrder)
        tabOrder.append(name);
    page.lesson = QJsonObject{
        {QStringLiteral("window"), form.name},
        {QStringLiteral("size"), QJsonArray{form.size.width(), form.size.height()}},
        {QStringLiteral("circles"), circles},
        {QStringLiteral("clicked"), translated("messages", messages::clicked)},
        {QStringLiteral("ended"), translated(pagetexts::context, pagetexts::ended)},
        {QStringLiteral("mixed"), mixed},
        {QStringLiteral("results"), results},
        {QStringLiteral("noResult"), fromUtf8(messages::noResult)},
        {QStringLiteral("reset"), translated("messages", messages::reset)},
        {QStringLiteral("tabOrder"), tabOrder},
    };
    return page;
}

namespace {

// The page carries its script and style without the comments that explain them: about half of
// the script's size, and nothing a browser reads.
QString withoutComments(const QString &code)
{
    static const QRegularExpression blockComments(QStringLiteral("/\\*.*?\\*/"),
                                                  QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression lineComment(QStringLiteral("^\\s*//"));
    QStringList kept;
    for (const QString &line : QString(code).remove(blockComments).split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !lineComment.match(line).hasMatch())
            kept.append(trimmed);
    }
    return kept.join(u'\n');
}

QString fill(QString text, const QString &what, const std::pair<const char *, QString> &field)
{
    if (!text.contains(QLatin1String(field.first)))
        fail(what + QStringLiteral(" has no ") + QLatin1String(field.first));
    return text.replace(QLatin1String(field.first), field.second);
}

} // namespace

QString writePage(const Form &form, const WindowParts &window, const PageSources &sources,
                  const PageLinks &links)
{
    QJsonObject lesson = window.lesson;
    if (!links.serviceWorker.isEmpty())
        lesson.insert(QStringLiteral("serviceWorker"), links.serviceWorker);
    // A "</" in the data would end its script element early.
    const QString data = QString::fromUtf8(QJsonDocument(lesson).toJson(QJsonDocument::Compact))
                             .replace(QStringLiteral("</"), QStringLiteral("<\\/"));
    QStringList scripts;
    for (const QString &script : sources.scripts)
        scripts.append(withoutComments(script));
    QString style =
        fill(withoutComments(sources.style), QStringLiteral("the style"), {"@FONT@", links.font});
    // The same family as the window's face, for the characters of the script it lacks alone.
    if (!links.scriptFont.isEmpty())
        style += QStringLiteral("\n@font-face{font-family:'Arial';src:url(%1) format('woff2');"
                                "font-display:swap;unicode-range:%2}")
                     .arg(links.scriptFont, links.scriptRange);

    QString html = sources.html;
    // Without a site, the line of its links goes, not only the links.
    if (links.siteHead.trimmed().isEmpty())
        html.replace(QStringLiteral("@SITE@\n"), QStringLiteral("@SITE@"));
    const auto text = [](const char *source) {
        return escaped(QCoreApplication::translate(pagetexts::context, source));
    };
    const std::pair<const char *, QString> fields[] = {
        {"@LANG@", escaped(window.language)},
        {"@DIR@", window.direction == Qt::RightToLeft ? QStringLiteral(" dir=\"rtl\"") : QString()},
        {"@DESCRIPTION@", text(pagetexts::description)},
        {"@RESTART@", text(pagetexts::restart)},
        {"@NOSCRIPT@", text(pagetexts::noScript)},
        {"@TITLE@", escaped(form.title)},
        {"@ICON@", links.icon},
        {"@SITE@", links.siteHead.trimmed()},
        {"@STYLE@", style + u'\n' + window.style.trimmed()},
        {"@WINDOW@", window.elements},
        {"@LESSON@", data},
        {"@SCRIPT@", scripts.join(u'\n')},
    };
    for (const auto &field : fields)
        html = fill(html, QStringLiteral("the page's template"), field);
    return html;
}
