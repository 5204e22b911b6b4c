#pragma once

#include "app/applicationsettingspage.h"

#include <QMap>
#include <QString>

#include <memory>

class QCheckBox;
class Ui_CommunicationSettings;

// The controller connection: the logout question on quit, automatic login, the
// reconnection delay, and the controller families offered at start-up.
class CommunicationSettings : public ApplicationSettingsPage
{
    Q_OBJECT

public:
    explicit CommunicationSettings(QWidget* parent = nullptr);
    ~CommunicationSettings() override;

public slots:
    void refresh() override;
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui_CommunicationSettings> m_ui;
    QMap<QString, QCheckBox*> m_driverTypes;
};
