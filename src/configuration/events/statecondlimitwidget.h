#pragma once

#include "model/eventaction.h"

#include <QWidget>

class QButtonGroup;

// Round buttons for one status: "ignore", "when set", "when unset"; or, for the
// simulation, "set" and "unset".
class StateCondLimitWidget : public QWidget
{
    Q_OBJECT

public:
    explicit StateCondLimitWidget(bool threeState, QWidget* parent = nullptr);

    // Ignore when no button is checked.
    EventAction::StateCond status() const;
    // A condition without a button changes nothing.
    void setStatus(EventAction::StateCond status);
    QButtonGroup* buttonGroup() const { return m_group; }

    QSize minimumSizeHint() const override;

signals:
    void statusChanged();

private:
    QButtonGroup* m_group = nullptr;
};
