// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Language.h"

#include "Translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <string>
#include <vector>

namespace vcl {

namespace {

    // The .qm files made at build time from po/LANG.po.
    const QString catalogues = QStringLiteral(":/i18n");

    std::unique_ptr<QTranslator> translator;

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
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
    SetTranslator(nullptr);
    if (language == u"cs")
        return;
    auto loaded = std::make_unique<QTranslator>();
    if (!loaded->load(QStringLiteral("kvadrel_") + language, catalogues))
        return;
    translator = std::move(loaded);
    SetTranslator(lookUp);
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(translator.get());
}

QTranslator* LoadedLanguage()
{
    return translator.get();
}

} // namespace vcl
