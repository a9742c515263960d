// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Kvadrel's entry point: chooses the language, answers --help and --version,
// hands Qt its own options, creates the three windows and runs until the main
// window is closed.
#include "CommandLine.h"
#include "Forms.h"
#include "Language.h"
#include "SysUtils.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

using vcl::Application;

int main(int argc, char* argv[])
{
    vcl::LoadLanguage(vcl::UserLanguage());
    vcl::ReadCommandLine(argc, argv);
    vcl::TApplication application(argc, argv);
    try {
        Application->Initialize();
        Application->Title = QStringLiteral("Kvadrel");
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->CreateForm(Form3);
        return Application->Run();
    } catch (...) {
        Application->HandleException(nullptr);
    }
    return 1; // a start that failed is not reported as success
}
