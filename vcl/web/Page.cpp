// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Page.h"

#include "SysUtilsWeb.h"

#include <emscripten/emscripten.h>

// The JavaScript halves. A string for the program is copied to the heap
// (allocateUTF8, malloc's), and the program frees it. The preprocessor
// joins each body into one line: every statement ends with a semicolon;
// clang-format reads them as C++, so no arrow functions (=> would part).
EM_JS(char*, kvadrelGet, (const char* id, const char* property),
    { return allocateUTF8(String(document.getElementById(UTF8ToString(id))[UTF8ToString(property)])); });

EM_JS(void, kvadrelSet, (const char* id, const char* property, const char* value),
    { document.getElementById(UTF8ToString(id))[UTF8ToString(property)] = UTF8ToString(value); });

EM_JS(int, kvadrelFlag, (const char* id, const char* property),
    { return document.getElementById(UTF8ToString(id))[UTF8ToString(property)] ? 1 : 0; });

EM_JS(void, kvadrelSetFlag, (const char* id, const char* property, int value),
    { document.getElementById(UTF8ToString(id))[UTF8ToString(property)] = value != 0; });

EM_JS(void, kvadrelSetStyle, (const char* id, const char* property, const char* value),
    { document.getElementById(UTF8ToString(id)).style[UTF8ToString(property)] = UTF8ToString(value); });

EM_JS(void, kvadrelSetAttribute, (const char* id, const char* name, const char* value),
    { document.getElementById(UTF8ToString(id)).setAttribute(UTF8ToString(name), UTF8ToString(value)); });

EM_JS(void, kvadrelCall, (const char* id, const char* method),
    { document.getElementById(UTF8ToString(id))[UTF8ToString(method)](); });

EM_JS(void, kvadrelSetCaret, (const char* id, int position),
    { document.getElementById(UTF8ToString(id)).setSelectionRange(position, position); });

// The text of a list box's option `index`; null past the last.
EM_JS(char*, kvadrelItem, (const char* id, int index), {
    const options = document.getElementById(UTF8ToString(id)).querySelectorAll('[role="option"]');
    return index < options.length ? allocateUTF8(options[index].textContent) : 0;
});

EM_JS(char*, kvadrelPageLanguage, (), { return allocateUTF8(document.documentElement.lang); });

EM_JS(void, kvadrelSetPageState, (const char* name), { document.documentElement.dataset[UTF8ToString(name)] = ""; });

EM_JS(void, kvadrelAlert, (const char* text), { window.alert(UTF8ToString(text)); });

EM_JS(void, kvadrelOpenTab, (const char* address), { window.open(UTF8ToString(address), "_blank", "noopener"); });

EM_JS(void, kvadrelCloseTab, (), { window.close(); });

// A new paragraph each time, so that the same text twice is said twice.
EM_JS(void, kvadrelAnnounce, (const char* text), {
    const said = document.createElement("p");
    said.textContent = UTF8ToString(text);
    document.getElementById("announce").replaceChildren(said);
});

namespace vcl {

std::string TElement::Get(const char* property) const
{
    return AdoptUtf8(kvadrelGet(Id.c_str(), property));
}

void TElement::Set(const char* property, const std::string& value) const
{
    kvadrelSet(Id.c_str(), property, value.c_str());
}

bool TElement::Flag(const char* property) const
{
    return kvadrelFlag(Id.c_str(), property) != 0;
}

void TElement::SetFlag(const char* property, bool value) const
{
    kvadrelSetFlag(Id.c_str(), property, value ? 1 : 0);
}

void TElement::SetStyle(const char* property, const std::string& value) const
{
    kvadrelSetStyle(Id.c_str(), property, value.c_str());
}

void TElement::SetAttribute(const char* name, const std::string& value) const
{
    kvadrelSetAttribute(Id.c_str(), name, value.c_str());
}

void TElement::Call(const char* method) const
{
    kvadrelCall(Id.c_str(), method);
}

void TElement::SetCaret(int position) const
{
    kvadrelSetCaret(Id.c_str(), position);
}

std::vector<std::string> TElement::Items() const
{
    std::vector<std::string> items;
    while (char* value = kvadrelItem(Id.c_str(), static_cast<int>(items.size())))
        items.push_back(AdoptUtf8(value));
    return items;
}

std::string PageLanguage()
{
    return AdoptUtf8(kvadrelPageLanguage());
}

void SetPageState(const char* name)
{
    kvadrelSetPageState(name);
}

void Alert(const std::string& text)
{
    kvadrelAlert(text.c_str());
}

void OpenTab(const std::string& address)
{
    kvadrelOpenTab(address.c_str());
}

void Announce(const std::string& text)
{
    kvadrelAnnounce(text.c_str());
}

void CloseTab()
{
    kvadrelCloseTab();
}

} // namespace vcl
