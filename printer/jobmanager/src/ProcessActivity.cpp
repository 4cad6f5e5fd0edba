// The logind inhibitor: org.freedesktop.login1.Manager.Inhibit hands back a
// descriptor; the inhibitor lasts until it is closed.
#include "ProcessActivity.h"

#include <dbus/dbus.h>
#include <unistd.h>

namespace dp {

namespace {

constexpr int kCallTimeoutMs = 1000;

} // namespace

ProcessActivity::ProcessActivity(const std::string& reason) {
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SYSTEM, &error);
    if (bus == nullptr) {
        dbus_error_free(&error);
        return;
    }
    dbus_connection_set_exit_on_disconnect(bus, FALSE);
    DBusMessage* call =
        dbus_message_new_method_call("org.freedesktop.login1", "/org/freedesktop/login1",
                                     "org.freedesktop.login1.Manager", "Inhibit");
    const char* what = "idle";
    const char* who = "Marquetta print job manager";
    const char* why = reason.c_str();
    const char* mode = "block";
    if (call != nullptr && dbus_message_append_args(call, DBUS_TYPE_STRING, &what, DBUS_TYPE_STRING,
                                                    &who, DBUS_TYPE_STRING, &why, DBUS_TYPE_STRING,
                                                    &mode, DBUS_TYPE_INVALID)) {
        DBusMessage* reply =
            dbus_connection_send_with_reply_and_block(bus, call, kCallTimeoutMs, &error);
        int fd = -1;
        if (reply != nullptr &&
            dbus_message_get_args(reply, &error, DBUS_TYPE_UNIX_FD, &fd, DBUS_TYPE_INVALID)) {
            fd_ = fd;
        }
        if (reply != nullptr) {
            dbus_message_unref(reply);
        }
    }
    if (call != nullptr) {
        dbus_message_unref(call);
    }
    dbus_error_free(&error);
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
}

ProcessActivity::~ProcessActivity() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

} // namespace dp
