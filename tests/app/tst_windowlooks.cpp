// The window read as a user reads it, on both skins: the marks of the lists stand out from
// the selection, the tool bars' icons from their buttons, spin boxes show their arrows,
// the Device Library's tool bar keeps its buttons when the user comes back to it, and the
// program's step fields show whole.

#include "app/nolvex_designer.h"
#include "configuration/configurationtoolbox.h"
#include "configuration/programs/lasttimecell.h"
#include "configuration/programs/projectprogramswidget.h"
#include "configuration/programs/projectprogramtable.h"
#include "configuration/programs/projectprogramtableview.h"
#include "configuration/scenes/projectsceneswidget.h"
#include "library/devicelibrarywidget.h"
#include "lists/projectelementsandgroupstreewidget.h"
#include "model/project.h"
#include "model/projectconfigelementlistmodel.h"
#include "model/projectscene.h"
#include "lists/projectelementsgui.h"
#include "lists/projectconfigelementwidget.h"
#include "library/devicelibrarycategoryview.h"
#include "library/devicelibrarycategorytableview.h"
#include "widgets/multitoolbox.h"
#include "model/projectprogram.h"
#include "model/programstep.h"
#include "widgets/tabwidget.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/contrast.h"
#include "support/widgets/galleryskin.h"
#include "windowtest.h"
#include "widgets/pagewidget.h"
#include "widgets/movietimeedit.h"
#include "widgets/tabwidget.h"
#include "touchpanel/workspace/touchpanelquickharness.h"
#include "support/testregistry.h"

#include <QAbstractSpinBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QPainter>
#include <QStyleOptionSpinBox>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// One row as the view's delegate paints it in the given state.
QImage paintedRow(QAbstractItemView* view, const QModelIndex& index, QStyle::State state)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = QRect(0, 0, 260, 22);
    option.state = QStyle::State_Enabled | state;
    option.font = view->font();
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(view->palette().color(QPalette::Base));
    QPainter painter(&image);
    view->itemDelegate(index)->paint(&painter, option, index);
    return image;
}

} // namespace

class TestWindowLooks : public QObject
{
    Q_OBJECT

    std::unique_ptr<Nolvex_Designer> m_window;
    Project* m_project = nullptr;

    void openOnSkin(const QString& skin)
    {
        QVERIFY(nvtest::applySkin(skin));
        ProjectFixture::Options options;
        options.fixtures = 12;
        nvtest::showConfigWindow(m_window, ProjectFixture::build(options), m_project);
        // The window opens maximized: out of that state, at the size measured.
        m_window->showNormal();
        m_window->resize(1920, 1080);
        settle();
    }

    // The window at its size with every layout it asked for done: the resize and a switch of
    // tab or selection lay the docks out on later turns of the event loop, later still on a
    // busy machine, and nothing is measured before they have run.
    void settle()
    {
        QTRY_COMPARE(m_window->size(), QSize(1920, 1080));
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
    }

    // The window at 1920 x 1080 with a project of twelve fixtures, as it opens it.
    static void showWithProject(Nolvex_Designer& window)
    {
        window.showNormal();
        window.resize(1920, 1080);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ProjectFixture::Options options;
        options.fixtures = 12;
        window.projectReadOk(ProjectFixture::build(options).release(), QString());
    }

    // The window on the skin, on the configuration tab: its tool box.
    ConfigurationToolBox* openToolBoxOnSkin(const QString& skin)
    {
        openOnSkin(skin);
        m_window->mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);
        return m_window->findChild<ConfigurationToolBox*>();
    }

private slots:
    void initTestCase()
    {
        // The touch-panel tab draws with OpenGL, which needs an X server.
        QVERIFY(tptest::openGLAvailable());
        nvtest::prepareWindowRun();
        ScriptedPrompts::install();
    }

    void cleanup()
    {
        m_window.reset();
        m_project = nullptr;
        QVERIFY(nvtest::applyDefaultSkin());
    }

    void listMarksReadOnTheSelection_data() { toolBarIconsReadOnEachSkin_data(); }

    // The active scene's mark in the tool box's list, and a device of the Devices dock,
    // selected in the active window, selected in a window in the background, not selected.
    void listMarksReadOnTheSelection()
    {
        QFETCH(QString, skin);
        openOnSkin(skin);
        const QSharedPointer<ProjectScene> scene = m_project->getProjectSceneAt(0);
        m_project->setSelectedConfigElements(scene);
        QListView* scenes = m_window->findChild<ConfigurationToolBox*>()->scenesWidget()->listView();
        const QModelIndex active = scenes->model()->index(0, 0);
        QVERIFY(active.data(ProjectConfigElementListModel::IsCurrentRole).toBool());
        ProjectElementsAndGroupsTreeWidget* devices = m_window->findChild<ProjectElementsGUI*>()->getTree();
        QVERIFY(devices->model()->rowCount() > 0);
        const QModelIndex device = devices->model()->index(0, 0);
        const QList<QPair<const char*, QStyle::State>> states = {
            {"selected, active", QStyle::State_Selected | QStyle::State_Active},
            {"selected, in the background", QStyle::State_Selected},
            {"not selected", QStyle::State_Active}};
        for (const auto& state : states) {
            const double sceneRatio = nvtest::strongestContrast(paintedRow(scenes, active, state.second));
            QVERIFY2(sceneRatio >= 3, qPrintable(QStringLiteral("scene, %1: %2").arg(QLatin1String(state.first)).arg(sceneRatio)));
            const double deviceRatio = nvtest::strongestContrast(paintedRow(devices, device, state.second));
            QVERIFY2(deviceRatio >= 3,
                     qPrintable(QStringLiteral("device, %1: %2").arg(QLatin1String(state.first)).arg(deviceRatio)));
        }
    }

    void toolBarIconsReadOnEachSkin_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::newRow("dark") << "default";
        QTest::newRow("light") << "light";
    }

    // Every enabled tool button with an icon in the tool bars of the plan and the
    // configuration tabs.
    void toolBarIconsReadOnEachSkin()
    {
        QFETCH(QString, skin);
        openOnSkin(skin);
        int checked = 0;
        for (int tab : {int(Nolvex_Designer::VisualProject), int(Nolvex_Designer::Config)}) {
            m_window->mainTabWidget()->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            for (QToolBar* bar : m_window->findChildren<QToolBar*>()) {
                if (!bar->isVisible())
                    continue;
                for (QToolButton* button : bar->findChildren<QToolButton*>()) {
                    if (!button->isVisible() || !button->isEnabled() || button->icon().isNull())
                        continue;
                    const double ratio = nvtest::iconContrast(button);
                    QVERIFY2(ratio >= 3, qPrintable(QStringLiteral("%1 in %2: %3")
                                                        .arg(button->toolTip(), bar->objectName())
                                                        .arg(ratio)));
                    ++checked;
                }
            }
        }
        QVERIFY(checked > 10);
    }

    void spinBoxesShowTheirArrows_data() { toolBarIconsReadOnEachSkin_data(); }

    // The up and down buttons of the spin boxes of the controller settings.
    void spinBoxesShowTheirArrows()
    {
        QFETCH(QString, skin);
        openOnSkin(skin);
        m_window->mainTabWidget()->setCurrentIndex(Nolvex_Designer::Settings);
        QCoreApplication::processEvents();
        int checked = 0;
        for (QAbstractSpinBox* spin : m_window->findChildren<QAbstractSpinBox*>()) {
            if (!spin->isVisible() || !spin->isEnabled() || spin->buttonSymbols() == QAbstractSpinBox::NoButtons
                || spin->inherits("NvSpinBox"))
                continue;
            QStyleOptionSpinBox option;
            option.initFrom(spin);
            option.subControls = QStyle::SC_All;
            option.buttonSymbols = spin->buttonSymbols();
            option.frame = spin->hasFrame();
            option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
            const QImage shown = spin->grab().toImage();
            for (QStyle::SubControl button : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
                const QRect area = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, button, spin);
                QVERIFY2(area.width() > 6 && area.height() > 6, spin->metaObject()->className());
                // Inside the button, off its edges: the arrow.
                const double ratio = nvtest::strongestContrast(shown.copy(area.adjusted(2, 2, -2, -2)));
                QVERIFY2(ratio >= 3, qPrintable(QStringLiteral("%1 %2: %3")
                                                    .arg(QLatin1String(spin->metaObject()->className()))
                                                    .arg(spin->objectName())
                                                    .arg(ratio)));
            }
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    // Pages opened in the configuration tool box show their lists, not three rows of them.
    void toolBoxListsShowTheirRows()
    {
        openOnSkin(QStringLiteral("default"));
        ConfigurationToolBox* toolBox = m_window->findChild<ConfigurationToolBox*>();
        QTRY_VERIFY(toolBox->isVisible());
        for (QWidget* content : {static_cast<QWidget*>(toolBox->scenesWidget()),
                                 static_cast<QWidget*>(toolBox->programsWidget())}) {
            PageWidget* page = toolBox->pageForWidget(content);
            QVERIFY(page && page->isCollapsed());
            QTest::mouseClick(page->header(), Qt::LeftButton, {}, QPoint(20, 13));
            QVERIFY(page->isExpanded());
        }
        QCoreApplication::processEvents();
        QListView* scenes = toolBox->scenesWidget()->listView();
        const int rows = scenes->model()->rowCount();
        QVERIFY(rows >= 4);
        const int shown = scenes->viewport()->height() / scenes->sizeHintForRow(0);
        QVERIFY2(shown >= qMin(rows, 6), qPrintable(QStringLiteral("%1 of %2 rows").arg(shown).arg(rows)));
    }

    // The configuration tab sizes the docks beside it; back on the plan, the Device
    // Library's tool bar still shows every button.
    void deviceLibraryToolBarKeepsItsButtons()
    {
        QVERIFY(nvtest::applyDefaultSkin());
        const nvtest::ProgramFont programFont;
        Nolvex_Designer window;
        showWithProject(window);
        QCOMPARE(window.currentTab(), int(Nolvex_Designer::VisualProject));
        auto* library = window.findChild<DeviceLibraryWidget*>();
        const auto hiddenButtons = [library] {
            QToolBar* bar = library->toolBar();
            int hidden = 0;
            for (QAction* action : bar->actions()) {
                QWidget* widget = bar->widgetForAction(action);
                if (action->isVisible() && widget && !widget->isVisible())
                    ++hidden;
            }
            return hidden;
        };
        QTRY_VERIFY(library->isVisible());
        QTRY_COMPARE(hiddenButtons(), 0);
        for (int round = 0; round < 2; ++round) {
            window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);
            QTest::qWait(50);
            window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::VisualProject);
            QTRY_VERIFY(library->isVisible());
            QTest::qWait(50);
            QVERIFY2(library->width() >= library->toolBar()->sizeHint().width(),
                     qPrintable(QStringLiteral("%1 < %2").arg(library->width()).arg(library->toolBar()->sizeHint().width())));
            QCOMPARE(hiddenButtons(), 0);
        }
        // The side's width is handed between the tabs' docks: the narrowest it may get.
        QDockWidget* dock = nullptr;
        for (QWidget* up = library->parentWidget(); up && !dock; up = up->parentWidget())
            dock = qobject_cast<QDockWidget*>(up);
        QVERIFY(dock);
        auto* dockWindow = qobject_cast<QMainWindow*>(dock->parentWidget());
        QVERIFY(dockWindow);
        dockWindow->resizeDocks({dock}, {40}, Qt::Horizontal);
        QCoreApplication::processEvents();
        QVERIFY2(library->width() >= library->toolBar()->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 < %2").arg(library->width()).arg(library->toolBar()->sizeHint().width())));
        QTRY_COMPARE(hiddenButtons(), 0);
        window.currentProjectChanged(nullptr);
    }

    void programStepFieldsShowWhole_data() { toolBarIconsReadOnEachSkin_data(); }

    // The Steps dock of a program at 1920 x 1080: every button and time field above the
    // step table shows whole, the "Last time" field too, and the docks beside keep their width.
    void programStepFieldsShowWhole()
    {
        QFETCH(QString, skin);
        openOnSkin(skin);
        m_window->mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);
        QTRY_VERIFY(m_window->findChild<ConfigurationToolBox*>()->isVisible());
        settle();
        QDockWidget* effects = nullptr;
        for (QDockWidget* dock : m_window->findChildren<QDockWidget*>())
            if (dock->isVisible() && dock->windowTitle() == QLatin1String("Effects"))
                effects = dock;
        const int effectsWidth = effects ? effects->width() : 0;
        m_project->setSelectedConfigElements(m_project->getProjectProgramAt(1));
        auto* table = m_window->findChild<ProjectProgramTable*>();
        QVERIFY(table);
        QTRY_VERIFY(table->isVisible());
        settle();
        const QList<QWidget*> fields = {table->toolBar(), table->riseTimeEdit(), table->lastTimeCell()};
        for (QWidget* field : fields) {
            QVERIFY2(field->isVisible(), field->metaObject()->className());
            const QRect shown(field->mapTo(table, QPoint()), field->size());
            QVERIFY2(table->rect().contains(shown) && field->width() >= field->sizeHint().width(),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 (wants %6) in %7x%8")
                                    .arg(QLatin1String(field->metaObject()->className()))
                                    .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                                    .arg(field->sizeHint().width()).arg(table->width()).arg(table->height())));
        }
        for (QLabel* label : table->findChildren<QLabel*>()) {
            if (label->text() == QLatin1String("Last time:") || label->text() == QLatin1String("Rise time:")) {
                QVERIFY2(label->isVisible(), qPrintable(label->text()));
                QVERIFY(table->rect().contains(QRect(label->mapTo(table, QPoint()), label->size())));
            }
        }
        // The table keeps rows to show below the fields.
        QVERIFY2(table->view()->viewport()->height() >= 3 * table->view()->verticalHeader()->defaultSectionSize(),
                 qPrintable(QString::number(table->view()->viewport()->height())));
        if (effects)
            QCOMPARE(effects->width(), effectsWidth);
    }

    void windowOnEachSkin_data() { toolBarIconsReadOnEachSkin_data(); }

    // The window as the user sees it, written as window-<view>-<skin>.png.
    void windowOnEachSkin()
    {
        QFETCH(QString, skin);
        openOnSkin(skin);
        const auto save = [this, &skin](const char* view) {
            QCoreApplication::processEvents();
            QVERIFY(m_window->grab().save(QStringLiteral("window-%1-%2.png").arg(QLatin1String(view), skin)));
        };
        m_window->mainTabWidget()->setCurrentIndex(Nolvex_Designer::VisualProject);
        save("project");
        m_window->mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);
        ConfigurationToolBox* toolBox = m_window->findChild<ConfigurationToolBox*>();
        toolBox->expandItem(toolBox->scenesWidget());
        toolBox->expandItem(toolBox->programsWidget());
        m_project->setSelectedConfigElements(m_project->getProjectSceneAt(0));
        save("scene");
        m_project->setSelectedConfigElements(m_project->getProjectProgramAt(1));
        save("program");
        m_window->mainTabWidget()->setCurrentIndex(Nolvex_Designer::Settings);
        save("settings");
    }

    void skinReachesTheFaces_data() { toolBarIconsReadOnEachSkin_data(); }

    // The faces the window paints itself follow the skin: the tool box's headers, the
    // library's category bars, a list's selection and a list's tool bar are drawn in the
    // skin's own tones, close to its window colour (dark on the dark skin, light on the
    // light one), as drawn on the screen.
    void skinReachesTheFaces()
    {
        QFETCH(QString, skin);
        ConfigurationToolBox* toolBox = openToolBoxOnSkin(skin);
        toolBox->expandItem(toolBox->scenesWidget());
        QTRY_VERIFY(toolBox->scenesWidget()->isVisible());
        QCoreApplication::processEvents();
        const QColor window = m_window->palette().color(QPalette::Window);
        const auto faceOf = [](QWidget* widget, const QRect& area) {
            return nvtest::dominantColour(widget->grab(area).toImage());
        };
        QListView* scenes = toolBox->scenesWidget()->listView();
        const QModelIndex first = scenes->model()->index(0, 0);
        const QList<QPair<QString, QColor>> faces = {
            {QStringLiteral("tool-box header"),
             faceOf(toolBox->pageForWidget(toolBox->scenesWidget())->header(),
                    toolBox->pageForWidget(toolBox->scenesWidget())->header()->rect())},
            {QStringLiteral("list selection"),
             nvtest::dominantColour(paintedRow(scenes, first, QStyle::State_Selected | QStyle::State_Active))},
            {QStringLiteral("list tool bar"),
             faceOf(toolBox->scenesWidget()->toolBar(), toolBox->scenesWidget()->toolBar()->rect())},
        };
        m_window->mainTabWidget()->setCurrentIndex(Nolvex_Designer::VisualProject);
        auto* library = m_window->findChild<DeviceLibraryWidget*>();
        QTRY_VERIFY(library->isVisible());
        PageWidget* bar = library->toolBox()->pageForWidget(library->allCategoryView());
        QVERIFY(bar);
        const QColor category = faceOf(bar->header(), bar->header()->rect());
        for (const auto& face : faces + QList<QPair<QString, QColor>>{{QStringLiteral("category bar"), category}}) {
            const double ratio = nvtest::contrast(face.second, window);
            QVERIFY2(ratio < 1.6, qPrintable(QStringLiteral("%1 %2 on a %3 window: %4:1")
                                                 .arg(face.first, face.second.name(), window.name())
                                                 .arg(ratio)));
        }
    }

    void listToolBarsShowEveryButton_data() { toolBarIconsReadOnEachSkin_data(); }

    // Each list of the tool box, opened in the dock at its width: every button of its tool
    // bar shows whole; none goes behind the bar's extension, a sliver at its end.
    void listToolBarsShowEveryButton()
    {
        QFETCH(QString, skin);
        ConfigurationToolBox* toolBox = openToolBoxOnSkin(skin);
        QTRY_VERIFY(toolBox->isVisible());
        int checked = 0;
        for (PageWidget* page : toolBox->pages()) {
            auto* list = qobject_cast<ProjectConfigElementWidget*>(page->widget());
            if (!list)
                continue;
            toolBox->expandItem(list);
            QTRY_VERIFY(list->toolBar()->isVisible());
            QCoreApplication::processEvents();
            QToolBar* bar = list->toolBar();
            // What of the bar shows on the screen, in the window's coordinates.
            QWidget* window = toolBox->window();
            QRect shown(bar->mapTo(window, QPoint()), bar->size());
            for (QWidget* up = bar->parentWidget(); up && up != window; up = up->parentWidget())
                shown &= QRect(up->mapTo(window, QPoint()), up->size());
            for (QAction* action : bar->actions()) {
                QWidget* button = bar->widgetForAction(action);
                if (!action->isVisible() || !button)
                    continue;
                QVERIFY2(button->isVisible(), qPrintable(QStringLiteral("%1: %2 behind the extension")
                                                             .arg(page->getLabel(), action->toolTip())));
                const QRect placed(button->mapTo(window, QPoint()), button->size());
                QVERIFY2(shown.contains(placed) && button->width() >= button->sizeHint().width() - 2,
                         qPrintable(QStringLiteral("%1, %2 at %3,%4 %5x%6 (wants %7) in %8,%9 %10x%11")
                                        .arg(page->getLabel(), action->toolTip())
                                        .arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())
                                        .arg(button->sizeHint().width())
                                        .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
                ++checked;
            }
            toolBox->collapseItem(list);
        }
        QVERIFY(checked > 10);
    }

    // The step table sizes its Scene column to the scene names, also to a name given
    // while the program is shown.
    void stepTableShowsWholeSceneNames()
    {
        openOnSkin(QStringLiteral("default"));
        const QSharedPointer<ProjectProgram> program = m_project->getProjectProgramAt(1);
        QVERIFY(program->getStepCount() > 0);
        const QSharedPointer<ProjectScene> scene = program->getStep(0)->getProjectScene();
        QVERIFY(scene);
        scene->setName(QStringLiteral("Warm front"));
        m_window->mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);
        m_project->setSelectedConfigElements(program);
        auto* table = m_window->findChild<ProjectProgramTable*>();
        QTRY_VERIFY(table && table->isVisible());
        QCoreApplication::processEvents();
        QTableView* view = table->view();
        const auto verifyWhole = [view](const QString& name) {
            const int wanted = view->fontMetrics().horizontalAdvance(name) + 8;
            QVERIFY2(view->columnWidth(0) >= wanted,
                     qPrintable(QStringLiteral("\"%1\": %2 < %3").arg(name).arg(view->columnWidth(0)).arg(wanted)));
        };
        verifyWhole(QStringLiteral("Warm front"));
        scene->setName(QStringLiteral("Warm front, balcony and stalls"));
        QCoreApplication::processEvents();
        verifyWhole(QStringLiteral("Warm front, balcony and stalls"));
    }

    // The Device Library's "All" page shows the whole library, ten fixtures, on the plan;
    // after a visit to the Touch Panel tab it still does, and so does a window made
    // afterwards (the next start of the program, with the same settings).
    void deviceLibraryGridKeepsItsRowsAfterTheTouchPanelTab()
    {
        const nvtest::ProgramFont programFont;
        const auto shownFixtures = [](Nolvex_Designer& window) {
            auto* library = window.findChild<DeviceLibraryWidget*>();
            QAbstractItemView* grid = library->allCategoryView()->listView();
            int whole = 0;
            for (int row = 0; row < grid->model()->rowCount(); ++row) {
                const QModelIndex index = grid->model()->index(row, 0);
                if (grid->viewport()->rect().contains(grid->visualRect(index)))
                    ++whole;
            }
            return whole;
        };
        const auto open = [](Nolvex_Designer& window) {
            showWithProject(window);
            window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::VisualProject);
            auto* library = window.findChild<DeviceLibraryWidget*>();
            QTRY_VERIFY(library->isVisible());
            library->toolBox()->expandItem(library->allCategoryView());
            QTest::qWait(50);
        };
        int fresh = 0;
        {
            Nolvex_Designer window;
            open(window);
            fresh = shownFixtures(window);
            QAbstractItemView* grid = window.findChild<DeviceLibraryWidget*>()->allCategoryView()->listView();
            QVERIFY2(fresh >= 10, qPrintable(QStringLiteral("%1 of %2 in %3x%4, first at %5,%6 %7x%8")
                                                 .arg(fresh).arg(grid->model()->rowCount())
                                                 .arg(grid->viewport()->width()).arg(grid->viewport()->height())
                                                 .arg(grid->visualRect(grid->model()->index(0, 0)).x())
                                                 .arg(grid->visualRect(grid->model()->index(0, 0)).y())
                                                 .arg(grid->visualRect(grid->model()->index(0, 0)).width())
                                                 .arg(grid->visualRect(grid->model()->index(0, 0)).height())));
            window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Touchpanel);
            QTest::qWait(200);
            window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::VisualProject);
            QTest::qWait(50);
            QCOMPARE(shownFixtures(window), fresh);
            window.close();
            window.currentProjectChanged(nullptr);
        }
        Nolvex_Designer again;
        open(again);
        QCOMPARE(shownFixtures(again), fresh);
        again.currentProjectChanged(nullptr);
    }
};

NV_TEST_MAIN(TestWindowLooks)
#include "tst_windowlooks.moc"
