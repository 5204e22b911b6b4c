// A failing autosave as the window tells it, maximised on a 1280 x 800 screen: a folder
// stands where the autosave (or the list beside it) is written. The window says so once,
// with the reason and the folder, shows it in the status bar while autosaves fail, on the
// bar's every background (disconnected, logged in, live mode), and says when an autosave
// works again. Each state must read well (support/widgets/lookcheck.h) and is written as
// a PNG.

#include "app/mainstatusbar.h"
#include "app/nolvex_designer.h"
#include "connection/drivercommunicationguimanager.h"
#include "connectionwindowtest.h"
#include "controller/connection/driverconnectionstatuswidget.h"
#include "controller/controllermenu.h"
#include "controlleremulator.h"
#include "editing/projectautosaver.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "support/scriptedprompts.h"
#include "support/testregistry.h"
#include "support/widgets/galleryskin.h"
#include "windowtest.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

class TestAutosaveGallery : public QObject
{
    Q_OBJECT

    std::unique_ptr<ControllerEmulator> m_controller;
    std::unique_ptr<Nolvex_Designer> m_window;
    ScriptedPrompts* m_prompts = nullptr;
    // Autosave rounds ended, as the window's thread hears of them.
    int m_rounds = 0;

    MainStatusBar* bar() const { return m_window->mainStatusBar(); }
    DriverCommunicationGUImanager* manager() const { return m_window->controllerMenuView()->manager(); }

    // The folder and the place in it a folder takes.
    QString place(const QString& which) const
    {
        const QString autosave = m_window->autosaver()->autosavePath();
        if (which == QLatin1String("autosave"))
            return autosave;
        return QFileInfo(autosave).dir().filePath(QStringLiteral("problems-")
                                                  + QFileInfo(autosave).fileName().mid(int(qstrlen("autosave-")))
                                                  + QStringLiteral(".json"));
    }

    // One autosave round, as the timer starts it, to its end.
    void autosave()
    {
        const int before = m_rounds;
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "autosaveProject"));
        QTRY_VERIFY_WITH_TIMEOUT(m_rounds > before, 60000);
        // The window hears of the outcome after the round's end.
        QCoreApplication::processEvents();
    }

    bool noticeShown() const
    {
        auto* label = bar()->findChild<QLabel*>(QStringLiteral("autosaveLabel"));
        return label && label->isVisible() && label->text() == QLatin1String("Autosave failing");
    }

    // The boxes that said autosave fails.
    QList<ScriptedPrompts::Asked> failingBoxes() const
    {
        QList<ScriptedPrompts::Asked> boxes;
        for (const ScriptedPrompts::Asked& asked : m_prompts->asked)
            if (asked.title == QLatin1String("Autosave failing"))
                boxes << asked;
        return boxes;
    }

    void look(const QString& name)
    {
        m_window->resize(nvtest::smallScreen());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QTest::qWait(50);
        nvtest::verifyOnSmallScreen(m_window.get(), QStringLiteral("autosave, ") + name);
        QString file = QStringLiteral("autosave-") + name.toLower();
        file.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
        QVERIFY(m_window->grab().toImage().save(QDir::current().absoluteFilePath(file + QStringLiteral(".png")), "PNG"));
    }

    // A folder in `which` place: autosaves fail, the window says so once and shows it;
    // the folder gone, the next autosave works and the window says that.
    void failAndRecover(const QString& which, const QString& state)
    {
        const QString blocked = place(which);
        QFile::remove(blocked);
        QVERIFY(QDir().mkpath(blocked));
        m_prompts->asked.clear();
        autosave();
        QVERIFY(noticeShown());
        QList<ScriptedPrompts::Asked> boxes = failingBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().icon, UserPrompts::Icon::Warning);
        const QString folder = QDir::toNativeSeparators(m_window->autosaver()->folder());
        QVERIFY2(boxes.first().text.contains(folder), qPrintable(boxes.first().text));
        QVERIFY2(boxes.first().text.contains(QFileInfo(blocked).fileName()), qPrintable(boxes.first().text));
        QVERIFY(bar()->autosaveFailure().contains(folder));
        // News of an earlier success no longer shows.
        QVERIFY2(!bar()->currentMessage().startsWith(QLatin1String("Autosave works again")), qPrintable(bar()->currentMessage()));
        look(QStringLiteral("failing, %1 place, %2").arg(which, state));

        // Said once: the next failing round adds no box.
        autosave();
        QVERIFY(noticeShown());
        QCOMPARE(failingBoxes().size(), 1);

        QVERIFY(QDir(blocked).removeRecursively());
        autosave();
        QVERIFY(!noticeShown());
        QVERIFY(bar()->autosaveFailure().isEmpty());
        QVERIFY2(bar()->currentMessage().startsWith(QLatin1String("Autosave works again")), qPrintable(bar()->currentMessage()));
        QVERIFY(QFileInfo(m_window->autosaver()->autosavePath()).isFile());
        look(QStringLiteral("works again, %1 place, %2").arg(which, state));
        QCOMPARE(failingBoxes().size(), 1);
    }

private slots:
    void initTestCase()
    {
        nvtest::prepareConnectionGallery(m_controller, m_prompts);
        if (QTest::currentTestFailed())
            return;

        // Read with problems, so that each autosave writes the list beside it too.
        const QString file = QDir::current().absoluteFilePath(QStringLiteral("damaged.cfg515"));
        QVERIFY(nvtest::saveDamagedSite(file, false));
        m_window = std::make_unique<Nolvex_Designer>();
        m_window->showNormal();
        m_window->resize(nvtest::smallScreen());
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        connect(m_window->autosaver(), &ProjectAutosaver::projectAutosaved, this, [this] { ++m_rounds; });
        m_window->openProjectFromPath(file);
        QTRY_VERIFY(m_window->getProject());
        QVERIFY(!m_window->getProject()->getReadProblems().isEmpty());
        // Unsaved work, which the autosave writes.
        const QSharedPointer<ProjectScene> scene = m_window->getProject()->getProjectSceneAt(0);
        scene->setName(scene->getName() + QStringLiteral(" edited"));
        QTRY_VERIFY(m_window->getProject()->isModified());
        QVERIFY(!noticeShown());
    }

    void cleanupTestCase() { nvtest::closeConnectionWindow(m_window, m_controller); }

    void failingWhileDisconnected_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("autosave") << "autosave";
        QTest::newRow("list") << "list";
    }

    void failingWhileDisconnected()
    {
        QFETCH(QString, which);
        failAndRecover(which, QStringLiteral("disconnected"));
    }

    // The notice on the bar's other backgrounds.
    void failingWhileConnected()
    {
        nvtest::logInToEmulator(manager(), *m_controller);
        QTRY_VERIFY_WITH_TIMEOUT(manager()->isLoggedIn(), 10000);
        failAndRecover(QStringLiteral("autosave"), QStringLiteral("logged in"));
        auto* strip = m_window->findChild<DriverConnectionStatusWidget*>();
        QVERIFY(strip);
        QTest::mouseClick(strip->liveButton(), Qt::LeftButton);
        QTRY_VERIFY(bar()->liveMode());
        failAndRecover(QStringLiteral("autosave"), QStringLiteral("live mode"));
        QTest::mouseClick(strip->liveButton(), Qt::LeftButton);
        QTRY_VERIFY(!bar()->liveMode());
    }
};

NV_TEST_MAIN(TestAutosaveGallery)
#include "tst_autosavegallery.moc"
