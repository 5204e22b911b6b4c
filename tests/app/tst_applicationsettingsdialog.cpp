// The preferences dialog's frame: OK, Close and Defaults, the restart message, and the
// page and geometry it remembers for the rest of the run.

#include "app/applicationsettingsdialog.h"
#include "controller/settings/verticaltabwidget.h"
#include "core/apppaths.h"
#include "core/preferences.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/nvbutton.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Opens the preferences dialog, changes values in its combo boxes, presses one of its buttons, and
// then compares the stored preferences, the messages asked and the dialog's result. A temporary
// installation folder supplies the skins and the translation that the combo boxes offer. init()
// resets the preferences and the prompts before each test and each data row, so rows do not depend
// on one another, while the remembered page is followed from one dialog to the next within a
// single test.
class TestApplicationSettingsDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_installation;
    // Set anew by init(), since the tests compare everything asked and would trip over a message
    // left from an earlier row.
    ScriptedPrompts* m_prompts = nullptr;

    static Preferences* prefs() { return Preferences::getInstance(); }

    static NvButton* button(QDialog& dialog, const QString& text)
    {
        // The text has to match exactly, so a shortcut ampersand in a button's text would keep it
        // from being found.
        for (NvButton* candidate : dialog.findChildren<NvButton*>()) {
            if (candidate->text() == text)
                return candidate;
        }
        // Callers use the result without checking it, so a missing button ends the run here with
        // its name. qFatal() does not return.
        qFatal("no button %s", qPrintable(text));
        return nullptr;
    }
    static QComboBox* combo(QDialog& dialog, const char* name)
    {
        // Looks the box up by its object name, so renaming it in the dialog means renaming it in
        // these tests.
        return dialog.findChild<QComboBox*>(QLatin1String(name));
    }
    QStringList askedTexts() const
    {
        QStringList texts;
        for (const auto& asked : m_prompts->asked)
            texts << asked.text;
        return texts;
    }
    void writeFile(const QString& relative)
    {
        const QString path = m_installation.filePath(relative);
        // QFile creates the file but not its folders, so these come first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_installation.isValid());
        AppPaths::setInstallationDir(m_installation.path());
        // Empty files will do, as their presence is what counts here. Index 1 of the skin and
        // language boxes, used in restartMessage(), relies on these entries: for the language it
        // has to be "fr".
        writeFile(QStringLiteral("skins/default/logo.png"));
        writeFile(QStringLiteral("skins/light/logo.png"));
        writeFile(QStringLiteral("translations/fr.qm"));
    }

    void init()
    {
        // Preferences is a single object that outlives each test, so clearing the stored settings
        // is not enough: initParameters() has to bring it back to the values the rows start from,
        // language "en" and primary unit METER.
        QSettings().clear();
        prefs()->setDeveloper(false);
        prefs()->initParameters();
        m_prompts = ScriptedPrompts::install();
    }

    // Qt Test runs slots in the order of their declaration. This one stands before
    // pageAndGeometryRemembered(), which leaves page 5 behind.
    void firstOpeningShowsLanguage()
    {
        ApplicationSettingsDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
        auto* tabs = dialog.findChild<VerticalTabWidget*>();
        QVERIFY(tabs);
        QCOMPARE(tabs->currentTabIndex(), 0);
        QVERIFY(button(dialog, QStringLiteral("OK"))->isDefault());
    }

    // Which change asks for a restart, and whether it was written when the message came.
    void restartMessage_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("message");
        QTest::addColumn<QString>("languageAfter");
        QTest::addColumn<int>("primaryUnitAfter");

        const int meter = GraphicProjectUnits::METER, foot = GraphicProjectUnits::FOOT;
        // A changed unit is stored without a message, where language and skin ask for a restart.
        QTest::newRow("units, OK") << "units" << "OK" << false << "en" << foot;
        QTest::newRow("language, OK") << "language" << "OK" << true << "fr" << meter;
        QTest::newRow("skin, OK") << "skin" << "OK" << true << "en" << meter;
        QTest::newRow("language, Close") << "language" << "Close" << false << "en" << meter;
        QTest::newRow("units, Close") << "units" << "Close" << false << "en" << meter;
        // The box was moved to "fr" and Defaults turns it back, so the message comes although the
        // stored language is "en" before and after.
        QTest::newRow("language, Defaults") << "language" << "Defaults" << true << "en" << meter;
        QTest::newRow("nothing, Defaults") << "" << "Defaults" << false << "en" << meter;
    }

    void restartMessage()
    {
        QFETCH(QString, change);
        QFETCH(QString, press);
        QFETCH(bool, message);
        QFETCH(QString, languageAfter);
        QFETCH(int, primaryUnitAfter);

        ApplicationSettingsDialog dialog;
        if (change == QLatin1String("language"))
            combo(dialog, "languageCombo")->setCurrentIndex(1);
        else if (change == QLatin1String("skin"))
            combo(dialog, "skinsCombo")->setCurrentIndex(1);
        else if (change == QLatin1String("units"))
            combo(dialog, "primaryUnitCombo")->setCurrentIndex(4);
        // Choosing an entry stores nothing yet; that waits for a button.
        QCOMPARE(prefs()->getLanguage(), QStringLiteral("en"));

        QTest::mouseClick(button(dialog, press), Qt::LeftButton);
        // The whole list is compared, so a second message or an unexpected one fails the row too.
        QCOMPARE(askedTexts(),
                 message ? QStringList{QStringLiteral("Some changes will be applied after restart.")} : QStringList());
        QCOMPARE(prefs()->getLanguage(), languageAfter);
        QCOMPARE(int(prefs()->getPrimaryUnit()), primaryUnitAfter);
        // Defaults closes the dialog as accepted, just as OK does; Close alone rejects it.
        QCOMPARE(dialog.result(), press == QLatin1String("Close") ? int(QDialog::Rejected) : int(QDialog::Accepted));
    }

    // Defaults judges what the pages show, not what is stored.
    void defaultsWithStoredLanguageGivesNoMessage()
    {
        prefs()->setLanguage(QStringLiteral("fr"));
        prefs()->setSkinName(QStringLiteral("light"));
        ApplicationSettingsDialog dialog;
        QTest::mouseClick(button(dialog, QStringLiteral("Defaults")), Qt::LeftButton);
        QVERIFY(m_prompts->asked.isEmpty());
        // No message does not mean no change: the stored skin has still gone from "light" back to
        // "default".
        QCOMPARE(prefs()->getSkin(), QStringLiteral("default"));
    }

    void pageAndGeometryRemembered()
    {
        const QRect place(120, 90, 700, 460);
        // The length of the button's text serves as page index and as sideways shift: 2 for "OK",
        // 5 for "Close". As the two differ, the second round cannot pass on what the first one
        // left. The dialog needs at least six pages for this.
        for (const QString& press : {QStringLiteral("OK"), QStringLiteral("Close")}) {
            {
                // The inner block destroys this dialog before the next one is built, as between
                // two openings by a user.
                ApplicationSettingsDialog dialog;
                dialog.setGeometry(place.translated(press.size(), 0));
                dialog.findChild<VerticalTabWidget*>()->setCurrentTab(press.size());
                QTest::mouseClick(button(dialog, press), Qt::LeftButton);
            }
            ApplicationSettingsDialog reopened;
            QCOMPARE(reopened.findChild<VerticalTabWidget*>()->currentTabIndex(), press.size());
            // The size alone is compared; the left edge, placed at 122 and then 125, is not.
            QCOMPARE(reopened.geometry().size(), place.size());
        }
        // Defaults remembers nothing: the next opening shows Close's page.
        {
            ApplicationSettingsDialog dialog;
            dialog.findChild<VerticalTabWidget*>()->setCurrentTab(1);
            QTest::mouseClick(button(dialog, QStringLiteral("Defaults")), Qt::LeftButton);
        }
        ApplicationSettingsDialog reopened;
        // 5 is the page that the "Close" round left, not the page 1 chosen just before Defaults.
        QCOMPARE(reopened.findChild<VerticalTabWidget*>()->currentTabIndex(), 5);
    }
};

NV_TEST_MAIN(TestApplicationSettingsDialog)
#include "tst_applicationsettingsdialog.moc"
