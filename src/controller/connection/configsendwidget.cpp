/*
 * Shows the progress of a transfer and tells the user how it ended. slotBeginUpload() starts the
 * clock, the timer and the busy cursor; slotSetPercentage() turns a percentage into the bar and
 * the two times, and the half-second timer repeats the last percentage so that the times move on
 * between reports. The end slots call finishTransfer() first, because the message boxes read the
 * elapsed time it stores. A note from uploadEndMessage() has to arrive between start and end: the
 * start clears it and the success box shows it.
 */
#include "controller/connection/configsendwidget.h"

#include "connection/commandendmessage.h"
#include "core/clock.h"
#include "core/preferences.h"
#include "core/userprompts.h"
#include "ui_configsendwidget.h"

#include <QApplication>
#include <QEvent>
#include <QTime>

namespace {

const qint64 DayMs = 86400000;

// "hh:mm:ss"; no value, a negative time or a day and more show as nothing.
QString timeText(qint64 ms, bool hasValue = true)
{
    // QTime wraps at midnight, so a day or more would show as a small, wrong time. As an example,
    // 3723000 ms shows as 01:02:03.
    if (!hasValue || ms < 0 || ms >= DayMs)
        return QString();
    return QTime(0, 0).addMSecs(int(ms)).toString(QStringLiteral("hh:mm:ss"));
}

} // namespace

ConfigSendWidget::ConfigSendWidget(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::ConfigSendWidget)
{
    // Runs once for all windows. The type has to be registered by name before a queued signal can
    // carry it.
    static const bool registered = [] {
        qRegisterMetaType<MultiUpgraderSendingResult>("MultiUpgraderSendingResult");
        return true;
    }();
    Q_UNUSED(registered)
    m_ui->setupUi(this);
    setLabel(tr("Upload"));
    m_timer.setInterval(500);
    connect(&m_timer, &QTimer::timeout, this, &ConfigSendWidget::timeout);
    const bool developer = Preferences::getInstance()->isDeveloper();
    m_ui->debugLabel->setVisible(developer);
    m_ui->textBrowser->setVisible(developer);
    // The times are empty until the transfer starts: their lines are kept from the start, so
    // the window's fixed height holds them once they show.
    for (QLabel* label : {m_ui->elapsedTimeLabel, m_ui->remainingTimeLabel})
        label->setMinimumHeight(label->fontMetrics().height());
    if (!developer)
        setFixedHeight(sizeHint().height());
    m_ui->progressBar->setValue(0);
    m_ui->elapsedTimeLabel->clear();
    m_ui->remainingTimeLabel->clear();
    setModal(false);
}

ConfigSendWidget::~ConfigSendWidget()
{
    // A window destroyed in the middle of a transfer must still take back its cursor, or the whole
    // application would keep it.
    if (m_busyCursor)
        QApplication::restoreOverrideCursor();
    delete m_ui;
}

void ConfigSendWidget::setLabel(const QString& name)
{
    m_name = name;
    m_ui->label->setText(name + tr(" progress:"));
    setWindowTitle(name);
}

void ConfigSendWidget::setUpgrader(Upgrader* upgrader)
{
    m_upgrader = upgrader;
}

qint64 ConfigSendWidget::elapsedNow() const
{
    // A negative difference is taken as a clock that started again after a day: a start at
    // 86399000 and a reading of 1000 give 2000 ms.
    qint64 elapsed = Clock::instance()->monotonicMs() - m_start;
    if (elapsed < 0)
        elapsed += DayMs;
    return elapsed;
}

void ConfigSendWidget::slotBeginUpload()
{
    // Override cursors are stacked, so a second start without an end must not push another one.
    if (!m_busyCursor) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_busyCursor = true;
    }
    // Set before slotSetPercentage(0), which already works out the elapsed time from it.
    m_start = Clock::instance()->monotonicMs();
    m_ui->progressBar->setValue(0);
    m_ui->textBrowser->clear();
    m_endNote.clear();
    slotSetPercentage(0);
    m_elapsed = 0;
    m_timer.start();
}

// Estimates the remaining time from the share done so far: 50 percent after 10 s leaves another 10
// s. At 0 percent there is nothing to divide by, so the remaining time stays blank.
void ConfigSendWidget::slotSetPercentage(float percent)
{
    m_percent = percent;
    const qint64 elapsed = elapsedNow();
    const bool hasValue = percent != 0;
    qint64 remaining = 0;
    if (hasValue) {
        remaining = qint64((100.0 / double(percent)) * double(float(elapsed)) - double(elapsed));
        if (m_accountForRestart) {
            // The restart adds 30 s. At 95 percent 15 s of them are left, and at 100 percent none.
            remaining += 30000;
            // The restart's 30 s shrink by 3 s per percent above 90.
            if (percent > 90)
                remaining += qint64((double(percent) - 90.0) * -3.0) * 1000;
        }
    }
    // With the restart the percentages are no measure of time: the transfer reaches 91 %
    // in seconds and the restart's wait takes the rest. The bar shows the share of the
    // time gone instead, so it agrees with the remaining time.
    int bar = int(percent);
    // With 50 percent after 10 s, the remaining time is 10 s plus 30 s, so the bar shows 10 of 50
    // s, that is 20. At 100 percent the bar is simply full.
    if (m_accountForRestart && hasValue && percent < 100)
        bar = remaining > 0 ? int(100.0 * double(elapsed) / double(elapsed + remaining)) : int(percent);
    m_ui->progressBar->setValue(bar);
    m_ui->elapsedTimeLabel->setText(tr("Elapsed time: %1").arg(timeText(elapsed)));
    m_ui->remainingTimeLabel->setText(tr("Remaining time: %1").arg(timeText(remaining, hasValue)));
}

void ConfigSendWidget::timeout()
{
    slotSetPercentage(m_percent);
}

// Common end of a transfer. The flag makes it harmless to call without a busy cursor set, as one
// restore too many would remove a cursor set by other code.
void ConfigSendWidget::finishTransfer()
{
    m_timer.stop();
    if (m_busyCursor) {
        QApplication::restoreOverrideCursor();
        m_busyCursor = false;
    }
    m_elapsed = int(elapsedNow());
}

// A developer keeps the window open to read the debug text.
void ConfigSendWidget::hideUnlessDeveloper()
{
    if (!Preferences::getInstance()->isDeveloper())
        hide();
}

void ConfigSendWidget::slotEndUpload(bool success)
{
    finishTransfer();
    if (success && m_enableInfoDialog)
        successDiaolg();
    hideUnlessDeveloper();
}

void ConfigSendWidget::successDiaolg()
{
    QString text = m_name + tr(" completed successfully in %1.").arg(timeText(m_elapsed));
    if (!m_endNote.isEmpty())
        text += QStringLiteral("\n\n") + m_endNote;
    // Cleared once it is in the text, so that it cannot show up again after a later transfer.
    m_endNote.clear();
    UserPrompts::instance()->information(this, m_name + tr(" status"), text);
}

void ConfigSendWidget::failedDialog(const QString& reason)
{
    UserPrompts::instance()->critical(this, m_name + tr(" status"), m_name + tr(" failed!") + QLatin1Char('\n') + reason);
}

// Names the causes the upgrader reports, both if both apply. Without an upgrader, or when it
// reports neither, the text is "Unknown error".
QString ConfigSendWidget::genErrorString() const
{
    const bool connection = m_upgrader && m_upgrader->isConnectionError();
    const bool rights = m_upgrader && m_upgrader->isNoRights();
    if (connection && rights)
        return tr("Connection error") + QStringLiteral(", ") + tr("No rights");
    if (connection)
        return tr("Connection error");
    if (rights)
        return tr("No rights");
    return tr("Unknown error");
}

void ConfigSendWidget::slotEndFirmwareUpgrade(Upgrader::CommandEnd end, QString reason)
{
    finishTransfer();
    if (m_enableInfoDialog)
        CommandEndMessage(m_name + tr(" status"), m_name + tr(" completed successfully in %1.").arg(timeText(m_elapsed)),
                          m_name + tr(" failed!") + QStringLiteral("\n%1"), tr("the firmware was upgraded"))
            .setAdvice(tr("Log in again and look at the controller's firmware version."))
            .tell(this, end, reason);
    if (!Preferences::getInstance()->isDeveloper())
        close();
}

// Reports one kind of problem by rank: wrong logins first, with missing permissions added below
// them, then missing permissions alone. The list of failed and successful uploads is given only
// when neither of these occurred, and an empty result gives "Unknown error".
QString ConfigSendWidget::multiUploadReport(const MultiUpgraderSendingResult& value)
{
    const QString br = QStringLiteral("\n");
    auto entry = [](const MultiUpgraderSendingResult::Device& device) {
        return QStringLiteral("%1 (%2)").arg(device.first, device.second.toString());
    };
    auto permissionPart = [&] {
        QString text = tr("Current user has no permissions to upload the configuration");
        for (int i = 0; i < value.noPermission.size(); ++i) {
            if (i > 0)
                text += br;
            text += br + QStringLiteral(" -") + entry(value.noPermission.at(i)) + br;
        }
        return text;
    };
    if (!value.wrongLogin.isEmpty()) {
        QString text = tr("Wrong username or password:");
        for (int i = 0; i < value.wrongLogin.size(); ++i) {
            if (i > 0)
                text += br;
            text += br + QStringLiteral(" -") + entry(value.wrongLogin.at(i));
        }
        if (!value.noPermission.isEmpty())
            text += br + permissionPart();
        return text;
    }
    if (!value.noPermission.isEmpty())
        return permissionPart();
    // Here the devices that did get the configuration are listed too, so the user can see which
    // ones remain to be done.
    if (!value.failed.isEmpty()) {
        QString text = br;
        for (const auto& device : value.failed)
            text += QStringLiteral("%1 (%2) - upload failed").arg(device.first, device.second.toString()) + br;
        text += br;
        for (const auto& device : value.uploaded)
            text += QStringLiteral("%1 (%2) - upload OK").arg(device.first, device.second.toString()) + br;
        return text;
    }
    return tr("Unknown error");
}

void ConfigSendWidget::slotEndUploadMulti(MultiUpgraderSendingResult value)
{
    finishTransfer();
    if (value.success) {
        if (m_enableInfoDialog)
            successDiaolg();
    } else if (m_enableInfoDialog) {
        failedDialog(multiUploadReport(value));
    }
    hideUnlessDeveloper();
}

void ConfigSendWidget::slotDebugString(QString text)
{
    m_ui->textBrowser->append(text);
}

// Only keeps the message for successDiaolg(), so the user gets one box at the end instead of two.
void ConfigSendWidget::uploadEndMessage(QMessageBox::Icon icon, QString message)
{
    Q_UNUSED(icon)
    m_endNote = message;
}

void ConfigSendWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // Must follow retranslateUi(), which puts the form's own texts back; this sets the caption
        // and title for the current name again.
        setLabel(m_name);
    }
    QDialog::changeEvent(event);
}
