#include "controller/connection/configsendwidget.h"
#include "link/upgrader_nv515.h"
#include "core/clock.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTextBrowser>
#include <QtTest>

class TestConfigSendWidget : public QObject
{
    Q_OBJECT

    ManualClock* m_clock = nullptr;
    ScriptedPrompts* m_prompts = nullptr;

    static QString remaining(ConfigSendWidget& window)
    {
        return window.findChild<QLabel*>(QStringLiteral("remainingTimeLabel"))->text();
    }
    static QString elapsed(ConfigSendWidget& window)
    {
        return window.findChild<QLabel*>(QStringLiteral("elapsedTimeLabel"))->text();
    }

private slots:
    void init()
    {
        m_clock = new ManualClock;
        Clock::install(m_clock);
        m_prompts = ScriptedPrompts::install();
    }

    void cleanup()
    {
        Clock::install(nullptr);
        UserPrompts::install(nullptr);
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

    void remainingTime_data()
    {
        QTest::addColumn<float>("percent");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("bar"); // with the restart: the share of the time gone
        QTest::newRow("50 %") << 50.f << false << "Remaining time: 00:01:00" << 50;
        QTest::newRow("50 % with restart") << 50.f << true << "Remaining time: 00:01:30" << 40;
        QTest::newRow("95 % with restart") << 95.f << true << "Remaining time: 00:00:18" << 76; // 3.16 s + 15 s
        QTest::newRow("100 % with restart") << 100.f << true << "Remaining time: 00:00:00" << 100;
        QTest::newRow("0 %") << 0.f << false << "Remaining time: " << 0;
        QTest::newRow("0 % with restart") << 0.f << true << "Remaining time: " << 0;
    }

    void remainingTime()
    {
        QFETCH(float, percent);
        QFETCH(bool, restart);
        QFETCH(QString, expected);
        QFETCH(int, bar);
        ConfigSendWidget window;
        window.setAccountForRestart(restart);
        window.slotBeginUpload();
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
        m_clock->advance(60000);
        window.slotSetPercentage(percent);
        QCOMPARE(remaining(window), expected);
        QCOMPARE(elapsed(window), QStringLiteral("Elapsed time: 00:01:00"));
        QCOMPARE(window.findChild<QProgressBar*>(QStringLiteral("progressBar"))->value(), bar);
        window.slotEndUpload(true);
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(window.elapsedTime(), 60000);
    }

    // An upload as a controller sends it: 90 % of the transfer in 3 s, then one percent
    // every 3 s while the controller restarts. The bar and the remaining time both count
    // the wait, and the bar never steps back.
    void restartWaitIsPartOfTheProgress()
    {
        ConfigSendWidget window;
        window.setAccountForRestart(true);
        window.slotBeginUpload();
        auto* bar = window.findChild<QProgressBar*>(QStringLiteral("progressBar"));
        int last = 0;
        const auto step = [&](qint64 ms, float percent) {
            m_clock->advance(ms);
            window.slotSetPercentage(percent);
            QVERIFY2(bar->value() >= last, qPrintable(QStringLiteral("%1 after %2").arg(bar->value()).arg(last)));
            last = bar->value();
        };
        for (int i = 1; i <= 30; ++i)
            step(100, float(i) * 3.0f); // the transfer: 3 % every 100 ms
        QVERIFY2(bar->value() <= 10, qPrintable(QString::number(bar->value())));
        step(0, 91.f);
        QCOMPARE(remaining(window), QStringLiteral("Remaining time: 00:00:27"));
        QVERIFY2(bar->value() >= 9 && bar->value() <= 11, qPrintable(QString::number(bar->value())));
        for (int percent = 92; percent <= 99; ++percent)
            step(3000, float(percent));
        // 27 s of 33 gone: the bar says about as much.
        QVERIFY2(bar->value() >= 75 && bar->value() <= 90, qPrintable(QString::number(bar->value())));
        step(3000, 100.f);
        QCOMPARE(bar->value(), 100);
        window.slotEndUpload(true);
    }

    void boxesFollowTheSwitch_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("boxes on") << true;
        QTest::newRow("boxes off") << false;
    }

    void boxesFollowTheSwitch()
    {
        QFETCH(bool, enabled);
        ConfigSendWidget window;
        window.setEnableInfoDialog(enabled);
        window.slotBeginUpload();
        m_clock->advance(83000);
        window.slotEndUpload(true);
        window.slotBeginUpload();
        window.slotEndFirmwareUpgrade(Upgrader::CommandNotDone, QStringLiteral("Incorrect file format"));
        window.slotBeginUpload();
        MultiUpgraderSendingResult failed;
        window.slotEndUploadMulti(failed);
        if (!enabled) {
            QVERIFY(m_prompts->asked.isEmpty());
            return;
        }
        QCOMPARE(m_prompts->asked.size(), 3);
        QCOMPARE(m_prompts->asked.at(0).title, QStringLiteral("Upload status"));
        QCOMPARE(m_prompts->asked.at(0).text, QStringLiteral("Upload completed successfully in 00:01:23."));
        QCOMPARE(m_prompts->asked.at(1).icon, UserPrompts::Icon::Critical);
        QCOMPARE(m_prompts->asked.at(1).text, QStringLiteral("Upload failed!\nIncorrect file format"));
        QCOMPARE(m_prompts->asked.at(2).text, QStringLiteral("Upload failed!\nUnknown error"));
    }

    // A note told at the end of a send goes into that end's box, once: the next transfer
    // starts without it.
    void endNoteJoinsTheSuccessBoxOnce()
    {
        ConfigSendWidget window;
        window.slotBeginUpload();
        m_clock->advance(5000);
        window.uploadEndMessage(QMessageBox::Information, QStringLiteral("Slave - answered with another serial."));
        window.slotEndUpload(true);
        window.uploadEndMessage(QMessageBox::Information, QStringLiteral("Left from a send that did not start."));
        window.slotBeginUpload();
        m_clock->advance(2000);
        window.slotEndUpload(true);
        QCOMPARE(m_prompts->asked.size(), 2);
        QCOMPARE(m_prompts->asked.at(0).icon, UserPrompts::Icon::Information);
        QCOMPARE(m_prompts->asked.at(0).text,
                 QStringLiteral("Upload completed successfully in 00:00:05.\n\nSlave - answered with another serial."));
        QCOMPARE(m_prompts->asked.at(1).text, QStringLiteral("Upload completed successfully in 00:00:02."));
    }

    void twoWrongLoginsReport()
    {
        ConfigSendWidget window;
        MultiUpgraderSendingResult result;
        result.success = false;
        result.wrongLogin << qMakePair(QStringLiteral("Hall"), QHostAddress(QStringLiteral("192.168.1.10")))
                          << qMakePair(QStringLiteral("Stage"), QHostAddress(QStringLiteral("192.168.1.11")));
        window.slotBeginUpload();
        window.slotEndUploadMulti(result);
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().text,
                 QStringLiteral("Upload failed!\nWrong username or password:\n -Hall (192.168.1.10)\n\n -Stage (192.168.1.11)"));
    }

    void otherReports_data()
    {
        using Device = MultiUpgraderSendingResult::Device;
        QTest::addColumn<QList<Device>>("wrongLogin");
        QTest::addColumn<QList<Device>>("noPermission");
        QTest::addColumn<QList<Device>>("failed");
        QTest::addColumn<QString>("report");
        const Device a{QStringLiteral("A"), QHostAddress(QStringLiteral("10.0.0.1"))};
        const Device b{QStringLiteral("B"), QHostAddress(QStringLiteral("10.0.0.2"))};
        QTest::newRow("no permission") << QList<Device>{} << QList<Device>{a, b} << QList<Device>{}
                                       << "Current user has no permissions to upload the configuration\n -A (10.0.0.1)\n\n\n -B (10.0.0.2)\n";
        QTest::newRow("login and permission") << QList<Device>{a} << QList<Device>{b} << QList<Device>{}
                                              << "Wrong username or password:\n -A (10.0.0.1)\nCurrent user has no permissions to upload the configuration\n -B (10.0.0.2)\n";
        QTest::newRow("failed and uploaded") << QList<Device>{} << QList<Device>{} << QList<Device>{a}
                                             << "\nA (10.0.0.1) - upload failed\n\nB (10.0.0.2) - upload OK\n";
    }

    void otherReports()
    {
        using Device = MultiUpgraderSendingResult::Device;
        QFETCH(QList<Device>, wrongLogin);
        QFETCH(QList<Device>, noPermission);
        QFETCH(QList<Device>, failed);
        QFETCH(QString, report);
        MultiUpgraderSendingResult result;
        result.wrongLogin = wrongLogin;
        result.noPermission = noPermission;
        result.failed = failed;
        if (!failed.isEmpty())
            result.uploaded << Device{QStringLiteral("B"), QHostAddress(QStringLiteral("10.0.0.2"))};
        QCOMPARE(ConfigSendWidget::multiUploadReport(result), report);
    }

    void errorTextsFromTheSession()
    {
        ConfigSendWidget window;
        QCOMPARE(window.genErrorString(), QStringLiteral("Unknown error"));
        Upgrader_NV515 session;
        window.setUpgrader(&session);
        session.setConnectionError(true);
        QCOMPARE(window.genErrorString(), QStringLiteral("Connection error"));
        session.setNoRights(true);
        QCOMPARE(window.genErrorString(), QStringLiteral("Connection error, No rights"));
        session.setConnectionError(false);
        QCOMPARE(window.genErrorString(), QStringLiteral("No rights"));
    }

    void labelNamesTheOperation()
    {
        ConfigSendWidget window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Upload"));
        window.setLabel(QStringLiteral("Upgrade firmware"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Upgrade firmware progress:"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Upgrade firmware"));
        // The log is for developers only.
        QVERIFY(window.findChild<QTextBrowser*>(QStringLiteral("textBrowser"))->isHidden());
        window.slotDebugString(QStringLiteral("line"));
        QCOMPARE(window.findChild<QTextBrowser*>(QStringLiteral("textBrowser"))->toPlainText(), QStringLiteral("line"));
    }
};

NV_TEST_MAIN(TestConfigSendWidget)
#include "tst_configsendwidget.moc"
