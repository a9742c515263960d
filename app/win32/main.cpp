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

#include <ntsecapi.h>

using vcl::Application;

// The stack protector's guard value (libssp's), made random before libssp's
// own constructor would: that one asks the CryptoAPI, which loads a
// cryptographic provider (rsaenh, and under Wine bcrypt with GnuTLS) at every
// start. RtlGenRandom asks the system's generator alone. Should it fail, the
// guard stays zero and libssp makes its own. Not itself protected: the
// guard changes while it runs.
extern "C" void* __stack_chk_guard; // NOLINT(bugprone-reserved-identifier): libssp's name

__attribute__((constructor(101), no_stack_protector)) static void randomStackGuard()
{
    void* guard = nullptr;
    if (RtlGenRandom(&guard, sizeof guard))
        __stack_chk_guard = guard;
}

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
