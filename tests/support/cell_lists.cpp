/*
 * Finds a list's visible cell editor, and spins the event loop so that queued deliveries arrive.
 */
#include "support/cell_lists.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

QLineEdit* openCellEditor(const QAbstractItemView& view) {
    // Only the visible editor counts.
    for (auto* line : view.viewport()->findChildren<QLineEdit*>())
        if (line->isVisible()) return line;
    return nullptr;
}

void settleDeliveries() {
    for (int round = 0; round < 5; ++round)
        QTest::qWait(5);
}
