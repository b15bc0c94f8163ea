/*
 * Builds, shows and closes top-level windows and keeps their controls. The Qt frame is created
 * lazily on the user-interface thread by ensureWidgets and calls back through weak references, so
 * it never keeps its window alive. Constructor moves a window from New to Open, enters it in the
 * WindowRegistry and runs Layout, CreateControls and Event_Open; markClosed moves it to Closed,
 * hides the frame, defers its deletion and leaves the registry. Registering a control marks the
 * tab chain dirty, and applyTabOrder rebuilds it from each control's TabIndex once construction is
 * over.
 */
#include "framework/window.h"

#include "detail/menu_bar_binding.h"
#include "detail/passkey.h"
#include "detail/tab_chain.h"
#include "detail/window_frame.h"
#include "detail/window_impl.h"
#include "framework/delegate.h"
#include "framework/dispatch.h"
#include "framework/ui_thread.h"
#include "framework/window_registry.h"

#include <QApplication>

#include <exception>
#include <utility>

namespace fw {

Ref<Window> _GetImplicitWindow(std::string_view className) {
    // Returns the newest registered window whose runtime class name matches, or nil; a window is
    // registered from Constructor until markClosed.
    return WindowRegistry::newestOfClass(className);
}

FW_DEFINE_CLASS(Window, "Window", [](auto& p) {
    p.property("Width", &Window::Width, &Window::Width)
        .property("Height", &Window::Height, &Window::Height)
        .property("MinimumWidth", &Window::MinimumWidth, &Window::MinimumWidth)
        .property("MinimumHeight", &Window::MinimumHeight, &Window::MinimumHeight)
        .property("MaximumWidth", &Window::MaximumWidth, &Window::MaximumWidth)
        .property("MaximumHeight", &Window::MaximumHeight, &Window::MaximumHeight)
        .property("Title", &Window::Title, &Window::Title)
        .property("HasCloseButton", &Window::HasCloseButton, &Window::HasCloseButton)
        .property("HasMaximizeButton", &Window::HasMaximizeButton, &Window::HasMaximizeButton)
        .property("HasMinimizeButton", &Window::HasMinimizeButton, &Window::HasMinimizeButton)
        .property("Resizeable", &Window::Resizeable, &Window::Resizeable)
        .property("Visible", &Window::Visible, &Window::Visible)
        .property("HasBackgroundColor", &Window::HasBackgroundColor, &Window::HasBackgroundColor)
        .property("BackgroundColor", &Window::BackgroundColor, &Window::BackgroundColor)
        .stored("Type")
        .stored("HasFullScreenButton")
        .stored("Composite")
        .stored("MacProcID")
        .stored("FullScreen")
        .stored("DefaultLocation")
        .stored("MenuBarVisible")
        .stored("LiveResize");
})

Window::Window()
    : m_impl(std::make_unique<Impl>()) {}

// The frame is deleted through the event loop, and only while a Qt application still exists.
Window::~Window() {
    // The frame may be in the middle of delivering the very event that let this window go.
    if (m_impl->frame && QCoreApplication::instance()) m_impl->frame->deleteLater();
}

void Window::ensureWidgets() const {
    // Does nothing when a frame exists, the window has closed, or the caller is off the
    // user-interface thread; widget() then returns whatever frame there is, possibly null.
    if (m_impl->frame || m_impl->state == WindowState::Closed || !isUIThread()) return;
    auto* frame = new detail::WindowFrame(*m_impl);
    m_impl->frame = frame;

    // The callbacks hold only a weak reference, so the frame never keeps the window alive and a
    // callback after the window is released does nothing.
    auto weak = const_cast<Window*>(this)->weakSelf<Window>();
    frame->onClosed = [weak] {
        dispatchGuarded([&] {
            if (auto self = weak.lock()) self->markClosed();
        });
    };
    frame->onReturn = [weak] {
        // Reports false, so Return is not consumed, when the window is gone or no control pressed
        // itself as default.
        bool pressed = false;
        dispatchGuarded([&] {
            if (auto self = weak.lock()) pressed = self->pressDefaultButton();
        });
        return pressed;
    };
    frame->menuHandler = [weak](std::string_view itemName) {
        auto self = weak.lock();
        // Gives nullptr once the window has been released.
        return self ? static_cast<Window&>(*self).m_impl->menuHandlers.find(itemName) : nullptr;
    };
    installMenuBar();
}

void Window::tableApplied() {
    // Each pending flag is cleared and, where it was set, that setting is shown once; flags and
    // size come before the background.
    if (std::exchange(m_impl->flagsPending, false)) applyFlags();
    if (std::exchange(m_impl->sizePending, false)) applySize();
    if (std::exchange(m_impl->backgroundPending, false)) applyBackground();
}

void Window::installMenuBar() const {
    auto* frame = m_impl->frame.data();
    if (!frame) return;
    // With no frame yet this is skipped; ensureWidgets installs the menu bar when it creates the
    // frame.
    frame->installMenuBar(detail::realizeMenuBar(m_impl->menuBar, frame), *m_impl);
}

void Window::Constructor() {
    _UITrap();
    // A closed window also fails this check, since the shown code never returns a window to New.
    if (m_impl->state != WindowState::New)
        throw UnsupportedOperationException("the window is already constructed");
    // self and weakSelf need the window to be owned by a shared reference.
    if (weak_from_this().expired())
        throw UnsupportedOperationException(
            "a window must be allocated by the framework before it is constructed");
    ensureWidgets();
    m_impl->state = WindowState::Open;
    // While constructing is set, tabOrderChanged and Visible defer their work to the end of
    // Constructor.
    m_impl->constructing = true;
    // Registering before Layout lets code in the construction events find this window by its class
    // name.
    WindowRegistry::enter(self<Window>());
    try {
        Layout();
        CreateControls();
        applyTabOrder();
    } catch (...) {
        m_impl->constructing = false;
        markClosed();
        throw;
    }
    // The window is complete once its controls exist: a failing "Open" leaves it open and shown.
    std::exception_ptr openFailure;
    try {
        Event_Open();
    } catch (...) {
        openFailure = std::current_exception();
    }
    m_impl->constructing = false;
    // Catches up on tab-order changes made during Event_Open.
    if (m_impl->tabOrderDirty) applyTabOrder();
    // Shown only if Event_Open did not close the window and Visible is still on.
    if (m_impl->state == WindowState::Open && m_impl->visible && m_impl->frame) m_impl->frame->show();
    if (openFailure) std::rethrow_exception(openFailure);
}

void Window::Show() {
    _UITrap();
    // Show on a window never constructed constructs it first, which may already show it.
    if (m_impl->state == WindowState::New) Constructor();
    // A closed window cannot be shown again.
    if (m_impl->state == WindowState::Closed || !m_impl->frame)
        throw NilObjectException("the window has been closed");
    m_impl->visible = true;
    m_impl->frame->show();
    m_impl->frame->raise();
    m_impl->frame->activateWindow();
}

void Window::Close() {
    _UITrap();
    if (m_impl->state == WindowState::Closed) return;
    auto keep = weak_from_this().lock(); // leaving the registry may drop the last other reference
    // If closing the frame reports back through onClosed, markClosed runs there first and the call
    // below returns at once.
    if (m_impl->frame) m_impl->frame->close();
    markClosed();
}

void Window::markClosed() {
    // A second call, for example from Close and then from the frame's onClosed, does nothing.
    if (m_impl->state == WindowState::Closed) return;
    // Keeps the window alive through leaving the registry until this call returns.
    auto keep = weak_from_this().lock();
    m_impl->state = WindowState::Closed;
    if (m_impl->frame) {
        m_impl->frame->hide();
        m_impl->frame->deleteLater();
    }
    WindowRegistry::leave(this);
}

bool Window::isOpen() const {
    return m_impl->state == WindowState::Open;
}

Ref<fw::MenuBar> Window::MenuBar() const {
    _UITrap();
    return m_impl->menuBar;
}

void Window::MenuBar(const Ref<fw::MenuBar>& bar) {
    _UITrap();
    m_impl->menuBar = bar;
    installMenuBar();
}

void Window::_AddMenuHandler(std::string_view itemName, const Ref<Delegate>& handler) {
    _UITrap();
    m_impl->menuHandlers.add(itemName, handler);
}

bool Window::pressDefaultButton() {
    // Stops at the first control that accepts the press, in the order the registered entries come.
    for (const auto& [name, control] : registeredControls())
        if (control->pressIfDefault(detail::passkey)) return true;
    return false;
}

void Window::tabOrderChanged() {
    m_impl->tabOrderDirty = true;
    // Outside an open window whose construction has finished, only the dirty flag is set;
    // Constructor applies the chain later.
    if (m_impl->state == WindowState::Open && !m_impl->constructing) applyTabOrder();
}

void Window::applyTabOrder() const {
    // Cleared even when there is no content, so a window without a frame does not keep asking.
    m_impl->tabOrderDirty = false;
    QWidget* content = m_impl->frame ? m_impl->frame->content() : nullptr;
    if (!content) return;
    std::vector<detail::TabStop> stops;
    for (const auto& [name, control] : registeredControls())
        stops.push_back({control->widget(detail::passkey), control->TabIndex()});
    detail::chainForTab(*content, stops);
}

void Window::_AddControl(std::string_view name, const Ref<RectControl>& control) {
    _UITrap();
    // For example, a nil control under "Button1" raises the message: no control to register under
    // "Button1".
    if (!control) throw NilObjectException("no control to register under \"" + std::string(name) + "\"");
    // The control is bound to this window before it can be found by name.
    adopt(*control);
    m_impl->controls.add(name, control);
    // A group box registered late collects the controls that already name it as their parent.
    control->applyGeometry(detail::passkey);
    tabOrderChanged();
}

void Window::adopt(RectControl& control) {
    control.attachToWindow(detail::passkey, self<Window>());
}

Ref<RectControl> Window::_ControlByName(std::string_view name) const {
    return m_impl->controls.byName(name);
}

Ref<RectControl> Window::_ControlByNameIndex(std::string_view name, std::int64_t index) const {
    return m_impl->controls.byNameIndex(name, index);
}

std::int64_t Window::ControlCount() const {
    _UITrap();
    return m_impl->controls.count();
}

Ref<RectControl> Window::Control(std::int64_t index) const {
    _UITrap();
    return m_impl->controls.at(index);
}

std::vector<std::pair<std::string, Ref<RectControl>>> Window::registeredControls() const {
    return m_impl->controls.entries();
}

QWidget* Window::widget() const {
    // Creates the frame on first request when it can; may still return null off the user-interface
    // thread or after closing.
    ensureWidgets();
    return m_impl->frame;
}

QWidget* Window::contentWidget() const {
    ensureWidgets();
    // Null when there is no frame.
    return m_impl->frame ? m_impl->frame->content() : nullptr;
}

} // namespace fw
