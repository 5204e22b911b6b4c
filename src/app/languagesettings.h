#pragma once

#include "app/applicationsettingspage.h"

#include <QString>

#include <memory>

class Ui_LanguageSettings;

// The language of the user interface and the default city of the sun tables of new
// projects. A changed language takes effect after a restart.
class LanguageSettings : public ApplicationSettingsPage
{
    Q_OBJECT

public:
    explicit LanguageSettings(QWidget* parent = nullptr);
    ~LanguageSettings() override;

    // The code of the language shown (empty when none is selected).
    QString currentLanguage() const;
    QString initLanguage() const { return m_initLanguage; }
    bool needsRestart() const;

public slots:
    void refresh() override;
    void accept() override;

private:
    std::unique_ptr<Ui_LanguageSettings> m_ui;
    QString m_initLanguage;
};
