// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The interface's language on Qt: the catalogues of po/, built into the
// program as Qt's .qm files, read by one QTranslator. uic's code asks it for
// the windows' texts; the core's Translate asks it for the messages.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTranslator;

namespace vcl {

// The languages the program speaks: Czech, its source, and one for each
// catalogue built in.
QStringList Languages();

// The language of the user's preferred languages, as Qt reads them from
// the environment (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG).
QString UserLanguage();

// Reads `language`'s catalogue ("cs": none, the texts as written) and Qt's
// own for its texts ("en": none). Windows made afterwards show their texts.
// Works before the application object exists, so that --help is answered in
// the same language.
void LoadLanguage(const QString& language);

// The translators of the language loaded; the application object installs
// them.
QList<QTranslator*> LoadedLanguage();

} // namespace vcl
