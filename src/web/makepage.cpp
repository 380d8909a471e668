// SPDX-License-Identifier: MIT
// makepage: the lesson for the browser in one language, written from the window's form (see
// --help). Into the folder --out it writes
//   index.html              the page of the site that a web server serves, beside its font,
//                           icons, web app manifest and service worker;
//   manifest.webmanifest    what a browser installs the page as an app by;
//   lumikra-VERSION[-LANG].html  the same page as one file that holds all it shows and opens
//                           from disk, with the licence notices that travel with it (German's
//                           without a language in its name);
//   imsmanifest.xml         the manifest that makes that file, as index.html, a SCORM 1.2
//                           package.
// With --texts, it writes the site's page alone, before the faces are cut to its characters.
// German is the form's own language; another comes from its translation (--translation, from
// translations/) and Qt's own (--toolkit-translation, for the toolkit's words such as Close).
// The page is written by page.cpp from the form that form.cpp reads; packages.cpp makes the
// one file and the manifest.

#include "files.h"
#include "form.h"
#include "packages.h"
#include "page.h"

#include "pagetexts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTranslator>

#include <cstdio>
#include <stdexcept>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("Writes the lesson's page, its one-file form and a SCORM manifest from the "
                       "window's form."));
    options.addHelpOption();
    const auto option = [&](const char *name, const char *description) {
        const QCommandLineOption added(QString::fromLatin1(name), QString::fromLatin1(description),
                                       QStringLiteral("path"));
        options.addOption(added);
        return added;
    };
    const auto formOption = option("form", "the window's form (ulumikra.ui)");
    const auto templateOption = option("template", "the page around the window");
    const auto styleOption = option("style", "the look that Qt's style gives the window");
    const auto scriptOption = option("script", "the window's behaviour; one or more, in order");
    const auto siteHeadOption =
        option("site-head", "the links to the site's other files, for the served page");
    const auto resourcesOption = option("resources", "the folder of the form's \":/\" files");
    const auto fontOption = option("font", "the window's face, WOFF2, as the site names it");
    const auto iconOption = option("icon", "the page's 32-px icon, PNG");
    const auto licenceOption = option("licence", "the program's licence");
    const auto fontLicenceOption =
        option("font-licence", "a face the page shows, FACE=FONT_FILE=DEBIAN_COPYRIGHT_FILE; once "
                               "for each");
    const auto versionOption = option("version", "the program's version");
    const auto outOption = option("out", "the folder to write into");
    const auto appManifestOption = option("app-manifest", "the web app manifest's template");
    const auto languageOption = option("language", "the page's language, a BCP 47 tag (de)");
    const auto translationOption = option("translation", "the language's .qm, where not German");
    const auto toolkitOption = option("toolkit-translation", "Qt's own .qm of the language");
    const auto textsOption = option("texts", "write only the site's page, to this file, whose "
                                             "characters the faces are cut to");
    const auto scriptFontOption =
        option("script-font", "the face, WOFF2, of a script the window's face lacks (Arabic)");
    options.process(app);
    for (const auto &required :
         {formOption, templateOption, styleOption, scriptOption, siteHeadOption, resourcesOption,
          fontOption, iconOption, licenceOption, fontLicenceOption, versionOption, outOption,
          appManifestOption, languageOption}) {
        if (!options.isSet(required)) {
            std::fprintf(stderr, "makepage: --%s is missing (see --help)\n",
                         qPrintable(required.names().constFirst()));
            return 2;
        }
    }
    try {
        const QString language = options.value(languageOption);
        const bool german = language == u"de";
        if (german == options.isSet(translationOption))
            throw std::runtime_error("--translation is for a language other than German (de)");
        // Installed before the form is read, so that every text read comes in the language.
        QTranslator translation;
        QTranslator toolkit;
        for (const auto &[installed, given] :
             {std::pair{&translation, translationOption}, std::pair{&toolkit, toolkitOption}}) {
            if (!options.isSet(given))
                continue;
            if (!installed->load(options.value(given)))
                throw std::runtime_error("cannot load " + options.value(given).toStdString());
            QCoreApplication::installTranslator(installed);
        }
        const QLocale locale(language);
        const bool arabic = locale.script() == QLocale::ArabicScript;
        if (arabic != options.isSet(scriptFontOption))
            throw std::runtime_error("--script-font is for a language in Arabic script alone");
        const Form form = readForm(options.value(formOption));
        const WindowParts window = windowParts(form, options.value(resourcesOption), locale);
        PageSources sources{
            readFile(options.value(templateOption)), readFile(options.value(styleOption)), {}};
        for (const QString &script : options.values(scriptOption))
            sources.scripts.append(readFile(script));
        const QString font = options.value(fontOption);
        const QString icon = options.value(iconOption);
        const QString version = options.value(versionOption);
        const QDir out(options.value(outOption));

        // German is at the site's root, every other language in a folder named by its tag,
        // beside its own font, manifest and service worker; the icons are the root's.
        const QString root = german ? QString() : QStringLiteral("../");
        // What Arabic script needs of its face: the letters, their forms and the marks between
        // words, which the window's face lacks.
        const QString arabicRange =
            QStringLiteral("U+0600-06FF,U+0750-077F,U+08A0-08FF,U+200C-200F,U+FB50-FDFF,"
                           "U+FE70-FEFF");
        const QString scriptFont = options.value(scriptFontOption);

        // The icon and the fonts under the names the site gives them (cmake/web-site.cmake).
        QString siteHead =
            readFile(options.value(siteHeadOption)).replace(QStringLiteral("@ROOT@"), root);
        if (arabic)
            siteHead += QStringLiteral("<link rel=\"preload\" href=\"%1\" as=\"font\" "
                                       "type=\"font/woff2\" crossorigin>\n")
                            .arg(QFileInfo(scriptFont).fileName());
        const PageLinks site{root + QStringLiteral("favicon.png"),
                             QFileInfo(font).fileName(),
                             siteHead,
                             QStringLiteral("sw.js"),
                             arabic ? QFileInfo(scriptFont).fileName() : QString(),
                             arabic ? arabicRange : QString()};
        const QString sitePage = writePage(form, window, sources, site);
        // The page's texts come before the faces cut to them, which the one file holds.
        if (options.isSet(textsOption)) {
            writeFile(options.value(textsOption), sitePage.toUtf8());
            return 0;
        }

        // From disk a page can neither fetch a file beside it nor register a service worker.
        const auto woff2 = [](const QString &path) {
            return dataUrl(QStringLiteral("font/woff2"), readBytes(path));
        };
        const PageLinks oneFile{dataUrl(QStringLiteral("image/png"), readBytes(icon)),
                                woff2(font),
                                {},
                                {},
                                arabic ? woff2(scriptFont) : QString(),
                                arabic ? arabicRange : QString()};
        QList<FontLicence> fonts;
        for (const QString &given : options.values(fontLicenceOption)) {
            const QStringList parts = given.split(u'=');
            if (parts.size() != 3)
                throw std::runtime_error("--font-licence is FACE=FONT_FILE=COPYRIGHT_FILE, not " +
                                         given.toStdString());
            fonts.append({parts[0], QFileInfo(parts[1]).fileName(), readFile(parts[2])});
        }
        const QString notice =
            licenceNotice(form.title, version, readFile(options.value(licenceOption)), fonts);
        const QString lessonFile =
            german ? QStringLiteral("lumikra-%1.html").arg(version)
                   : QStringLiteral("lumikra-%1-%2.html").arg(version, language);
        const QString lesson = withNotice(writePage(form, window, sources, oneFile), notice);
        const QString manifest =
            scormManifest(form, version, QStringLiteral("index.html"), window.language);

        // The app as its language names it; JSON strings without their quotes.
        const auto json = [](const QString &text) {
            const QString quoted =
                QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
            return quoted.mid(2, quoted.size() - 4);
        };
        QString appManifest = readFile(options.value(appManifestOption));
        const std::pair<const char *, QString> appFields[] = {
            {"@NAME@", json(form.title)},
            {"@DESCRIPTION@",
             json(QCoreApplication::translate(pagetexts::context, pagetexts::appDescription))},
            {"@LANG@", window.language},
            {"@DIR@",
             window.direction == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr")},
            {"@ROOT@", root},
        };
        for (const auto &[field, value] : appFields) {
            if (!appManifest.contains(QLatin1String(field)))
                throw std::runtime_error(std::string("the app manifest has no ") + field);
            appManifest.replace(QLatin1String(field), value);
        }

        // Written once all are made, so that a fault in one leaves none of them new.
        writeFile(out.filePath(QStringLiteral("index.html")), sitePage.toUtf8());
        writeFile(out.filePath(QStringLiteral("manifest.webmanifest")), appManifest.toUtf8());
        writeFile(out.filePath(lessonFile), lesson.toUtf8());
        writeFile(out.filePath(QStringLiteral("imsmanifest.xml")), manifest.toUtf8());
    } catch (const std::exception &error) {
        std::fprintf(stderr, "makepage: %s\n", error.what());
        return 1;
    }
    return 0;
}
