#pragma once

#include <QTableView>

// The step table's view: the rise-time and last-time columns ask for more room, the
// last-time editor being the wider one, and never less than their editors need.
class ProjectProgramTableView : public QTableView
{
    Q_OBJECT

public:
    using QTableView::QTableView;

protected:
    int sizeHintForColumn(int column) const override;
};
