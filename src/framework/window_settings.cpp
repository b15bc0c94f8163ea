/*
 * Stores each frame setting of a window in its implementation and pushes it to the frame. The
 * size, flag and background setters go through apply functions; while a table is being applied,
 * these only set a pending flag, which tableApplied honours once. With no frame yet, only the
 * stored value is kept. The title goes straight to the frame, and Visible waits for Constructor
 * while the window is being built.
 */
#include "framework/window.h"

#include "detail/qt_convert.h"
#include "detail/window_impl.h"
#include "framework/ui_thread.h"

// The frame settings of a window's table: kept, and shown on the frame once it exists; while a table
// is being applied, shown once at its end.
namespace fw {

void Window::applyFlags() const {
    // Deferring lets a table that sets several fields reach the frame in one pass instead of once
    // per field.
    if (applyingTable())
        m_impl->flagsPending = true;
    else if (auto* frame = m_impl->frame.data())
        frame->applyFlags(*m_impl);
}

void Window::applySize() const {
    if (applyingTable())
        m_impl->sizePending = true;
    else if (auto* frame = m_impl->frame.data())
        frame->applySize(*m_impl);
}

void Window::applyBackground() const {
    if (applyingTable())
        m_impl->backgroundPending = true;
    else if (auto* frame = m_impl->frame.data())
        frame->applyBackground(*m_impl);
}

void Window::applyTitle() const {
    // The title is not deferred by an applying table; it reaches the frame as soon as one exists.
    if (m_impl->frame) m_impl->frame->setWindowTitle(detail::qtText(m_impl->title));
}

void Window::applyFlagsAndSize() const {
    applyFlags();
    applySize();
}

std::string Window::Title() const {
    _UITrap();
    return m_impl->title;
}

void Window::Title(const std::string& title) {
    _UITrap();
    m_impl->title = title;
    applyTitle();
}

std::int64_t Window::Width() const {
    _UITrap();
    return m_impl->width;
}

void Window::Width(std::int64_t v) {
    _UITrap();
    // Values are stored as given, with no range check; applySize reads them back from the
    // implementation.
    m_impl->width = v;
    applySize();
}

std::int64_t Window::Height() const {
    _UITrap();
    return m_impl->height;
}

void Window::Height(std::int64_t v) {
    _UITrap();
    m_impl->height = v;
    applySize();
}

std::int64_t Window::MinimumWidth() const {
    _UITrap();
    return m_impl->minWidth;
}

void Window::MinimumWidth(std::int64_t v) {
    _UITrap();
    m_impl->minWidth = v;
    applySize();
}

std::int64_t Window::MinimumHeight() const {
    _UITrap();
    return m_impl->minHeight;
}

void Window::MinimumHeight(std::int64_t v) {
    _UITrap();
    m_impl->minHeight = v;
    applySize();
}

std::int64_t Window::MaximumWidth() const {
    _UITrap();
    return m_impl->maxWidth;
}

void Window::MaximumWidth(std::int64_t v) {
    _UITrap();
    m_impl->maxWidth = v;
    applySize();
}

std::int64_t Window::MaximumHeight() const {
    _UITrap();
    return m_impl->maxHeight;
}

void Window::MaximumHeight(std::int64_t v) {
    _UITrap();
    m_impl->maxHeight = v;
    applySize();
}

bool Window::Resizeable() const {
    _UITrap();
    return m_impl->resizeable;
}

void Window::Resizeable(bool on) {
    _UITrap();
    m_impl->resizeable = on;
    // Resizeable affects both the window flags and the size limits, so both are applied, flags
    // first.
    applyFlagsAndSize();
}

bool Window::HasCloseButton() const {
    _UITrap();
    return m_impl->closeButton;
}

void Window::HasCloseButton(bool on) {
    _UITrap();
    m_impl->closeButton = on;
    applyFlags();
}

bool Window::HasMaximizeButton() const {
    _UITrap();
    return m_impl->maximizeButton;
}

void Window::HasMaximizeButton(bool on) {
    _UITrap();
    m_impl->maximizeButton = on;
    applyFlags();
}

bool Window::HasMinimizeButton() const {
    _UITrap();
    return m_impl->minimizeButton;
}

void Window::HasMinimizeButton(bool on) {
    _UITrap();
    m_impl->minimizeButton = on;
    applyFlags();
}

bool Window::HasBackgroundColor() const {
    _UITrap();
    return m_impl->hasBackground;
}

void Window::HasBackgroundColor(bool on) {
    _UITrap();
    m_impl->hasBackground = on;
    applyBackground();
}

Color Window::BackgroundColor() const {
    _UITrap();
    return m_impl->background;
}

void Window::BackgroundColor(Color color) {
    _UITrap();
    m_impl->background = color;
    applyBackground();
}

bool Window::Visible() const {
    _UITrap();
    return m_impl->visible;
}

void Window::Visible(bool on) {
    _UITrap();
    // Stored even when the window is closed or has no frame, so a later construction or Show uses
    // it.
    m_impl->visible = on;
    // While the window is being built, Constructor shows it at the end.
    if (m_impl->state != WindowState::Open || m_impl->constructing || !m_impl->frame) return;
    // An open, fully built window follows the setting at once; otherwise the stored value waits
    // for Constructor or Show.
    m_impl->frame->setVisible(on);
}

} // namespace fw
