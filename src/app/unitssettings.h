#pragma once

#include "app/applicationsettingspage.h"

#include <memory>

class Ui_UnitsSettings;

// The length units of the plan's rulers and of the device library, the corner plan
// coordinates count from, and whether plan items keep a minimum drawn size.
class UnitsSettings : public ApplicationSettingsPage
{
    Q_OBJECT

public:
    explicit UnitsSettings(QWidget* parent = nullptr);
    ~UnitsSettings() override;

public slots:
    void refresh() override;
    void accept() override;

private:
    std::unique_ptr<Ui_UnitsSettings> m_ui;
};
