#pragma once

#include "framework/rect_control.h"

#include <string>

namespace fw {

// A framed box with a caption; controls that name it as InitialParent lie inside it.
class GroupBox : public RectControl {
    FW_OBJECT(GroupBox, RectControl)
public:
    GroupBox();
    ~GroupBox() override;

    std::string Caption() const;
    void Caption(const std::string& caption);

protected:
    QWidget* createWidget(QWidget* parent) override;
    QWidget* childArea() const override;
    void geometryChanged() override;

private:
    std::string m_caption;
};

} // namespace fw
