// The connection strip at the right of the tab row through a connection's life, on a
// 1280 x 800 screen: logged in to an emulated controller (127.0.0.1), live mode on and off,
// disconnected, another project opened, in several orders. After each step the window
// must read well on that screen (support/widgets/lookcheck.h) and the strip be whole: its
// controls side by side, none cut or drawn over another, all on the screen. Each state is
// written as a PNG.

#include "app/nolvex_designer.h"
#include "connection/drivercommunicationguimanager.h"
#include "connectionwindowtest.h"
#include "controller/connection/driverconnectionstatuslabel.h"
#include "controller/connection/driverconnectionstatuswidget.h"
#include "controller/controllermenu.h"
#include "controlleremulator.h"
#include "model/project.h"
#include "projectfile/projectsaver.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testregistry.h"
#include "support/widgets/galleryskin.h"
#include "widgets/nvbutton.h"
#include "windowtest.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

// One window and one emulated controller serve the whole class. Each data row is a list of steps:
// run() performs a step and waits for its effect, then look() checks the strip and saves the
// picture. A failed check inside such a helper only leaves the helper, which is why the callers
// ask currentTestFailed() after each call.
class TestConnectionStripGallery : public QObject
{
    Q_OBJECT

    enum Step { LogIn, LiveOn, LiveOff, Disconnect, OpenAnother };

    std::unique_ptr<ControllerEmulator> m_controller;
    std::unique_ptr<Nolvex_Designer> m_window;
    ScriptedPrompts* m_prompts = nullptr;
    QTemporaryDir m_folder;
    // The two projects opened in turn.
    QStringList m_paths;
    // Counts the projects opened by OpenAnother, across rows. initTestCase() opens entry 0; the
    // count is raised before use, so the first step opens 1 % 2 = 1 and the next 2 % 2 = 0. The
    // file chosen is therefore always the one not open at that moment, provided the earlier
    // openings succeeded.
    int m_opened = 0;

    // Searched for at each call instead of being kept, so no pointer is held from one step to the
    // next.
    DriverConnectionStatusWidget* strip() const { return m_window->findChild<DriverConnectionStatusWidget*>(); }
    DriverCommunicationGUImanager* manager() const { return m_window->controllerMenuView()->manager(); }

    // The texts appear in failure messages and, through look(), in the PNG names, so changing one
    // renames the pictures.
    static QString stepName(Step step)
    {
        switch (step) {
        case LogIn: return QStringLiteral("logged in");
        case LiveOn: return QStringLiteral("live mode on");
        case LiveOff: return QStringLiteral("live mode off");
        case Disconnect: return QStringLiteral("disconnected");
        case OpenAnother: return QStringLiteral("another project opened");
        }
        return QString();
    }

    // What the strip shows, left to right, as a user reads it.
    QStringList shownControls() const
    {
        // The label has two lines while connected; only the first is taken, so "Connected
        // with:\nNV-EMULATOR" gives "Connected with:". Hidden controls are left out, which lets a
        // comparison with the exact list also prove what is not shown.
        QStringList shown;
        DriverConnectionStatusWidget* bar = strip();
        if (bar->statusLabel()->isVisible())
            shown << bar->statusLabel()->text().section(QLatin1Char('\n'), 0, 0);
        // The casts give the list one element type, as the loop needs.
        for (QAbstractButton* button : {static_cast<QAbstractButton*>(bar->liveButton()),
                                        static_cast<QAbstractButton*>(bar->uploadButton()),
                                        static_cast<QAbstractButton*>(bar->downloadButton()),
                                        static_cast<QAbstractButton*>(bar->connectButton())})
            if (button->isVisible())
                shown << button->text();
        return shown;
    }

    // The strip whole: on the window and the screen, each control at least as wide as it
    // asks, the controls side by side in their order without one over the next.
    QStringList stripFaults() const
    {
        QStringList faults;
        DriverConnectionStatusWidget* bar = strip();
        // Positions and sizes of a hidden strip say nothing useful, so this fault is reported
        // alone.
        if (!bar->isVisible())
            return {QStringLiteral("the strip is hidden")};
        // Window coordinates throughout: the screen is laid over the window from its top left
        // corner, and the part common to both is where the strip may lie.
        const QRect window = m_window->rect() & QRect(QPoint(), nvtest::smallScreen());
        const QRect whole(bar->mapTo(m_window.get(), QPoint()), bar->size());
        if (!window.contains(whole))
            faults << QStringLiteral("the strip at (%1, %2) %3 x %4 leaves the window or the screen")
                          .arg(whole.x())
                          .arg(whole.y())
                          .arg(whole.width())
                          .arg(whole.height());
        QWidget* previous = nullptr;
        // The list has to follow the order from left to right, because the overlap test compares
        // each control with the visible one before it.
        const QList<QWidget*> controls = {bar->statusLabel(), bar->liveButton(), bar->uploadButton(),
                                          bar->downloadButton(), bar->connectButton()};
        for (QWidget* control : controls) {
            if (!control->isVisible())
                continue;
            const QString name = control->objectName();
            if (!bar->rect().contains(control->geometry()))
                faults << QStringLiteral("%1 reaches past the strip").arg(name);
            // The size hint, raised to the minimum and then cut to the maximum: a hint of 80 with
            // limits of 100 and 120 asks for 100. In height a control need not exceed the strip,
            // so one asking for 40 in a strip of 30 passes with 30.
            const QSize wanted = control->sizeHint().expandedTo(control->minimumSize()).boundedTo(control->maximumSize());
            if (control->width() < wanted.width() || control->height() < qMin(wanted.height(), bar->height()))
                faults << QStringLiteral("%1 is %2 x %3 px, it asks %4 x %5")
                              .arg(name)
                              .arg(control->width())
                              .arg(control->height())
                              .arg(wanted.width())
                              .arg(wanted.height());
            // QRect::right() is the last column inside the rectangle: a control at x 10, 20 wide,
            // ends at 29. The next may start at 30, directly beside it, while 29 already counts as
            // lying over it.
            if (previous && control->x() <= previous->geometry().right())
                faults << QStringLiteral("%1 lies over %2").arg(name, previous->objectName());
            // Reached by visible controls only, so a hidden one between two others does not break
            // the comparison.
            previous = control;
        }
        return faults;
    }

    void look(const QString& order, int index, Step step)
    {
        // Lets the effects of the step settle, then delivers layout requests still in the queue,
        // so that the sizes measured below are current. The second wait leaves time for repainting
        // before the picture is taken.
        QTest::qWait(100);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QTest::qWait(50);
        const QString name = QStringLiteral("%1, %2. %3").arg(order).arg(index + 1).arg(stepName(step));
        // Checked before the general look of the window, so a broken strip is reported with the
        // controls it showed.
        const QStringList faults = stripFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(name + QStringLiteral(" (") + shownControls().join(QStringLiteral(" | "))
                                              + QStringLiteral("): ") + faults.join(QStringLiteral("; "))));
        nvtest::verifyOnSmallScreen(m_window.get(), QStringLiteral("strip, ") + name);
        QString file = QStringLiteral("strip-") + name.toLower();
        // Each run of other characters becomes one dash: "as reported", index 0, LogIn gives
        // "strip-as-reported-1-logged-in". Order and number together keep the pictures of
        // different steps apart.
        file.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
        QVERIFY(m_window->grab().toImage().save(QDir::current().absoluteFilePath(file + QStringLiteral(".png")), "PNG"));
    }

    void run(Step step)
    {
        DriverConnectionStatusWidget* bar = strip();
        switch (step) {
        case LogIn:
            nvtest::logInToEmulator(manager(), *m_controller);
            // The login completes while the event loop runs, so it is polled for up to ten
            // seconds. The label is waited for separately, since it may follow later.
            QTRY_VERIFY_WITH_TIMEOUT(manager()->isLoggedIn(), 10000);
            QTRY_COMPARE(bar->statusLabel()->text(), QStringLiteral("Connected with:\nNV-EMULATOR"));
            // The exact list also shows that Download is hidden at this point.
            QCOMPARE(shownControls(),
                     QStringList({QStringLiteral("Connected with:"), QStringLiteral("Live mode"), QStringLiteral("Upload"),
                                  QStringLiteral("Disconnect")}));
            break;
        case LiveOn:
        // Both steps are the same click on a toggle; what differs is the state expected
        // afterwards. LiveOn while live mode is already on would switch it off and fail here.
        case LiveOff:
            QTest::mouseClick(bar->liveButton(), Qt::LeftButton);
            QCOMPARE(bar->liveAction()->isChecked(), step == LiveOn);
            break;
        case Disconnect:
            // The same button connects and disconnects, so this step makes sense only while logged
            // in.
            QTest::mouseClick(bar->connectButton(), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!manager()->isLoggedIn(), 10000);
            QTRY_COMPARE(bar->statusLabel()->text(), QStringLiteral("Disconnected"));
            // Also matters for the row that disconnects with live mode on: the end of the
            // connection has to release the toggle by itself.
            QVERIFY(!bar->liveAction()->isChecked());
            QCOMPARE(shownControls(),
                     QStringList({QStringLiteral("Disconnected"), QStringLiteral("Upload"), QStringLiteral("Connect")}));
            break;
        case OpenAnother: {
            Project* before = m_window->getProject();
            // Queued before the menu entry is clicked, because the command asks for the file name
            // and takes it from here.
            m_prompts->fileNames.enqueue(m_paths.at(++m_opened % m_paths.size()));
            QAction* open = nullptr;
            for (QAction* action : m_window->fileMenu()->actions())
                if (action->text() == QLatin1String("Open"))
                    open = action;
            QVERIFY(open);
            nvtest::clickMenuEntry(m_window->fileMenu(), open);
            // Tests for a project first, as there may be none for a moment, and then for a
            // different one. The old pointer is only compared, never followed.
            QTRY_VERIFY(m_window->getProject() && m_window->getProject() != before);
            break;
        }
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        nvtest::prepareConnectionGallery(m_controller, m_prompts);
        if (QTest::currentTestFailed())
            return;

        for (const QString& name : {QStringLiteral("hall.cfg515"), QStringLiteral("foyer.cfg515")}) {
            // The project is needed just long enough to write a file; its references are released
            // before it is destroyed at the end of the loop body.
            const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
            const QString path = m_folder.filePath(name);
            QVERIFY(ProjectSaver().saveProject(project.get(), path));
            ProjectFixture::releaseReferences(*project);
            m_paths << path;
        }

        m_window = std::make_unique<Nolvex_Designer>();
        m_window->showNormal();
        m_window->resize(nvtest::smallScreen());
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->openProjectFromPath(m_paths.first());
        QTRY_VERIFY(m_window->getProject());
        // The starting state of a window that has not been connected yet. It shows Live mode,
        // unlike the state after a Disconnect step checked in run().
        QCOMPARE(shownControls(), QStringList({QStringLiteral("Disconnected"), QStringLiteral("Live mode"),
                                               QStringLiteral("Upload"), QStringLiteral("Connect")}));
    }

    void cleanupTestCase() { nvtest::closeConnectionWindow(m_window, m_controller); }

    // Each order starts disconnected with a project open, as the one before ends, or left
    // off when it failed.
    void init() { nvtest::logOff(manager()); }

    void stripThroughAConnection_data()
    {
        // The steps are stored as int and cast back to Step when they are run.
        QTest::addColumn<QList<int>>("steps");
        QTest::newRow("as reported") << QList<int>{LogIn, LiveOn, LiveOff, Disconnect, OpenAnother};
        QTest::newRow("disconnected in live mode") << QList<int>{LogIn, LiveOn, Disconnect, OpenAnother};
        // The second LiveOn is again a click on a toggle, so it passes only if opening another
        // project has switched live mode off while the login stayed.
        QTest::newRow("opened while connected") << QList<int>{LogIn, OpenAnother, LiveOn, OpenAnother, LiveOn, LiveOff,
                                                              Disconnect, OpenAnother};
        QTest::newRow("opened twice") << QList<int>{OpenAnother, LogIn, Disconnect, OpenAnother, OpenAnother};
    }

    void stripThroughAConnection()
    {
        QFETCH(QList<int>, steps);
        const QString order = QLatin1String(QTest::currentDataTag());
        // Puts back the size in case the row before left the window larger or smaller.
        m_window->resize(nvtest::smallScreen());
        for (int i = 0; i < steps.size(); ++i) {
            run(Step(steps.at(i)));
            // Later steps build on this one, so the row ends at the first failure instead of
            // reporting its consequences.
            if (QTest::currentTestFailed())
                return;
            look(order, i, Step(steps.at(i)));
            if (QTest::currentTestFailed())
                return;
        }
    }
};

NV_TEST_MAIN(TestConnectionStripGallery)
#include "tst_connectionstripgallery.moc"
