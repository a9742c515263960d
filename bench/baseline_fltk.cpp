// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A lighter floor: a bare FLTK window of the same size with the same kinds of
// widgets and a 100 ms timer that sets a label to the time.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input_Choice.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Text_Display.H>
#include <FL/Fl_Window.H>

#include <ctime>

namespace {

Fl_Box* clockLabel = nullptr;
char clockText[16];

void tick(void*)
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    std::strftime(clockText, sizeof clockText, "%X", &local);
    clockLabel->label(clockText);
    Fl::repeat_timeout(0.1, tick);
}

} // namespace

int main(int argc, char* argv[])
{
    const int menuHeight = 25;
    Fl_Window window(410, 248 + menuHeight, "Baseline FLTK");
    Fl_Menu_Bar menu(0, 0, 410, menuHeight);
    menu.add("&First/&One");
    menu.add("&First/&Two");
    menu.add("&Quit");
    menu.add("&Second/&One");
    Fl_Text_Buffer buffers[2];
    for (int i = 0; i < 2; ++i) {
        buffers[i].text("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
        auto* list = new Fl_Text_Display(8 + 244 * i, menuHeight + 8, 153, 217);
        list->buffer(&buffers[i]);
    }
    for (int i = 0; i < 6; ++i)
        new Fl_Button(168, menuHeight + 8 + 32 * i, 75, 25, "Button");
    auto* combo = new Fl_Input_Choice(168, menuHeight + 200, 73, 21);
    combo->add("one");
    combo->add("two");
    new Fl_Box(FL_DOWN_FRAME, 2, menuHeight + 232, 285, 15, nullptr);
    new Fl_Box(FL_DOWN_FRAME, 288, menuHeight + 232, 121, 15, nullptr);
    new Fl_Box(8, menuHeight + 233, 117, 13, "Label");
    new Fl_Box(296, menuHeight + 233, 25, 13, "Time:");
    clockLabel = new Fl_Box(340, menuHeight + 233, 62, 13);
    window.end();
    window.show(argc, argv);
    Fl::add_timeout(0.1, tick);
    return Fl::run();
}
