#pragma once

#include "model/namedentity.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One installation for one controller family.
class Project : public NamedEntity
{
    Q_OBJECT

public:
    explicit Project(const QString& driverType, QObject* parent = nullptr);
    ~Project() override;

    QString getDriverType() const { return m_driverType; }

    // Whole font files used by the project's touch-panel texts, in the order added.
    QList<QByteArray> embeddedFonts() const { return m_embeddedFonts; }
    void setEmbeddedFonts(const QList<QByteArray>& fonts) { m_embeddedFonts = fonts; }

public slots:
    void setDriverType(const QString& driverType);

private:
    QString m_driverType;
    QList<QByteArray> m_embeddedFonts;
};
