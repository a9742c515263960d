// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window does, the same in every front-end: what each command
// reads, writes and says, which colour the colour box's text names, and how
// often the clock looks at the time. The core decides; a front-end shows,
// through TView, the few operations its toolkit does in its own way.
#pragma once

#include "Commands.h"
#include "Graphics.h"
#include "SysUtils.h"
#include "Workbench.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace workbench {

// The main window's two number lists.
enum class List { Inp, Out };

// The main window as the core sees it; each front-end implements it for its
// toolkit. Texts are UTF-8.
class TView {
public:
    virtual ~TView() = default;
    // A list as a line list, for one command: the command's changes are on
    // the screen once it is destroyed.
    virtual std::unique_ptr<TStrings> Lines(List list) = 0;
    virtual std::string ColourText() = 0; // what the colour box holds
    virtual std::vector<std::string> ColourItems() = 0; // its items, as shown
    virtual void ShowColourItem(int item) = 0; // the box selects the item and shows its text
    virtual void PaintLists(vcl::TColor color) = 0; // both lists' numbers in `color`
    // The Maximum window, modal, showing `maximum`; a screen reader hears `description`.
    virtual void ShowMaximum(const std::string& maximum, const std::string& description) = 0;
    virtual void OpenHelp() = 0; // the help window, in front
    virtual void OpenWebPage(std::string_view address) = 0;
    virtual void Quit() = 0;
    virtual void Announce(const std::string& text) = 0; // said to a screen reader
    virtual std::string ShownTime() = 0; // the clock's text
    virtual void ShowTime(const std::string& time) = 0;
};

// A view of a front-end's form, which its operations show on.
template <typename Form> class TFormView : public TView {
public:
    explicit TFormView(Form& form)
        : form(form)
    {
    }

protected:
    Form& form;
};

// Fills the lists as every start does.
void Start(TView& view);

// Runs `command` and says its result.
void Run(TView& view, Command command);

// The colour box's item that its text names (NamedItem), selected in it;
// a text that names no item selects nothing: -1.
int SelectNamedColour(TView& view);

// The Maximum window's caption and number, designed for a light face.
inline constexpr vcl::TColor maximumCaptionColor = vcl::clPurple;
inline constexpr vcl::TColor maximumColor = vcl::clRed;

// The clock ticks ten times a second, so that it turns within a tenth of a
// second of the second. It formats the time only when the second has
// changed, and writes it only where the clock shows another text: one
// repaint a second, not ten.
class TClock {
public:
    static constexpr int interval = 100; // milliseconds between ticks

    void Tick(TView& view, vcl::TDateTime now = vcl::Time());

private:
    vcl::TDateTime shownAt = -1;
    std::string shown;
};

// A front-end's main window: the event handlers its controls, menu and
// timer call, named as the commands, each handing over to the core. The
// front-end gives it a TView of the window for its toolkit, and says what a
// sender is.
template <typename Sender> class TMainWindow {
public:
    explicit TMainWindow(std::unique_ptr<TView> view)
        : view(std::move(view))
    {
    }

    void napln(Sender) { Start(*view); }
    void delejCas(Sender) { clock.Tick(*view); }
    void Generuj(Sender) { Run(*view, Command::Generuj); }
    void go_up(Sender) { Run(*view, Command::go_up); }
    void go_down(Sender) { Run(*view, Command::go_down); }
    void Prumer(Sender) { Run(*view, Command::Prumer); }
    void Max(Sender) { Run(*view, Command::Max); }
    void new_color(Sender) { Run(*view, Command::new_color); }
    void Konec(Sender) { Run(*view, Command::Konec); }
    void ShowHelp(Sender) { Run(*view, Command::ShowHelp); }
    void WebShow(Sender) { Run(*view, Command::WebShow); }

protected:
    TView& View() { return *view; }

private:
    std::unique_ptr<TView> view;
    TClock clock;
};

} // namespace workbench
