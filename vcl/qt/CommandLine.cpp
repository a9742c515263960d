// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include "Translate.h"

#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace vcl {

namespace {

    // The options QGuiApplication, QApplication and the xcb plugin take for
    // themselves; QApplication applies them later. Qt accepts them with one
    // dash or two.
    constexpr const char* qtOptionsWithValue[]
        = { "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowtitle",
              "title", "qwindowicon", "icon", "session", "style", "stylesheet", "display", "name", "qmljsdebugger" };
    constexpr const char* qtFlags[] = { "reverse", "widgetcount", "nograb", "dograb", "sync", "testability" };

    // A message in the interface's language.
    QString message(const std::string& text)
    {
        return QString::fromStdString(text);
    }

    void print(std::FILE* stream, const QString& text)
    {
        std::fputs(text.toUtf8().constData(), stream);
        std::fflush(stream);
    }

    // The usage or the version; a full disk or a closed pipe ends the
    // process with status 1, as the text did not reach the reader.
    [[noreturn]] void answer(const QString& text)
    {
        errno = 0;
        if (std::fputs(text.toUtf8().constData(), stdout) < 0 || std::fflush(stdout) != 0) {
            const int error = errno;
            print(stderr,
                message(Translate("Messages", "kvadrel: chyba zápisu: %1\n"))
                    .arg(QString::fromLocal8Bit(std::strerror(error))));
            std::exit(EXIT_FAILURE);
        }
        std::exit(EXIT_SUCCESS);
    }

    QString bareName(const QString& argument)
    {
        const QString option = argument.section(u'=', 0, 0);
        return option.mid(option.startsWith(u"--") ? 2 : 1);
    }

    // What is wrong with the command line, in one sentence, naming the
    // argument as it was typed.
    QString problem(const QCommandLineParser& parser, const QStringList& arguments)
    {
        const QStringList unknown = parser.unknownOptionNames();
        for (const QString& argument : arguments.mid(1)) {
            if (!argument.startsWith(u'-'))
                continue;
            if (unknown.contains(bareName(argument)))
                return message(Translate("Messages", "neznámá volba „%1“")).arg(argument.section(u'=', 0, 0));
            if (unknown.isEmpty() && argument.contains(u'=') && parser.optionNames().contains(bareName(argument)))
                return message(Translate("Messages", "volba „%1“ nepřijímá hodnotu")).arg(argument);
        }
        return message(Translate("Messages", "volbě „%1“ chybí hodnota")).arg(arguments.last());
    }

    bool takesValue(const QString& name)
    {
        return std::any_of(std::begin(qtOptionsWithValue), std::end(qtOptionsWithValue),
            [&](const char* option) { return name == QLatin1String(option); });
    }

    // The arguments as Qt reads them, byte for byte as they came; kept for
    // the life of the process, as QApplication keeps argv.
    void splitQtOptions(const QStringList& arguments, int& argc, char**& argv)
    {
        if (argc == 0) // started without even its name
            return;
        static std::vector<std::string> split;
        static std::vector<char*> pointers;
        split.emplace_back(argv[0]);
        bool isValue = false; // the option before takes this argument as its value
        for (int i = 1; i < argc; ++i) {
            const bool isOption = !isValue && arguments[i].startsWith(u'-');
            const std::string argument = argv[i];
            const auto equals = argument.find('=');
            const bool joined = isOption && equals != std::string::npos;
            if (joined) {
                const std::size_t name = argument.starts_with("--") ? 2 : 1;
                split.push_back('-' + argument.substr(name, equals - name));
                split.push_back(argument.substr(equals + 1));
            } else {
                split.push_back(argument);
            }
            isValue = isOption && !joined && takesValue(bareName(arguments[i]));
        }
        pointers.reserve(split.size() + 1);
        for (std::string& argument : split)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        argc = static_cast<int>(split.size());
        argv = pointers.data();
    }

} // namespace

void ReadCommandLine(int& argc, char**& argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // -platform is one option, as Qt reads it, not the letters p, l, a...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
        message(Translate("Messages", "vypíše tuto nápovědu a skončí")));
    const QCommandLineOption version({ QStringLiteral("v"), QStringLiteral("version") },
        message(Translate("Messages", "vypíše verzi programu a skončí")));
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : qtOptionsWithValue)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), message(Translate("Messages", "hodnota"))));
    for (const char* name : qtFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    if (!parser.parse(arguments)) {
        print(stderr,
            message(Translate("Messages", "kvadrel: %1; volby vypíše kvadrel --help\n"))
                .arg(problem(parser, arguments)));
        std::exit(EXIT_FAILURE);
    }
    if (parser.isSet(help)) {
        answer(message(Translate("Messages",
                           "Použití: kvadrel [volby]\n"
                           "Otevře okno Kvadrelu: pokusy s deseti celými čísly od 0 do 999.\n\n"
                           "Volby:\n"
                           "  -h, --help     %1\n"
                           "  -v, --version  %2\n\n"
                           "Přijímá také volby knihovny Qt, např. -platform wayland nebo -style fusion.\n"))
                   .arg(help.description(), version.description()));
    }
    if (parser.isSet(version))
        answer(QStringLiteral("kvadrel " KVADREL_VERSION "\n"));
    // Kvadrel opens no files: an argument that is no option is a mistake.
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr,
            message(Translate("Messages", "kvadrel: nadbytečný argument „%1“; volby vypíše kvadrel --help\n"))
                .arg(parser.positionalArguments().first()));
        std::exit(EXIT_FAILURE);
    }
    splitQtOptions(arguments, argc, argv);
}

} // namespace vcl
