#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's status line as a screen reader meets it over AT-SPI: a status bar, named in words
# without the message's pictograph, that raises a name-changed event each time a message is set,
# the same one again included. Drives the real window through AT-SPI's own Action and
# EditableText interfaces and listens on the accessibility bus.
#     scripts/check-status-events.sh TOLMERIN   (gives it an X server and a session bus of its own)
import ctypes
import ctypes.util
import os
import shutil
import subprocess
import sys
import tempfile
import time

from gi.repository import Gio, GLib

ROLE_PUSH_BUTTON, ROLE_STATUS_BAR, ROLE_TEXT = 43, 54, 61
REGISTRY = "org.a11y.atspi.Registry"
ROOT = "/org/a11y/atspi/accessible/root"


def session_call(bus, name, path, interface, method, args=None, reply="()"):
    return bus.call_sync(name, path, interface, method, args, GLib.VariantType(reply),
                         Gio.DBusCallFlags.NONE, 10000, None).unpack()


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


class Accessible:
    def __init__(self, bus, name, path):
        self.bus, self.name, self.path = bus, name, path

    def call(self, interface, method, args=None, reply="()"):
        return session_call(self.bus, self.name, self.path, "org.a11y.atspi." + interface,
                            method, args, reply)

    def text(self):
        return session_call(self.bus, self.name, self.path, "org.freedesktop.DBus.Properties",
                            "Get", GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")),
                            "(v)")[0]

    def role(self):
        return self.call("Accessible", "GetRole", reply="(u)")[0]

    def children(self):
        return [Accessible(self.bus, name, path)
                for name, path in self.call("Accessible", "GetChildren", reply="(a(so))")[0]]

    def find(self, wanted):
        for child in self.children():
            if wanted(child):
                return child
            found = child.find(wanted)
            if found:
                return found
        return None


def publish_bus_address(display_name, address):
    """Writes the accessibility bus's address on the X root window, where Qt 5 looks first: a
    window run as root that has to ask the session bus for it races its own start-up (Debian's
    root patch) and mostly never joins the bus."""
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                    ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_char_p,
                                    ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(display_name.encode())
    if not display:
        sys.exit("cannot open the display " + display_name)
    value = address.encode()
    x11.XChangeProperty(display, x11.XDefaultRootWindow(display),
                        x11.XInternAtom(display, b"AT_SPI_BUS", 0),
                        x11.XInternAtom(display, b"STRING", 0), 8, 0, value, len(value))
    x11.XCloseDisplay(display)  # flushes the request


def main(program):
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session_call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                           "GetAddress", reply="(s)")[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    session_call(bus, REGISTRY, "/org/a11y/atspi/registry", REGISTRY, "RegisterEvent",
                 GLib.Variant("(sass)", ("object:property-change:accessible-name", [], "")))

    embedded, events = [], []
    status = None

    def on_children_changed(_bus, _sender, _path, _interface, _member, args):
        if args[0] == "add":
            embedded.append(args[3])

    def on_property_change(_bus, sender, path, _interface, _member, args):
        if args[0] == "accessible-name" and status and (sender, path) == (status.name, status.path):
            events.append(status.text())

    bus.signal_subscribe(None, "org.a11y.atspi.Event.Object", "ChildrenChanged", ROOT, None,
                         Gio.DBusSignalFlags.NONE, on_children_changed)
    bus.signal_subscribe(None, "org.a11y.atspi.Event.Object", "PropertyChange", None, None,
                         Gio.DBusSignalFlags.NONE, on_property_change)

    home = tempfile.mkdtemp()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=home,
               XDG_CONFIG_HOME=home + "/config", XDG_DATA_HOME=home + "/data")
    env.pop("QT_QPA_PLATFORM", None)
    publish_bus_address(env["DISPLAY"], address)
    window = subprocess.Popen([program], env=env)
    deadline = time.monotonic() + 20
    while not embedded and time.monotonic() < deadline:
        pump(0.1)
    if not embedded:
        window.terminate()
        shutil.rmtree(home)
        sys.exit("the window never joined the accessibility bus")
    failures = []
    try:
        app = Accessible(bus, *embedded[0])
        pump(1)
        status = app.find(lambda a: a.role() == ROLE_STATUS_BAR)
        if status is None:
            sys.exit("no status bar in the window's accessibility tree")

        def button(name):
            found = app.find(lambda a: a.role() == ROLE_PUSH_BUTTON and a.text() == name)
            if found is None:
                sys.exit("no button named " + repr(name))
            return found

        def step(what, action, heard):
            events.clear()
            action()
            pump(1.0)
            name = status.text()
            print(f"{what}: events {events!r}, status {name!r}")
            if not any(message.startswith(heard) for message in events):
                failures.append(f"{what}: no name-changed event said {heard!r}")
            if not events or events[-1] != name:
                failures.append(f"{what}: the status {name!r} came with no name-changed event")
            for message in events:
                if not message[:1].isalnum():
                    failures.append(f"{what}: {message!r} is announced with its pictograph")

        def press(name):
            button(name).call("Action", "DoAction", GLib.Variant("(i)", (0,)), "(b)")

        step("Verify with no text", lambda: press("Verify"), "Nothing to verify")
        step("Copy Converted with no text", lambda: press("Copy Converted"), "Nothing to copy")
        step("Copy Converted again", lambda: press("Copy Converted"), "Nothing to copy")
        source = app.find(lambda a: a.role() == ROLE_TEXT and a.text() == "Voice / OCR (Unicode)")
        source.call("EditableText", "SetTextContents", GLib.Variant("(s)", ("ਕਿਤਾਬ ਘਰ",)), "(b)")
        pump(0.5)
        step("Copy Converted of a word", lambda: press("Copy Converted"), "Copied")
        step("Clear", lambda: press("Clear"), "Cleared")
    finally:
        window.terminate()
        window.wait()
        shutil.rmtree(home)
    for failure in failures:
        print("FAIL: " + failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main(sys.argv[1])
