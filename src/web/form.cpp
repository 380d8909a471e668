// SPDX-License-Identifier: MIT
#include "form.h"

#include "files.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QMetaEnum>
#include <QXmlStreamReader>

namespace {

// A language as Qt Designer names it in a widget's locale ("English"), as HTML's lang attribute
// names it ("en").
QString languageCode(QStringView name)
{
    bool known = false;
    const int language =
        QMetaEnum::fromType<QLocale::Language>().keyToValue(name.toLatin1().constData(), &known);
    if (!known || language == QLocale::AnyLanguage || language == QLocale::C)
        fail(QStringLiteral("no language %1 for a control's locale").arg(name));
    return QLocale::languageToCode(QLocale::Language(language));
}

// A string of the form in the page's language, as the window's retranslateUi() looks it up:
// under the form's class, with the string's comment as its disambiguation. A string marked
// notr is no text to translate (a shortcut, a style sheet, the toolkit's own words).
QString formText(QXmlStreamReader &xml, const QString &context)
{
    const auto attributes = xml.attributes();
    const bool translatable = attributes.value(QLatin1String("notr")) != u"true";
    const QByteArray comment = attributes.value(QLatin1String("comment")).toUtf8();
    const QString text = xml.readElementText();
    if (!translatable)
        return text;
    return QCoreApplication::translate(context.toUtf8().constData(), text.toUtf8().constData(),
                                       comment.isEmpty() ? nullptr : comment.constData());
}

// Reads the value of the <property> the reader stands on, as text: a string (translated, see
// formText), a number, a colour (#rrggbb), a cursor shape's name, a point, an icon's file or a
// locale's language ("en"). A rectangle goes into `rect` and a size into `size`.
QString readProperty(QXmlStreamReader &xml, const QString &context, QRect *rect, QSize *size)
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
        } else if (tag == u"locale") {
            value = languageCode(xml.attributes().value(QLatin1String("language")));
            xml.skipCurrentElement();
        } else if (tag == u"string") {
            value = formText(xml, context);
        } else if (tag == u"iconset") {
            while (xml.readNextStartElement())
                value = xml.readElementText();
        } else {
            value = xml.readElementText();
        }
    }
    return value;
}

} // namespace

Form readForm(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    QXmlStreamReader xml(&file);
    Form form;
    if (!xml.readNextStartElement() || xml.name() != u"ui")
        fail(path + QStringLiteral(": not a Qt Designer form"));
    QString context;
    while (xml.readNextStartElement()) {
        const QString tag = xml.name().toString();
        if (tag == u"class") {
            context = xml.readElementText();
        } else if (tag == u"widget") {
            form.name = xml.attributes().value(QLatin1String("name")).toString();
            while (xml.readNextStartElement()) {
                if (xml.name() == u"property") {
                    const QString name = xml.attributes().value(QLatin1String("name")).toString();
                    QRect rect;
                    const QString value = readProperty(xml, context, &rect, nullptr);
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
                            readProperty(xml, context, &control.geometry, &control.iconSize);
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
