/*
 * Holds, for each class that has a layout table, the fixed list of its property names in the order
 * the stored form writes them. LayoutTable(sequence, items) takes one of these arrays as its
 * sequence and reorders the given items to match, so callers may list items in any order. Every
 * name in the chosen array needs a value, and an item absent from it or given twice raises
 * LayoutTableException. The arrays differ in order: Window starts with its sizes, and the control
 * lists run mostly alphabetically before a tail of later names.
 */
#pragma once

#include <string_view>

// The items of each class's layout table, in the order its stored form gives them. A table of the
// class is written with fw::LayoutTable(sequence, items), whatever order the items come in.
namespace fw::items {

// clang-format off
inline constexpr std::string_view Window[] = {
    "Width", "Height", "MinimumWidth", "MinimumHeight", "MaximumWidth", "MaximumHeight", "Type", "Title",
    "HasCloseButton", "HasMaximizeButton", "HasMinimizeButton", "HasFullScreenButton", "Resizeable",
    "Composite", "MacProcID", "FullScreen", "DefaultLocation", "Visible", "HasBackgroundColor",
    "BackgroundColor", "MenuBarVisible", "LiveResize"
};
// Alphabetical from Bold to Width, then a tail in its own order from AllowAutoDeactivate to
// FontUnit. Position, not the alphabet, decides where an item is written.
inline constexpr std::string_view GroupBox[] = {
    "Bold", "Caption", "Enabled", "Height", "Index", "InitialParent", "Italic", "Left", "LockBottom",
    "LockLeft", "LockRight", "LockTop", "Name", "TabIndex", "TabPanelIndex", "TabStop", "Top",
    "Transparent", "Underline", "Visible", "Width", "AllowAutoDeactivate", "Tooltip", "FontName",
    "FontSize", "FontUnit"
};
// The leading-underscore names _ScrollOffset and _ScrollWidth are ordinary entries, so a list box
// table must give them values like any other item.
inline constexpr std::string_view Listbox[] = {
    "Bold", "ColumnCount", "ColumnWidths", "DataField", "DataSource", "DefaultRowHeight",
    "DropIndicatorVisible", "Enabled", "FontUnit", "HasBorder", "HeadingIndex", "Height", "Index",
    "InitialParent", "InitialValue", "Italic", "Left", "LockBottom", "LockLeft", "LockRight", "LockTop",
    "Name", "RequiresSelection", "TabIndex", "TabPanelIndex", "TabStop", "Top", "Transparent", "Underline",
    "Visible", "Width", "_ScrollOffset", "_ScrollWidth", "AllowAutoDeactivate", "GridLinesHorizontalStyle",
    "GridLinesVerticalStyle", "HasHeader", "Tooltip", "HasHorizontalScrollbar", "HasVerticalScrollbar",
    "AllowFocusRing", "FontName", "FontSize", "AllowAutoHideScrollbars", "AllowResizableColumns",
    "AllowRowDragging", "AllowRowReordering", "AllowExpandableRows", "RowSelectionType"
};
// TabStop comes last here, after Width, not among the T names as in the other control lists.
// Moving it would change every table written for this class.
inline constexpr std::string_view StaticText[] = {
    "Bold", "DataField", "DataSource", "Enabled", "Height", "Index", "InitialParent", "Italic", "Left",
    "LockBottom", "LockLeft", "LockRight", "LockTop", "Multiline", "Name", "Selectable", "TabIndex",
    "TabPanelIndex", "Text", "TextColor", "Top", "Transparent", "Underline", "Visible", "Width", "TabStop"
};
// Fully alphabetical with no tail; the font is set through TextFont and TextSize, not FontName and
// FontSize.
inline constexpr std::string_view EditField[] = {
    "AcceptTabs", "Alignment", "BackColor", "Bold", "Border", "DataField", "DataSource", "Enabled",
    "Format", "Height", "Index", "InitialParent", "Italic", "Left", "LimitText", "LockBottom", "LockLeft",
    "LockRight", "LockTop", "Mask", "Multiline", "Name", "Password", "ReadOnly", "ScrollbarHorizontal",
    "ScrollbarVertical", "Styled", "TabIndex", "TabPanelIndex", "TabStop", "Text", "TextColor", "TextFont",
    "TextSize", "Top", "Transparent", "Underline", "UseFocusRing", "Visible", "Width"
};
// Shaped like GroupBox, with Cancel, Default and MacButtonStyle added.
inline constexpr std::string_view PushButton[] = {
    "Bold", "Cancel", "Caption", "Default", "Enabled", "Height", "Index", "InitialParent", "Italic", "Left",
    "LockBottom", "LockLeft", "LockRight", "LockTop", "Name", "TabIndex", "TabPanelIndex", "TabStop", "Top",
    "Transparent", "Underline", "Visible", "Width", "AllowAutoDeactivate", "MacButtonStyle", "Tooltip",
    "FontName", "FontSize", "FontUnit"
};
// Has no font or text items: only geometry, locking, focus and tab properties.
inline constexpr std::string_view Canvas[] = {
    "DoubleBuffer", "Enabled", "Height", "Index", "InitialParent", "Left", "LockBottom", "LockLeft",
    "LockRight", "LockTop", "Name", "TabIndex", "TabPanelIndex", "TabStop", "Top", "Transparent", "Visible",
    "Width", "AllowAutoDeactivate", "Tooltip", "AllowFocusRing", "AllowFocus", "AllowTabs"
};
// Starts like StaticText, but TabStop is in its alphabetical place and a tail begins at
// AllowAutoDeactivate.
inline constexpr std::string_view Label[] = {
    "Bold", "DataField", "DataSource", "Enabled", "Height", "Index", "InitialParent", "Italic", "Left",
    "LockBottom", "LockLeft", "LockRight", "LockTop", "Multiline", "Name", "Selectable", "TabIndex",
    "TabPanelIndex", "TabStop", "Text", "TextColor", "Top", "Transparent", "Underline", "Visible", "Width",
    "AllowAutoDeactivate", "Tooltip", "TextAlignment", "FontName", "FontSize", "FontUnit"
};
// Has no Image item, so a table cannot give the well its picture; the picture is set through
// Image(), which needs the bound plug-in.
inline constexpr std::string_view ImageWell[] = {
    "Enabled", "Height", "Index", "InitialParent", "Left", "LockBottom", "LockLeft", "LockRight", "LockTop",
    "Name", "TabIndex", "TabPanelIndex", "TabStop", "Top", "Transparent", "Visible", "Width",
    "AllowAutoDeactivate", "Tooltip"
};
// clang-format on

} // namespace fw::items
