#pragma once

#include "widgets/readableitemdelegate.h"

// The cell editors of the step table: scene and event lists, the rise time, and the last
// time with its "inf" box.
class ProjectProgramTableDelegate : public ReadableItemDelegate
{
    Q_OBJECT

public:
    explicit ProjectProgramTableDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    const int m_sceneColumn = 0;
    const int m_riseTimeColumn = 1;
    const int m_lastTimeColumn = 2;
    const int m_cumulativeTimeColumn = 3;
    const int m_eventColumn = 4;
};
