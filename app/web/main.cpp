// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Kvadrel's entry point in the browser: binds the three windows to the
// page. The program lives on after main returns, in the page's events.
#include "Catalogue.h"
#include "Forms.h"
#include "Page.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

using vcl::Application;
using vcl::Exception;

int main()
{
    static vcl::TApplication application;
    vcl::LoadLanguage(vcl::PageLanguage());
    try {
        Application->Initialize();
        Application->Title = "Kvadrel";
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->CreateForm(Form3);
        Application->Run();
        return 0;
    } catch (...) {
        Application->ShowException(vcl::CurrentException());
    }
    return 1;
}
