#pragma once

#include "framework/listbox.h"
#include "framework/picture.h"
#include "framework/push_button.h"
#include "framework/rect_control.h"
#include "framework/window.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QImage;
class QWidget;

// The framework's own side of its objects, which program code cannot reach: the Qt widgets behind
// windows and controls, a picture's pixels, the handler a bound event runs.

QWidget* widgetOf(const fw::RectControl& control);
QWidget* widgetOf(const fw::Window& window);
QWidget* contentWidgetOf(const fw::Window& window);
std::vector<std::pair<std::string, fw::Ref<fw::RectControl>>> registeredControlsOf(const fw::Window& window);

// Drawing in progress is finished first.
const QImage& imageOf(const fw::Picture& picture);
QImage& imageOf(fw::Picture& picture);

const std::function<void()>& actionHandlerOf(const fw::PushButton& button);
const std::function<void(std::int64_t row, std::int64_t column)>&
cellLostFocusHandlerOf(const fw::Listbox& list);
