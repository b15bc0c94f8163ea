#pragma once

#include "framework/object.h"
#include "framework/passkey.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class QWidget;

namespace fw {

class Delegate;
class Window;

// The base of every control: a rectangle in its window with a name, an index in a control set
// and the properties every control table carries. Allocated by Window::__New without a widget;
// Constructor() makes the Qt widget inside the window. Before that the setters only keep their
// values, and Constructor applies them.
class RectControl : public Object {
    FW_OBJECT(RectControl, Object)
public:
    RectControl();
    ~RectControl() override;

    virtual void Constructor();

    // The window the control belongs to (nil once that window is gone).
    Ref<fw::Window> Window() const;

    std::string Name() const;
    void Name(const std::string& name);
    std::int64_t Index() const;
    void Index(std::int64_t index);
    // Name of the group box that holds this control; empty: the window itself.
    std::string InitialParent() const;
    void InitialParent(const std::string& parent);

    // Geometry in window coordinates, also inside a group box.
    std::int64_t Left() const;
    void Left(std::int64_t v);
    std::int64_t Top() const;
    void Top(std::int64_t v);
    std::int64_t Width() const;
    void Width(std::int64_t v);
    std::int64_t Height() const;
    void Height(std::int64_t v);

    bool Enabled() const;
    void Enabled(bool v);
    bool Visible() const;
    void Visible(bool v);
    std::int64_t TabIndex() const;
    void TabIndex(std::int64_t v);
    std::string Tooltip() const;
    void Tooltip(const std::string& text);

    // The text style of the controls that show text; a class registers the names its tables use.
    // Font "System" (or empty) is the platform's UI font, size 0 its default size, sizes in pixels.
    bool Bold() const;
    void Bold(bool on);
    bool Italic() const;
    void Italic(bool on);
    bool Underline() const;
    void Underline(bool on);
    std::string FontName() const;
    void FontName(const std::string& name);
    float FontSize() const;
    void FontSize(float pixels);
    // The font group that the classes showing text carry: Bold, Italic and Underline, and with
    // them FontName, FontSize and FontUnit.
    static const PropertyGroup<RectControl>& fontStyleProperties();
    static const PropertyGroup<RectControl>& fontProperties();

    // Attaches a delegate to one of the control's events (RuntimeAddEventHandler). A class overrides
    // it for the events it raises and passes the others on; the base raises none and refuses them
    // with UnsupportedOperationException.
    virtual void bindEvent(std::int64_t eventNumber, const Ref<Delegate>& delegate);

    // Framework side.
    QWidget* widget(Passkey) const { return widget(); }
    // Makes the window the control's own, unless it already belongs to one that is still there.
    void attachToWindow(Passkey, const Ref<fw::Window>& window);
    // Index, readable from any thread: windows look their controls up by name from anywhere.
    std::int64_t controlSetIndex(Passkey) const;
    // Puts the widget into its window or group box at its table position.
    void applyGeometry(Passkey) { applyGeometry(); }
    // Return was pressed in the window: a default button that can be pressed pushes itself and
    // says so.
    virtual bool pressIfDefault(Passkey) { return false; }

protected:
    // Makes the control's Qt widget; called by Constructor(), which then calls updateLook().
    virtual QWidget* createWidget(QWidget* parent) = 0;
    // Shows the class's own values on the widget, if there is one.
    virtual void updateLook() {}
    virtual void applyFont();
    // A container's widget, in which the controls that name it as their InitialParent lie; a
    // control that holds no others has none.
    virtual QWidget* childArea() const { return nullptr; }
    // The control has just been placed; a container places its controls again after it.
    virtual void geometryChanged() {}

private:
    QWidget* widget() const;
    void applyGeometry();
    void fontChanged();
    void tabOrderChanged();
    // While a table is applied, the widget is placed and given its font once, at the end.
    void tableApplied() override;

    std::weak_ptr<fw::Window> m_window;
    struct Handle;
    std::unique_ptr<Handle> m_handle;
    std::string m_name, m_initialParent, m_tooltip, m_fontName = "System";
    // Read by the look-up by name and index, which any thread may make.
    std::atomic<std::int64_t> m_index = 0;
    std::int64_t m_left = 0, m_top = 0, m_width = 0, m_height = 0, m_tabIndex = 0;
    float m_fontSize = 0;
    bool m_enabled = true, m_visible = true, m_bold = false, m_italic = false, m_underline = false;
    bool m_placing = false;
    bool m_placePending = false, m_fontPending = false;
};

} // namespace fw
