// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Kvadrel's entry point on Windows: chooses the language, creates the three windows and runs until
// the main window is closed.
#include "Forms.h"
#include "Language.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

using vcl::Application;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    vcl::LoadLanguage(vcl::UserLanguage());
    vcl::TApplication application;
    try {
        Application->Initialize();
        Application->Title = L"Kvadrel";
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->CreateForm(Form3);
        return Application->Run();
    } catch (...) {
        Application->HandleException();
    }
    return 1; // a start that failed is not reported as success
}
