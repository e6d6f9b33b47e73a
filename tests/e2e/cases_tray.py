"""The tray icon on a StatusNotifier host and on an XEmbed tray: one menu per
press, the menu over D-Bus with its enabled states, and no menu or command
while a question waits."""

import os

from cases_book import copy_sample, replace_text
from cases_start import check_settings_file, tray_icon
from harness import Session, check, stays, wait_for
from places import CLOSED, OPENED, cover_point
from sni_host import WATCHER, Bus

TITLE = "カード綴"
POINTER = (600, 420)   # away from where Xvfb puts the pointer


def start_with_host(session, *args):
    """The program on a private bus whose watcher is also a host; returns the
    watcher's client and the program's item."""
    tray = Bus(session).start_watcher()
    session.start_program(*args)
    return tray, tray.wait_item()


def menus(session, ignore=()):
    """The program's mapped popup menus."""
    return [w for w in session.shown_windows()
            if w["type"] == "NORMAL" and w["id"] not in ignore]


def check_one_menu_at_pointer(session, ignore=()):
    menu = session.wait_menu()
    stays(lambda: len(menus(session, ignore)) == 1, "one menu shown")
    check(abs(menu["x"] - POINTER[0]) <= 2 and abs(menu["y"] - POINTER[1]) <= 2,
          "menu at %d, %d, pointer at %d, %d" % (menu["x"], menu["y"], *POINTER))
    session.xdotool("windowfocus", "--sync", menu["id"])
    session.xdotool("key", "Escape")
    wait_for(lambda: not menus(session, ignore), "the menu to close")


def tray_rows(tray, item):
    """(label, enabled) of the shown items of the menu over D-Bus."""
    return [(label, enabled) for _n, label, enabled, visible, kind in tray.menu(item)
            if visible and kind != "separator"]


def status_notifier_item_and_menu(exe, fixtures):
    """The item registers with its tip and picture; its menu over D-Bus shows the
    cover item greyed until the book is open; Activate and ContextMenu each pop
    one menu at the pointer."""
    with Session(exe) as session:
        path = copy_sample(session, fixtures)
        tray, item = start_with_host(session, path)
        cover, = session.wait_pages(CLOSED)
        tip = tray.item_property(item, "ToolTip")
        check(str(tip[2]) == TITLE, "tool tip title %r" % str(tip[2]))
        pixmaps = tray.item_property(item, "IconPixmap")
        check(any(int(w) > 0 and int(h) > 0 and len(data) == 4 * int(w) * int(h)
                  for w, h, data in pixmaps), "no icon picture")
        check(str(tray.item_property(item, "Menu")) != "/NO_DBUSMENU", "no menu over D-Bus")
        closed = tray_rows(tray, item)
        check([label for label, _ in closed] == ["ヘルプ", "バージョン情報", "表紙ページ   Ctrl + Shift + ↑",
                                                 "終了           Esc"], "menu %r" % closed)
        check([enabled for _, enabled in closed] == [False, True, False, True],
              "enabled states on the cover %r" % closed)
        session.xdotool("mousemove", "--sync", *map(str, POINTER))
        for call in (tray.activate, tray.context_menu):
            call(item, *POINTER)
            check_one_menu_at_pointer(session)
        session.press(*cover_point(cover))
        wait_for(lambda: tray_rows(tray, item)[2][1], "the cover item to be enabled")
        session.keys(session.pages()[0], "Escape")
        session.wait_program_end()


def status_notifier_waits_for_the_end_question(exe, fixtures):
    """While the End question waits, the icon pops no menu and its End starts no
    second question; afterwards End from the menu over D-Bus ends the program and
    the item goes."""
    with Session(exe) as session:
        path = copy_sample(session, fixtures)
        tray, item = start_with_host(session, path)
        cover, = session.wait_pages(CLOSED)
        session.press(*cover_point(cover))
        left, _ = session.wait_pages(OPENED)
        replace_text(session, left, "typed")
        session.keys(left, "Escape")
        question = session.wait_dialog()
        session.xdotool("mousemove", "--sync", *map(str, POINTER))
        for call in (tray.activate, tray.context_menu):
            call(item, *POINTER)
            stays(lambda: not menus(session), "without a menu after %s" % call.__name__)
        tray.click(item, "終了")
        stays(lambda: [w["id"] for w in session.shown_windows() if w["type"] == "DIALOG"]
              == [question["id"]], "one question")
        session.answer("Escape")
        check(session.running(), "Cancel ended the program")
        tray.click(item, "終了")
        session.answer("n")
        session.wait_program_end()
        tray.wait_no_item()
        check_settings_file(session)


def xembed_right_press_pops_one_menu(exe, _fixtures):
    """On an XEmbed tray a right press pops one menu at the pointer too."""
    with Session(exe, with_tray=True) as session:
        session.start_program()
        session.wait_pages(CLOSED)
        icon = tray_icon(session)
        at = (icon["x"] + icon["width"] // 2, icon["y"] + icon["height"] // 2)
        session.press(*at, button=3)
        wait_for(lambda: menus(session, ignore=(icon["id"],)), "a menu")
        stays(lambda: len(menus(session, ignore=(icon["id"],))) == 1, "one menu shown")
        shown = menus(session, ignore=(icon["id"],))
        session.xdotool("windowfocus", "--sync", shown[0]["id"])
        session.xdotool("key", "--delay", "30", "Up", "Return")   # 終了, the last item
        session.wait_program_end()


PANEL_CONFIG = """[General]
panels=panel1

[panel1]
panelSize=32
plugins=statusnotifier
position=Bottom
width=100
widthPercent=true

[statusnotifier]
type=statusnotifier
"""


def windows_of(session, process):
    out = session.x("xdotool", "search", "--onlyvisible", "--pid", str(process.pid),
                    check_status=False)
    return [w for w in map(session._geometry, out.split()) if w]


def start_lxqt_panel(session):
    """An LXQt panel with its status-notifier plugin alone, which is the
    watcher and the host on the session's private bus."""
    bus = Bus(session)
    config = os.path.join(session.root, "panel.conf")
    with open(config, "w", encoding="utf-8") as out:
        out.write(PANEL_CONFIG)
    panel = session._start(["lxqt-panel", "--config", config])
    tray = bus.tray()
    wait_for(lambda: bus.connection.name_has_owner(WATCHER) and tray.host_registered(),
             "the panel's watcher")
    bar = wait_for(lambda: next((w for w in windows_of(session, panel) if w["height"] == 32),
                                None), "the panel")
    return panel, tray, bar


def lxqt_panel_shows_one_menu_per_press(exe, _fixtures):
    """In a real panel a left press pops the program's menu and a right press the
    panel's own copy of it, read over D-Bus; each press shows one menu, and End
    from the panel's menu ends the program."""
    # The panel places itself through a window manager, as on a desktop.
    with Session(exe, wm=os.environ.get("E2E_WM") or "openbox") as session:
        panel, tray, bar = start_lxqt_panel(session)
        session.start_program()
        item = tray.wait_item()
        # The plugin's only button stands at the panel's start.
        icon = (bar["x"] + 14, bar["y"] + bar["height"] // 2)

        def shown_menus():
            return [("the panel", w) for w in windows_of(session, panel) if w["id"] != bar["id"]] \
                + [("the program", w) for w in session.shown_windows()
                   if w["type"] not in ("UTILITY", "DIALOG")]

        session.xdotool("mousemove", "--sync", *map(str, icon))
        for button, owner in ((1, "the program"), (3, "the panel")):
            session.xdotool("click", str(button))
            wait_for(shown_menus, "a menu from %s" % owner)
            stays(lambda: [whose for whose, _ in shown_menus()] == [owner],
                  "one menu from %s after button %d" % (owner, button))
            if button == 1:
                session.xdotool("key", "Escape")
                wait_for(lambda: not shown_menus(), "the menu to close")
        session.xdotool("key", "--delay", "30", "Up", "Return")   # 終了, the last item
        session.wait_program_end()
        tray.wait_no_item()


CASES = {f.__name__: f for f in (status_notifier_item_and_menu,
                                 status_notifier_waits_for_the_end_question,
                                 xembed_right_press_pops_one_menu,
                                 lxqt_panel_shows_one_menu_per_press)}
