// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Language.h"

#include "Translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <string>
#include <vector>

namespace vcl {

namespace {

    // The .qm files made at build time from po/LANG.po.
    const QString catalogues = QStringLiteral(":/i18n");

    // Null while Czech is in use or when the catalogue failed to load.
    std::unique_ptr<QTranslator> translator;
    // Qt's own texts (a text field's context menu, the standard buttons),
    // written in English, from Qt's catalogues (qt6-translations-l10n).
    std::unique_ptr<QTranslator> qtTexts;

    // Copies both views because QTranslator wants null-terminated strings. The result is empty
    // when no catalogue is loaded or it lacks the text.
    std::string lookUp(std::string_view context, std::string_view text)
    {
        if (!translator)
            return {};
        return translator->translate(std::string(context).c_str(), std::string(text).c_str()).toStdString();
    }

} // namespace

QStringList Languages()
{
    QStringList languages { QStringLiteral("cs") };
    // "kvadrel_en.qm" becomes "en.qm" after the first underscore, then "en" before the dot; a name
    // like "pt_BR" would keep its own underscore.
    for (const QString& file : QDir(catalogues).entryList({ QStringLiteral("kvadrel_*.qm") }, QDir::Files, QDir::Name))
        languages << file.section(u'_', 1).section(u'.', 0, 0);
    return languages;
}

QString UserLanguage()
{
    std::vector<std::string> preferred;
    for (const QString& tag : QLocale::system().uiLanguages())
        preferred.push_back(tag.toStdString());
    std::vector<std::string> available;
    for (const QString& language : Languages())
        available.push_back(language.toStdString());
    return QString::fromStdString(ChooseLanguage(preferred, available));
}

void LoadLanguage(const QString& language)
{
    // Must come before the resets below, since LoadedLanguage reads the pointers that they clear.
    for (QTranslator* loaded : LoadedLanguage())
        QCoreApplication::removeTranslator(loaded);
    translator.reset();
    qtTexts.reset();
    // Stays unset for Czech and after a failed load, so the core never calls lookUp without a
    // catalogue.
    SetTranslator(nullptr);
    if (language != u"en") {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qtTexts = std::move(qt);
    }
    if (language != u"cs") {
        auto loaded = std::make_unique<QTranslator>();
        if (loaded->load(QStringLiteral("kvadrel_") + language, catalogues)) {
            translator = std::move(loaded);
            SetTranslator(lookUp);
        }
    }
    // Installing needs the application object; before it exists the translators are only kept
    // here.
    if (QCoreApplication::instance()) {
        for (QTranslator* loaded : LoadedLanguage())
            QCoreApplication::installTranslator(loaded);
    }
}

// The pointers stay owned here and are valid until the next LoadLanguage. Qt searches the last
// installed translator first, so its own texts come before the program's.
QList<QTranslator*> LoadedLanguage()
{
    QList<QTranslator*> loaded;
    if (translator)
        loaded << translator.get();
    if (qtTexts)
        loaded << qtTexts.get();
    return loaded;
}

} // namespace vcl
