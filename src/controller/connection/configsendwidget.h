#pragma once

#include "connection/linktypes.h"

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QTimer>

namespace Ui {
class ConfigSendWidget;
}
class Upgrader;

// The non-modal progress window of a transfer: the operation's name, a progress bar,
// elapsed and remaining time, and in developer mode the session's log. At the end it
// tells the user how it went.
class ConfigSendWidget : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool enableInfoDialog READ enableInfoDialog WRITE setEnableInfoDialog)

public:
    explicit ConfigSendWidget(QWidget* parent = nullptr);
    ~ConfigSendWidget() override;

    void setLabel(const QString& name);
    QString label() const { return m_name; }
    virtual void setUpgrader(Upgrader* upgrader);
    Upgrader* upgrader() const { return m_upgrader; }
    void setAccountForRestart(bool account) { m_accountForRestart = account; }
    bool accountForRestart() const { return m_accountForRestart; }
    bool enableInfoDialog() const { return m_enableInfoDialog; }
    void setEnableInfoDialog(bool enable) { m_enableInfoDialog = enable; }
    // Milliseconds the last transfer took, measured at its end.
    int elapsedTime() const { return m_elapsed; }

    QString genErrorString() const;
    void successDiaolg();
    void failedDialog(const QString& reason);

    // The report of a send to several devices that did not succeed.
    static QString multiUploadReport(const MultiUpgraderSendingResult& value);

public slots:
    void slotBeginUpload();
    void slotSetPercentage(float percent);
    virtual void slotEndUpload(bool success);
    // A firmware upgrade's end: done, not done (`reason` a sentence saying why) or unknown.
    void slotEndFirmwareUpgrade(Upgrader::CommandEnd end, QString reason);
    void slotEndUploadMulti(MultiUpgraderSendingResult value);
    void slotDebugString(QString text);
    // A note the box at the transfer's successful end adds to its text.
    void uploadEndMessage(QMessageBox::Icon icon, QString message);

protected slots:
    void timeout();

protected:
    // Stops the clock and the busy cursor; the elapsed time is kept.
    void finishTransfer();
    void hideUnlessDeveloper();
    void changeEvent(QEvent* event) override;

    Ui::ConfigSendWidget* m_ui;

private:
    qint64 elapsedNow() const;

    QString m_name;
    qint64 m_start = 0;
    int m_elapsed = 0;
    float m_percent = 0;
    QTimer m_timer;
    Upgrader* m_upgrader = nullptr;
    bool m_enableInfoDialog = true;
    bool m_accountForRestart = false;
    bool m_busyCursor = false;
    QString m_endNote;
};

