#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The WebKitGTK browser the page tests drive through WebKitWebDriver: one
window per web view, like MiniBrowser, but with a profile kept on disk
(under XDG_DATA_HOME and XDG_CACHE_HOME). MiniBrowser in automation mode
keeps its storage in memory only, as in private browsing, where WebKit may
drop the Cache Storage's entries once no page uses them; a visitor's browser
keeps them, and the service worker's tests are about that visitor."""

import os

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import Gtk, WebKit2  # noqa: E402

manager = WebKit2.WebsiteDataManager(
    base_data_directory=os.path.join(os.environ["XDG_DATA_HOME"], "kvadrel-tests"),
    base_cache_directory=os.path.join(os.environ["XDG_CACHE_HOME"], "kvadrel-tests"))
context = WebKit2.WebContext(website_data_manager=manager)
context.set_automation_allowed(True)


def show(view):
    window = Gtk.Window()
    window.set_default_size(1024, 768)
    window.add(view)
    view.connect("close", lambda _: window.destroy())
    view.connect("create", opened)
    window.show_all()


# A window the page opens (window.open, a link to a new window): a view of
# the same process group, shown once WebKit says it is ready.
def opened(opener, _action):
    view = WebKit2.WebView(related_view=opener, is_controlled_by_automation=True)
    view.connect("ready-to-show", show)
    return view


def create_web_view(session):
    view = WebKit2.WebView(web_context=context, is_controlled_by_automation=True)
    show(view)
    return view


def automation_started(_, session):
    info = WebKit2.ApplicationInfo()
    info.set_name("kvadrel-tests")
    info.set_version(1, 0, 0)
    session.set_application_info(info)
    session.connect("create-web-view", create_web_view)


context.connect("automation-started", automation_started)
Gtk.main()
