/*
 * Starts a private Xvfb, reads the display number it prints, and connects to it with xcb, asking
 * the root window for substructure notices so that each top-level window's mapping arrives as an
 * event. The constructor also finds the Return keycode and two atoms that the later calls need,
 * and sets connection_ only once all of this worked, so Ready() stays false after any early
 * return. Forget empties the event queue. NextWindowMapped takes queued events and sleeps in
 * poll() on the connection's descriptor until a managed window maps or time runs out, then reads
 * its title through TitleOf. PressReturn sends synthetic key events.
 */
#include "XServerWatch.h"

#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <xcb/xcb.h>

namespace {
constexpr std::uint32_t ReturnKeysym = 0xff0d;

// Creates the atom when the server has none by that name; gives 0 when the request fails.
std::uint32_t Atom(xcb_connection_t *connection, const char *name) {
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const std::uint32_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

// The keycode the server's keymap gives to `keysym`; 0 when none.
std::uint8_t KeycodeOf(xcb_connection_t *connection, std::uint32_t keysym) {
    const xcb_setup_t *setup = xcb_get_setup(connection);
    // Keycodes run from min to max inclusive: with 8 and 255, count is 248.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *map = xcb_get_keyboard_mapping_reply(
        connection,
        xcb_get_keyboard_mapping(connection, setup->min_keycode, static_cast<std::uint8_t>(count)),
        nullptr);
    if (!map)
        return 0;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map);
    std::uint8_t found = 0;
    // The reply holds keysyms_per_keycode keysyms for each keycode in turn: with 7 per keycode,
    // index 15 belongs to min_keycode + 2.
    for (int i = 0; i < count * map->keysyms_per_keycode && !found; ++i)
        if (syms[i] == keysym)
            found = static_cast<std::uint8_t>(setup->min_keycode + i / map->keysyms_per_keycode);
    std::free(map);
    return found;
}
} // namespace

TXServerWatch::TXServerWatch() {
    // -displayfd 1: the server picks a free display and writes its number on standard output.
    // Its warnings go nowhere, so that a full pipe can never stall it.
    server_.setStandardErrorFile(QProcess::nullDevice());
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("1024x768x24")});
    if (!server_.waitForStarted(5000)) {
        why_ = QStringLiteral("Xvfb did not start (Debian package xvfb)");
        return;
    }
    QByteArray number;
    // The number may arrive in pieces; reading stops at the newline or after 5 s with nothing new.
    while (!number.endsWith('\n') && server_.waitForReadyRead(5000))
        number += server_.readAllStandardOutput();
    if (!number.endsWith('\n')) {
        why_ = QStringLiteral("Xvfb gave no display number");
        return;
    }
    // "1\n" becomes ":1".
    display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    xcb_connection_t *connection = xcb_connect(display_.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        why_ = QStringLiteral("cannot connect to the private X server ") + display_;
        return;
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root_, XCB_CW_EVENT_MASK, &mask);
    returnKey_ = KeycodeOf(connection, ReturnKeysym);
    utf8String_ = Atom(connection, "UTF8_STRING");
    netWmName_ = Atom(connection, "_NET_WM_NAME");
    xcb_flush(connection);
    connection_ = connection;
}

TXServerWatch::~TXServerWatch() {
    if (connection_)
        xcb_disconnect(connection_);
    // Terminate first, then kill the server if it is still running 3 s later.
    server_.terminate();
    if (!server_.waitForFinished(3000))
        server_.kill();
    server_.waitForFinished(1000);
}

void TXServerWatch::Forget() {
    // A round trip: every event the server sent before its reply is in the queue after it.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection_))
        std::free(event);
}

std::optional<TXServerWatch::TMapped>
TXServerWatch::NextWindowMapped(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection_)) {
            const auto seen = std::chrono::steady_clock::now();
            std::optional<TMapped> mapped;
            // Masking off the high bit counts notices that came through SendEvent as well.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (!map->override_redirect)
                    mapped = TMapped{seen, map->window, {}};
            }
            std::free(event);
            if (mapped) {
                // The title is read after the event is freed; events that arrive during this round
                // trip stay queued for the next call.
                mapped->Title = TitleOf(mapped->Window);
                return mapped;
            }
        }
        // Rounded down to whole milliseconds, so less than 1 ms left ends the wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection_))
            return std::nullopt;
        // poll's result is ignored: the loop reads the queue again and checks the deadline itself.
        pollfd input{xcb_get_file_descriptor(connection_), POLLIN, 0};
        ::poll(&input, 1, static_cast<int>(left.count()));
    }
}

void TXServerWatch::PressReturn(std::uint32_t window) {
    for (const std::uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
        xcb_key_press_event_t key{};
        key.response_type = type;
        key.detail = returnKey_;
        key.time = XCB_CURRENT_TIME;
        key.root = root_;
        key.event = window;
        key.same_screen = 1;
        // Propagate is 0, so the event goes only to clients that selected that key mask on this
        // window.
        xcb_send_event(connection_, 0, window,
                       type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS
                                             : XCB_EVENT_MASK_KEY_RELEASE,
                       reinterpret_cast<const char *>(&key));
    }
    xcb_flush(connection_);
}

QString TXServerWatch::TitleOf(std::uint32_t window) {
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, netWmName_, utf8String_, 0, 256),
        nullptr);
    QString title;
    if (reply)
        title = QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply)),
                                  xcb_get_property_value_length(reply));
    std::free(reply);
    return title;
}
