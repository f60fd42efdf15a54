#include "XServerWatch.h"

#include <poll.h>
#include <xcb/xcb.h>

TXServerWatch::TXServerWatch() {
    // -displayfd 1: the server picks a free display and writes its number on standard output.
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("1024x768x24")});
    if (!server_.waitForStarted(5000)) {
        why_ = QStringLiteral("Xvfb did not start (Debian package xvfb)");
        return;
    }
    QByteArray number;
    while (!number.endsWith('\n') && server_.waitForReadyRead(5000))
        number += server_.readAllStandardOutput();
    if (!number.endsWith('\n')) {
        why_ = QStringLiteral("Xvfb gave no display number");
        return;
    }
    display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    xcb_connection_t *connection = xcb_connect(display_.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        why_ = QStringLiteral("cannot connect to the private X server ") + display_;
        return;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    connection_ = connection;
}

TXServerWatch::~TXServerWatch() {
    if (connection_)
        xcb_disconnect(connection_);
    server_.terminate();
    if (!server_.waitForFinished(3000))
        server_.kill();
    server_.waitForFinished(1000);
}

std::optional<std::chrono::steady_clock::time_point>
TXServerWatch::NextWindowMapped(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection_)) {
            const auto seen = std::chrono::steady_clock::now();
            const bool mapped =
                (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
            free(event);
            if (mapped)
                return seen;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection_))
            return std::nullopt;
        pollfd input{xcb_get_file_descriptor(connection_), POLLIN, 0};
        ::poll(&input, 1, static_cast<int>(left.count()));
    }
}
