#pragma once

#include "framework/object.h"

#include <cstdint>
#include <memory>
#include <string>

class QWidget;

namespace fw {

class Window;

// The base of every control: a rectangle in its window with a name, an index in a control set
// and the properties every control table carries. Allocated by Window::__New without a widget;
// Constructor() makes the Qt widget inside the window.
class RectControl : public Object {
    FW_OBJECT(RectControl, Object)
public:
    RectControl();
    ~RectControl() override;

    virtual void Constructor();

    // The window the control belongs to (nil once that window is gone).
    Ref<fw::Window> Window() const;

    std::string Name() const { return m_name; }
    void Name(const std::string& name);
    std::int64_t Index() const { return m_index; }
    void Index(std::int64_t index);
    // Name of the group box that holds this control; empty: the window itself.
    std::string InitialParent() const { return m_initialParent; }
    void InitialParent(const std::string& parent);

    // Geometry in window coordinates, also inside a group box.
    std::int64_t Left() const { return m_left; }
    void Left(std::int64_t v);
    std::int64_t Top() const { return m_top; }
    void Top(std::int64_t v);
    std::int64_t Width() const { return m_width; }
    void Width(std::int64_t v);
    std::int64_t Height() const { return m_height; }
    void Height(std::int64_t v);

    bool Enabled() const { return m_enabled; }
    void Enabled(bool v);
    bool Visible() const { return m_visible; }
    void Visible(bool v);
    std::int64_t TabIndex() const { return m_tabIndex; }
    void TabIndex(std::int64_t v);

    // Framework side.
    QWidget* widget() const;
    void attachToWindow(const Ref<fw::Window>& window);

protected:
    // Makes the control's Qt widget; called by Constructor() with the window's content widget.
    virtual QWidget* createWidget(QWidget* parent) = 0;
    void applyGeometry();

private:
    std::weak_ptr<fw::Window> m_window;
    struct Handle;
    std::unique_ptr<Handle> m_handle;
    std::string m_name, m_initialParent;
    std::int64_t m_index = 0, m_left = 0, m_top = 0, m_width = 0, m_height = 0, m_tabIndex = 0;
    bool m_enabled = true, m_visible = true;
};

} // namespace fw
