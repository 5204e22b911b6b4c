#pragma once

#include "app/applicationsettingspage.h"

#include <QString>

#include <memory>

class Ui_AppearanceSettings;

// The skin, the look of the main tab bar, the plan's navigation buttons and pointer. A
// changed skin takes effect after a restart.
class AppearanceSettings : public ApplicationSettingsPage
{
    Q_OBJECT

public:
    explicit AppearanceSettings(QWidget* parent = nullptr);
    ~AppearanceSettings() override;

    QString currentSkinName() const;
    QString initSkinName() const { return m_initSkinName; }
    bool needsRestart() const;

public slots:
    void refresh() override;
    void accept() override;

private slots:
    void showPaletteEditor();

private:
    std::unique_ptr<Ui_AppearanceSettings> m_ui;
    QString m_initSkinName;
};
