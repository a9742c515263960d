// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page as the windows see it: elements by id and the few things the
// program asks of the browser, each one small JavaScript function (EM_JS)
// that takes and gives UTF-8 strings. No embind: its JavaScript and the
// type registry it builds before main doubled the script a first visit runs.
#pragma once

#include <string>
#include <vector>

namespace vcl {

// An element of the page, found by its id at each use.
class TElement {
public:
    explicit TElement(std::string id)
        : Id(std::move(id))
    {
    }

    // A text property (value, textContent, tagName) as UTF-8.
    std::string Get(const char* property) const;
    void Set(const char* property, const std::string& value) const;
    // A true/false property (hidden, open).
    bool Flag(const char* property) const;
    void SetFlag(const char* property, bool value) const;
    void SetStyle(const char* property, const std::string& value) const;
    void SetAttribute(const char* name, const std::string& value) const;
    // Calls a method without arguments (focus, close, showModal).
    void Call(const char* method) const;
    // Puts a text area's caret at `position`, nothing selected.
    void SetCaret(int position) const;
    // The texts of a list box's options, in order.
    std::vector<std::string> Items() const;

    const std::string Id;
};

// The page's language ("cs", "en"): each language has its own page, and the
// program speaks the language of the page it runs in.
std::string PageLanguage();

// Sets data-`name` on the page's root element: the states (running, ended)
// that the page and its tests watch.
void SetPageState(const char* name);
void Alert(const std::string& text);
// Opens the address in a new tab that cannot reach back to this one.
void OpenTab(const std::string& address);
// Has screen readers say `text` once, after what they are reading (the
// page's polite live region); nothing is shown.
void Announce(const std::string& text);
// Closes this tab, which the browser allows only for a tab a script opened.
void CloseTab();

} // namespace vcl
