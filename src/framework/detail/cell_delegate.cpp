#include "detail/cell_delegate.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QStyle>
#include <QTableView>

#include <limits>
#include <utility>

namespace fw::detail {

namespace {

constexpr char kCommittedText[] = "fwCommittedText";
constexpr qsizetype kFittedKept = 256;

// Hands every mouse press in the application, with the widget it is delivered to, to a callback.
class PressWatch : public QObject {
public:
    PressWatch(std::function<void(QWidget*)> onPress, QObject* parent)
        : QObject(parent)
        , m_onPress(std::move(onPress)) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && object->isWidgetType())
            m_onPress(static_cast<QWidget*>(object));
        return false;
    }

private:
    std::function<void(QWidget*)> m_onPress;
};

} // namespace

CellDelegate::CellDelegate(QTableView* view)
    : QStyledItemDelegate(view)
    , m_view(view)
    , m_pressWatch(new PressWatch([this](QWidget* target) { pressed(target); }, this)) {}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    m_openEditor = QStyledItemDelegate::createEditor(parent, option, index);
    // Qt's line edit keeps 32767 characters unless told otherwise; a cell keeps all that is typed.
    if (auto* line = qobject_cast<QLineEdit*>(m_openEditor))
        line->setMaxLength(std::numeric_limits<int>::max());
    m_openEditorCell = index;
    QCoreApplication::instance()->installEventFilter(m_pressWatch);
    return m_openEditor;
}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    QStyledItemDelegate::setModelData(editor, model, index);
    editor->setProperty(kCommittedText, index.data(Qt::EditRole).toString());
}

void CellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    if (editor == m_openEditor) m_openEditor = nullptr;
    if (!m_openEditor) QCoreApplication::instance()->removeEventFilter(m_pressWatch);
    const QVariant committed = editor->property(kCommittedText);
    QStyledItemDelegate::destroyEditor(editor, index);
    if (onEditorClosed)
        onEditorClosed(index, committed.isValid() ? std::optional(committed.toString()) : std::nullopt);
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // A text that fits is drawn as it is, so the style has nothing left to cut.
    cell.text = fitted(cell);
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
}

QString CellDelegate::fitted(const QStyleOptionViewItem& cell) const {
    // Lines and decorations the style lays out on its own.
    const bool oneLine = !cell.text.contains(u'\n') && !cell.text.contains(QChar::LineSeparator);
    if (!oneLine || cell.text.isEmpty() || cell.textElideMode == Qt::ElideNone ||
        cell.features != QStyleOptionViewItem::HasDisplay)
        return cell.text;
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    FitKey key{cell.text, cell.rect.size(), cell.font, cell.textElideMode, style};
    if (auto found = m_fitted.constFind(key); found != m_fitted.cend()) return *found;
    // The style draws the text inside a margin on either side.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const int width = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget).width() - 2 * margin;
    QString text = QFontMetrics(cell.font).elidedText(cell.text, cell.textElideMode, width);
    if (m_fitted.size() >= kFittedKept) m_fitted.clear();
    m_fitted.insert(std::move(key), text);
    return text;
}

void CellDelegate::pressed(QWidget* target) {
    QWidget* editor = m_openEditor;
    // The list handles presses in itself: into the editor, into another cell, below the rows.
    if (!editor || target == m_view || m_view->isAncestorOf(target)) return;
    // Only the window's content: the menu bar's Edit items work on the open editor, and presses in
    // popups and other windows are theirs.
    auto* frame = qobject_cast<QMainWindow*>(m_view->window());
    QWidget* content = frame && frame->centralWidget() ? frame->centralWidget() : m_view->window();
    if (target != content && !content->isAncestorOf(target)) return;
    // A control that takes no focus would leave the editor open, and the typing going on in it.
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool CellDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Qt would commit from the event loop, behind a delivery queued earlier whose handler may
        // rebuild the list and take the uncommitted editor with it.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
            return true;
        }
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            // The view has the focus again and no tab navigation of its own: Tab moves on from it.
            QKeyEvent leave(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                            forward ? Qt::NoModifier : Qt::ShiftModifier);
            QCoreApplication::sendEvent(m_view, &leave);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace fw::detail
