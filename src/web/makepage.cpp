// SPDX-License-Identifier: MIT
// Usage: makepage FORM TEMPLATE STYLE SCRIPT RESOURCES OUT
//
// Writes the page, OUT, from the window's form: each control of FORM (ulumikra.ui) becomes an
// element at the form's place and size, with the form's texts, names, colours, cursors and
// shortcuts, and the form's style sheet, which names the controls as the page's elements do.
// What the form does not say comes from the lesson's own code, run here: the mixed colour of
// every selection by Lumikra(), what a screen reader is told after each step, and the mixing
// diagram, drawn as SVG from the shapes and colours the window paints. TEMPLATE holds the page
// around the window, STYLE the look that Qt's style gives the window on the desktop and SCRIPT
// the window's behaviour; both go into the page, so that the window is shown by the first
// answer from the server. RESOURCES is the folder of the form's ":/" files.

#include "diagramgeometry.h"
#include "messages.h"
#include "mixing.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRect>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSize>
#include <QXmlStreamReader>

#include <array>
#include <bitset>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

struct Control
{
    QString kind;
    QString name;
    QRect geometry;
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
    // Sender and signal to the slot it is connected to.
    QMap<QString, QString> connections;
};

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

[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return QString::fromUtf8(file.readAll());
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Reads the value of the <property> the reader stands on, as text: a string, a number, a
// colour (#rrggbb), a cursor shape's name, a point or an icon's file. A rectangle goes into
// `rect` and a size into `size`.
QString readProperty(QXmlStreamReader &xml, QRect *rect, QSize *size)
{
    QString value;
    QMap<QString, int> numbers;
    while (xml.readNextStartElement()) {
        const QString tag = xml.name().toString();
        if (tag == u"rect" || tag == u"color" || tag == u"size" || tag == u"point") {
            while (xml.readNextStartElement())
                numbers[xml.name().toString()] = xml.readElementText().toInt();
            if (tag == u"rect" && rect)
                *rect = QRect(numbers["x"], numbers["y"], numbers["width"], numbers["height"]);
            else if (tag == u"size" && size)
                *size = QSize(numbers["width"], numbers["height"]);
            else if (tag == u"color")
                value = QStringLiteral("#%1%2%3")
                            .arg(numbers["red"], 2, 16, QChar(u'0'))
                            .arg(numbers["green"], 2, 16, QChar(u'0'))
                            .arg(numbers["blue"], 2, 16, QChar(u'0'));
        } else if (tag == u"iconset") {
            while (xml.readNextStartElement())
                value = xml.readElementText();
        } else {
            value = xml.readElementText();
        }
    }
    return value;
}

Form readForm(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    QXmlStreamReader xml(&file);
    Form form;
    if (!xml.readNextStartElement() || xml.name() != u"ui")
        fail(path + QStringLiteral(": not a Qt Designer form"));
    while (xml.readNextStartElement()) {
        const QString tag = xml.name().toString();
        if (tag == u"widget") {
            form.name = xml.attributes().value(QLatin1String("name")).toString();
            while (xml.readNextStartElement()) {
                if (xml.name() == u"property") {
                    const QString name = xml.attributes().value(QLatin1String("name")).toString();
                    QRect rect;
                    const QString value = readProperty(xml, &rect, nullptr);
                    if (name == u"geometry")
                        form.size = rect.size();
                    else if (name == u"windowTitle")
                        form.title = value;
                    else if (name == u"styleSheet")
                        form.styleSheet = value;
                } else if (xml.name() == u"widget") {
                    Control control;
                    control.kind = xml.attributes().value(QLatin1String("class")).toString();
                    control.name = xml.attributes().value(QLatin1String("name")).toString();
                    while (xml.readNextStartElement()) {
                        if (xml.name() != u"property") {
                            xml.skipCurrentElement();
                            continue;
                        }
                        const QString name =
                            xml.attributes().value(QLatin1String("name")).toString();
                        control.properties[name] =
                            readProperty(xml, &control.geometry, &control.iconSize);
                    }
                    form.controls.append(control);
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else if (tag == u"tabstops") {
            while (xml.readNextStartElement())
                form.tabOrder.append(xml.readElementText());
        } else if (tag == u"connections") {
            while (xml.readNextStartElement()) {
                QString sender, signal, slot;
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"sender")
                        sender = xml.readElementText();
                    else if (xml.name() == u"signal")
                        signal = xml.readElementText();
                    else if (xml.name() == u"slot")
                        slot = xml.readElementText();
                    else
                        xml.skipCurrentElement();
                }
                form.connections[sender + u'.' + signal.section(u'(', 0, 0)] =
                    slot.section(u'(', 0, 0);
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        fail(QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString()));
    if (form.size.isEmpty())
        fail(path + QStringLiteral(": the form has no size"));
    return form;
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
// each clipped to the discs that hold it.
QString diagramSvg(const Control &control)
{
    using namespace diagram;
    const auto number = [](double value) { return QString::number(value, 'g', 6); };
    const auto disc = [&](std::size_t i) {
        return QStringLiteral("cx=\"%1\" cy=\"%2\" r=\"%3\"")
            .arg(number(centres[i].x), number(centres[i].y), number(radius));
    };
    const QString id = control.name;
    QString svg =
        QStringLiteral("<svg id=\"%1\" role=\"img\" aria-label=\"%2\" viewBox=\"0 0 %3 %3\" "
                       "preserveAspectRatio=\"none\">")
            .arg(id, escaped(control.properties.value(QStringLiteral("accessibleName"))),
                 number(boardSide));
    svg += QStringLiteral("<defs>");
    for (std::size_t i = 0; i < centres.size(); ++i)
        svg += QStringLiteral("<clipPath id=\"%1-disc%2\"><circle %3/></clipPath>")
                   .arg(id)
                   .arg(i)
                   .arg(disc(i));
    svg += QStringLiteral("</defs>");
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
            QString shape = QStringLiteral("<circle %1 fill=\"%2\"/>")
                                .arg(disc(std::size_t(last)), colourHex(regionColours[mask]));
            for (int i = 0; i < last; ++i)
                if (mask >> i & 1)
                    shape = QStringLiteral("<g clip-path=\"url(#%1-disc%2)\">%3</g>")
                                .arg(id)
                                .arg(i)
                                .arg(shape);
            svg += shape;
        }
    }
    return svg + QStringLiteral("</svg>");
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

struct Page
{
    QString style;
    QString window;
    QJsonObject lesson;
};

Page makePage(const Form &form, const QString &resources)
{
    Page page;
    QString &css = page.style;
    QString &html = page.window;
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
    for (const Control &control : form.controls) {
        const QRect &g = control.geometry;
        css += QStringLiteral("#%1{left:%2;top:%3").arg(control.name, px(g.x()), px(g.y()));
        // Labels take the size of their text, wherever the form's numbers came from.
        if (control.kind != u"AutoSizeLabel")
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

        if (control.kind == u"AutoSizeLabel") {
            html += QStringLiteral("<div id=\"%1\" class=\"label\">%2</div>\n")
                        .arg(control.name, escaped(property(control, "text")));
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
                QStringLiteral("#%1::before{left:%2;top:%3;width:%4;height:%4;background:%5}\n")
                    .arg(control.name, px((g.width() - diameter) / 2),
                         px((g.height() - diameter) / 2), px(diameter), property(control, "color"));
            const QString shortcut = property(control, "shortcut");
            const QString keyed = QStringLiteral("%1 (%2)").arg(name, shortcut);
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
                {QStringLiteral("said"), fromUtf8(messages::chosen(name.toStdString()))},
            });
        } else if (control.kind == u"DiagramWidget") {
            html += diagramSvg(control) + u'\n';
        } else if (control.kind == u"QPushButton") {
            const auto [plain, key, labelHtml] = mnemonic(property(control, "text"));
            const QString clicked =
                form.connections.value(control.name + QStringLiteral(".clicked"));
            QString content = labelHtml;
            if (control.properties.contains(QStringLiteral("icon")))
                content = iconSvg(resources, control) + QStringLiteral("<span>") + content +
                          QStringLiteral("</span>");
            html += QStringLiteral("<button id=\"%1\" type=\"button\"%2%3%4 data-clicked=\"%5\">%6"
                                   "</button>\n")
                        .arg(control.name,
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

    // Every selection by the six colours chosen or not, bit i for the lesson's colour i.
    QJsonArray mixed;
    for (unsigned chosen = 0; chosen < 64; ++chosen) {
        std::array<std::uint8_t, 6> codes{};
        for (std::size_t i = 0; i < codes.size(); ++i)
            codes[i] = chosen >> i & 1 ? lessonColours[i].code : 0;
        std::string mischfarbe;
        Lumikra(codes[0], codes[1], codes[2], codes[3], codes[4], codes[5], mischfarbe);
        mixed.append(QJsonArray{fromUtf8(mischfarbe),
                                fromUtf8(messages::mixed(fieldName.toStdString(), mischfarbe))});
    }
    QJsonArray tabOrder;
    for (const QString &name : form.tabOrder)
        tabOrder.append(name);
    page.lesson = QJsonObject{
        {QStringLiteral("window"), form.name},
        {QStringLiteral("circles"), circles},
        {QStringLiteral("clicked"), fromUtf8(messages::clicked)},
        {QStringLiteral("mixed"), mixed},
        {QStringLiteral("noResult"), fromUtf8(messages::noResult)},
        {QStringLiteral("reset"), fromUtf8(messages::reset)},
        {QStringLiteral("tabOrder"), tabOrder},
    };
    return page;
}

void writeFile(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7) {
        std::fputs("usage: makepage FORM TEMPLATE STYLE SCRIPT RESOURCES OUT\n", stderr);
        return 2;
    }
    try {
        const Form form = readForm(args[1]);
        const Page page = makePage(form, args[5]);
        QString html = readFile(args[2]);
        // A "</" in the data would end its script element early.
        const QString lesson =
            QString::fromUtf8(QJsonDocument(page.lesson).toJson(QJsonDocument::Compact))
                .replace(QStringLiteral("</"), QStringLiteral("<\\/"));
        const std::pair<const char *, QString> fields[] = {
            {"@TITLE@", escaped(form.title)},
            {"@STYLE@", readFile(args[3]).trimmed() + u'\n' + page.style.trimmed()},
            {"@WINDOW@", page.window},
            {"@LESSON@", lesson},
            {"@SCRIPT@", readFile(args[4]).trimmed()},
        };
        for (const auto &[field, value] : fields) {
            if (!html.contains(QLatin1String(field)))
                fail(args[2] + QStringLiteral(" has no ") + QLatin1String(field));
            html.replace(QLatin1String(field), value);
        }
        writeFile(args[6], html);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "makepage: %s\n", error.what());
        return 1;
    }
    return 0;
}
