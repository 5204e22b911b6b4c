// The update-method question, the firmware file lookup and the serial-number prompt.

#include "controller/monitoring/serialnumberdialog.h"
#include "controller/monitoring/upgradefirmwarefiledialog.h"
#include "controller/monitoring/upgradeoutdatedfirmwarefiledialog.h"
#include "controller/monitoring/upgradetouchpanelfirmwarefiledialog.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldriver.h"
#include "support/testregistry.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Records where the file chooser was opened.
class ChooserPrompts : public ScriptedPrompts
{
public:
    // The values of the latest call are kept, while opened counts each call, including one that
    // ends as a cancel.
    QString dir;
    QString filter;
    int opened = 0;
    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& fileFilter) override
    {
        // Records first, then passes the call on, so the answers queued in fileNames still apply.
        ++opened;
        dir = folder;
        filter = fileFilter;
        return ScriptedPrompts::getOpenFileName(parent, caption, folder, fileFilter);
    }
};

// Creates a small file, since the lookup goes by name and the content doesn't matter. QVERIFY in a
// helper returns from the helper only: a failed open marks the test as failed, but the caller
// carries on.
void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

// The firmware lookup reads the folder "firmware" below the installation directory. Each test
// therefore points that directory at an empty temporary one and creates just the files it needs.
class TestUpgradeFirmwareFileDialog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh directory for each test and each data row, so files of one row can't match in
        // the next. The reset also deletes the directory of the previous run.
        m_install.reset(new QTemporaryDir);
        // The old path must be read before it is replaced, as cleanup puts it back.
        m_oldInstall = AppPaths::installationDir();
        AppPaths::setInstallationDir(m_install->path());
    }
    void cleanup()
    {
        AppPaths::setInstallationDir(m_oldInstall);
        UserPrompts::install(nullptr);
    }

    void lookupByDeviceType_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QString>("expected");

        QTest::newRow("first in name order, not newest")
            << QStringList{"Nv515_1.0.1.0.upg", "Nv515_1.0.0.9.upg"} << 0 << "Nv515_1.0.0.9.upg";
        // Plain and plus firmware are kept apart in both directions: type 0 passes over a PLUS
        // file, and type 5 passes over a plain one. This keeps a controller from being offered the
        // file of the other variant.
        QTest::newRow("plus only: plain type finds none") << QStringList{"Nv515_PLUS_1.0.upg"} << 0 << QString();
        QTest::newRow("plus only: plus type finds it") << QStringList{"Nv515_PLUS_1.0.upg"} << 5 << "Nv515_PLUS_1.0.upg";
        QTest::newRow("plain file is not plus") << QStringList{"Nv515_2.0.upg"} << 5 << QString();
        QTest::newRow("other case never matches") << QStringList{"nv515_1.0.upg"} << 0 << QString();
        // The pattern may match in the middle of the name and doesn't look at the extension, so
        // even a .txt file is found by device type.
        QTest::newRow("unanchored, any extension") << QStringList{"old-Nv515_1.0.txt"} << 0 << "old-Nv515_1.0.txt";
        QTest::newRow("NV517") << QStringList{"Nv515_1.upg", "Nv517_1.upg"} << 1 << "Nv517_1.upg";
        QTest::newRow("master, not slave")
            << QStringList{"Nv296_Slave_1.upg", "Nv296_Master_1.upg"} << 2 << "Nv296_Master_1.upg";
        QTest::newRow("slave plus") << QStringList{"Nv296_Slave_1.upg", "Nv296_Slave_PLUS_1.upg"} << 8
                                    << "Nv296_Slave_PLUS_1.upg";
        QTest::newRow("master plus") << QStringList{"Nv296_Master_PLUS_1.upg"} << 7 << "Nv296_Master_PLUS_1.upg";
        QTest::newRow("NV517 plus") << QStringList{"Nv517_PLUS_1.upg"} << 6 << "Nv517_PLUS_1.upg";
        // Type 4 gives null even though a file named Nv268.upg lies in the folder. A type outside
        // the known ones, here 9, gives null as well.
        QTest::newRow("touch panel has no pattern") << QStringList{"Nv515_1.upg", "Nv268.upg"} << 4 << QString();
        QTest::newRow("unknown type") << QStringList{"Nv515_1.upg"} << 9 << QString();
        QTest::newRow("empty folder") << QStringList{} << 0 << QString();
    }
    void lookupByDeviceType()
    {
        QFETCH(QStringList, files);
        QFETCH(int, deviceType);
        QFETCH(QString, expected);
        const QString folder = m_install->path() + QStringLiteral("/firmware");
        QVERIFY(QDir().mkpath(folder));
        for (const QString& name : files)
            touch(folder + QLatin1Char('/') + name);

        // The dialog is never executed, so its method is still the automatic one and the path
        // comes from the folder without a chooser.
        UpgradeFirmwareFileDialog dialog;
        const QString path = dialog.updateFilePathDialog(device_type_e(deviceType));
        // isNull is stricter than a comparison, since QCOMPARE treats a null and an empty string
        // as equal.
        if (expected.isEmpty())
            QVERIFY(path.isNull());
        else
            QCOMPARE(path, folder + QLatin1Char('/') + expected);
    }

    void missingFolderGivesNull()
    {
        // init creates the installation directory but no firmware folder in it. Both overloads, by
        // device type and by name, must cope with that.
        UpgradeOutdatedFirmwareFileDialog dialog;
        QVERIFY(dialog.updateFilePathDialog(DEVICE_NV515).isNull());
        QVERIFY(dialog.updateFilePathDialog(QStringLiteral("Nv515_")).isNull());
    }

    void lookupByNameIgnoresCase()
    {
        const QString folder = m_install->path() + QStringLiteral("/firmware");
        QVERIFY(QDir().mkpath(folder));
        touch(folder + QStringLiteral("/nv515_b.UPG"));
        touch(folder + QStringLiteral("/Nv515_c.upg"));
        touch(folder + QStringLiteral("/Nv515_a.txt"));
        UpgradeFirmwareFileDialog dialog;
        // Unlike the lookup by device type, this one ignores case but does want the upg extension,
        // so Nv515_a.txt drops out although it sorts first. Of the other two, b comes before c. An
        // order that minded case would put Nv515_c.upg first, as a capital N sorts before a small
        // one.
        QCOMPARE(dialog.updateFilePathDialog(QStringLiteral("Nv515_")), folder + QStringLiteral("/nv515_b.UPG"));
    }

    // The buttons choose the method; the file method opens the chooser in the firmware folder.
    void buttonsChooseTheMethod()
    {
        auto* prompts = new ChooserPrompts;
        UserPrompts::install(prompts);
        // Only one answer is queued. The first call for a path takes it, and the second finds
        // none, which counts as a cancel.
        prompts->fileNames.enqueue(QStringLiteral("/picked/Nv515_9.upg"));

        UpgradeFirmwareFileDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Update firmware"));
        // Has to be set up before exec, which blocks until the dialog closes. The function then
        // runs inside the dialog's own event loop and clicks the button there.
        nvtest::whenModalShown([](QWidget* window) {
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("updateFromFileButton")), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.updateMethod(), UpgradeFirmwareFileDialogBase::UpdateFromFile);
        QCOMPARE(dialog.updateFilePathDialog(DEVICE_NV515), QStringLiteral("/picked/Nv515_9.upg"));
        // The chooser is pointed at the firmware folder even though this test never created it.
        QCOMPARE(prompts->dir, m_install->path() + QStringLiteral("/firmware"));
        QCOMPARE(prompts->filter, QStringLiteral("*.upg"));
        // A cancelled chooser is nothing to upgrade.
        QVERIFY(dialog.updateFilePathDialog(DEVICE_NV515).isNull());

        UpgradeOutdatedFirmwareFileDialog outdated;
        QCOMPARE(outdated.windowTitle(), QStringLiteral("Warning"));
        nvtest::whenModalShown([](QWidget* window) {
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("autoUpdateButton")), Qt::LeftButton);
        });
        QCOMPARE(outdated.exec(), int(QDialog::Accepted));
        QCOMPARE(outdated.updateMethod(), UpgradeFirmwareFileDialogBase::UpdateAutomaically);
        // Both openings came from the two path calls on the first dialog. Choosing the automatic
        // method in the second dialog opened no chooser.
        QCOMPARE(prompts->opened, 2);
    }

    void closingRejects()
    {
        UpgradeFirmwareFileDialog dialog;
        nvtest::whenModalShown([](QWidget* window) { window->close(); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        // Closing the window leaves the method at its initial value, so the method alone doesn't
        // tell a choice from a refusal. Check the result of exec first.
        QCOMPARE(dialog.updateMethod(), UpgradeFirmwareFileDialogBase::UpdateAutomaically);
    }

    void touchPanelAlwaysAsksForAFile()
    {
        auto* prompts = new ChooserPrompts;
        UserPrompts::install(prompts);
        prompts->fileNames.enqueue(QStringLiteral("/p/Nv268.upg"));
        UpgradeTouchPanelFirmwareFileDialog dialog;
        // No button was pressed here, yet the chooser is asked at once, unlike in the other
        // dialogs. The returned path shows that it ran, so the empty folder and filter checked
        // below are what it was really given.
        QCOMPARE(dialog.updateFilePathDialog(DEVICE_NV268), QStringLiteral("/p/Nv268.upg"));
        QVERIFY(prompts->dir.isEmpty());
        QVERIFY(prompts->filter.isEmpty());
    }

    void serialNumberIsTakenAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("serial") << QStringLiteral("11000042");
        // The text is neither trimmed nor checked by the dialog. An empty entry is also accepted
        // with OK, so judging the number is left to the caller.
        QTest::newRow("trailing blank kept") << QStringLiteral("11000042 ");
        QTest::newRow("empty") << QString();
    }
    void serialNumberIsTakenAsTyped()
    {
        QFETCH(QString, typed);
        SerialNumberDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Verification"));
        // The typed text is captured by value because the function runs later, once exec shows the
        // window.
        nvtest::whenModalShown([typed](QWidget* window) {
            auto* edit = window->findChild<QLineEdit*>(QStringLiteral("serialNumberEdit"));
            QTest::keyClicks(edit, typed);
            auto* box = window->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.serialNumberString(), typed);
    }

    void serialNumberEscapeRejects()
    {
        SerialNumberDialog dialog;
        // The key goes to the window itself, not to the edit field, and must end the dialog as
        // rejected.
        nvtest::whenModalShown([](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }

private:
    // Stays alive after cleanup until the next init replaces it or the test object is destroyed.
    QScopedPointer<QTemporaryDir> m_install;
    QString m_oldInstall;
};

NV_TEST_MAIN(TestUpgradeFirmwareFileDialog)
#include "tst_upgradefirmwarefiledialog.moc"
