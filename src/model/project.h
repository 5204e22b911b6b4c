#pragma once

#include "model/namedentity.h"

#include <QString>

// One installation for one controller family.
class Project : public NamedEntity
{
    Q_OBJECT

public:
    explicit Project(const QString& driverType, QObject* parent = nullptr);
    ~Project() override;

    QString getDriverType() const { return m_driverType; }

public slots:
    void setDriverType(const QString& driverType);

private:
    QString m_driverType;
};
