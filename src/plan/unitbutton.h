#pragma once

#include "core/graphicprojectunits.h"

#include <QPushButton>

// The corner button of the plan's rulers: shows the length unit and switches between the
// user's primary and secondary unit.
class UnitButton : public QPushButton
{
    Q_OBJECT

public:
    explicit UnitButton(QWidget* parent = nullptr);

    GraphicProjectUnits::Unit getUnit() const { return m_unit; }
    GraphicProjectUnits::Unit getPrimaryUnit() const { return m_primaryUnit; }
    GraphicProjectUnits::Unit getSecondatyUnit() const { return m_secondaryUnit; }

signals:
    void unitChanged(GraphicProjectUnits::Unit unit);

public slots:
    void setUnit(GraphicProjectUnits::Unit unit);
    void setUnits(GraphicProjectUnits::Unit primaryUnit, GraphicProjectUnits::Unit secondaryUnit);

private slots:
    void slotClicked();

private:
    GraphicProjectUnits::Unit m_unit;
    GraphicProjectUnits::Unit m_primaryUnit;
    GraphicProjectUnits::Unit m_secondaryUnit;
};
