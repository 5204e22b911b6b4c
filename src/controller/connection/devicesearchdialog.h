#pragma once

#include "controller/connection/driverssearchdialogbase.h"

class DriverLoginWidget;
class QLabel;

// The search dialog with a second table for touch panels and the login form under the
// tables; one device, controller or panel, is current at a time.
class DeviceSearchDialog : public DriversSearchDialogBase
{
    Q_OBJECT

public:
    explicit DeviceSearchDialog(QWidget* parent = nullptr);

    DriverLoginWidget* loginWidget() const { return m_loginWidget; }
    DriverInfoTableView* panelsTable() const { return m_panelsTable; }
    // What the search is doing, or what it ended with when it found nothing.
    QLabel* searchStatusLabel() const { return m_searchStatusLabel; }

public slots:
    void search() override;
    void searchingFinished() override;
    virtual void currentRowChanged(int row);
    virtual void currentRowChanged_2(int row);
    virtual void onLoginClicked() {}
    virtual void onDefaultClicked();

protected:
    void retranslateUi() override;
    void setLoginEnabled(bool enabled);
    void hideNothingFoundNote();

    DriverLoginWidget* m_loginWidget;
    QLabel* m_driversLabel;
    QLabel* m_panelsLabel;
    QLabel* m_searchStatusLabel;
    bool m_autoLoginPending = false;
};
