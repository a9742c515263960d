// The Maximum window: the largest number in large red type.
#pragma once

#include "Forms.h"
#include "ui_Unit3.h"

class TForm3 : public vcl::TForm {
public:
    TForm3();

    LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void OnCommand(HWND hwnd, int id, HWND control, UINT code);
    HBRUSH OnCtlColorStatic(HWND hwnd, HDC dc, HWND control, int type);
    void OnClose(HWND hwnd);
};

extern TForm3* Form3;
