/*
 * Passes the bound entity's name changes on as the panel's own signal, so listeners need to know
 * just the panel.
 */
#include "simulationviews/abstractmodulesimulationwidget.h"

#include "model/namedentity.h"

AbstractModuleSimulationWidget::AbstractModuleSimulationWidget(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

QString AbstractModuleSimulationWidget::getModuleName() const
{
    return m_entity ? m_entity->getName() : QString();
}

void AbstractModuleSimulationWidget::setNamedEntity(QSharedPointer<NamedEntity> entity)
{
    // Without this, renaming the former entity would still be announced here.
    if (m_entity)
        disconnect(m_entity.data(), &NamedEntity::nameChanged, this, &AbstractModuleSimulationWidget::moduleNameChanged);
    m_entity = entity;
    if (m_entity)
        connect(m_entity.data(), &NamedEntity::nameChanged, this, &AbstractModuleSimulationWidget::moduleNameChanged);
    // Binding changes the name too, to empty for null.
    emit moduleNameChanged(getModuleName());
}
