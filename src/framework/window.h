#pragma once

#include "framework/object.h"
#include "framework/rect_control.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace fw {

class MenuBar;

// A top-level window. Subclasses override the construction events; the framework holds one open
// window per class, found by class name from the start of its construction until it has closed.
class Window : public Object {
    FW_OBJECT(Window, Object)
public:
    Window();
    ~Window() override;

    // Registers the window under its class name, raises "Layout", then "CreateControls", then
    // "Open", and shows the window if its layout says Visible.
    void Constructor();

    void Show();  // not modal: returns at once
    void Close(); // closes the window; the framework lets it go
    bool isOpen() const;

    Ref<fw::MenuBar> MenuBar() const;
    void MenuBar(const Ref<fw::MenuBar>& bar);

    // Allocates a control of class T for this window, not yet constructed.
    template <class T> Ref<T> __New() {
        auto control = RuntimeNewObject<T>();
        control->attachToWindow(self<Window>());
        return control;
    }
    void _AddControl(std::string_view name, const Ref<RectControl>& control);
    // Nil when no control bears the name (or the name and index).
    Ref<RectControl> _ControlByName(std::string_view name) const;
    Ref<RectControl> _ControlByNameIndex(std::string_view name, std::int64_t index) const;
    std::int64_t ControlCount() const;
    Ref<RectControl> Control(std::int64_t index) const;

    // Properties of the window table.
    std::string Title() const;
    void Title(const std::string& title);
    std::int64_t Width() const;
    void Width(std::int64_t v);
    std::int64_t Height() const;
    void Height(std::int64_t v);

    // Framework side: the top-level widget and the widget that holds the controls.
    QWidget* widget() const;
    QWidget* contentWidget() const;

protected:
    // The construction events; a class that implements one overrides it (and declares it with
    // PropertyRegistrar::handles so that introspection finds it).
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void Event_Open() {}

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// The open window of the class of that name, or nil.
Ref<Window> _GetImplicitWindow(std::string_view className);

// The implicit-instance rule: the open window of class T, or a new one built and constructed.
template <class T> Ref<T> implicitWindow() {
    if (auto open = _GetImplicitWindow(T::classInfo().name())) return open.template as<T>();
    auto window = RuntimeNewObject<T>();
    window->Constructor();
    return window;
}

} // namespace fw
