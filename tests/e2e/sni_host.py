"""A small StatusNotifierWatcher that is its own host, on a private session bus.

Run as a program it serves the watcher until it is ended. Imported, it gives
the driver the private bus (Bus) and a client (Tray) that reads the watcher
and the registered item, and sends the calls that a panel would send."""

import os
import sys
import time

import harness

WATCHER = "org.kde.StatusNotifierWatcher"
WATCHER_PATH = "/StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
DBUSMENU = "com.canonical.dbusmenu"
PROPERTIES = "org.freedesktop.DBus.Properties"

# Qt reads IsStatusNotifierHostRegistered through introspection, so the
# properties must be listed here; python-dbus lists methods and signals only.
INTROSPECTION = """<!DOCTYPE node PUBLIC "-//freedesktop//DTD D-BUS Object Introspection 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd">
<node>
  <interface name="org.freedesktop.DBus.Introspectable">
    <method name="Introspect"><arg name="xml" type="s" direction="out"/></method>
  </interface>
  <interface name="org.freedesktop.DBus.Properties">
    <method name="Get">
      <arg name="interface" type="s" direction="in"/>
      <arg name="name" type="s" direction="in"/>
      <arg name="value" type="v" direction="out"/>
    </method>
    <method name="GetAll">
      <arg name="interface" type="s" direction="in"/>
      <arg name="values" type="a{sv}" direction="out"/>
    </method>
  </interface>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>
"""


def serve():
    """The watcher's own process: registers items, forgets those whose owner left."""
    import dbus
    import dbus.service
    from dbus.mainloop.glib import DBusGMainLoop
    from gi.repository import GLib

    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()

    class Watcher(dbus.service.Object):
        def __init__(self):
            super().__init__(bus, WATCHER_PATH)
            self.items = []
            bus.add_signal_receiver(self.owner_changed, "NameOwnerChanged",
                                    "org.freedesktop.DBus")

        @dbus.service.method("org.freedesktop.DBus.Introspectable", out_signature="s")
        def Introspect(self):
            return INTROSPECTION

        @dbus.service.method(WATCHER, in_signature="s", sender_keyword="sender")
        def RegisterStatusNotifierItem(self, service, sender=None):
            # An item names either its bus name or, on the sender's name, a path.
            item = sender + service if service.startswith("/") else service + "/StatusNotifierItem"
            if item not in self.items:
                self.items.append(item)
                self.StatusNotifierItemRegistered(item)

        @dbus.service.method(WATCHER, in_signature="s")
        def RegisterStatusNotifierHost(self, _service):
            self.StatusNotifierHostRegistered()

        @dbus.service.signal(WATCHER, signature="s")
        def StatusNotifierItemRegistered(self, _item):
            pass

        @dbus.service.signal(WATCHER, signature="s")
        def StatusNotifierItemUnregistered(self, _item):
            pass

        @dbus.service.signal(WATCHER)
        def StatusNotifierHostRegistered(self):
            pass

        def values(self):
            return {"RegisteredStatusNotifierItems": dbus.Array(self.items, signature="s"),
                    "IsStatusNotifierHostRegistered": dbus.Boolean(True),
                    "ProtocolVersion": dbus.Int32(0)}

        @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
        def Get(self, _interface, name):
            return self.values()[name]

        @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
        def GetAll(self, _interface):
            return self.values()

        def owner_changed(self, name, _old, new):
            if new:
                return
            for item in [i for i in self.items if i.split("/", 1)[0] == name]:
                self.items.remove(item)
                self.StatusNotifierItemUnregistered(item)

    # Held until the loop ends: a bus name goes when its object is collected.
    # The host is this same process; its name tells the items a host is there.
    kept = (Watcher(), dbus.service.BusName(WATCHER, bus),
            dbus.service.BusName("org.kde.StatusNotifierHost-%d" % os.getpid(), bus))
    GLib.MainLoop().run()
    return kept


class Bus:
    """The Session's private bus, and the watcher on it."""

    def __init__(self, session):
        self.session = session
        self.address = session.env["DBUS_SESSION_BUS_ADDRESS"]
        if "ASAN_OPTIONS" in session.env:
            # Qt's own D-Bus code has no frame pointers: full stacks let the
            # leak suppressions name the Qt function that keeps its data.
            session.env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
        import dbus
        self.connection = dbus.bus.BusConnection(self.address)

    def tray(self):
        return Tray(self.connection)

    def start_watcher(self):
        self.session._start([sys.executable, os.path.abspath(__file__)])
        harness.wait_for(lambda: self.connection.name_has_owner(WATCHER), "the watcher")
        return self.tray()


class Tray:
    """What a panel sees of the program's item, and the calls it makes."""

    def __init__(self, connection):
        self.connection = connection

    def _watcher(self, name):
        proxy = self.connection.get_object(WATCHER, WATCHER_PATH)
        return proxy.Get(WATCHER, name, dbus_interface=PROPERTIES)

    def host_registered(self):
        return bool(self._watcher("IsStatusNotifierHostRegistered"))

    def items(self):
        return [str(i) for i in self._watcher("RegisteredStatusNotifierItems")]

    def wait_item(self):
        return harness.wait_for(lambda: (self.items() or [None])[0], "the item to register")

    def wait_no_item(self):
        harness.wait_for(lambda: not self.items(), "the item to go")

    def _object(self, item, path=None):
        service, item_path = item.split("/", 1)
        return self.connection.get_object(service, path or "/" + item_path)

    def item_property(self, item, name):
        return self._object(item).Get(ITEM, name, dbus_interface=PROPERTIES)

    def activate(self, item, x, y):
        self._object(item).Activate(x, y, dbus_interface=ITEM)

    def context_menu(self, item, x, y):
        self._object(item).ContextMenu(x, y, dbus_interface=ITEM)

    def menu(self, item):
        """The dbusmenu of the item as (id, label, enabled, visible, type) rows, top level."""
        menu = self._object(item, str(self.item_property(item, "Menu")))
        menu.AboutToShow(0, dbus_interface=DBUSMENU)
        _revision, (_id, _props, children) = menu.GetLayout(0, -1, [], dbus_interface=DBUSMENU)
        rows = []
        for child in children:
            number, props, _grandchildren = child
            rows.append((int(number), str(props.get("label", "")),
                         bool(props.get("enabled", True)), bool(props.get("visible", True)),
                         str(props.get("type", "standard"))))
        return rows

    def click(self, item, label):
        """Chooses the shown item whose label starts with label, as a panel's menu does."""
        number = next(row[0] for row in self.menu(item) if row[1].startswith(label))
        menu = self._object(item, str(self.item_property(item, "Menu")))
        import dbus
        menu.Event(number, "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(int(time.time())),
                   dbus_interface=DBUSMENU)


if __name__ == "__main__":
    serve()
