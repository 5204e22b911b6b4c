#pragma once

#include "model/eventaction.h"

#include <QTableView>

class StateCondLimitDelegate;
class StateCondStatusDelegate;

// The conditions table: the status column at least 250 pixels, the condition column
// taking the rest of the width but at least 300 pixels.
class StateCondTableView : public QTableView
{
    Q_OBJECT

public:
    // `conditionsMode`: ignore, when set and when unset; otherwise set and unset.
    explicit StateCondTableView(bool conditionsMode, QWidget* parent = nullptr);
    ~StateCondTableView() override;

public slots:
    void setStateForSelectedItems(EventAction::StateCond state);

protected:
    void resizeEvent(QResizeEvent* event) override;

protected slots:
    void headerSectionResized();

private:
    StateCondStatusDelegate* m_statusDelegate = nullptr;
    StateCondLimitDelegate* m_limitDelegate = nullptr;
};
