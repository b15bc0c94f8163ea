#pragma once

#include "framework/color.h"
#include "framework/object.h"
#include "framework/passkey.h"
#include "framework/rect_control.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QWidget;

namespace fw {

class Delegate;
class MenuBar;

// A top-level window. Subclasses override the construction events; the framework holds one open
// window per class, found by class name from the start of its construction until it has closed.
class Window : public Object {
    FW_OBJECT(Window, Object)
public:
    Window();
    ~Window() override;

    // Registers the window under its class name, raises "Layout", then "CreateControls", then
    // "Open", and shows the window if its layout says Visible. If "Layout" or "CreateControls"
    // raises, the window leaves the register and stays hidden; if "Open" raises, the window stays
    // open and is shown all the same. Either way the exception passes on.
    void Constructor();

    void Show();  // not modal: returns at once; a closed window raises NilObjectException
    void Close(); // closes the window; the framework lets it go. Closing a closed window does nothing.
    bool isOpen() const;

    Ref<fw::MenuBar> MenuBar() const;
    void MenuBar(const Ref<fw::MenuBar>& bar);

    // A menu handler of this window (a delegate returning bool, no arguments) for the item of that
    // Name; while the window is active it is asked before the application's.
    void _AddMenuHandler(std::string_view itemName, const Ref<Delegate>& handler);

    // Allocates a control of class T for this window, not yet constructed.
    template <class T> Ref<T> __New() {
        auto control = RuntimeNewObject<T>();
        adopt(*control);
        return control;
    }
    // Several controls may share one name with different indexes (a control set).
    void _AddControl(std::string_view name, const Ref<RectControl>& control);
    // The first control registered under the name (and with the index); nil when none bears it.
    Ref<RectControl> _ControlByName(std::string_view name) const;
    Ref<RectControl> _ControlByNameIndex(std::string_view name, std::int64_t index) const;
    std::int64_t ControlCount() const;
    Ref<RectControl> Control(std::int64_t index) const; // OutOfBoundsException outside 0..ControlCount-1

    // Properties of the window table. Width and Height are the content area's, without a menu bar.
    std::string Title() const;
    void Title(const std::string& title);
    std::int64_t Width() const;
    void Width(std::int64_t v);
    std::int64_t Height() const;
    void Height(std::int64_t v);
    std::int64_t MinimumWidth() const;
    void MinimumWidth(std::int64_t v);
    std::int64_t MinimumHeight() const;
    void MinimumHeight(std::int64_t v);
    std::int64_t MaximumWidth() const;
    void MaximumWidth(std::int64_t v);
    std::int64_t MaximumHeight() const;
    void MaximumHeight(std::int64_t v);
    bool Resizeable() const;
    void Resizeable(bool on);
    bool HasCloseButton() const;
    void HasCloseButton(bool on);
    bool HasMaximizeButton() const;
    void HasMaximizeButton(bool on);
    bool HasMinimizeButton() const;
    void HasMinimizeButton(bool on);
    bool Visible() const;
    void Visible(bool on);
    bool HasBackgroundColor() const;
    void HasBackgroundColor(bool on);
    Color BackgroundColor() const;
    void BackgroundColor(Color color);

    // Framework side: the top-level widget, the widget that holds the controls (both null once
    // the window has closed), and the registered controls with their names.
    QWidget* widget(Passkey) const { return widget(); }
    QWidget* contentWidget(Passkey) const { return contentWidget(); }
    std::vector<std::pair<std::string, Ref<RectControl>>> registeredControls(Passkey) const {
        return registeredControls();
    }
    // A control's TabIndex or parent changed. While the window is being built the focus order is
    // set once its controls are complete; after that it follows every change at once.
    void tabOrderChanged(Passkey) { tabOrderChanged(); }

protected:
    // The construction events; a class that implements one overrides it (and declares it with
    // PropertyRegistrar::handles so that introspection finds it).
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void Event_Open() {}

private:
    struct Impl;
    void adopt(RectControl& control);
    QWidget* widget() const;
    QWidget* contentWidget() const;
    std::vector<std::pair<std::string, Ref<RectControl>>> registeredControls() const;
    void tabOrderChanged();
    void ensureWidgets() const;
    void applyFlags() const;
    void applySize() const;
    void applyBackground() const;
    void applyTitle() const;
    void applyFlagsAndSize() const;
    // While a table is applied, the frame is given its flags, size and background once, at the end.
    void tableApplied() override;
    void installMenuBar() const;
    void markClosed();
    bool pressDefaultButton();
    void applyTabOrder() const;
    std::unique_ptr<Impl> m_impl;
};

// The open window of the class of that name (the newest, if several are open), or nil.
Ref<Window> _GetImplicitWindow(std::string_view className);

// The implicit-instance rule: the open window of class T, or a new one built and constructed.
template <class T> Ref<T> implicitWindow() {
    if (auto open = _GetImplicitWindow(T::classInfo().name())) return open.template as<T>();
    auto window = RuntimeNewObject<T>();
    window->Constructor();
    return window;
}

} // namespace fw
