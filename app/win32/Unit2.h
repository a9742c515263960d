// The help window: the short manual, "Zpět" and "Web".
#pragma once

#include "Forms.h"
#include "ui_Unit2.h"

// Messages reach the private handlers through WndProc. The constructor fills in the help text
// once, and WM_CLOSE only hides the window, so that text stays for the next showing.
class TForm2 : public vcl::TForm {
public:
    TForm2();

    void Konec(vcl::TSender Sender);
    void WebShow(vcl::TSender Sender);

    LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void OnCommand(HWND hwnd, int id, HWND control, UINT code);
    HBRUSH OnCtlColorStatic(HWND hwnd, HDC dc, HWND control, int type);
    void OnShowWindow(HWND hwnd, BOOL show, UINT status);
    void OnClose(HWND hwnd);
};

extern TForm2* Form2;
