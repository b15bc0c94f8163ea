#pragma once

#include "detail/internal.h"

#include <QFont>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class QStyle;
class QTableView;

namespace fw::detail {

// Edits the cells of a Listbox. Tab and Backtab in an editor commit the edit and move the focus
// out of the list; Return and Enter commit it at once, in order with the user's other input; so does
// a press anywhere else in the window's content, also on a control that takes no focus. Every
// closed editor is reported with its cell and the text it committed there, if it did.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(QTableView* view);

    std::function<void(const QModelIndex& cell, const std::optional<QString>& committed)> onEditorClosed;

    // The editor that is open, if any, and its cell.
    QWidget* openEditor() const { return m_openEditor; }
    QModelIndex openEditorCell() const {
        return m_openEditor ? QModelIndex(m_openEditorCell) : QModelIndex();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void pressed(QWidget* target);
    // The cell's text as it fits its column, cut short as the style would cut it.
    QString fitted(const QStyleOptionViewItem& cell) const;

    QTableView* m_view;
    QObject* m_pressWatch; // an application-wide filter, installed while an editor is open
    mutable QPointer<QWidget> m_openEditor;
    mutable QPersistentModelIndex m_openEditorCell;
    // Cutting a text short measures it over and over; a list shows the same texts again and again.
    struct FitKey {
        QString text;
        QSize cell;
        QFont font;
        Qt::TextElideMode mode;
        const QStyle* style;
        bool operator==(const FitKey&) const = default;
    };
    // Without the font, which costs more to hash than the rest and seldom differs.
    friend size_t qHash(const FitKey& key, size_t seed) {
        return qHashMulti(seed, key.text, key.cell.width(), key.cell.height(), int(key.mode), key.style);
    }
    mutable QHash<FitKey, QString> m_fitted;
};

} // namespace fw::detail
