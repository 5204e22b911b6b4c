#pragma once

#include "app/applicationsettingspage.h"

#include <memory>

class Ui_TimeSettings;

// The sun zenith of the controller's sunrise and sunset tables and whether the tables
// include the offsets.
class TimeSettings : public ApplicationSettingsPage
{
    Q_OBJECT

public:
    explicit TimeSettings(QWidget* parent = nullptr);
    ~TimeSettings() override;

public slots:
    void refresh() override;
    void accept() override;

private:
    std::unique_ptr<Ui_TimeSettings> m_ui;
};
