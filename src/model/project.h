#pragma once

#include "model/namedentity.h"

#include <QByteArray>
#include <QList>
#include <QScopedPointer>
#include <QSharedPointer>
#include <QString>

class DeviceLibrary;
class ProjectElement;
class SystemSettings;

// One installation for one controller family.
class Project : public NamedEntity
{
    Q_OBJECT

public:
    explicit Project(const QString& driverType, QObject* parent = nullptr);
    ~Project() override;

    QString getDriverType() const { return m_driverType; }
    // The controllers, lines and inputs of the project, made for its family.
    QSharedPointer<SystemSettings> getSystemSettings() const { return m_systemSettings; }

    // Plan elements, in project order.
    QList<QSharedPointer<ProjectElement>> getElementList() const { return m_elements; }
    int getProjectElementsCount() const { return m_elements.size(); }
    QSharedPointer<ProjectElement> getProjectElementAt(int index) const { return m_elements.value(index); }
    // The fixtures of the plan elements, saved with the project.
    DeviceLibrary* getProjectDeviceLibrary() const { return m_deviceLibrary.data(); }

    // Whole font files used by the project's touch-panel texts, in the order added.
    QList<QByteArray> embeddedFonts() const { return m_embeddedFonts; }
    void setEmbeddedFonts(const QList<QByteArray>& fonts) { m_embeddedFonts = fonts; }

public slots:
    void setDriverType(const QString& driverType);
    // Appends the element; its fixture joins the project's library unless an equal one is there.
    void addProjectElement(QSharedPointer<ProjectElement> element);

signals:
    void ProjectElementAdded(int index);

private:
    QString m_driverType;
    QList<QByteArray> m_embeddedFonts;
    QSharedPointer<SystemSettings> m_systemSettings;
    QList<QSharedPointer<ProjectElement>> m_elements;
    QScopedPointer<DeviceLibrary> m_deviceLibrary;
};
