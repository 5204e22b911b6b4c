#pragma once

#include <QSharedPointer>
#include <QWidget>

class NamedEntity;

// A panel that stands in for one input module of the master controller while a project
// is simulated. It names itself after the module it is bound to.
class AbstractModuleSimulationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AbstractModuleSimulationWidget(QWidget* parent = nullptr);

    // Empty while no module is bound.
    QString getModuleName() const;
    void setNamedEntity(QSharedPointer<NamedEntity> entity);

signals:
    void moduleNameChanged(QString name);

private:
    QSharedPointer<NamedEntity> m_entity;
};
