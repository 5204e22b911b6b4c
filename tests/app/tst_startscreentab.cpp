// The start screen: its logo, the quick-start entries with the autosave offer, the recent
// projects, and the signals its clicks send.

#include "core/preferences.h"
#include "app/startscreentab.h"
#include "core/apppaths.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QStringList texts(const QListWidget* list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->item(i)->text();
    return result;
}

// Clicks the middle of a row as a user would. visualItemRect() answers in viewport coordinates, so
// the click goes to the viewport and not to the list itself. The row must exist, and callers show
// the tab and wait for its exposure first so that the rectangle is laid out.
void clickRow(QListWidget* list, int row)
{
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// Creates the missing parent folders first, because QImage::save() does not. The result is false
// when saving fails, so callers wrap the call in QVERIFY.
bool writeImage(const QString& path, const QSize& size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image.save(path, "PNG");
}

} // namespace

// Each test builds its own StartScreenTab, but the Preferences instance and the AppPaths
// installation folder are shared by the whole process.
class TestStartScreenTab : public QObject
{
    Q_OBJECT

private slots:
    void recentProjects()
    {
        QStringList newestFirst;
        for (int i = 0; i < 8; ++i) {
            // The double suffix pins two rules at once: the last part, cfg515, decides whether the
            // project is listed, while the label stops at the first dot, giving "site7".
            const QString path = QDir::current().absoluteFilePath(QStringLiteral("site%1.old.cfg515").arg(i));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            Preferences::getInstance()->appendRecentProjectPath(path);
            newestFirst.prepend(path);
        }
        StartScreenTab tab;
        tab.setAllowedExtensions({QStringLiteral("cfg515"), QStringLiteral("yk515")});
        QListWidget* recent = tab.recentProjectsList();
        // Eight paths were appended but six are listed, newest first: site7 down to site2, with
        // site1 and site0 left out.
        QCOMPARE(recent->count(), 6);
        QCOMPARE(texts(recent).first(), QStringLiteral("site7"));
        QCOMPARE(texts(recent).last(), QStringLiteral("site2"));
        QCOMPARE(recent->item(0)->toolTip(), newestFirst.first());

        // Another family's extensions list none of them.
        tab.setAllowedExtensions({QStringLiteral("cfg517")});
        QCOMPARE(recent->count(), 0);

        // A deleted file is still listed; the window deals with it when it is clicked.
        tab.setAllowedExtensions({QStringLiteral("cfg515")});
        QFile::remove(newestFirst.first());
        tab.reloadRecentProjects();
        QCOMPARE(recent->count(), 6);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QSignalSpy opened(&tab, &StartScreenTab::openPathRequested);
        clickRow(recent, 0);
        QCOMPARE(opened.count(), 1);
        // The signal carries the full path, not the short label shown in the row.
        QCOMPARE(opened.first().first().toString(), newestFirst.first());
    }

    void autosaveEntry()
    {
        StartScreenTab tab;
        QListWidget* quick = tab.quickStartList();
        const QStringList plain = {"New project", "Open project", "Manual"};
        QCOMPARE(texts(quick), plain);
        tab.setAllowAutosave(true);
        // Repeating the call must not add a second Autosave entry.
        tab.setAllowAutosave(true);
        QCOMPARE(texts(quick), plain + QStringList{"Autosave"});
        tab.setAllowAutosave(false);
        QCOMPARE(texts(quick), plain);
        // Withdrawing an entry that is already gone must change nothing, and the entry must still
        // come back afterwards.
        tab.setAllowAutosave(false);
        tab.setAllowAutosave(true);
        QCOMPARE(texts(quick), plain + QStringList{"Autosave"});
        QCOMPARE(quick->item(3)->toolTip(), QStringLiteral("Opens autosaved project"));
    }

    void clicksSendSignals()
    {
        StartScreenTab tab;
        tab.setAllowAutosave(true);
        tab.resize(900, 600);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QSignalSpy created(&tab, &StartScreenTab::newProjectRequested);
        QSignalSpy opened(&tab, &StartScreenTab::openRequested);
        QSignalSpy manual(&tab, &StartScreenTab::openManualRequested);
        QSignalSpy retrieved(&tab, &StartScreenTab::retrieveProjectRequested);
        // Same order as the rows of the quick-start list, so that index i is both a row and the
        // signal it should send.
        QList<QSignalSpy*> spies = {&created, &opened, &manual, &retrieved};
        for (int row = 0; row < 4; ++row) {
            clickRow(tab.quickStartList(), row);
            // Counts add up over the clicks: after row 1 they must be 1, 1, 0, 0. A row that sends
            // the wrong signal, or its own twice, fails here.
            for (int i = 0; i < spies.size(); ++i)
                QCOMPARE(spies.at(i)->count(), i <= row ? 1 : 0);
        }
    }

    void logo()
    {
        QTemporaryDir installation;
        AppPaths::setInstallationDir(installation.path());
        // The two images differ in size, so the size alone tells which file a tab has loaded.
        QVERIFY(writeImage(installation.filePath(QStringLiteral("assets/icons/logo.png")), QSize(64, 16)));
        {
            StartScreenTab tab;
            QCOMPARE(tab.logo().size(), QSize(64, 16));
        }
        // With both files present, a newly built tab must prefer the logo of the current skin over
        // the general one.
        QVERIFY(writeImage(installation.filePath(QStringLiteral("skins/%1/logo.png").arg(Preferences::getInstance()->getSkin())),
                           QSize(48, 12)));
        {
            StartScreenTab tab;
            QCOMPARE(tab.logo().size(), QSize(48, 12));
        }
        AppPaths::reset();
        nvtest::isolate();
    }

    // The shipped installation has a logo of its own and one for each skin.
    void shippedLogos()
    {
        // A QImage is null when its file is absent or cannot be decoded; the message then names
        // the skin concerned.
        for (const QString& skin : Preferences::getInstance()->getSkins()) {
            const QImage logo(AppPaths::installationDir() + QStringLiteral("/skins/") + skin + QStringLiteral("/logo.png"));
            QVERIFY2(!logo.isNull(), qPrintable(skin));
        }
        QVERIFY(!QImage(AppPaths::installationDir() + QStringLiteral("/assets/icons/logo.png")).isNull());
    }
};

NV_TEST_MAIN(TestStartScreenTab)
#include "tst_startscreentab.moc"
