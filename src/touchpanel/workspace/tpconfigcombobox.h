#pragma once

#include "widgets/nvcombobox.h"

#include <QSharedPointer>

class TpConfig;

// The chooser of the edited touch-panel configuration; its model is the project's
// configuration list.
class TpConfigComboBox : public NvComboBox
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<TpConfig> currentConfig READ currentConfig WRITE setCurrentConfig NOTIFY currentConfigChanged)

public:
    explicit TpConfigComboBox(QWidget* parent = nullptr);

    QSharedPointer<TpConfig> currentConfig() const;

public slots:
    void setCurrentConfig(QSharedPointer<TpConfig> config);

signals:
    void currentConfigChanged(QSharedPointer<TpConfig> config);

private slots:
    void onCurrentIndexChanged(int index);
};
