#pragma once

#include "app/applicationsettingspage.h"

#include <memory>

class Ui_NamedEntitySearchSettings;

// How the name filters of the element lists match names, and whether new items are
// named automatically.
class NamedEntitySearchSettings : public ApplicationSettingsPage
{
    Q_OBJECT

public:
    explicit NamedEntitySearchSettings(QWidget* parent = nullptr);
    ~NamedEntitySearchSettings() override;

public slots:
    void refresh() override;
    void accept() override;

private:
    std::unique_ptr<Ui_NamedEntitySearchSettings> m_ui;
};
