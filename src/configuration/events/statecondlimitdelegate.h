#pragma once

#include <QSharedPointer>
#include <QStringList>
#include <QStyledItemDelegate>

class QStyleOptionButton;
class StateCondStyle;

// The condition column of the conditions table: round buttons drawn in the cell, one per
// condition, the row's own checked. A release on a button's circle sets that condition.
class StateCondLimitDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit StateCondLimitDelegate(QObject* parent = nullptr);
    ~StateCondLimitDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    QList<QRect> radioButtonRects(const QRect& rect, const QFontMetrics& metrics, const QStringList& texts) const;
    QSize radioButtonSizeFromContents(const QStyleOptionButton& option, const QFontMetrics& metrics) const;

public slots:
    void editorUpdated();

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The buttons of the mode: texts, and the condition of the first (the others follow).
    void paintButtons(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                      const QStringList& texts, int firstCondition) const;
    void releaseOnButtons(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                          const QModelIndex& index, const QStringList& texts, int firstCondition);
    StateCondStyle* style() const { return m_style.data(); }

private:
    QSharedPointer<StateCondStyle> m_style;
};
