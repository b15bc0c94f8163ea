#pragma once

#include "detail/internal.h"

#include <QTableView>

namespace fw::detail {

// The table of a Listbox. A click on an editable cell starts editing it, also when the list was
// rebuilt between press and release. Return and Enter stay in the list: they end an edit, they do
// not press the window's default button.
class ListTableView : public QTableView {
public:
    explicit ListTableView(QWidget* parent);

    // The focus is on the list or on an editor in it.
    bool hasFocusWithin() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_pressedRow = -1, m_pressedColumn = -1; // kept by number: a rebuild drops model indexes
};

} // namespace fw::detail
