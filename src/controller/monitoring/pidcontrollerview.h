#pragma once

#include "connection/linktypes.h"

#include <QWidget>

class PIDControllerItemDelegate;
class PIDControllerTableModel;
class QTableView;

// The sixteen PID loops of a controller as cards in two columns.
class PIDControllerView : public QWidget
{
    Q_OBJECT

public:
    explicit PIDControllerView(QWidget* parent = nullptr);

    PIDControllerTableModel* model() const { return m_model; }
    QTableView* table() const { return m_table; }

public slots:
    void setControllers(QList<PidControllerInfo> controllers);

private:
    QTableView* m_table;
    PIDControllerTableModel* m_model;
    PIDControllerItemDelegate* m_delegate;
};
