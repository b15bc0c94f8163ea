/*
 * Checks how the framework's controls read layout tables and property setters, and how their Qt
 * widgets show the result. ControlsTest adds controls to a fixture window the way a window's
 * CreateControls does, and reaches each control's widget through widgetOf. Parameterised suites
 * check three things class by class: that table items are registered properties of the
 * vocabulary's type, that every property reads back the value set last, and that items a class
 * lacks make the table fail. The remaining tests cover group-box parenting, tables that fail part
 * way, values set before Constructor, alignment, colours and fonts, canvas backdrops and
 * image-well scaling.
 */
#include "framework/add_control.h"
#include "framework/canvas.h"
#include "framework/edit_field.h"
#include "framework/group_box.h"
#include "framework/image_well.h"
#include "framework/label.h"
#include "framework/layout_table.h"
#include "framework/listbox.h"
#include "framework/menu_item.h"
#include "framework/picture.h"
#include "framework/plugin_binding.h"
#include "framework/push_button.h"
#include "framework/static_text.h"
#include "framework/window.h"
#include "support/framework_access.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace fw;

namespace {

// An empty window class; each test adds its own controls through ControlsTest::add.
class ControlsWindow : public Window {
    FW_OBJECT(ControlsWindow, Window)
};
FW_DEFINE_CLASS(ControlsWindow, "ControlsWindow", FW_NO_PROPERTIES)

class ControlsTest : public WindowFixture<ControlsWindow> {
protected:
    // What a window's CreateControls does for one control.
    template <class T> Ref<T> add(const std::string& name, std::initializer_list<LayoutItem> items) {
        // Adds one control the way CreateControls does, then fetches it back by name. The template
        // keyword is needed before as because the call depends on T.
        addControl<T>(*window, {.name = name, .table = LayoutTable(items)});
        return window->_ControlByName(name).template as<T>();
    }
    // The control's top-left in content-widget coordinates, which is what Left and Top in a table
    // mean, even for a control inside a group box.
    QPoint windowPosition(const Ref<RectControl>& control) const {
        return widgetOf(*control)->mapTo(contentWidgetOf(*window), QPoint(0, 0));
    }
    // Renders the control's widget to an image, so tests can read single pixels.
    static QImage grab(const Ref<RectControl>& control) { return widgetOf(*control)->grab().toImage(); }
    // A width by height picture at 32 bits per pixel, filled with one colour through its image.
    static Ref<Picture> picture(int width, int height, QColor colour) {
        auto picture = make<Picture>();
        picture->Constructor(width, height, 32);
        imageOf(*picture).fill(colour);
        return picture;
    }
};

// Every item that the tables of a class carry, in the tables' order.
struct ClassItems {
    const char* className;
    // Names separated by spaces. Adjacent string literals are joined, so each broken line must end
    // in a space.
    const char* items;
    friend void PrintTo(const ClassItems& c, std::ostream* os) { *os << c.className; }
};

// For each class, the item names its layout tables may carry. Each must be a property of the class
// with the type the vocabulary gives it.
const ClassItems kClassItems[] = {
    {"Window",
     "Width Height MinimumWidth MinimumHeight MaximumWidth MaximumHeight Type Title HasCloseButton "
     "HasMaximizeButton HasMinimizeButton HasFullScreenButton Resizeable Composite MacProcID FullScreen "
     "DefaultLocation Visible HasBackgroundColor BackgroundColor MenuBarVisible LiveResize"},
    {"GroupBox",
     "Bold Caption Enabled Height Index InitialParent Italic Left LockBottom LockLeft LockRight LockTop "
     "Name TabIndex TabPanelIndex TabStop Top Transparent Underline Visible Width AllowAutoDeactivate "
     "Tooltip FontName FontSize FontUnit"},
    {"Listbox",
     "Bold ColumnCount ColumnWidths DataField DataSource DefaultRowHeight DropIndicatorVisible Enabled "
     "FontUnit "
     "HasBorder HeadingIndex Height Index InitialParent InitialValue Italic Left LockBottom LockLeft "
     "LockRight "
     "LockTop Name RequiresSelection TabIndex TabPanelIndex TabStop Top Transparent Underline Visible Width "
     "_ScrollOffset _ScrollWidth AllowAutoDeactivate GridLinesHorizontalStyle GridLinesVerticalStyle "
     "HasHeader "
     "Tooltip HasHorizontalScrollbar HasVerticalScrollbar AllowFocusRing FontName FontSize "
     "AllowAutoHideScrollbars "
     "AllowResizableColumns AllowRowDragging AllowRowReordering AllowExpandableRows RowSelectionType"},
    {"StaticText",
     "Bold DataField DataSource Enabled Height Index InitialParent Italic Left LockBottom LockLeft "
     "LockRight LockTop Multiline Name Selectable TabIndex TabPanelIndex Text TextColor Top "
     "Transparent Underline Visible Width TabStop"},
    {"EditField",
     "AcceptTabs Alignment BackColor Bold Border DataField DataSource Enabled Format Height Index "
     "InitialParent "
     "Italic Left LimitText LockBottom LockLeft LockRight LockTop Mask Multiline Name Password ReadOnly "
     "ScrollbarHorizontal ScrollbarVertical Styled TabIndex TabPanelIndex TabStop Text TextColor TextFont "
     "TextSize "
     "Top Transparent Underline UseFocusRing Visible Width"},
    {"PushButton",
     "Bold Cancel Caption Default Enabled Height Index InitialParent Italic Left LockBottom LockLeft "
     "LockRight LockTop Name TabIndex TabPanelIndex TabStop Top Transparent Underline Visible Width "
     "AllowAutoDeactivate MacButtonStyle Tooltip FontName FontSize FontUnit"},
    {"Canvas",
     "DoubleBuffer Enabled Height Index InitialParent Left LockBottom LockLeft LockRight LockTop Name "
     "TabIndex TabPanelIndex TabStop Top Transparent Visible Width AllowAutoDeactivate Tooltip "
     "AllowFocusRing AllowFocus AllowTabs"},
    {"Label",
     "Bold DataField DataSource Enabled Height Index InitialParent Italic Left LockBottom LockLeft LockRight "
     "LockTop Multiline Name Selectable TabIndex TabPanelIndex TabStop Text TextColor Top Transparent "
     "Underline Visible Width AllowAutoDeactivate Tooltip TextAlignment FontName FontSize FontUnit"},
    {"ImageWell",
     "Enabled Height Index InitialParent Left LockBottom LockLeft LockRight LockTop Name TabIndex "
     "TabPanelIndex TabStop Top Transparent Visible Width AllowAutoDeactivate Tooltip"},
};

class ClassItemsTest : public ::testing::TestWithParam<ClassItems> {};

TEST_P(ClassItemsTest, EveryTableItemIsRegisteredWithTheVocabularysType) {
    // Make sure every class has registered itself.
    for (auto classInfo : {&Window::classInfo, &GroupBox::classInfo, &Listbox::classInfo,
                           &StaticText::classInfo, &EditField::classInfo, &PushButton::classInfo,
                           &Canvas::classInfo, &Label::classInfo, &ImageWell::classInfo})
        classInfo();
    const ClassInfo* info = ClassInfo::byName(GetParam().className);
    ASSERT_NE(info, nullptr);
    std::istringstream items(GetParam().items);
    for (std::string name; items >> name;) {
        const Property* property = info->findProperty(name);
        ASSERT_NE(property, nullptr) << name << " is not a property of " << GetParam().className;
        // Types are compared by name so that a failure prints readable names; layoutPropertyType
        // must know every name listed.
        EXPECT_EQ(propertyTypeName(property->type), propertyTypeName(*layoutPropertyType(name))) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, ClassItemsTest, ::testing::ValuesIn(kClassItems),
                         [](const auto& info) { return std::string(info.param.className); });

// A value for the i-th property of a class, unlike the others' and unlike what `round` 0 gave.
PropertyValue sample(PropertyType type, int i, int round) {
    // n = 100 + i + 50 * round, so the fourth property (i = 3) gets 103 in round 0 and 153 in
    // round 1, and no two properties share a number within a round. Booleans flip with i + round,
    // so every boolean changes between rounds. A colour carries n above the low 16 bits, with
    // round in the lowest byte, and FontUnit takes n as an unsigned byte.
    const int n = 100 + i + 50 * round;
    switch (type) {
    case PropertyType::Boolean:
        return (i + round) % 2 == 0;
    case PropertyType::Integer:
    case PropertyType::Enumeration:
        return std::int64_t{n};
    case PropertyType::FontUnit:
        return std::uint8_t(n);
    case PropertyType::Single:
        return float(n);
    case PropertyType::Color:
        return Color{std::uint32_t(0x010000 * n + round)};
    case PropertyType::String:
        // Strings leave the switch and become "value " followed by n.
        break;
    }
    return "value " + std::to_string(n);
}

struct ClassCase {
    // Held as a function, so the class registers when the test calls it.
    ClassInfo& (*classInfo)();
    friend void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.classInfo().name(); }
};
class PropertyReadBack : public ::testing::TestWithParam<ClassCase> {};

TEST_P(PropertyReadBack, EveryRegisteredPropertyReadsBackWhatWasSetLast) {
    // The object comes straight from its class info, without a Constructor call. All properties
    // are set before any is read, so a setter that changed another property would show. The second
    // round sets different values and checks that they replace the first round's.
    const ClassInfo& info = GetParam().classInfo();
    auto object = RuntimeNewObject(info);
    const std::vector<std::string> names = info.propertyNames();
    ASSERT_FALSE(names.empty());
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < names.size(); ++i)
            object->setProperty(names[i], sample(info.findProperty(names[i])->type, int(i), round));
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(object->property(names[i]), sample(info.findProperty(names[i])->type, int(i), round))
                << info.name() << "." << names[i] << " in round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, PropertyReadBack,
                         ::testing::Values(ClassCase{&Window::classInfo}, ClassCase{&GroupBox::classInfo},
                                           ClassCase{&Listbox::classInfo}, ClassCase{&StaticText::classInfo},
                                           ClassCase{&EditField::classInfo},
                                           ClassCase{&PushButton::classInfo}, ClassCase{&Canvas::classInfo},
                                           ClassCase{&Label::classInfo}, ClassCase{&ImageWell::classInfo},
                                           ClassCase{&MenuItem::classInfo}),
                         [](const auto& info) { return info.param.classInfo().name(); });

// Classes without the font group, or with only its style part, refuse its other items.
struct LackedItem {
    const char* label;
    ClassInfo& (*classInfo)();
    // The item that the class lacks, as a table would carry it.
    LayoutItem item;
    friend void PrintTo(const LackedItem& c, std::ostream* os) { *os << c.label; }
};
class LackedItemTest : public ::testing::TestWithParam<LackedItem> {};

TEST_P(LackedItemTest, ATableNamingAPropertyTheClassLacksFails) {
    const ClassInfo& info = GetParam().classInfo();
    // First makes sure the class really lacks the property, then expects the table to fail with a
    // message naming the class.
    EXPECT_EQ(info.findProperty(GetParam().item.name()), nullptr);
    auto object = RuntimeNewObject(info);
    try {
        _SetProperties(object, LayoutTable({GetParam().item}));
        FAIL() << "no exception";
    } catch (const LayoutTableException& e) {
        EXPECT_NE(std::string(e.what()).find(info.name() + " has no such property"), std::string::npos)
            << e.what();
    }
}

// Bold on a canvas, FontSize on an image well, Italic on a window, and the font name, size and
// unit on an edit field, whose table list carries TextFont and TextSize instead.
INSTANTIATE_TEST_SUITE_P(
    Items, LackedItemTest,
    ::testing::Values(LackedItem{"CanvasBold", &Canvas::classInfo, {"Bold", true}},
                      LackedItem{"ImageWellFontSize", &ImageWell::classInfo, {"FontSize", 12.0}},
                      LackedItem{"WindowItalic", &Window::classInfo, {"Italic", true}},
                      LackedItem{"EditFieldFontName", &EditField::classInfo, {"FontName", "System"}},
                      LackedItem{"EditFieldFontSize", &EditField::classInfo, {"FontSize", 24.0}},
                      LackedItem{"EditFieldFontUnit", &EditField::classInfo, {"FontUnit", 0}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ControlsTest, APropertyReadsTheValueThatCodeOrTheUserGaveItLast) {
    // The setter after the table wins for Width, while Title keeps the table's value.
    _SetProperties(*window, LayoutTable({{"Width", 630}, {"Title", "Tessavorlink"}}));
    window->Width(500);
    EXPECT_EQ(window->property("Width"), PropertyValue(std::int64_t{500}));
    EXPECT_EQ(window->property("Title"), PropertyValue(std::string("Tessavorlink")));

    auto field = add<EditField>("TEmat", {{"Text", "1"}, {"Width", 60}, {"Height", 40}});
    auto* edit = qobject_cast<QLineEdit*>(widgetOf(*field));
    ASSERT_NE(edit, nullptr);
    // Typing over the selection replaces 1 with 2.5, and the Text property reads what was typed.
    edit->selectAll();
    QTest::keyClicks(edit, "2.5");
    EXPECT_EQ(field->property("Text"), PropertyValue(std::string("2.5")));

    // FontUnit reads back as an unsigned byte, both from the first table and from a later one.
    auto label = add<Label>("Label1", {{"FontUnit", 0}, {"Bold", true}});
    EXPECT_EQ(label->property("Bold"), PropertyValue(true));
    EXPECT_EQ(label->property("FontUnit"), PropertyValue(std::uint8_t{0}));
    _SetProperties(*label, LayoutTable({{"FontUnit", 3}}));
    EXPECT_EQ(label->property("FontUnit"), PropertyValue(std::uint8_t{3}));
}

// The items of a table arrive in order; a group box's children keep window coordinates whichever
// of InitialParent and Left/Top comes first, and when the box itself moves.
enum class Order { ParentFirst, PositionFirst, BoxMovesAfterwards };
class GroupBoxChildTest : public ControlsTest, public ::testing::WithParamInterface<Order> {};

TEST_P(GroupBoxChildTest, KeepsWindowCoordinates) {
    // The box's window position is (457, 34) and the child's (490, 56), so the child lies at (490
    // - 457, 56 - 34) = (33, 22) inside it. In BoxMovesAfterwards the box starts at x 400 and
    // moves to 457 after the child is placed, and the child must still end at window x 490.
    auto box = add<GroupBox>("GroupBox1", {{"Caption", "Koordinaten"},
                                           {"Left", GetParam() == Order::BoxMovesAfterwards ? 400 : 457},
                                           {"Top", 34},
                                           {"Width", 163},
                                           {"Height", 230}});
    Ref<StaticText> child;
    if (GetParam() == Order::PositionFirst)
        child = add<StaticText>("StaticText3", {{"Left", 490}, {"Top", 56}, {"InitialParent", "GroupBox1"}});
    else
        child = add<StaticText>("StaticText3", {{"InitialParent", "GroupBox1"}, {"Left", 490}, {"Top", 56}});
    // Size and text come from a second table, after the child has its parent.
    _SetProperties(*child, LayoutTable({{"Width", 54}, {"Height", 20}, {"Text", "Original"}}));
    if (GetParam() == Order::BoxMovesAfterwards) box->Left(457);

    EXPECT_EQ(widgetOf(*child)->parentWidget(), widgetOf(*box));
    EXPECT_EQ(widgetOf(*child)->pos(), QPoint(33, 22));
    EXPECT_EQ(windowPosition(child), QPoint(490, 56));
    EXPECT_EQ(widgetOf(*child)->size(), QSize(54, 20));
    EXPECT_EQ(qobject_cast<QGroupBox*>(widgetOf(*box))->title(), QString("Koordinaten"));
}

INSTANTIATE_TEST_SUITE_P(Orders, GroupBoxChildTest,
                         ::testing::Values(Order::ParentFirst, Order::PositionFirst,
                                           Order::BoxMovesAfterwards));

TEST_F(ControlsTest, AParentThatIsNoGroupBoxLeavesTheControlInTheWindow) {
    // A box that names itself as parent, a parent that is a label, and a parent that does not
    // exist all leave the control in the content widget at its own Left and Top.
    add<Label>("Label1", {{"Left", 10}, {"Top", 10}, {"Width", 50}, {"Height", 20}});
    auto looped = add<GroupBox>("Box", {{"InitialParent", "Box"}, {"Left", 5}, {"Top", 5}});
    auto orphan = add<Label>("Label2", {{"InitialParent", "Label1"}, {"Left", 20}, {"Top", 30}});
    auto lost = add<Label>("Label3", {{"InitialParent", "Nobody"}, {"Left", 40}, {"Top", 50}});
    for (const auto& control : {Ref<RectControl>(looped), Ref<RectControl>(orphan), Ref<RectControl>(lost)})
        EXPECT_EQ(widgetOf(*control)->parentWidget(), contentWidgetOf(*window));
    EXPECT_EQ(windowPosition(orphan), QPoint(20, 30));
    EXPECT_EQ(windowPosition(lost), QPoint(40, 50));
}

// A table's place, font and window size reach the widgets once its items are read, also when a
// later item is malformed; setters after it act at once again.
TEST_F(ControlsTest, ATableThatFailsPartWayShowsTheItemsBeforeTheFault) {
    auto label = add<Label>("Label1", {{"Width", 50}, {"Height", 20}});
    // The last item, Left, has no value. The three items before it are still applied, so the label
    // stands at (32, 40) with its 50 by 20 size and a 9-pixel font.
    const std::string truncated = LayoutTable({{"Left", 32}, {"Top", 40}, {"FontSize", 9.0}}) + "Left ";
    EXPECT_THROW(_SetProperties(*label, truncated), LayoutTableException);
    EXPECT_EQ(widgetOf(*label)->geometry(), QRect(32, 40, 50, 20));
    EXPECT_EQ(widgetOf(*label)->font().pixelSize(), 9);
    // After the failure, setters reach the widget at once again.
    label->Left(10);
    label->FontSize(12);
    EXPECT_EQ(widgetOf(*label)->x(), 10);
    EXPECT_EQ(widgetOf(*label)->font().pixelSize(), 12);

    // The same for the window: its 300 by 200 size shows although the trailing Width fails, and a
    // later Width of 320 applies at once.
    const std::string sized =
        LayoutTable({{"Resizeable", false}, {"Width", 300}, {"Height", 200}}) + "Width ";
    EXPECT_THROW(_SetProperties(*window, sized), LayoutTableException);
    EXPECT_EQ(contentWidgetOf(*window)->size(), QSize(300, 200));
    window->Width(320);
    EXPECT_EQ(contentWidgetOf(*window)->size(), QSize(320, 200));
}

TEST_F(ControlsTest, ValuesSetBeforeTheConstructorAreShownByIt) {
    // __New creates the label without a widget. Every value set before Constructor is held and
    // applied when Constructor builds the QLabel.
    auto label = window->__New<Label>();
    _SetProperties(*label, LayoutTable({{"Left", 32},
                                        {"Top", 163},
                                        {"Width", 100},
                                        {"Height", 20},
                                        {"Text", "Original: Blau\rTransformation: Rot"},
                                        {"Enabled", false},
                                        {"FontSize", 9.0},
                                        {"TextAlignment", 3},
                                        {"TextColor", Color{0x777777}}}));
    EXPECT_EQ(widgetOf(*label), nullptr);
    label->Constructor();
    auto* qlabel = qobject_cast<QLabel*>(widgetOf(*label));
    ASSERT_NE(qlabel, nullptr);
    EXPECT_EQ(qlabel->geometry(), QRect(32, 163, 100, 20));
    // A carriage return in the text becomes a newline in the widget.
    EXPECT_EQ(qlabel->text(), QString("Original: Blau\nTransformation: Rot"));
    EXPECT_FALSE(qlabel->isEnabled());
    EXPECT_EQ(qlabel->font().pixelSize(), 9);
    // TextAlignment 3 maps to right alignment, the same mapping AlignmentTest checks.
    EXPECT_TRUE(qlabel->alignment() & Qt::AlignRight);
    EXPECT_EQ(qlabel->palette().color(QPalette::Active, QPalette::WindowText), QColor(0x77, 0x77, 0x77));
}

struct AlignmentCase {
    std::int64_t value;
    Qt::Alignment horizontal;
};
class AlignmentTest : public ControlsTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(AlignmentTest, LabelsAndFieldsAlignAlike) {
    // Label TextAlignment and field Alignment share one mapping: 2 centres, 3 aligns right, and 0,
    // 1 and other values, such as 99, align left.
    auto label = add<Label>("Label1", {{"TextAlignment", int(GetParam().value)}});
    auto field = add<EditField>("Field", {{"Alignment", int(GetParam().value)}});
    EXPECT_EQ(qobject_cast<QLabel*>(widgetOf(*label))->alignment() & Qt::AlignHorizontal_Mask,
              GetParam().horizontal);
    EXPECT_EQ(qobject_cast<QLineEdit*>(widgetOf(*field))->alignment() & Qt::AlignHorizontal_Mask,
              GetParam().horizontal);
}

INSTANTIATE_TEST_SUITE_P(Values, AlignmentTest,
                         ::testing::Values(AlignmentCase{0, Qt::AlignLeft}, AlignmentCase{1, Qt::AlignLeft},
                                           AlignmentCase{2, Qt::AlignHCenter},
                                           AlignmentCase{3, Qt::AlignRight},
                                           AlignmentCase{99, Qt::AlignLeft}));

// Each setter changes its own part of a constructed control's look and leaves the others.
TEST_F(ControlsTest, SettersAfterTheConstructorChangeTheLookTheyName) {
    // TextColor 0x0000FF therefore shows as red. The other items map to the frame, maximum length,
    // echo mode and read-only state checked below.
    auto field = add<EditField>("Field", {{"BackColor", Color{0xFF0000}}, // red lowest: blue
                                          {"Border", false},
                                          {"LimitText", 3},
                                          {"Password", true},
                                          {"ReadOnly", true},
                                          {"TextColor", Color{0x0000FF}}});
    auto* edit = qobject_cast<QLineEdit*>(widgetOf(*field));
    EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(edit->palette().color(QPalette::Inactive, QPalette::Base), QColor(0, 0, 255));
    EXPECT_FALSE(edit->hasFrame());
    EXPECT_EQ(edit->maxLength(), 3);
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(edit->isReadOnly());
    // Setting only the text colour changes the Text role and leaves the blue base.
    field->TextColor(Color{0x00FF00});
    EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Text), QColor(0, 255, 0));
    EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Base), QColor(0, 0, 255));

    // Multiline turns on word wrap, and the carriage return becomes a newline.
    auto label =
        add<Label>("Label1", {{"Multiline", true}, {"Text", "a\rb"}, {"TextColor", Color{0x777777}}});
    auto* text = qobject_cast<QLabel*>(widgetOf(*label));
    EXPECT_EQ(text->palette().color(QPalette::Active, QPalette::WindowText), QColor(0x77, 0x77, 0x77));
    EXPECT_EQ(text->text(), QString("a\nb"));
    EXPECT_TRUE(text->wordWrap());
}

TEST_F(ControlsTest, AMatrixFieldShowsItsLargeTextAndReadsWhatIsTyped) {
    // TextFont System maps to the application's default family, and TextSize 24 to a 24-pixel font
    // that must still fit the 40-pixel field.
    auto field = add<EditField>("TEmat", {{"Alignment", 2},
                                          {"Height", 40},
                                          {"Index", 1},
                                          {"Left", 20},
                                          {"Text", "1"},
                                          {"TextFont", "System"},
                                          {"TextSize", 24.0},
                                          {"Top", 14},
                                          {"Width", 60}});
    auto* edit = qobject_cast<QLineEdit*>(widgetOf(*field));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QString("1"));
    EXPECT_EQ(edit->font().pixelSize(), 24);
    EXPECT_EQ(edit->font().family(), QApplication::font().family());
    EXPECT_LE(edit->minimumSizeHint().height(), 40) << "24-pixel text does not fit the field";
    // Typing over the selection replaces 1, and Text() reads the field's current text.
    edit->selectAll();
    QTest::keyClicks(edit, "2.5");
    EXPECT_EQ(field->Text(), "2.5");
}

TEST_F(ControlsTest, AButtonShowsItsCaptionInItsFont) {
    // Default true makes the Qt button the default one, and FontSize 12 becomes a 12-pixel font.
    auto button = add<PushButton>(
        "PushButton1",
        {{"Caption", "Transformieren"}, {"Default", true}, {"FontName", "System"}, {"FontSize", 12.0}});
    auto* qbutton = qobject_cast<QPushButton*>(widgetOf(*button));
    ASSERT_NE(qbutton, nullptr);
    EXPECT_EQ(qbutton->text(), QString("Transformieren"));
    EXPECT_EQ(qbutton->font().pixelSize(), 12);
    EXPECT_TRUE(qbutton->isDefault());
}

TEST_F(ControlsTest, ACanvasShowsItsBackdropAtItsCornerAndNothingForNil) {
    auto canvas = add<Canvas>("CAgraph", {{"Left", 152}, {"Top", 14}, {"Width", 100}, {"Height", 100}});
    // A pixel of the bare canvas, read before any backdrop, stands for empty.
    const QRgb empty = grab(canvas).pixel(5, 5);

    // The 40 by 30 red picture covers (0, 0) to (39, 29) and is not stretched, so (41, 5) and (5,
    // 31) stay empty. A second backdrop replaces the first, and nil removes it.
    canvas->Backdrop(picture(40, 30, Qt::red));
    QImage shown = grab(canvas);
    EXPECT_EQ(shown.pixel(0, 0), QColor(Qt::red).rgb());
    EXPECT_EQ(shown.pixel(39, 29), QColor(Qt::red).rgb());
    EXPECT_EQ(shown.pixel(41, 5), empty);
    EXPECT_EQ(shown.pixel(5, 31), empty);

    canvas->Backdrop(picture(40, 30, Qt::blue));
    EXPECT_EQ(grab(canvas).pixel(5, 5), QColor(Qt::blue).rgb());

    canvas->Backdrop(nullptr);
    EXPECT_EQ(grab(canvas).pixel(5, 5), empty);
    EXPECT_TRUE(canvas->Backdrop().isNil());
}

TEST_F(ControlsTest, ACanvasKeepsItsBackdrop) {
    auto canvas = add<Canvas>("Canvas1", {{"Width", 100}, {"Height", 50}});
    // The canvas keeps its own reference: after the only other Ref leaves scope, the picture is
    // still alive and still drawn.
    std::weak_ptr<Picture> weak;
    {
        auto logo = picture(10, 10, Qt::green);
        weak = logo.weak();
        canvas->Backdrop(logo);
    }
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(grab(canvas).pixel(2, 2), QColor(Qt::green).rgb());
}

struct WellCase {
    const char* name;
    int pictureWidth, pictureHeight;
    QRect shown; // where the picture lies in the 160 x 160 well
};
class ImageWellTest : public ControlsTest, public ::testing::WithParamInterface<WellCase> {
protected:
    // The well's picture property comes from its plug-in, as start-up binds it.
    static void SetUpTestSuite() {
        // The Image getter and setter of ImageWell are bound from these plug-in entries once for
        // the whole suite, before any test uses Image.
        PluginEntry entries[] = {{kImageWellImageGet, "ImageWell", "ImageWell"},
                                 {kImageWellImageSet, "ImageWell", "ImageWell"}};
        RuntimeBindPlugins(entries);
    }
};

TEST_P(ImageWellTest, ShowsThePictureCentredAndNeverLarger) {
    // The picture must be centred and scaled down to fit 160 by 160 with its proportions kept, and
    // never scaled up. Small stays 40 by 20 at ((160 - 40) / 2, (160 - 20) / 2) = (60, 70). Wide
    // 320 by 160 halves to 160 by 80 at y 40, and Tall 100 by 400 shrinks by 2.5 to 40 by 160 at x
    // 60.
    auto well = add<ImageWell>("ImageWell1", {{"Left", 39}, {"Top", 57}, {"Width", 160}, {"Height", 160}});
    const QRgb empty = grab(well).pixel(0, 0);
    well->Image(picture(GetParam().pictureWidth, GetParam().pictureHeight, Qt::red));
    const QImage shown = grab(well);
    const QRect inside = GetParam().shown.adjusted(1, 1, -1, -1); // the edges may be blended
    for (QPoint p : {inside.topLeft(), inside.bottomRight(), inside.center()})
        EXPECT_EQ(shown.pixel(p), QColor(Qt::red).rgb()) << p.x() << "," << p.y();
    // Points two pixels outside the picture are compared only when they lie in the well. For Wide
    // and Tall both points fall outside it, so only Small checks them.
    const QRect outside = GetParam().shown.adjusted(-2, -2, 2, 2);
    for (QPoint p : {outside.topLeft(), outside.bottomRight()}) {
        if (QRect(0, 0, 160, 160).contains(p)) {
            EXPECT_EQ(shown.pixel(p), empty) << p.x() << "," << p.y();
        }
    }
    // Removing the picture leaves the centre empty again.
    well->Image(nullptr);
    EXPECT_EQ(grab(well).pixel(80, 80), empty);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ImageWellTest,
                         ::testing::Values(WellCase{"Small", 40, 20, QRect(60, 70, 40, 20)},
                                           WellCase{"Wide", 320, 160, QRect(0, 40, 160, 80)},
                                           WellCase{"Tall", 100, 400, QRect(60, 0, 40, 160)}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
