#include "framework/window.h"

#include "framework/delegate.h"
#include "framework/detail/qt_convert.h"
#include "framework/detail/style_pixmap_release.h"
#include "framework/detail/window_frame.h"
#include "framework/dispatch.h"
#include "framework/menu_item.h"
#include "framework/push_button.h"
#include "framework/ui_thread.h"

#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>
#include <exception>
#include <map>
#include <mutex>
#include <set>

namespace fw {

namespace {

// The open windows, oldest first. The register holds them: a window nobody else references stays
// open until it closes, and is let go then.
struct WindowRegister {
    std::mutex mutex;
    std::vector<Ref<Window>> open;
};

WindowRegister& windowRegister() {
    static WindowRegister instance;
    return instance;
}

void enterRegister(const Ref<Window>& window) {
    auto& reg = windowRegister();
    std::lock_guard lock(reg.mutex);
    reg.open.push_back(window);
}

void leaveRegister(const Window* window) {
    Ref<Window> leaving; // released after the lock: it may be the last reference
    auto& reg = windowRegister();
    std::lock_guard lock(reg.mutex);
    auto it = std::find_if(reg.open.begin(), reg.open.end(),
                           [&](const Ref<Window>& w) { return w.ptr() == window; });
    if (it == reg.open.end()) return;
    leaving = std::move(*it);
    reg.open.erase(it);
}

using ControlList = std::vector<std::pair<std::string, Ref<RectControl>>>;

struct Placed {
    QWidget* widget;
    std::int64_t tabIndex;
};
using PlacedByContainer = std::map<QWidget*, std::vector<Placed>>;

void appendInFocusOrder(QWidget* container, const PlacedByContainer& byContainer,
                        std::vector<QWidget*>& order) {
    auto it = byContainer.find(container);
    if (it == byContainer.end()) return;
    for (const Placed& placed : it->second) {
        order.push_back(placed.widget);
        appendInFocusOrder(placed.widget, byContainer, order);
    }
}

// The controls' widgets in focus order: the controls of each container by TabIndex, ties in the
// order they were registered, each group box followed by its own controls. The container is the
// widget a control really lies in, so a box that could not take a control leaves it where it is.
std::vector<QWidget*> focusOrder(QWidget* content, const ControlList& controls) {
    PlacedByContainer byContainer;
    std::set<QWidget*> seen; // a control registered under two names keeps its first place
    for (const auto& [name, control] : controls) {
        QWidget* widget = control->widget();
        if (!widget || !seen.insert(widget).second) continue;
        byContainer[widget->parentWidget()].push_back({widget, control->TabIndex()});
    }
    for (auto& [container, placed] : byContainer)
        std::stable_sort(placed.begin(), placed.end(),
                         [](const Placed& a, const Placed& b) { return a.tabIndex < b.tabIndex; });
    std::vector<QWidget*> order;
    appendInFocusOrder(content, byContainer, order);
    return order;
}

} // namespace

Ref<Window> _GetImplicitWindow(std::string_view className) {
    auto& reg = windowRegister();
    std::lock_guard lock(reg.mutex);
    for (auto it = reg.open.rbegin(); it != reg.open.rend(); ++it)
        if ((*it)->runtimeClass().name() == className) return *it;
    return {};
}

enum class WindowState { New, Open, Closed };

struct Window::Impl {
    WindowState state = WindowState::New;
    bool constructing = false;
    QPointer<detail::WindowFrame> frame;
    QPointer<QWidget> content;
    Ref<fw::MenuBar> menuBar;
    std::map<std::string, Ref<Delegate>, std::less<>> menuHandlers;

    mutable std::mutex controlsMutex;
    std::vector<std::pair<std::string, Ref<RectControl>>> controls;

    std::string title;
    std::int64_t width = 600, height = 400;
    std::int64_t minWidth = 64, minHeight = 64, maxWidth = 32000, maxHeight = 32000;
    bool resizeable = true, closeButton = true, maximizeButton = true, minimizeButton = true;
    bool visible = true, hasBackground = false;
    Color background{0xFFFFFF};
    bool tabOrderDirty = false;
};

FW_DEFINE_CLASS(Window, "Window", [](auto& p) {
    p.integer("Width", &Window::Width)
        .integer("Height", &Window::Height)
        .integer("MinimumWidth", &Window::MinimumWidth)
        .integer("MinimumHeight", &Window::MinimumHeight)
        .integer("MaximumWidth", &Window::MaximumWidth)
        .integer("MaximumHeight", &Window::MaximumHeight)
        .string("Title", &Window::Title)
        .boolean("HasCloseButton", &Window::HasCloseButton)
        .boolean("HasMaximizeButton", &Window::HasMaximizeButton)
        .boolean("HasMinimizeButton", &Window::HasMinimizeButton)
        .boolean("Resizeable", &Window::Resizeable)
        .boolean("Visible", &Window::Visible)
        .boolean("HasBackgroundColor", &Window::HasBackgroundColor)
        .color("BackgroundColor", &Window::BackgroundColor)
        .stored("Type", PropertyType::Enumeration)
        .stored("HasFullScreenButton", PropertyType::Boolean)
        .stored("Composite", PropertyType::Boolean)
        .stored("MacProcID", PropertyType::Integer)
        .stored("FullScreen", PropertyType::Boolean)
        .stored("DefaultLocation", PropertyType::Enumeration)
        .stored("MenuBarVisible", PropertyType::Boolean)
        .stored("LiveResize", PropertyType::Boolean);
})

Window::Window()
    : m_impl(std::make_unique<Impl>()) {}

Window::~Window() {
    // The frame may be in the middle of delivering the very event that let this window go.
    if (m_impl->frame && QCoreApplication::instance()) m_impl->frame->deleteLater();
}

void Window::ensureWidgets() const {
    if (m_impl->frame || m_impl->state == WindowState::Closed || !isUIThread()) return;
    auto* frame = new detail::WindowFrame;
    auto* content = new QWidget;
    frame->setCentralWidget(content);
    m_impl->frame = frame;
    m_impl->content = content;

    std::weak_ptr<Object> weak = const_cast<Window*>(this)->weak_from_this();
    frame->onClosed = [weak] {
        dispatchGuarded([&] {
            if (auto self = weak.lock()) static_cast<Window&>(*self).markClosed();
        });
    };
    frame->onReturn = [weak] {
        bool pressed = false;
        dispatchGuarded([&] {
            if (auto self = weak.lock()) pressed = static_cast<Window&>(*self).pressDefaultButton();
        });
        return pressed;
    };

    frame->setWindowTitle(detail::qtText(m_impl->title));
    applyFlags();
    applySize();
    applyBackground();
    installMenuBar();
}

void Window::applyFlags() const {
    auto* frame = m_impl->frame.data();
    if (!frame) return;
    Qt::WindowFlags flags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (m_impl->closeButton) flags |= Qt::WindowCloseButtonHint;
    if (m_impl->minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
    if (m_impl->maximizeButton && m_impl->resizeable) flags |= Qt::WindowMaximizeButtonHint;
    if (frame->windowFlags() == flags) return;
    const bool wasVisible = frame->isVisible();
    frame->setWindowFlags(flags);
    if (wasVisible) frame->show(); // changing the flags hides a top-level widget
}

void Window::applySize() const {
    auto* frame = m_impl->frame.data();
    auto* content = m_impl->content.data();
    if (!frame || !content) return;
    const int width = detail::pixels(m_impl->width, 1, QWIDGETSIZE_MAX);
    const int height = detail::pixels(m_impl->height, 1, QWIDGETSIZE_MAX);
    if (!m_impl->resizeable) {
        // The frame follows its content: exactly Width x Height, plus the menu bar where it lies inside.
        content->setFixedSize(width, height);
        frame->layout()->setSizeConstraint(QLayout::SetFixedSize);
        frame->layout()->activate();
        return;
    }
    content->setMinimumSize(detail::pixels(m_impl->minWidth, 0, QWIDGETSIZE_MAX),
                            detail::pixels(m_impl->minHeight, 0, QWIDGETSIZE_MAX));
    content->setMaximumSize(detail::pixels(m_impl->maxWidth, 1, QWIDGETSIZE_MAX),
                            detail::pixels(m_impl->maxHeight, 1, QWIDGETSIZE_MAX));
    frame->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    frame->setMinimumSize(0, 0);
    frame->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const int menuHeight = frame->menuWidget() ? frame->menuWidget()->sizeHint().height() : 0;
    frame->resize(width, height + menuHeight);
}

void Window::applyBackground() const {
    auto* content = m_impl->content.data();
    if (!content) return;
    if (m_impl->hasBackground) {
        QPalette palette = content->palette();
        palette.setColor(QPalette::Window, detail::qtColor(m_impl->background));
        content->setPalette(palette);
        detail::releaseStylePixmapsWith(content);
    }
    content->setAutoFillBackground(m_impl->hasBackground);
}

void Window::installMenuBar() const {
    auto* frame = m_impl->frame.data();
    if (!frame) return;
    frame->setMenuBar(m_impl->menuBar ? detail::realizeMenuBar(m_impl->menuBar, frame) : nullptr);
    applySize();
}

void Window::Constructor() {
    _UITrap();
    if (m_impl->state != WindowState::New)
        throw UnsupportedOperationException("the window is already constructed");
    if (weak_from_this().expired())
        throw UnsupportedOperationException(
            "a window must be allocated by the framework before it is constructed");
    ensureWidgets();
    m_impl->state = WindowState::Open;
    m_impl->constructing = true;
    enterRegister(self<Window>());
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
    if (m_impl->tabOrderDirty) applyTabOrder();
    if (m_impl->state == WindowState::Open && m_impl->visible && m_impl->frame) m_impl->frame->show();
    if (openFailure) std::rethrow_exception(openFailure);
}

void Window::Show() {
    _UITrap();
    if (m_impl->state == WindowState::New) Constructor();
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
    auto keep = weak_from_this().lock(); // leaving the register may drop the last other reference
    if (m_impl->frame) m_impl->frame->close();
    markClosed();
}

void Window::markClosed() {
    if (m_impl->state == WindowState::Closed) return;
    auto keep = weak_from_this().lock();
    m_impl->state = WindowState::Closed;
    if (m_impl->frame) {
        m_impl->frame->hide();
        m_impl->frame->deleteLater();
    }
    leaveRegister(this);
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
    if (!handler) throw NilObjectException("menu handler for \"" + std::string(itemName) + "\" is nil");
    m_impl->menuHandlers.insert_or_assign(std::string(itemName), handler);
}

bool Window::hasMenuHandler(std::string_view itemName) const {
    _UITrap();
    return m_impl->menuHandlers.find(itemName) != m_impl->menuHandlers.end();
}

bool Window::handleMenuItem(std::string_view itemName) {
    _UITrap();
    auto it = m_impl->menuHandlers.find(itemName);
    if (it == m_impl->menuHandlers.end()) return false;
    Ref<Delegate> handler = it->second; // copied: the handler may replace itself
    return handler->Invoke<bool>();
}

Ref<Window> Window::activeWindow() {
    _UITrap();
    QWidget* active = QApplication::activeWindow();
    if (!active) return {};
    auto& reg = windowRegister();
    std::lock_guard lock(reg.mutex);
    for (const auto& window : reg.open)
        if (window->m_impl->frame == active) return window;
    return {};
}

bool Window::pressDefaultButton() {
    for (const auto& [name, control] : registeredControls()) {
        auto button = control.tryAs<PushButton>();
        if (!button || !button->Default()) continue;
        QWidget* widget = button->widget();
        if (!widget || !widget->isEnabled() || !widget->isVisible()) continue;
        button->Push();
        return true;
    }
    return false;
}

void Window::tabOrderChanged() {
    m_impl->tabOrderDirty = true;
    if (m_impl->state == WindowState::Open && !m_impl->constructing) applyTabOrder();
}

void Window::applyTabOrder() const {
    m_impl->tabOrderDirty = false;
    QWidget* content = m_impl->content;
    if (!content) return;
    QWidget* previous = nullptr;
    for (QWidget* widget : focusOrder(content, registeredControls())) {
        // Qt keeps a widget that takes no focus out of the chain and drops any link to it.
        if (widget->focusPolicy() == Qt::NoFocus) continue;
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void Window::_AddControl(std::string_view name, const Ref<RectControl>& control) {
    _UITrap();
    if (!control) throw NilObjectException("no control to register under \"" + std::string(name) + "\"");
    if (control->m_window.expired()) control->attachToWindow(self<Window>());
    {
        std::lock_guard lock(m_impl->controlsMutex);
        m_impl->controls.emplace_back(std::string(name), control);
    }
    // A group box registered late collects the controls that already name it as their parent.
    control->applyGeometry();
    tabOrderChanged();
}

Ref<RectControl> Window::_ControlByName(std::string_view name) const {
    std::lock_guard lock(m_impl->controlsMutex);
    for (const auto& [n, control] : m_impl->controls)
        if (n == name) return control;
    return {};
}

Ref<RectControl> Window::_ControlByNameIndex(std::string_view name, std::int64_t index) const {
    std::lock_guard lock(m_impl->controlsMutex);
    for (const auto& [n, control] : m_impl->controls)
        if (n == name && control->m_index == index) return control;
    return {};
}

std::int64_t Window::ControlCount() const {
    _UITrap();
    std::lock_guard lock(m_impl->controlsMutex);
    return std::int64_t(m_impl->controls.size());
}

Ref<RectControl> Window::Control(std::int64_t index) const {
    _UITrap();
    std::lock_guard lock(m_impl->controlsMutex);
    if (index < 0 || index >= std::int64_t(m_impl->controls.size()))
        throw OutOfBoundsException("control " + std::to_string(index) + " is outside the window's " +
                                   std::to_string(m_impl->controls.size()) + " controls");
    return m_impl->controls[std::size_t(index)].second;
}

std::vector<std::pair<std::string, Ref<RectControl>>> Window::registeredControls() const {
    std::lock_guard lock(m_impl->controlsMutex);
    return m_impl->controls;
}

std::string Window::Title() const {
    _UITrap();
    return m_impl->title;
}

void Window::Title(const std::string& title) {
    _UITrap();
    m_impl->title = title;
    if (m_impl->frame) m_impl->frame->setWindowTitle(detail::qtText(title));
}

std::int64_t Window::Width() const {
    _UITrap();
    return m_impl->width;
}

void Window::Width(std::int64_t v) {
    _UITrap();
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

void Window::MinimumWidth(std::int64_t v) {
    _UITrap();
    m_impl->minWidth = v;
    applySize();
}

void Window::MinimumHeight(std::int64_t v) {
    _UITrap();
    m_impl->minHeight = v;
    applySize();
}

void Window::MaximumWidth(std::int64_t v) {
    _UITrap();
    m_impl->maxWidth = v;
    applySize();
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
    applyFlags();
    applySize();
}

void Window::HasCloseButton(bool on) {
    _UITrap();
    m_impl->closeButton = on;
    applyFlags();
}

void Window::HasMaximizeButton(bool on) {
    _UITrap();
    m_impl->maximizeButton = on;
    applyFlags();
}

void Window::HasMinimizeButton(bool on) {
    _UITrap();
    m_impl->minimizeButton = on;
    applyFlags();
}

bool Window::Visible() const {
    _UITrap();
    return m_impl->visible;
}

void Window::Visible(bool on) {
    _UITrap();
    m_impl->visible = on;
    // While the window is being built, Constructor shows it at the end.
    if (m_impl->state != WindowState::Open || m_impl->constructing || !m_impl->frame) return;
    m_impl->frame->setVisible(on);
}

void Window::HasBackgroundColor(bool on) {
    _UITrap();
    m_impl->hasBackground = on;
    applyBackground();
}

void Window::BackgroundColor(Color color) {
    _UITrap();
    m_impl->background = color;
    applyBackground();
}

QWidget* Window::widget() const {
    ensureWidgets();
    return m_impl->frame;
}

QWidget* Window::contentWidget() const {
    ensureWidgets();
    return m_impl->content;
}

} // namespace fw
