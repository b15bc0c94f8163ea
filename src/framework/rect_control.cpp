/*
 * Implements the shared base of controls. Each property is kept in a field and, once Constructor()
 * has made the Qt widget inside the window's content widget, copied onto that widget. While a
 * layout table is being applied, font and geometry changes only raise flags, and tableApplied()
 * then applies each of them once. Geometry is given in window coordinates and converted into the
 * child area of the group box named by InitialParent. Reparenting and TabIndex changes tell the
 * window to redo its tab order.
 */
#include "framework/rect_control.h"

#include "detail/passkey.h"
#include "detail/qt_convert.h"
#include "framework/ui_thread.h"
#include "framework/window.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <cmath>
#include <utility>

namespace fw {

// QPointer becomes null when Qt deletes the widget, for example together with its parent, so
// widget() then returns nullptr rather than a dangling pointer.
struct RectControl::Handle {
    QPointer<QWidget> widget;
};

FW_DEFINE_CLASS(RectControl, "RectControl", [](auto& p) {
    p.property("Name", &RectControl::Name, &RectControl::Name)
        .property("Index", &RectControl::Index, &RectControl::Index)
        .property("InitialParent", &RectControl::InitialParent, &RectControl::InitialParent)
        .property("Left", &RectControl::Left, &RectControl::Left)
        .property("Top", &RectControl::Top, &RectControl::Top)
        .property("Width", &RectControl::Width, &RectControl::Width)
        .property("Height", &RectControl::Height, &RectControl::Height)
        .property("Enabled", &RectControl::Enabled, &RectControl::Enabled)
        .property("Visible", &RectControl::Visible, &RectControl::Visible)
        .property("TabIndex", &RectControl::TabIndex, &RectControl::TabIndex)
        .property("Tooltip", &RectControl::Tooltip, &RectControl::Tooltip)
        .stored("TabPanelIndex")
        .stored("TabStop")
        .stored("LockLeft")
        .stored("LockTop")
        .stored("LockRight")
        .stored("LockBottom")
        .stored("Transparent")
        .stored("AllowAutoDeactivate");
})

const PropertyGroup<RectControl>& RectControl::fontStyleProperties() {
    // Built once, on first use. fontProperties nests this group, and controls add fontProperties
    // to their own property lists.
    static const auto group = [] {
        PropertyGroup<RectControl> p;
        p.property("Bold", &RectControl::Bold, &RectControl::Bold)
            .property("Italic", &RectControl::Italic, &RectControl::Italic)
            .property("Underline", &RectControl::Underline, &RectControl::Underline);
        return p;
    }();
    return group;
}

const PropertyGroup<RectControl>& RectControl::fontProperties() {
    static const auto group = [] {
        PropertyGroup<RectControl> p;
        p.group(fontStyleProperties())
            .property("FontName", &RectControl::FontName, &RectControl::FontName)
            .property("FontSize", &RectControl::FontSize, &RectControl::FontSize)
            .stored("FontUnit");
        return p;
    }();
    return group;
}

RectControl::RectControl()
    : m_handle(std::make_unique<Handle>()) {}

// The QPointer check skips a widget that Qt has already destroyed. deleteLater only takes effect
// when an application exists to run the deferred deletion.
RectControl::~RectControl() {
    // Deferred: the widget may be delivering the event that let the control go.
    if (m_handle->widget && QCoreApplication::instance()) m_handle->widget->deleteLater();
}

void RectControl::Constructor() {
    _UITrap();
    // Calling Constructor again once a widget exists does nothing.
    if (m_handle->widget) return;
    auto window = m_window.lock();
    QWidget* content = window ? window->contentWidget(detail::passkey) : nullptr;
    // Requires a window set by attachToWindow that still lives and has a content widget.
    if (!content) throw NilObjectException("the control has no open window to lie in");
    QWidget* widget = createWidget(content);
    // The widget is stored before the apply calls below, because each of them reads widget() and
    // returns early while it is null.
    m_handle->widget = widget;
    widget->setEnabled(m_enabled);
    widget->setToolTip(detail::qtText(m_tooltip));
    applyFont();
    applyGeometry();
    updateLook();
    // The widget is shown last, after its enabled state, tooltip, font, geometry and look are set,
    // so it never appears half-prepared.
    widget->setVisible(m_visible);
    tabOrderChanged();
}

Ref<fw::Window> RectControl::Window() const {
    _UITrap();
    return Ref<fw::Window>(m_window.lock());
}

std::string RectControl::Name() const {
    _UITrap();
    return m_name;
}

void RectControl::Name(const std::string& name) {
    _UITrap();
    m_name = name;
    applyGeometry();
}

std::int64_t RectControl::Index() const {
    _UITrap();
    return m_index;
}

void RectControl::Index(std::int64_t index) {
    _UITrap();
    m_index = index;
}

std::string RectControl::InitialParent() const {
    _UITrap();
    return m_initialParent;
}

void RectControl::InitialParent(const std::string& parent) {
    _UITrap();
    m_initialParent = parent;
    applyGeometry();
}

std::int64_t RectControl::Left() const {
    _UITrap();
    return m_left;
}

void RectControl::Left(std::int64_t v) {
    _UITrap();
    m_left = v;
    applyGeometry();
}

std::int64_t RectControl::Top() const {
    _UITrap();
    return m_top;
}

void RectControl::Top(std::int64_t v) {
    _UITrap();
    m_top = v;
    applyGeometry();
}

std::int64_t RectControl::Width() const {
    _UITrap();
    return m_width;
}

void RectControl::Width(std::int64_t v) {
    _UITrap();
    m_width = v;
    applyGeometry();
}

std::int64_t RectControl::Height() const {
    _UITrap();
    return m_height;
}

void RectControl::Height(std::int64_t v) {
    _UITrap();
    m_height = v;
    applyGeometry();
}

bool RectControl::Enabled() const {
    _UITrap();
    return m_enabled;
}

void RectControl::Enabled(bool v) {
    _UITrap();
    m_enabled = v;
    if (auto* w = widget()) w->setEnabled(v);
}

bool RectControl::Visible() const {
    _UITrap();
    return m_visible;
}

void RectControl::Visible(bool v) {
    _UITrap();
    m_visible = v;
    if (auto* w = widget()) w->setVisible(v);
}

std::int64_t RectControl::TabIndex() const {
    _UITrap();
    return m_tabIndex;
}

void RectControl::TabIndex(std::int64_t v) {
    _UITrap();
    // An unchanged index does not make the window redo its tab order.
    if (m_tabIndex == v) return;
    m_tabIndex = v;
    tabOrderChanged();
}

std::string RectControl::Tooltip() const {
    _UITrap();
    return m_tooltip;
}

void RectControl::Tooltip(const std::string& text) {
    _UITrap();
    m_tooltip = text;
    if (auto* w = widget()) w->setToolTip(detail::qtText(text));
}

bool RectControl::Bold() const {
    _UITrap();
    return m_bold;
}

void RectControl::Bold(bool on) {
    _UITrap();
    m_bold = on;
    fontChanged();
}

bool RectControl::Italic() const {
    _UITrap();
    return m_italic;
}

void RectControl::Italic(bool on) {
    _UITrap();
    m_italic = on;
    fontChanged();
}

bool RectControl::Underline() const {
    _UITrap();
    return m_underline;
}

void RectControl::Underline(bool on) {
    _UITrap();
    m_underline = on;
    fontChanged();
}

std::string RectControl::FontName() const {
    _UITrap();
    return m_fontName;
}

void RectControl::FontName(const std::string& name) {
    _UITrap();
    m_fontName = name;
    fontChanged();
}

float RectControl::FontSize() const {
    _UITrap();
    return m_fontSize;
}

void RectControl::FontSize(float pixels) {
    _UITrap();
    m_fontSize = pixels;
    fontChanged();
}

void RectControl::fontChanged() {
    // During a table, Bold, Italic, Underline, FontName and FontSize each only set m_fontPending.
    // A table that sets all five therefore builds the font once.
    if (applyingTable())
        m_fontPending = true;
    else
        applyFont();
}

void RectControl::tableApplied() {
    // std::exchange clears each flag while testing it, so a second tableApplied() applies nothing
    // again.
    if (std::exchange(m_fontPending, false)) applyFont();
    if (std::exchange(m_placePending, false)) applyGeometry();
}

void RectControl::applyFont() {
    QWidget* w = widget();
    if (!w) return;
    // Only what differs from the default is set, so the rest follows the parent and the platform.
    QFont font;
    // "System" and an empty name keep the default family. Because a fresh QFont is built each
    // time, turning Bold off simply leaves bold unset.
    if (!m_fontName.empty() && m_fontName != "System") font.setFamily(detail::qtText(m_fontName));
    // Sizes below 1 keep the default. Other sizes are capped at 1000 and rounded: 12.4 becomes 12,
    // 12.5 becomes 13 and 5000 becomes 1000.
    if (m_fontSize >= 1) font.setPixelSize(int(std::lround(std::min(m_fontSize, 1000.0f))));
    if (m_bold) font.setBold(true);
    if (m_italic) font.setItalic(true);
    if (m_underline) font.setUnderline(true);
    w->setFont(font);
}

// Controls that raise events override this, as PushButton does; any event number that reaches the
// base is unsupported.
void RectControl::bindEvent(std::int64_t eventNumber, const Ref<Delegate>&) {
    throw UnsupportedOperationException("a " + runtimeClass().name() + " raises no event " +
                                        std::to_string(eventNumber));
}

QWidget* RectControl::widget() const {
    return m_handle->widget;
}

void RectControl::attachToWindow(Passkey, const Ref<fw::Window>& window) {
    // Only the first window is kept while it lives. Once that window is gone, the control can be
    // attached to another.
    if (m_window.expired()) m_window = window.shared();
}

std::int64_t RectControl::controlSetIndex(Passkey) const {
    return m_index;
}

void RectControl::applyGeometry() {
    QWidget* w = widget();
    // m_placing stops a nested call from running while this one is still placing the widget.
    if (!w || m_placing) return;
    if (applyingTable()) {
        m_placePending = true;
        return;
    }
    m_placing = true;
    auto window = m_window.lock();
    // Without a live window, the widget keeps its current parent.
    QWidget* parent = window ? window->contentWidget(detail::passkey) : w->parentWidget();
    QPoint origin;
    if (window && !m_initialParent.empty()) {
        // The container is looked up by name on every placement, so a later InitialParent takes
        // effect on the next call. An unknown name leaves the control on the window.
        const Ref<RectControl> container = window->_ControlByName(m_initialParent);
        QWidget* area = container ? container->childArea() : nullptr;
        // A parent chain that loops back to this control falls back to the window.
        if (area && area != w && !w->isAncestorOf(area)) {
            parent = area;
            // The container's Left and Top are also window coordinates, so they are subtracted. A
            // container at (20, 30) and a control at (25, 40) put the widget at (5, 10) inside the
            // container's area.
            origin = QPoint(detail::pixels(container->m_left), detail::pixels(container->m_top));
        }
    }
    // The parent is set only when it actually changes, so an ordinary move neither re-parents the
    // widget nor touches its visibility.
    const bool reparent = parent && parent != w->parentWidget();
    if (reparent) {
        w->setParent(parent);
        w->setVisible(m_visible); // reparenting hides a widget
    }
    w->setGeometry(detail::pixels(m_left) - origin.x(), detail::pixels(m_top) - origin.y(),
                   detail::pixels(m_width, 0, QWIDGETSIZE_MAX), detail::pixels(m_height, 0, QWIDGETSIZE_MAX));
    geometryChanged();
    m_placing = false;
    // Moving to another parent changes the focus chain, so the window redoes the tab order, after
    // m_placing has been cleared.
    if (reparent) tabOrderChanged();
}

void RectControl::tabOrderChanged() {
    if (auto window = m_window.lock()) window->tabOrderChanged(detail::passkey);
}

} // namespace fw
