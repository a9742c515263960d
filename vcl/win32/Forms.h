// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Win32 half of the platform layer: the application object with the
// message loop, the window base TForm that builds a window from its design
// (generated from the .ui file), fonts, and the web page.
#pragma once

#include "Graphics.h"
#include "SysUtils.h"

#include <windows.h>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace vcl {

// The sender of an event: the id of the control, menu item or timer that
// raised it (0: the window itself).
using TSender = int;

// A rectangle in pixels at 96 dpi, as the window descriptions give it.
struct TRect96 {
    int Left, Top, Width, Height;
};

// A font by family and pixel height at 96 dpi.
struct TFontDesign {
    const wchar_t* Family;
    int Height;
    bool Bold;
    bool Italic;
    BYTE CharSet;
};

struct TControlDesign {
    int Id;
    const wchar_t* ClassName;
    DWORD Style;
    DWORD ExStyle;
    TRect96 Bounds;
    const wchar_t* Text;
    const TFontDesign* Font; // nullptr: the window's font
    const wchar_t* AccessibleName; // nullptr: its text names it
};

// A menu item; no text makes a separator, items a popup.
struct TMenuDesign {
    const wchar_t* Text;
    int Id;
    std::span<const TMenuDesign> Items;
};

struct TFormDesign {
    const wchar_t* ClassName;
    const wchar_t* Caption;
    TRect96 Bounds; // designed position on the screen, client size
    TFontDesign Font;
    std::span<const TControlDesign* const> Controls; // in tab order and z-order
    std::span<const TMenuDesign> Menu;
    std::span<const ACCEL> Accelerators;
};

// Deletes a GDI object (a font) when it goes.
struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
using TFontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;

// Sets what screen readers read as a control's name or description
// (PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION) in place of its text. Until an
// accessibility client first asks for a control's object, the texts wait
// in the program and no accessibility library is loaded.
void SetAccessibleText(HWND control, const GUID& property, const wchar_t* text);

// Has screen readers say `text` once, after what they are saying: a UI
// Automation notification from `window` (Windows 10 1709 and later; older
// Windows have no such thing, and the text is not said). Nothing is loaded
// while no screen reader listens.
void Announce(HWND window, const std::wstring& text);

// The font Windows gives hints (tooltips) at `dpi`.
TFontHandle HintFont(UINT dpi);

// Opens `address` with the user's default browser. The outcome is not reported.
void OpenWebPage(const std::wstring& address);

class TApplication;

// A top-level window built from its design. Its native window, with the
// controls, menu and timers in it, is made when first needed: when it is
// shown or its handle is asked for. It owns that window, its fonts and its
// accelerator table, and releases them when it goes. Each derived window
// class has its own window procedure, `FormProc<Form>`, which calls the
// form's WndProc.
class TForm {
public:
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // The native window, made now if it is not yet.
    HWND Handle();
    bool HandleAllocated() const { return handle != nullptr; }

    // Shows the window in front, with the focus where it was last.
    void Show();
    // Shows the window and dispatches messages until it is closed; the
    // program's other windows take no input meanwhile.
    void ShowModal();
    // Hides the window (ends ShowModal).
    void Hide();
    void Close();

    // The control made from the design's control `id` (the window is made
    // first if it is not yet); null for an id the design does not have.
    HWND Control(int id);
    // Sets a control's text; before the window is made, the control gets
    // it when it is.
    void SetText(int id, const std::wstring& text);
    HACCEL Accelerators() const { return accelerators; }

protected:
    // A window of `windowProc`'s class with `style`, owned by `owner`'s window.
    TForm(const TFormDesign& design, WNDPROC windowProc, DWORD style, TForm* owner = nullptr);

    // What every window does with a message it does not handle itself:
    // keeps the focus across activation, follows DPI changes, presses the
    // focused or default button on Enter.
    LRESULT DefaultHandler(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    // The control to focus when the window next becomes active.
    void FocusOnShow(HWND control) { focused = control; }

    UINT Dpi() const { return dpi; }
    int Scale(int pixels) const { return MulDiv(pixels, static_cast<int>(dpi), 96); }

private:
    template <typename Form> friend LRESULT CALLBACK FormProc(HWND, UINT, WPARAM, LPARAM);

    void CreateHandle();
    void Layout(UINT newDpi);
    SIZE WindowSize(UINT atDpi) const;
    HFONT MakeFont(const TFontDesign& font) const;

    const TFormDesign& design;
    WNDPROC windowProc;
    DWORD style;
    TForm* owner;
    HWND handle = nullptr;
    // The controls, in the design's order: kept, where GetDlgItem would ask
    // Wine's server for the window's children at every call.
    std::vector<HWND> controls;
    std::map<int, std::wstring> texts; // set before the window was made
    UINT dpi = 96;
    std::vector<TFontHandle> fonts;
    HACCEL accelerators = nullptr;
    HWND focused = nullptr;
    bool modal = false;
};

class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Reads the user's locale settings; prepares the common controls.
    void Initialize();

    // Creates a window into `form`; the first one created is the main window.
    template <typename Form> void CreateForm(Form*& form)
    {
        auto created = std::make_unique<Form>();
        form = created.get();
        if (!MainForm)
            MainForm = form;
        forms.push_back(std::move(created));
    }

    // Shows the main window and dispatches messages until it has been closed.
    int Run();

    // Takes one message and dispatches it; false once WM_QUIT has come (a
    // modal loop that sees it posts it again for the outer loop).
    bool HandleMessage();

    void ShowException(const Exception& exception);
    // Shows the exception being handled; one that is not the program's own
    // says that it is unknown rather than showing an empty box.
    void HandleException();

    // Every window of the program, for a modal window to disable.
    std::span<const std::unique_ptr<TForm>> Forms() const { return forms; }

    std::wstring Title;
    TForm* MainForm = nullptr;

private:
    bool PreProcess(MSG& message) const;

    std::vector<std::unique_ptr<TForm>> forms;
};

extern TApplication* Application;

// The window procedure of the window class of `Form`: hands the message to
// the form's WndProc and shows what a handler throws; the program goes on.
template <typename Form> LRESULT CALLBACK FormProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCDESTROY) {
        // The handle is gone: the form must not destroy it again.
        if (auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA))) {
            form->handle = nullptr;
            form->controls.clear();
        }
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->handle = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = static_cast<Form*>(reinterpret_cast<TForm*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)));
    if (!form)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    try {
        return form->WndProc(hwnd, message, wParam, lParam);
    } catch (...) {
        Application->HandleException();
    }
    return 0;
}

} // namespace vcl
