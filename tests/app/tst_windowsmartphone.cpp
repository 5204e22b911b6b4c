// The smartphone page editor in the window: picking a zone shows its page on the Config
// tab; New and drops there are undo steps the window's Undo takes back; another project
// leaves nothing of the old zone in the editor.

#include "app/nolvex_designer.h"
#include "controller/settings/smartphonepreviewwidget.h"
#include "controller/settings/smartphonezoneconfigitemslistwidget.h"
#include "controller/settings/smartphonezoneconfigitemsmodel.h"
#include "controller/settings/smartphonezoneconfigitemwidget.h"
#include "controller/settings/smartphonezoneconfigwidget.h"
#include "lists/smartphoneelementcombobox.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/nvmimedata.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectscene.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "windowtest.h"
#include "support/widgets/modaldialogs.h"
#include "widgets/emptydialog.h"
#include "widgets/iconloader.h"
#include "widgets/separatetabwidget.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QListView>
#include <QMenu>
#include <QToolBar>
#include <QtTest>

// Drives the smartphone editor inside a real main window and checks model, views and undo
// together. Each test has its own window and project: init() builds the fixture project and moves
// it to the window helper, and cleanup() destroys the window. A test selects a zone through the
// project, then reads what the editor, its item list and its preview hold. Dialogs and questions
// are answered by handlers and queued replies, which have to be in place before the action that
// raises them.
class TestWindowSmartphone : public QObject
{
    Q_OBJECT

    std::unique_ptr<Nolvex_Designer> m_window;
    // Not owned by the test, since init() gives the project away. It is set to null as soon as
    // another project replaces it or the window is gone, so that no later step reaches through it.
    Project* m_project = nullptr;
    ScriptedPrompts* m_prompts = nullptr;

    SmartphoneZoneConfigWidget* editor() const { return m_window->findChild<SmartphoneZoneConfigWidget*>(); }
    QWidget* configPage() const { return m_window->mainTabWidget()->widget(Nolvex_Designer::Config); }
    QAction* undoAction() const
    {
        // The entry is found by the platform's standard undo shortcut, so its text does not
        // matter. Null means there is no such entry; the caller checks for that before use.
        for (QAction* action : m_window->editMenu()->actions()) {
            if (action->shortcut() == QKeySequence(QKeySequence::Undo))
                return action;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
    }

    void init()
    {
        m_prompts = ScriptedPrompts::install();
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectFixture::addCrossReferences(*built);
        nvtest::showConfigWindow(m_window, std::move(built), m_project);
    }

    void cleanup()
    {
        nvtest::clearModalHandlers();
        m_window.reset();
        m_project = nullptr;
    }

    void editorFollowsTheSelectedZone()
    {
        QVERIFY(editor());
        QVERIFY(!editor()->zone());
        const QSharedPointer<ProjectZone> first = m_project->getProjectZoneAt(0);
        m_project->setActiveConfigElement(first);
        QCOMPARE(configPage(), editor());
        QVERIFY(editor()->isVisible());
        QCOMPARE(editor()->zone(), first);
        QCOMPARE(editor()->itemsList()->view()->model()->rowCount(), first->smartphoneZone()->getItemsCount());

        // A press on the second zone's tab in the preview goes through the window's routing.
        SmartphonePreviewWidget* preview = editor()->preview();
        QVERIFY(preview->isVisible());
        // repaint() paints at once, where update() would wait for the event loop, and the tab
        // rectangles are read right after it. For a zone without a rectangle value() gives a
        // default QRect, which isValid() rejects.
        preview->repaint();
        const QSharedPointer<ProjectZone> second = m_project->getProjectZoneAt(1);
        const QRect tab = preview->tabRects().value(second);
        QVERIFY(tab.isValid());
        QTest::mouseClick(preview, Qt::LeftButton, Qt::NoModifier, tab.center());
        QCOMPARE(m_project->activeConfigElement(), second.staticCast<ProjectConfigElement>());
        QCOMPARE(editor()->zone(), second);
        QCOMPARE(editor()->itemsList()->view()->model()->rowCount(), 3);

        // Another project: the editor lets go of the old zone.
        m_window->slotNewProjectRequested();
        QVERIFY(m_window->getProject() != m_project);
        m_project = nullptr;
        QVERIFY(!editor()->zone());
        QVERIFY(!preview->zone());
        QCOMPARE(editor()->itemsList()->view()->model()->rowCount(), 0);
    }

    void newAndDropAreUndoneByTheWindow()
    {
        const QSharedPointer<ProjectZone> first = m_project->getProjectZoneAt(0);
        m_project->setActiveConfigElement(first);
        // Taken after the zone is selected and before the first edit, so the comparison at the end
        // covers just the two edits and their undo.
        const QStringList before = ProjectSnapshot::take(*m_project);
        SmartphoneZoneConfigItemsListWidget* list = editor()->itemsList();
        const int count = first->smartphoneZone()->getItemsCount();

        // Registered before the click, because the dialog opens and closes inside mouseClick() and
        // the checks follow directly. A failing QVERIFY in the lambda returns from the lambda
        // alone, not from the test function.
        nvtest::answerNextModal<EmptyDialog>(true, [](EmptyDialog* dialog) {
            auto* form = qobject_cast<SmartphoneZoneConfigItemWidget*>(dialog->getWidget());
            QVERIFY(form);
            form->typeComboBox()->setCurrentIndex(form->typeComboBox()->findText(QStringLiteral("Status")));
            form->elementComboBox()->setCurrentIndex(1);
        });
        QAction* newAction = nullptr;
        for (QAction* action : list->toolBar()->actions()) {
            if (action->text() == QLatin1String("New"))
                newAction = action;
        }
        QVERIFY(newAction);
        QTest::mouseClick(list->toolBar()->widgetForAction(newAction), Qt::LeftButton);
        QCOMPARE(first->smartphoneZone()->getItemsCount(), count + 1);
        // The old items fill indices 0 to count - 1, so index count is the appended one: with 3
        // items before, the new one is at 3.
        QCOMPARE(first->smartphoneZone()->getItemAt(count)->getName(), QStringLiteral("Status 2"));
        QCOMPARE(list->view()->model()->rowCount(), count + 1);

        // A global scene dropped on the list comes into the zone when the user agrees.
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        NvMimeData data;
        data.setScenes({m_project->getProjectSceneAt(6)});
        // Row 0 with an invalid parent means before the first top-level row, so the dropped scene
        // becomes item 0 and the items already there move down by one.
        QVERIFY(list->model()->dropMimeData(&data, Qt::CopyAction, 0, 0, QModelIndex()));
        QCOMPARE(first->smartphoneZone()->getItemAt(0)->getProjectScene(), m_project->getProjectSceneAt(6));
        QCOMPARE(m_project->getProjectSceneAt(6)->getProjectZone(), first);
        QCOMPARE(editor()->preview()->zone(), first);

        QAction* undo = undoAction();
        QVERIFY(undo && undo->isEnabled());
        // Undo runs backwards: from count + 2 items the first trigger takes out the drop, which
        // also frees the scene from the zone, and the second takes out the New item, leaving
        // count.
        undo->trigger();
        QVERIFY(!m_project->getProjectSceneAt(6)->getProjectZone());
        undo->trigger();
        QCOMPARE(list->view()->model()->rowCount(), count);
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*m_project)), QString());
    }
};

NV_TEST_MAIN(TestWindowSmartphone)
#include "tst_windowsmartphone.moc"
