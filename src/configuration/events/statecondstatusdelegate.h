#pragma once

#include "configuration/events/statecondtablemodel.h"

#include <QPen>
#include <QStyledItemDelegate>

// The status column of the conditions table: the status name in a rounded box whose
// colours tell the condition.
class StateCondStatusDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit StateCondStatusDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

    void drawStatus(QPainter* painter, const QString& text, const QRect& rect, const QColor& fill, const QPen& border,
                    const QColor& textColor) const;
    StateCondTableModel::Entry getStatusFromIndex(const QModelIndex& index) const;
};
