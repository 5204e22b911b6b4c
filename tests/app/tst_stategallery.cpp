// The main window as a user fills it, maximised on a 1280 x 800 screen: a device of each
// kind selected in the plan, scene and mask editors, a program step, a show element of
// each type, an event of each type and its action, every dock opened from the View menu,
// every Simulation input panel ticked. After each the window must stay on the screen and
// read well there (support/widgets/lookcheck.h); each state is written as a PNG.

#include "app/nolvex_designer.h"
#include "configuration/configtab.h"
#include "configuration/events/eventactiontable.h"
#include "configuration/events/eventactiontableview.h"
#include "configuration/programs/projectprogramtable.h"
#include "configuration/programs/projectprogramtableview.h"
#include "lists/projectelementsandgroupstreewidget.h"
#include "lists/projectelementsgui.h"
#include "model/abstractmovieelement.h"
#include "model/hardware/projectelement.h"
#include "model/movielayer.h"
#include "model/movielayerslist.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "plan/customgraphicsscene.h"
#include "plan/graphicprojectwidget.h"
#include "plan/nvgraphicsview.h"
#include "simulationviews/driversimulatorwidget.h"
#include "simulationviews/simulationtab.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testregistry.h"
#include "windowtest.h"
#include "support/widgets/galleryskin.h"
#include "touchpanel/workspace/touchpanelquickharness.h"
#include "widgets/separatetabwidget.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QGraphicsItem>
#include <QMenu>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

class TestStateGallery : public QObject
{
    Q_OBJECT

    std::unique_ptr<Nolvex_Designer> m_window;
    Project* m_project = nullptr;
    // One plan element of each kind of device.
    QList<QSharedPointer<ProjectElement>> m_devices;

    // Maximised again before each state, as the user left it.
    void maximised() { m_window->resize(nvtest::smallScreen()); }

    // The state as the user sees it once the editors have settled their docks (the routing's
    // queued calls): checked on the screen and written.
    void look(const QString& name)
    {
        QTest::qWait(150);
        // Maximised: the window is as large as the screen unless what it holds needs more.
        maximised();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QTest::qWait(50);
        nvtest::verifyOnSmallScreen(m_window.get(), name);
        QString file = QStringLiteral("state-") + name.toLower();
        file.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
        const QString path = QDir::current().absoluteFilePath(file + QStringLiteral(".png"));
        QVERIFY(m_window->grab().toImage().save(path, "PNG"));
    }

    void showTab(int tab)
    {
        m_window->mainTabWidget()->setCurrentIndex(tab);
        QCOMPARE(m_window->currentTab(), tab);
    }

    // A click on the device's item on the plan, scrolled into sight first.
    static void clickOnPlan(GraphicProjectWidget* plan, const QSharedPointer<ProjectElement>& device)
    {
        QTRY_VERIFY(plan->isVisible());
        QGraphicsItem* item = plan->getScene()->itemOfElement(device);
        QVERIFY(item);
        // Where the device stands, once the plan has placed its item there.
        const QPointF onPlan = plan->getScene()->mapFromProject(device->getPosition());
        QTRY_VERIFY(item->sceneBoundingRect().contains(onPlan));
        plan->getView()->ensureVisible(item);
        const QPoint at = plan->getView()->mapFromScene(onPlan);
        QTest::mouseClick(plan->getView()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_COMPARE(plan->selectedProjectElements(), QList<QSharedPointer<ProjectElement>>{device});
    }

    // A click on the device's row in the Devices dock.
    void clickInDevices(const QSharedPointer<ProjectElement>& device)
    {
        ProjectElementsAndGroupsTreeWidget* tree = m_window->findChild<ProjectElementsGUI*>()->getTree();
        QTRY_VERIFY(tree->isVisible());
        QTreeWidgetItem* row = tree->itemOf(device);
        QVERIFY(row);
        tree->scrollToItem(row);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(row).center());
        QTRY_VERIFY(row->isSelected());
    }

    ConfigTab* configTab() const { return m_window->findChild<ConfigTab*>(); }

    template<typename Element>
    void select(const QSharedPointer<Element>& element)
    {
        m_project->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<Element>>{element}));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(tptest::openGLAvailable());
        nvtest::prepareWindowRun();
        QVERIFY(nvtest::applyGallerySkin());
        ScriptedPrompts::install();

        m_window = std::make_unique<Nolvex_Designer>();
        m_window->showNormal();
        maximised();
        ProjectFixture::Options options;
        options.fixtures = 12;
        std::unique_ptr<Project> built = ProjectFixture::build(options);
        ProjectFixture::addShowsAndGroups(*built);
        ProjectFixture::addSimulation(*built);
        m_devices = ProjectFixture::addEveryKindOfDevice(*built, 400);
        m_project = built.get();
        m_window->projectReadOk(built.release(), QStringLiteral("/projects/hall.cfg515"));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        m_window.reset();
    }

    // The Project tab's plan with a device of each kind selected.
    void planSelections()
    {
        showTab(Nolvex_Designer::VisualProject);
        auto* plan = qobject_cast<GraphicProjectWidget*>(m_window->mainTabWidget()->widget(Nolvex_Designer::VisualProject));
        QVERIFY(plan);
        for (const QSharedPointer<ProjectElement>& device : qAsConst(m_devices)) {
            maximised();
            clickOnPlan(plan, device);
            look(QStringLiteral("project, ") + device->getName());
        }
    }

    // A scene open: the Control dock shows what each kind of device offers, and all of them
    // at once.
    void sceneSelections()
    {
        showTab(Nolvex_Designer::Config);
        select(m_project->getProjectSceneAt(0));
        GraphicProjectWidget* plan = configTab()->getGraphicProject();
        for (const QSharedPointer<ProjectElement>& device : qAsConst(m_devices)) {
            maximised();
            clickOnPlan(plan, device);
            look(QStringLiteral("scene, ") + device->getName());
        }
        maximised();
        QTest::keyClick(plan, Qt::Key_A, Qt::ControlModifier);
        QTRY_COMPARE(plan->selectedProjectElements().size(), m_project->getProjectElementsCount());
        look(QStringLiteral("scene, every device"));
    }

    // A mask open (its sliders in place of the plan): devices picked in the Devices dock.
    void maskSelections()
    {
        showTab(Nolvex_Designer::Config);
        select(m_project->getProjectMaskAt(0));
        for (const QSharedPointer<ProjectElement>& device : qAsConst(m_devices)) {
            maximised();
            clickInDevices(device);
            look(QStringLiteral("mask, ") + device->getName());
        }
    }

    void programStep()
    {
        showTab(Nolvex_Designer::Config);
        maximised();
        select(m_project->getProjectProgramAt(0));
        auto* steps = m_window->findChild<ProjectProgramTable*>();
        QTRY_VERIFY(steps->isVisible());
        QAbstractItemView* view = steps->view();
        const QModelIndex second = view->model()->index(1, 0);
        view->scrollTo(second);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(second).center());
        QTRY_COMPARE(steps->selectedSteps().size(), 1);
        look(QStringLiteral("program, step 2"));
    }

    // The editable show (the last): one element of each type selected in turn.
    void showElements()
    {
        showTab(Nolvex_Designer::Config);
        const QSharedPointer<ProjectMovie> show = m_project->getProjectMovieAt(m_project->getProjectMoviesCount() - 1);
        select(show);
        QMap<AbstractMovieElement::MovieElementType, QSharedPointer<AbstractMovieElement>> ofType;
        for (const QSharedPointer<MovieLayer>& layer : show->layers()->layers())
            for (const QSharedPointer<AbstractMovieElement>& element : layer->elements())
                if (!ofType.contains(element->type()))
                    ofType.insert(element->type(), element);
        QVERIFY(ofType.size() >= 3);
        const QStringList names = {QStringLiteral("scene"), QStringLiteral("program"), QStringLiteral("stream"),
                                   QStringLiteral("effect")};
        for (auto it = ofType.cbegin(); it != ofType.cend(); ++it) {
            maximised();
            for (const QSharedPointer<AbstractMovieElement>& selected : show->selectedElements())
                selected->setSelected(false);
            it.value()->setSelected(true);
            look(QStringLiteral("show, %1 element").arg(names.value(it.key())));
        }
        for (const QSharedPointer<AbstractMovieElement>& selected : show->selectedElements())
            selected->setSelected(false);
    }

    // An event of each type the project has, then an action of the last one.
    void events()
    {
        showTab(Nolvex_Designer::Config);
        QMap<ProjectEvent::EventType, QSharedPointer<ProjectEvent>> ofType;
        for (int i = 0; i < m_project->getProjectEventsCount(); ++i)
            if (!ofType.contains(m_project->getProjectEventAt(i)->getEventType()))
                ofType.insert(m_project->getProjectEventAt(i)->getEventType(), m_project->getProjectEventAt(i));
        QSharedPointer<ProjectEvent> withActions;
        for (auto it = ofType.cbegin(); it != ofType.cend(); ++it) {
            maximised();
            select(it.value());
            look(QStringLiteral("event, ") + QLatin1String(QMetaEnum::fromType<ProjectEvent::EventType>().valueToKey(it.key())));
            if (it.value()->getEventActionsCount() > 0)
                withActions = it.value();
        }
        QVERIFY(withActions);
        maximised();
        select(withActions);
        auto* actions = m_window->findChild<EventActionTable*>();
        QTRY_VERIFY(actions->isVisible());
        QAbstractItemView* view = actions->view();
        const QModelIndex first = view->model()->index(0, 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(first).center());
        QTRY_VERIFY(view->selectionModel()->isRowSelected(0, QModelIndex()));
        look(QStringLiteral("event, action"));
    }

    // Every dock the View menu offers on the tab, opened one after another, with a scene and a
    // colour device selected on the Configuration tab.
    void docksFromTheViewMenu_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("project") << int(Nolvex_Designer::VisualProject);
        QTest::newRow("configuration") << int(Nolvex_Designer::Config);
        QTest::newRow("simulation") << int(Nolvex_Designer::Simulation);
    }

    void docksFromTheViewMenu()
    {
        QFETCH(int, tab);
        showTab(tab);
        if (tab == Nolvex_Designer::Config) {
            select(m_project->getProjectSceneAt(0));
            clickOnPlan(configTab()->getGraphicProject(), m_devices.at(2));
        }
        for (QAction* toggle : m_window->viewMenu()->actions()) {
            if (!qobject_cast<QDockWidget*>(toggle->parent()) || !toggle->isEnabled() || toggle->isChecked()
                || !toggle->isVisible())
                continue;
            maximised();
            toggle->trigger();
            look(QStringLiteral("%1, dock %2").arg(QLatin1String(QTest::currentDataTag()), toggle->text().remove(QLatin1Char('&'))));
        }
    }

    // The Simulation tab's input panels, ticked one after another.
    void simulationPanels()
    {
        showTab(Nolvex_Designer::Simulation);
        auto* simulator = m_window->findChild<DriverSimulatorWidget*>();
        QVERIFY(simulator);
        const QList<QCheckBox*> boxes = {simulator->dmxInputCheckBox(), simulator->digitalCheckBox(),
                                         simulator->externalDigitalCheckBox(), simulator->analogCheckBox(),
                                         simulator->externalAnalogCheckBox()};
        for (QCheckBox* box : boxes) {
            if (!box->isVisible() || !box->isEnabled() || box->isChecked())
                continue;
            maximised();
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QStyle::visualRect(box->layoutDirection(), box->rect(), QRect(2, 2, 12, box->height() - 4)).center());
            QTRY_VERIFY(box->isChecked());
            look(QStringLiteral("simulation, ") + box->text().remove(QLatin1Char('&')));
        }
    }
};

NV_TEST_MAIN(TestStateGallery)
#include "tst_stategallery.moc"
