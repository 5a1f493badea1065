// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace platform {
namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t atom(xcb_connection_t *c, const char *name, std::uint16_t length)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, length, name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool supported(xcb_connection_t *c, xcb_window_t root, xcb_atom_t wanted)
{
    const xcb_atom_t list = atom(c, "_NET_SUPPORTED", 14);
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, list, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        if (atoms[i] == wanted)
            return true;
    return false;
}

// _NET_FRAME_EXTENTS as left, right, top, bottom, once the manager has set it.
bool readExtents(xcb_connection_t *c, xcb_window_t window, xcb_atom_t extents, QMargins *frame)
{
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return false;
    const auto *v = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    *frame = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    return true;
}

// The connection to the X display, if the windows are on one (Qt's offscreen
// platform answers to the same interface with none).
xcb_connection_t *display()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

bool frameKnownBeforeShowing()
{
    return display() != nullptr;
}

QMargins frameBeforeShowing(QWindow *window)
{
    xcb_connection_t *c = display();
    if (!c || !window)
        return {};
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS", 26);
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS", 18);
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || !supported(c, root, request))
        return {};
    // The manager answers by setting the property on the unmapped window.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
        reinterpret_cast<const char *>(&message));
    xcb_flush(c);
    // An idle manager answers within a millisecond; one stalled by a busy
    // machine is not waited for: the centring watch places the window then.
    QMargins frame;
    const QDeadlineTimer deadline(200);
    while (!readExtents(c, id, extents, &frame)) {
        if (deadline.hasExpired())
            return {};
        QThread::usleep(500);
    }
    return frame;
}

} // namespace platform
