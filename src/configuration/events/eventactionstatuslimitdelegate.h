#pragma once

#include <QList>
#include <QSharedPointer>
#include <QStyledItemDelegate>

class ProjectStatus;

// The "Status limits" cell of the action table: the statuses that must be set and those
// that must be unset, each as a line of rounded labels.
class EventActionStatusLimitDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit EventActionStatusLimitDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // One line: the label, then the statuses. `y` is the line's centre when the flags
    // centre vertically, else its top. The label reads on `row`, the row's or the
    // selection's colour.
    void drawStatuses(QPainter* painter, const QRect& rect, int flags, const QString& label,
                      const QList<QSharedPointer<ProjectStatus>>& statuses, int y, const QColor& fill,
                      const QColor& border, const QColor& text, const QColor& row) const;
    // The centres of `count` lines of `lineHeight` spread over `height` with equal gaps.
    QList<int> calcVerticalPositions(int height, int lineHeight, int count) const;
};
