// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Forms.h"

#include "Language.h"
#include "SysUtilsWindows.h"

#include <commctrl.h>
#include <objbase.h>
#include <oleacc.h>
#include <uiautomationcore.h>

#include <algorithm>

namespace vcl {

TApplication* Application = nullptr;

namespace {

    // The icon resource of the program (kvadrel.rc).
    constexpr int iconId = 1;

    // Functions of newer versions of Windows, looked up at run time so that
    // the program still starts on Windows 7.
    template <typename Function> Function user32Function(const char* name)
    {
        const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
        return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
    }

    UINT screenDpi(HWND hwnd)
    {
        const HDC dc = GetDC(hwnd);
        const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
        ReleaseDC(hwnd, dc);
        return static_cast<UINT>(dpi);
    }

    UINT windowDpi(HWND hwnd)
    {
        static const auto getDpiForWindow = user32Function<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
        return getDpiForWindow ? getDpiForWindow(hwnd) : screenDpi(hwnd);
    }

    // The window rectangle around a client rectangle at `dpi`.
    void adjustWindowRect(RECT& rect, DWORD style, bool menu, DWORD exStyle, UINT dpi)
    {
        static const auto adjustForDpi
            = user32Function<BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
        if (adjustForDpi)
            adjustForDpi(&rect, style, menu, exStyle, dpi);
        else
            AdjustWindowRectEx(&rect, style, menu, exStyle);
    }

    // A menu item's caption in the interface's language; its shortcut, after
    // a tab, is the same in every language.
    std::wstring menuText(const wchar_t* context, const wchar_t* text)
    {
        const std::wstring caption(text);
        const std::size_t tab = caption.find(L'\t');
        if (tab == std::wstring::npos)
            return TranslateText(context, text);
        return TranslateText(context, caption.substr(0, tab).c_str()) + caption.substr(tab);
    }

    HMENU makeMenu(const wchar_t* context, std::span<const TMenuDesign> items, bool popup)
    {
        const HMENU menu = popup ? CreatePopupMenu() : CreateMenu();
        for (const TMenuDesign& item : items) {
            if (!item.Items.empty())
                AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(makeMenu(context, item.Items, true)),
                    menuText(context, item.Text).c_str());
            else if (!item.Text)
                AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            else
                AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(item.Id), menuText(context, item.Text).c_str());
        }
        return menu;
    }

    constexpr DWORD formExStyle = WS_EX_CONTROLPARENT;

    // WM_GETDPISCALEDSIZE, sent by Windows 10 from version 1703; the headers
    // give it only to programs that need that version.
    constexpr UINT wmGetDpiScaledSize = 0x02E4;

    bool isClass(const TControlDesign& control, const wchar_t* name)
    {
        return lstrcmpiW(control.ClassName, name) == 0;
    }

    bool comTried = false;
    bool comInitialized = false; // to be undone when the program ends

    // COM, which the shell and the accessibility service need, starts when
    // one of them is first used: a start that needs neither is quicker.
    void initializeCom()
    {
        if (comTried)
            return;
        comTried = true;
        comInitialized = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    }

    // Accessible names and descriptions wait until an accessibility client
    // first asks a control for its object: a start without a screen reader
    // loads neither the annotation service (oleacc, oleaut32) nor COM.
    struct TAccessibleText {
        HWND Control;
        GUID Property;
        std::wstring Text;
    };
    std::vector<TAccessibleText> waitingTexts;
    bool clientAsked = false;

    // The annotation service, made when a client first asks and kept until
    // the program ends.
    IAccPropServices* accessibility = nullptr;

    void annotate(HWND control, const GUID& property, const wchar_t* text)
    {
        if (!accessibility) {
            initializeCom();
            if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                    reinterpret_cast<void**>(&accessibility))))
                accessibility = nullptr; // no accessibility service: nothing to tell
        }
        if (accessibility)
            accessibility->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property, text);
    }

    // Gives every waiting text to the annotation service, before the client
    // gets the object it asked for.
    void clientAsks()
    {
        clientAsked = true;
        for (const TAccessibleText& waiting : waitingTexts)
            annotate(waiting.Control, waiting.Property, waiting.Text.c_str());
        waitingTexts = {};
    }

    // The read-only lists and the controls with accessible texts, subclassed
    // the classic way: comctl32's SetWindowSubclass looks its chain up with
    // GetPropW on every message, which Wine asks its server for, hundreds of
    // times at start.
    struct TSubclassed {
        HWND Control;
        WNDPROC Original;
        bool ReadOnlyList;
    };
    std::vector<TSubclassed> subclassed;

    LRESULT CALLBACK subclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        const auto found = std::find_if(
            subclassed.begin(), subclassed.end(), [hwnd](const TSubclassed& s) { return s.Control == hwnd; });
        if (found == subclassed.end())
            return DefWindowProcW(hwnd, message, wParam, lParam);
        const TSubclassed control = *found;
        if (message == WM_NCDESTROY)
            subclassed.erase(found);
        if (message == WM_GETOBJECT && !clientAsked)
            clientAsks();
        LRESULT result = CallWindowProcW(control.Original, hwnd, message, wParam, lParam);
        // A read-only list leaves Tab, Enter and Esc to its window (the next
        // control, the default and cancel buttons), where a multi-line edit
        // would keep Tab and Enter and turn Esc into closing the window.
        if (control.ReadOnlyList && message == WM_GETDLGCODE && lParam
            && (wParam == VK_TAB || wParam == VK_RETURN || wParam == VK_ESCAPE))
            result &= ~DLGC_WANTALLKEYS;
        return result;
    }

    void subclass(HWND control, bool readOnlyList)
    {
        for (TSubclassed& s : subclassed) {
            if (s.Control == control) {
                s.ReadOnlyList = s.ReadOnlyList || readOnlyList;
                return;
            }
        }
        subclassed.push_back(
            { control, reinterpret_cast<WNDPROC>(GetWindowLongPtrW(control, GWLP_WNDPROC)), readOnlyList });
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclassProc));
    }

} // namespace

void SetAccessibleText(HWND control, const GUID& property, const wchar_t* text)
{
    if (clientAsked) {
        annotate(control, property, text);
        // Screen readers ask again only when told that the text changed.
        const DWORD event
            = IsEqualGUID(property, PROPID_ACC_NAME) ? EVENT_OBJECT_NAMECHANGE : EVENT_OBJECT_DESCRIPTIONCHANGE;
        NotifyWinEvent(event, control, OBJID_CLIENT, CHILDID_SELF);
        return;
    }
    for (TAccessibleText& waiting : waitingTexts) {
        if (waiting.Control == control && IsEqualGUID(waiting.Property, property)) {
            waiting.Text = text; // only the latest counts
            return;
        }
    }
    waitingTexts.push_back({ control, property, text });
    subclass(control, false);
}

namespace {

    // UI Automation's functions, declared here: mingw-w64's header for them
    // does not compile as C++, and has no notification (Windows 10 1709).
    enum NotificationKind { NotificationKind_ActionCompleted = 2 };
    enum NotificationProcessing { NotificationProcessing_MostRecent = 3 };
    using RaiseNotification
        = HRESULT(WINAPI*)(IRawElementProviderSimple*, NotificationKind, NotificationProcessing, BSTR, BSTR);
    using HostProvider = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
    using ClientsListening = BOOL(WINAPI*)();

    using AllocString = BSTR(WINAPI*)(const OLECHAR*);
    using FreeString = void(WINAPI*)(BSTR);

    // A function of a library in the system folder, loaded when a screen
    // reader first needs it; GetProcAddress, so that Windows 7 (which has
    // UIAutomationCore, not the notification) still starts.
    template <typename Function> Function systemFunction(const wchar_t* library, const char* name)
    {
        wchar_t path[MAX_PATH];
        const UINT length = GetSystemDirectoryW(path, MAX_PATH);
        if (length == 0 || length + lstrlenW(library) + 2 > MAX_PATH)
            return nullptr;
        lstrcatW(path, L"\\");
        lstrcatW(path, library);
        const HMODULE module = LoadLibraryW(path);
        const FARPROC found = module ? GetProcAddress(module, name) : nullptr;
        return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
    }

} // namespace

void Announce(HWND window, const std::wstring& text)
{
    BOOL screenReader = FALSE;
    SystemParametersInfoW(SPI_GETSCREENREADER, 0, &screenReader, 0);
    if (!screenReader)
        return;
    const wchar_t* const core = L"UIAutomationCore.dll";
    static const auto listening = systemFunction<ClientsListening>(core, "UiaClientsAreListening");
    static const auto hostProvider = systemFunction<HostProvider>(core, "UiaHostProviderFromHwnd");
    static const auto raise = systemFunction<RaiseNotification>(core, "UiaRaiseNotificationEvent");
    static const auto allocString = systemFunction<AllocString>(L"oleaut32.dll", "SysAllocString");
    static const auto freeString = systemFunction<FreeString>(L"oleaut32.dll", "SysFreeString");
    if (!listening || !hostProvider || !raise || !allocString || !freeString || !listening())
        return;
    IRawElementProviderSimple* provider = nullptr;
    if (FAILED(hostProvider(window, &provider)) || !provider)
        return;
    const BSTR said = allocString(text.c_str());
    const BSTR activity = allocString(L"Kvadrel");
    // A command's result: the latest one counts, after what is being said.
    raise(provider, NotificationKind_ActionCompleted, NotificationProcessing_MostRecent, said, activity);
    freeString(activity);
    freeString(said);
    provider->Release();
}

TFontHandle HintFont(UINT dpi)
{
    NONCLIENTMETRICSW metrics {};
    metrics.cbSize = sizeof metrics;
    static const auto forDpi
        = user32Function<BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT)>("SystemParametersInfoForDpi");
    if (forDpi) {
        forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    } else {
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        metrics.lfStatusFont.lfHeight
            = MulDiv(metrics.lfStatusFont.lfHeight, static_cast<int>(dpi), static_cast<int>(screenDpi(nullptr)));
    }
    return TFontHandle(CreateFontIndirectW(&metrics.lfStatusFont));
}

void OpenWebPage(const std::wstring& address)
{
    // shell32 (and with it shlwapi and shcore) is loaded when the web page is
    // first opened, not at every start. It is one of Windows' known DLLs, so
    // it comes from the system folder whatever lies beside the program.
    static const HMODULE shell32 = LoadLibraryW(L"shell32.dll");
    using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
    const auto shellExecute = shell32
        ? reinterpret_cast<ShellExecuteFunction>(reinterpret_cast<void (*)()>(GetProcAddress(shell32, "ShellExecuteW")))
        : nullptr;
    if (!shellExecute)
        return;
    initializeCom(); // the shell may open the page through COM
    // The address is the file to open, so the shell hands it to the
    // default browser; it is never part of a command line.
    shellExecute(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

TForm::TForm(const TFormDesign& design, WNDPROC windowProc, DWORD style, TForm* owner)
    : design(design)
    , windowProc(windowProc)
    , style(style)
    , owner(owner)
{
}

TForm::~TForm()
{
    if (handle) {
        // Messages sent while the window goes find no form any more.
        SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
        DestroyWindow(handle);
    }
    if (accelerators)
        DestroyAcceleratorTable(accelerators);
}

HWND TForm::Handle()
{
    if (!handle)
        CreateHandle();
    return handle;
}

HWND TForm::Control(int id)
{
    Handle();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (design.Controls[i]->Id == id)
            return controls[i];
    }
    return nullptr;
}

void TForm::SetText(int id, const std::wstring& text)
{
    if (handle)
        SetWindowTextW(Control(id), text.c_str());
    else
        texts[id] = text;
}

void TForm::Close()
{
    if (handle)
        SendMessageW(handle, WM_CLOSE, 0, 0);
}

// Makes the window, hidden, and its controls from the design, with the
// texts set so far.
void TForm::CreateHandle()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(iconId), IMAGE_ICON,
        GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), LR_SHARED));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(iconId), IMAGE_ICON,
        GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = design.ClassName;
    if (!RegisterClassExW(&windowClass))
        throw Exception("RegisterClassExW: " + IntToStr(static_cast<int>(GetLastError())));

    // The designed position is in pixels at 96 dpi on the main screen.
    const UINT systemDpi = screenDpi(nullptr);
    const HMENU menu = design.Menu.empty() ? nullptr : makeMenu(design.ClassName, design.Menu, false);
    CreateWindowExW(formExStyle, design.ClassName, TranslateText(design.ClassName, design.Caption).c_str(), style,
        MulDiv(design.Bounds.Left, static_cast<int>(systemDpi), 96),
        MulDiv(design.Bounds.Top, static_cast<int>(systemDpi), 96), 0, 0, owner ? owner->Handle() : nullptr, menu,
        instance, this);
    if (!handle)
        throw Exception("CreateWindowExW: " + IntToStr(static_cast<int>(GetLastError())));

    for (const TControlDesign* control : design.Controls) {
        const auto text = texts.find(control->Id);
        const HWND hwnd = CreateWindowExW(control->ExStyle, control->ClassName,
            text != texts.end() ? text->second.c_str() : TranslateText(design.ClassName, control->Text).c_str(),
            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | control->Style, 0, 0, 0, 0, handle,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(control->Id)), instance, nullptr);
        controls.push_back(hwnd);
        if (control->AccessibleName)
            SetAccessibleText(hwnd, PROPID_ACC_NAME, TranslateText(design.ClassName, control->AccessibleName).c_str());
        const DWORD readOnlyList = ES_MULTILINE | ES_READONLY;
        if (isClass(*control, L"EDIT") && (control->Style & readOnlyList) == readOnlyList)
            subclass(hwnd, true);
    }
    texts = {};
    if (!design.Accelerators.empty())
        accelerators = CreateAcceleratorTableW(
            const_cast<ACCEL*>(design.Accelerators.data()), static_cast<int>(design.Accelerators.size()));

    Layout(windowDpi(handle));
    const SIZE size = WindowSize(dpi);
    SetWindowPos(handle, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window's size around its designed client area at `atDpi`.
SIZE TForm::WindowSize(UINT atDpi) const
{
    const int scaledDpi = static_cast<int>(atDpi);
    RECT rect { 0, 0, MulDiv(design.Bounds.Width, scaledDpi, 96), MulDiv(design.Bounds.Height, scaledDpi, 96) };
    adjustWindowRect(rect, style, !design.Menu.empty(), formExStyle, atDpi);
    return { rect.right - rect.left, rect.bottom - rect.top };
}

HFONT TForm::MakeFont(const TFontDesign& font) const
{
    return CreateFontW(-Scale(font.Height), 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, font.Italic, FALSE, FALSE,
        font.CharSet, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
        font.Family);
}

// Places the controls and sets their fonts for `newDpi`, from the 96-dpi design.
void TForm::Layout(UINT newDpi)
{
    dpi = newDpi;
    std::vector<TFontHandle> newFonts;
    newFonts.emplace_back(MakeFont(design.Font));
    const HFONT windowFont = newFonts.front().get();
    // A hidden window (its first layout) has nothing to redraw.
    const BOOL redraw = IsWindowVisible(handle);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const TControlDesign* control = design.Controls[i];
        HFONT font = windowFont;
        if (control->Font)
            font = newFonts.emplace_back(MakeFont(*control->Font)).get();
        const TRect96& r = control->Bounds;
        int height = Scale(r.Height);
        if (isClass(*control, L"COMBOBOX"))
            height += Scale(160); // room for the dropped-down list
        SetWindowPos(
            controls[i], nullptr, Scale(r.Left), Scale(r.Top), Scale(r.Width), height, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(controls[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
    }
    fonts = std::move(newFonts); // the old fonts go once no control uses them
}

LRESULT TForm::DefaultHandler(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (focus && IsChild(hwnd, focus))
                focused = focus;
        } else {
            if (!focused || !IsWindow(focused) || !IsChild(hwnd, focused))
                focused = GetNextDlgTabItem(hwnd, nullptr, FALSE);
            SetFocus(focused ? focused : hwnd);
        }
        return 0;
    case wmGetDpiScaledSize: {
        // The designed client area scaled exactly, where Windows would scale
        // the whole window in proportion, frame and menu bar included.
        *reinterpret_cast<SIZE*>(lParam) = WindowSize(static_cast<UINT>(wParam));
        return TRUE;
    }
    case WM_DPICHANGED: {
        Layout(LOWORD(wParam));
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        const SIZE size = WindowSize(dpi);
        SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case DM_GETDEFID: {
        // Enter presses the focused button, else the designed default one.
        const HWND focus = GetFocus();
        if (focus && IsChild(hwnd, focus)
            && (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
            return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
        for (const TControlDesign* control : design.Controls) {
            if (isClass(*control, L"BUTTON") && (control->Style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                return MAKELRESULT(control->Id, DC_HASDEFID);
        }
        return 0;
    }
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

void TForm::Show()
{
    const HWND hwnd = Handle();
    ShowWindow(hwnd, SW_SHOW);
    BringWindowToTop(hwnd);
    SetForegroundWindow(hwnd);
}

void TForm::ShowModal()
{
    std::vector<HWND> disabled;
    for (const auto& form : Application->Forms()) {
        if (form.get() != this && form->HandleAllocated() && IsWindowEnabled(form->Handle())) {
            EnableWindow(form->Handle(), FALSE);
            disabled.push_back(form->Handle());
        }
    }
    modal = true;
    Show();
    bool running = true;
    while (modal && (running = Application->HandleMessage())) { }
    modal = false;
    // The owner is enabled before this window hides, so that it, and not
    // some other program, becomes active.
    for (const HWND hwnd : disabled)
        EnableWindow(hwnd, TRUE);
    ShowWindow(handle, SW_HIDE);
    if (!running)
        PostQuitMessage(0); // the outer loop ends too
}

void TForm::Hide()
{
    if (modal)
        modal = false; // ShowModal hides the window
    else if (handle)
        ShowWindow(handle, SW_HIDE);
}

TApplication::TApplication()
{
    Application = this;
}

TApplication::~TApplication()
{
    // Owned windows go before their owner, the main window last.
    while (!forms.empty())
        forms.pop_back();
    if (accessibility)
        accessibility->Release();
    if (comInitialized)
        CoUninitialize();
    Application = nullptr;
}

void TApplication::Initialize()
{
    const INITCOMMONCONTROLSEX classes { sizeof classes, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES };
    InitCommonControlsEx(&classes);
    GetLocaleFormatSettings();
}

int TApplication::Run()
{
    if (!MainForm)
        return 0;
    MainForm->Show();
    while (HandleMessage()) { }
    return 0;
}

bool TApplication::HandleMessage()
{
    MSG message;
    if (GetMessageW(&message, nullptr, 0, 0) <= 0)
        return false;
    if (!PreProcess(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

namespace {

    // Enter and Esc while a combo box's list is dropped down (the focus in
    // its edit field) are the list's: Enter picks the highlighted item, Esc
    // closes the list; neither presses the window's default or cancel
    // button, whatever the edit field would make of them.
    bool droppedListKey(const MSG& message)
    {
        if (message.message != WM_KEYDOWN || (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE))
            return false;
        const auto isComboBox = [](HWND hwnd) {
            wchar_t className[16] {};
            return hwnd && GetClassNameW(hwnd, className, 16) && lstrcmpiW(className, L"ComboBox") == 0;
        };
        HWND combo = GetFocus(); // the edit field, or the box itself
        if (!isComboBox(combo))
            combo = combo ? GetParent(combo) : nullptr;
        if (!isComboBox(combo) || !SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0))
            return false;
        COMBOBOXINFO info {};
        info.cbSize = sizeof info;
        const LRESULT highlighted = message.wParam == VK_RETURN && GetComboBoxInfo(combo, &info)
            ? SendMessageW(info.hwndList, LB_GETCURSEL, 0, 0)
            : LB_ERR;
        SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
        if (highlighted != LB_ERR)
            SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(highlighted), 0);
        return true;
    }

} // namespace

// The window's shortcuts come first, whatever control has the focus (an
// edit would take Ctrl+Ins and Shift+Ins as copy and paste); then Tab, the
// Alt mnemonics, Enter and Esc as in a dialog box.
bool TApplication::PreProcess(MSG& message) const
{
    if (droppedListKey(message))
        return true;
    const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    for (const auto& form : forms) {
        if (root && form->HandleAllocated() && form->Handle() == root) {
            if (form->Accelerators() && TranslateAcceleratorW(root, form->Accelerators(), &message))
                return true;
            return IsDialogMessageW(root, &message);
        }
    }
    return false;
}

void TApplication::ShowException(const Exception& exception)
{
    MessageBoxW(GetActiveWindow(), Utf8ToUtf16(exception.Message).c_str(), Title.c_str(), MB_OK | MB_ICONERROR);
}

void TApplication::HandleException()
{
    ShowException(CurrentException());
}

} // namespace vcl
