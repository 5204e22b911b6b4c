// Edits that are written straight into the project (forms, sliders, the step table and its
// tool bar, timeline drags, the plan settings) are never lost without a question: the
// title gets its " *", Close asks, Save clears the mark. And a slider drag is one undo
// step of the window, so Ctrl+Z takes back the values, not the scene they went into.

#include "app/nolvex_designer.h"
#include "configuration/events/eventparamswidget.h"
#include "configuration/events/newprojecteventwidget.h"
#include "configuration/events/timeeventparamswidget.h"
#include "configuration/programs/lasttimecell.h"
#include "configuration/programs/programtimeline.h"
#include "configuration/programs/programtimelinewidget.h"
#include "configuration/programs/projectdelayparamswidget.h"
#include "configuration/programs/projectprogramparamswidget.h"
#include "configuration/programs/projectprogramtable.h"
#include "configuration/programs/projectprogramtablemodel.h"
#include "configuration/programs/projectprogramtableview.h"
#include "configuration/programs/projectsequenceparamswidget.h"
#include "configuration/scenes/channelsliders.h"
#include "configuration/configtab.h"
#include "configuration/configurationtoolbox.h"
#include "configuration/scenes/devicesliders.h"
#include "configuration/scenes/dmxchannelslider.h"
#include "configuration/scenes/labeledchannelsliderspinbox.h"
#include "configuration/scenes/projectelementsliderwidget.h"
#include "configuration/scenes/projectmaskparamswidget.h"
#include "configuration/scenes/projectsceneparamswidget.h"
#include "configuration/scenes/projectsceneswidget.h"
#include "configuration/scenes/projectscenedialog.h"
#include "configuration/scenes/sliderconfigurationwidget.h"
#include "controller/settings/analoginputssubtab.h"
#include "controller/settings/analoginputsconfigwidget.h"
#include "controller/settings/analoginputwidget.h"
#include "controller/settings/analogoutputwidget.h"
#include "controller/settings/analogouttab.h"
#include "controller/settings/digitalinputssubtab.h"
#include "controller/settings/dmxinputconfigsubtab.h"
#include "controller/settings/dmxoutsettingswidget.h"
#include "controller/settings/dmxouttab.h"
#include "controller/settings/inputkeysconfigwidget.h"
#include "controller/settings/inputkeysrepetitivedelegate.h"
#include "controller/settings/intputkeystableview.h"
#include "controller/settings/pidcontrollerssubtab.h"
#include "controller/settings/pidcontrollerwidget.h"
#include "controller/settings/settingstab.h"
#include "controller/settings/smartphonezoneconfigwidget.h"
#include "controller/settings/systemtimesubtab.h"
#include "controller/settings/userssubtab.h"
#include "model/hardware/digitalinputconfig.h"
#include "model/hardware/digitalmodule.h"
#include "model/hardware/driver.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/systemsettings.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/undostack.h"
#include "core/preferences.h"
#include "model/touchpanel/tpwidget.h"
#include "plan/graphicprojectwidget.h"
#include "plan/projectsettingsdialog.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "projectfile/touchpanellibraryfile.h"
#include "widgets/movietimeedit.h"
#include "widgets/customtableview.h"
#include "widgets/pagewidget.h"
#include "widgets/tabwidget.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldialogs.h"
#include "windowtest.h"
#include "support/testregistry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Searches all descendants and ends the program when nothing fits, so callers use the result
// without a null check. Without a name it returns the first object of the type, so pass a name or
// a narrower parent where several exist.
template <typename T>
T* child(QObject* parent, const char* name = nullptr)
{
    T* found = name ? parent->findChild<T*>(QLatin1String(name)) : parent->findChild<T*>();
    if (!found)
        qFatal("no %s", name ? name : T::staticMetaObject.className());
    return found;
}

// The centre of the handle where the current style draws it, in the slider's own coordinates. A
// press elsewhere could land on the groove and would not grab the handle.
QPoint handleOf(DmxChannelSlider* slider)
{
    const QStyleOptionSlider option = slider->styleOption();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

// Grabs the handle, moves it through the values as a drag does, and lets go.
void dragThrough(LabeledChannelSliderSpinBox* slider, const QList<int>& values)
{
    DmxChannelSlider* part = slider->slider();
    const QPoint at = handleOf(part);
    QTest::mousePress(part, Qt::LeftButton, Qt::NoModifier, at);
    // Makes sure the press took hold of the handle; otherwise the positions below would be plain
    // value changes and not a drag.
    QVERIFY(part->isSliderDown());
    // Positions are set directly instead of by mouse moves, so the exact values are reached
    // whatever the slider's height in pixels.
    for (int value : values)
        part->setSliderPosition(value);
    QTest::mouseRelease(part, Qt::LeftButton, Qt::NoModifier, at);
}

// Picks a page of the Settings tab by its row in the section tree, as the user does.
void openSettingsPage(Nolvex_Designer& window, const QString& name)
{
    window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Settings);
    QTreeWidget* tree = window.settingsTab()->tree();
    // Sections can be nested, hence the recursive search. The exact match keeps "Analog" from also
    // finding "Analog inputs". With no match value(0) gives null, and the check below names the
    // missing page.
    QTreeWidgetItem* item = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    QVERIFY2(item, qPrintable(name));
    // The item's rectangle is only a usable click target once the item lies inside the viewport.
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    QVERIFY(item->isSelected());
}

// Steps a combo box one item down from the keyboard.
void stepDown(QComboBox* combo)
{
    // The page may still be on its way to the screen after the click that opened it, so this polls
    // instead of checking once.
    QTRY_VERIFY(combo->isVisible() && combo->isEnabled());
    combo->setFocus();
    // Moves to the next item. On the last item the key would change nothing, and there would be no
    // edit to detect.
    QTest::keyClick(combo, Qt::Key_Down);
}

// Picks the fourth input of a DMX or Modbus input grid and gives it the next function.
void editLevelInput(DMXinputConfigSubTab* page)
{
    CustomTableView* grid = page->grid();
    QTRY_VERIFY(grid->isVisible() && grid->isEnabled());
    // Row 0, column 3 of the grid.
    const QPoint cell = grid->visualRect(grid->model()->index(0, 3)).center();
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cell);
    // The editor must be working on just the clicked input, which proves that the selection
    // arrived before the function is changed.
    QCOMPARE(page->editor()->channels().size(), 1);
    // Searched below this page's editor and not below the window, because both the DMX and the
    // Modbus page have a combo box of this name.
    stepDown(child<QComboBox>(page->editor(), "functionCombo"));
}

// Clicks a check box on its box.
void clickCheckBox(QAbstractButton* box)
{
    QTRY_VERIFY(box->isVisible() && box->isEnabled());
    // Aims near the left edge, where the box is drawn, as the middle of a wide check box can be
    // empty space. At a width of 200 the click lands at x = 8, at a width of 10 at x = 5.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(qMin(8, box->width() / 2), box->height() / 2));
}

// The project's content as the snapshot gives it, with what the Settings pages and the
// time event editor write and the snapshot leaves out.
QStringList contentOf(const Project& project)
{
    // Callers only compare whole lists, so a line has to carry its indexes and values but needs no
    // particular format. An edit that no line reflects would look like no edit in routes().
    QStringList lines = ProjectSnapshot::take(project);
    const QSharedPointer<SystemSettings> settings = project.getSystemSettings();
    lines << QStringLiteral("place %1/%2 %3")
                 .arg(settings->getLatitude())
                 .arg(settings->getLongitude())
                 .arg(QString::fromLatin1(settings->getTimeZone()));
    // Covers each driver of the project. The analog output lines serve the "analog outputs page"
    // route and the key lines the "digital inputs page" route.
    for (int d = 0; d < settings->getDriverCount(); ++d) {
        const QSharedPointer<Driver> driver = settings->getDriverByNumber(d);
        for (int i = 0; i < driver->getAnalogOutputsCount(); ++i)
            lines << QStringLiteral("driver%1 analog out%2 %3/%4")
                         .arg(d)
                         .arg(i)
                         .arg(driver->isAnalogOutputUsed(i))
                         .arg(driver->getAnalogOutput(i));
        const QSharedPointer<DigitalModule> keys = driver->getDigitalInputs();
        for (int i = 0; i < keys->inputsCount(); ++i)
            lines << QStringLiteral("driver%1 key%2 repeat %3/%4")
                         .arg(d)
                         .arg(i)
                         .arg(keys->getInputAtIndex(i)->isPressRepeat())
                         .arg(keys->getInputAtIndex(i)->getPressRepeatTime());
    }
    for (int i = 0; i < project.getProjectEventsCount(); ++i) {
        // An event may hold several value lists, and each gets a line of its own, with the values
        // joined by commas.
        for (const QList<int>& list : project.getProjectEventAt(i)->getTimeEvent()) {
            QStringList values;
            for (int v : list)
                values << QString::number(v);
            lines << QStringLiteral("event#%1 time %2").arg(i).arg(values.join(QLatin1Char(',')));
        }
    }
    return lines;
}

// The list index is the channel index, so entry 5 is channel 5 of the universe. That lets the undo
// test build its expected values by changing single entries.
QList<int> universeValues(const ProjectScene& scene, int universe = 0)
{
    QList<int> result;
    for (int c = 0; c < 512; ++c)
        result << scene.getValue(universe, c, true);
    return result;
}

} // namespace

// Every test works on m_file, a copy that init() renews from a project saved once in
// initTestCase(), while the window is shared between tests. The damaged widget library has to be
// written before the first window exists, and the last test relies on that same file.
class TestUnsavedEdits : public QObject
{
    Q_OBJECT

    QString m_file;
    // The library's canonical path, filled in by writeDamagedWidgetLibrary() once the file exists.
    QString m_widgetLibrary;
    // The library file byte for byte as it was after the damage, which is what the copy kept aside
    // must equal.
    QByteArray m_widgetLibraryBytes;
    // Set again by init() for each test. It holds the answers queued for coming questions and the
    // list of those already asked.
    ScriptedPrompts* m_prompts = nullptr;
    nvtest::SharedWindow m_window;

    // Goes by the title of the save question, so other prompts that came up do not count. It looks
    // at everything still in the asked list, so clear that list before testing a second close.
    bool reminded() const
    {
        for (const ScriptedPrompts::Asked& asked : m_prompts->asked) {
            if (asked.title == QLatin1String("Save current project?"))
                return true;
        }
        return false;
    }

    // Opens the renewed copy and puts the Config tab in front, where most routes start.
    Nolvex_Designer& openFile()
    {
        Nolvex_Designer& window = m_window.get();
        window.resize(1400, 900);
        window.show();
        window.openProjectFromPath(m_file);
        // QTRY_VERIFY contains a plain return, which a function returning a reference cannot have,
        // so it sits in a lambda. If the wait fails, only the lambda is left and the lines below
        // still run.
        [&] { QTRY_VERIFY(window.getProject()); }();
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);
        return window;
    }

    static ConfigTab* configTab(Nolvex_Designer& window) { return child<ConfigTab>(&window); }

    // The slider view's "Mode" switch between channel and device sliders.
    static QAction* modeAction(SliderConfigurationWidget* view)
    {
        // The action is found by its visible text, so a new label in the tool bar has to be
        // followed here.
        for (QAction* action : view->getToolBar()->actions()) {
            if (action->text() == QLatin1String("Mode"))
                return action;
        }
        qFatal("no Mode action");
        // Not reached, as qFatal ends the program; it gives the function a value on every path.
        return nullptr;
    }

    template <typename T>
    static void open(Project* project, const QSharedPointer<T>& element)
    {
        // Even a single element is sent as a list, typed by its own class: opening a mask sends a
        // list of mask pointers, not of the base class.
        project->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<T>>{element}));
    }

    // Nothing to save: the project unmarked, and Close asks nothing.
    void closesWithoutAsking(Nolvex_Designer& window)
    {
        // Leaves time for a mark that is set late, by a queued call or a short timer, before the
        // project is declared unchanged.
        QTest::qWait(50);
        QVERIFY(!window.getProject()->isModified());
        QVERIFY(!window.windowTitle().endsWith(QLatin1String(" *")));
        window.slotCloseProject();
        // The project being gone shows that the close went through, and the last check that it did
        // so without the save question.
        QVERIFY(!window.getProject());
        QVERIFY(!reminded());
    }

    // The Settings tab's pages, the smartphone page and the event editors write straight
    // into the project.
    void editWithoutCommand(Nolvex_Designer& window, const QString& route)
    {
        // The caller passes the route's name, and each branch reaches its widget with mouse and
        // keyboard as a user would. The branches check only that the edit arrived at the widget;
        // the mark, the question and the file are checked by routes().
        Project* project = window.getProject();
        SettingsTab* tab = window.settingsTab();
        if (route == QLatin1String("time page")) {
            openSettingsPage(window, QStringLiteral("Time"));
            auto* minutes = child<QSpinBox>(tab->timePage(), "latMinSpinBox");
            QTRY_VERIFY(minutes->isVisible());
            minutes->setFocus();
            // At the maximum the Up key would leave the value as it is and the route would have no
            // edit, so the direction depends on the current value.
            QTest::keyClick(minutes, minutes->value() < minutes->maximum() ? Qt::Key_Up : Qt::Key_Down);
        } else if (route == QLatin1String("DMX input page")) {
            openSettingsPage(window, QStringLiteral("DMX input"));
            editLevelInput(tab->dmxInputPage());
        } else if (route == QLatin1String("Modbus page")) {
            openSettingsPage(window, QStringLiteral("Modbus"));
            editLevelInput(tab->modbusPage());
        } else if (route == QLatin1String("digital inputs page")) {
            openSettingsPage(window, QStringLiteral("Digital inputs"));
            IntputKeysTableView* view = tab->digitalInputsPage()->builtInWidget()->view();
            QTRY_VERIFY(view->isVisible());
            // The repeat box is painted by a delegate inside the cell, so its click area is worked
            // out from the cell's rectangle.
            const QRect box = InputKeysRepetitiveDelegate::hitRect(view->visualRect(view->model()->index(1, 2)));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
        } else if (route == QLatin1String("analog inputs page")) {
            openSettingsPage(window, QStringLiteral("Analog inputs"));
            AnalogInputsConfigWidget* list = tab->analogInputsPage()->builtInList();
            PageWidget* page = list->pageAt(1);
            QTRY_VERIFY(page->isVisible());
            // A collapsed page hides its editor, and a header click toggles it. Clicking a page
            // that is already open would close it, hence the condition.
            if (page->isCollapsed())
                QTest::mouseClick(page->header(), Qt::LeftButton, {}, QPoint(page->header()->width() / 2, 4));
            QVERIFY(page->isExpanded());
            // The editor list runs parallel to the pages, so index 1 here belongs to page 1 opened
            // above.
            stepDown(child<QComboBox>(list->editors().value(1), "functionCombo"));
        } else if (route == QLatin1String("PID controllers page")) {
            openSettingsPage(window, QStringLiteral("PID controllers"));
            clickCheckBox(child<QCheckBox>(tab->pidPage()->editors().value(2), "activeCheckBox"));
        } else if (route == QLatin1String("DMX output page")) {
            openSettingsPage(window, QStringLiteral("DMX output"));
            QListView* grid = tab->dmxOutputPage()->channelGrid();
            QTRY_VERIFY(grid->isVisible());
            // Selects the output at row 5 first, because the check box in the settings widget
            // beside it edits the selected outputs.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(5, 0)).center());
            clickCheckBox(tab->dmxOutputPage()->settingsWidget()->findChild<QCheckBox*>());
        } else if (route == QLatin1String("analog outputs page")) {
            openSettingsPage(window, QStringLiteral("Analog"));
            // Index 1 is the second output, whose used flag has a line of its own in contentOf().
            clickCheckBox(tab->analogOutputsPage()->rows().value(1)->usedCheckBox());
        } else if (route == QLatin1String("users page")) {
            openSettingsPage(window, QStringLiteral("Users"));
            QTableWidget* table = tab->usersPage()->table();
            QTRY_VERIFY(table->isVisible());
            // Queued before the double click, because the prompt for the new name takes its answer
            // while that click is still being handled.
            m_prompts->texts.enqueue(QStringLiteral("Janitor"));
            const QPoint name = table->visualRect(table->model()->index(1, 0)).center();
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, name);
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, name);
            // Table row 1 and user index 1 must be the same user; this also shows that the queued
            // text was really consumed by the name prompt.
            QCOMPARE(project->getSystemSettings()->getUserAt(1)->getUsername(), QStringLiteral("Janitor"));
        } else if (route == QLatin1String("smartphone page")) {
            open(project, project->getProjectZoneAt(0));
            auto* name = child<QLineEdit>(&window, "smartphoneZoneNameEdit");
            QTRY_VERIFY(name->isVisible());
            name->setFocus();
            // No Return follows, so the mark that routes() waits for has to come from the typing
            // alone.
            QTest::keyClicks(name, QStringLiteral("Hall"));
        } else if (route == QLatin1String("input event")) {
            const QSharedPointer<ProjectEvent> event = project->getProjectEventAt(1);
            // The dialog handler below looks for the input spin box, so event 1 of the fixture has
            // to be a digital input event.
            QCOMPARE(event->getEventType(), ProjectEvent::DigitalInput);
            open(project, event);
            auto* change = child<QPushButton>(child<EventParamsWidget>(&window, "EventParamsWidget"), "changeTypeButton");
            QTRY_VERIFY(change->isVisible());
            // Registered before the click, because the click opens a modal dialog and does not
            // return until that dialog is closed.
            nvtest::answerNextModal<NewProjectEventWidget>(true, [](NewProjectEventWidget* dialog) {
                auto* input = child<QSpinBox>(dialog, "inputSpinBox");
                input->setFocus();
                QTest::keyClick(input, Qt::Key_Up);
            });
            QTest::mouseClick(change, Qt::LeftButton);
            // Only the input number was changed in the dialog, so the event must still be of the
            // same type.
            QCOMPARE(event->getEventType(), ProjectEvent::DigitalInput);
        } else if (route == QLatin1String("time event")) {
            // Event 3 was given a time in initTestCase() so that there is something to edit here.
            open(project, project->getProjectEventAt(3));
            auto* hours = child<QWidget>(child<TimeEventParamsWidget>(&window, "timer515"), "hoursGroup");
            QTRY_VERIFY(hours->isVisible());
            // value(9) gives null if the group has fewer than ten buttons, which the next line
            // turns into a failure instead of a crash.
            auto* nine = hours->findChildren<QAbstractButton*>().value(9);
            QVERIFY(nine);
            QTest::mouseClick(nine, Qt::LeftButton);
        } else {
            // A row whose name ends in " page" or " event" but has no branch here fails under its
            // own name.
            QFAIL(qPrintable(route));
        }
    }

    void writeDamagedWidgetLibrary()
    {
        // The user's widget library, one widget of it damaged, is there before the first
        // window reads it.
        const QString path = Preferences::getInstance()->getUserWidgetLibraryPath();
        // Saving needs the directory, which may not exist yet in a new settings location.
        QDir().mkpath(QFileInfo(path).path());
        // Removes the library and every file whose name starts with the library's, including
        // copies kept aside in an earlier run. The last test expects exactly one such copy and
        // would otherwise count the old ones too.
        for (const QString& name : QDir(QFileInfo(path).path()).entryList({QFileInfo(path).fileName() + QLatin1Char('*')}))
            QFile::remove(QFileInfo(path).path() + QLatin1Char('/') + name);
        QString error;
        // The library is saved whole by the regular writer first, so that the one widget changed
        // below is the only damage in it.
        QVERIFY2(TouchpanelLibraryFile::save(path,
                                             {{QStringLiteral("good"), TpWidget::createShared(TpWidget::Button)},
                                              {QStringLiteral("damaged"), TpWidget::createShared(TpWidget::Slider)},
                                              {QStringLiteral("also good"), TpWidget::createShared(TpWidget::Clock)}},
                                             &error),
                 qPrintable(error));
        {
            // The connection and the query live in an inner block, because both must be destroyed
            // before removeDatabase() is called with the connection's name.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            // Replaces only the stored content of one row. Its name stays as it was, and the last
            // test expects that name in the new library as well.
            QVERIFY(query.exec(QStringLiteral("UPDATE Tp_Widget SET json = X'0000001000' WHERE name = 'damaged'")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("damage"));
        // Taken after the file was written, since canonicalFilePath() returns an empty string for
        // a file that does not exist.
        m_widgetLibrary = QFileInfo(path).canonicalFilePath();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Read once the connection is closed, so these are the final bytes that the window will
        // find.
        m_widgetLibraryBytes = file.readAll();
    }

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
        // An absolute path keeps working even if the current directory changes during the run.
        m_file = QDir::current().absoluteFilePath(QStringLiteral("edits.cfg515"));
        ProjectFixture::Options options;
        options.fixtures = 6;
        const std::unique_ptr<Project> project = ProjectFixture::build(options);
        ProjectFixture::addShowsAndGroups(*project);
        // The input pages in use, and a time event to edit.
        project->getSystemSettings()->getMasterDriver()->setUseDMXinput(true);
        project->getSystemSettings()->setUseModbus(true);
        // Gives the "time event" route known starting values. The project is saved two lines
        // further down, so this has to come first.
        project->getProjectEventAt(3)->setTimeEvent(7, 30, -1, -1, -1, -1);
        // Tests never open this file. It only serves as the source for the copy made in init().
        QVERIFY(ProjectSaver().saveProject(project.get(), m_file + QStringLiteral(".original")));
        // Has to be finished before the first test asks for the window, because the window reads
        // the user's library.
        writeDamagedWidgetLibrary();
    }

    void init()
    {
        // init() also runs before each data row, so every route starts with its own set of prompts
        // and an unedited file.
        m_prompts = ScriptedPrompts::install();
        // QFile::copy() refuses to overwrite, so the file left by the previous test has to go
        // first.
        QFile::remove(m_file);
        QVERIFY(QFile::copy(m_file + QStringLiteral(".original"), m_file));
        // A copy takes over the permissions of its source. The file must be writable for Save to
        // work.
        QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
        // The stack is one object for the whole program. Commands left over from an earlier test
        // would falsify the counts checked after the timeline drag and after the slider drag.
        UndoStack::getUndoStack()->clear();
    }

    void cleanup()
    {
        // A test that failed early may leave a handler waiting, which would then answer a dialog
        // of the next test.
        nvtest::clearModalHandlers();
        m_window.release();
    }

    void cleanupTestCase() { m_window.reset(); }

    // The row names are also the keys that routes() compares. Names ending in " page" or " event"
    // are handed on to editWithoutCommand(). A new row needs a branch in one of the two, because
    // without an edit the wait for the mark runs out.
    void routes_data()
    {
        QTest::addColumn<QString>("route");
        for (const char* route : {"scene form", "mask form", "program form", "sequence form", "delay form",
                                  "program step cell", "step tool bar", "timeline drag", "plan settings",
                                  "channel sliders", "device sliders", "time page", "DMX input page",
                                  "digital inputs page", "analog inputs page", "PID controllers page", "Modbus page",
                                  "DMX output page", "analog outputs page", "users page", "smartphone page",
                                  "input event", "time event"})
            QTest::newRow(route) << route;
    }

    // Each route: the edit marks the project, Close asks (the user goes back), Save keeps
    // the edit in the file and clears the mark, and Close then asks nothing.
    void routes()
    {
        QFETCH(QString, route);
        Nolvex_Designer& window = openFile();
        Project* project = window.getProject();
        ConfigTab* tab = configTab(window);
        QVERIFY(!window.windowTitle().endsWith(QLatin1String(" *")));
        // Taken before any widget is touched. Both the edited project and the file read back at
        // the end are compared with it.
        const QStringList before = contentOf(*project);

        if (route == QLatin1String("scene form")) {
            open(project, project->getProjectSceneAt(1));
            QSlider* master = child<ProjectSceneParamsWidget>(&window)->masterSlider();
            QTRY_VERIFY(master->isVisible());
            master->setFocus();
            // Left takes the master down one step, so the scene's master must not already be at
            // its minimum.
            QTest::keyClick(master, Qt::Key_Left);
        } else if (route == QLatin1String("mask form")) {
            open(project, project->getProjectMaskAt(0));
            QLineEdit* name = child<ProjectMaskParamsWidget>(&window)->nameEdit();
            QTRY_VERIFY(name->isVisible());
            name->setFocus();
            // Puts the cursor behind the existing text, so the typed characters are appended
            // whatever the selection was on focus.
            QTest::keyClick(name, Qt::Key_End);
            QTest::keyClicks(name, QStringLiteral(" renamed"));
            // Committed by Return.
            QTest::keyClick(name, Qt::Key_Return);
        } else if (route == QLatin1String("program form")) {
            open(project, project->getProjectProgramAt(0));
            auto* master = child<QSlider>(child<ProjectProgramParamsWidget>(&window, "ProjectProgramParamsWidget"),
                                          "masterSlider");
            QTRY_VERIFY(master->isVisible());
            master->setFocus();
            QTest::keyClick(master, Qt::Key_Left);
        } else if (route == QLatin1String("sequence form")) {
            open(project, project->getProjectSequenceAt(0));
            auto* name = child<QLineEdit>(child<ProjectSequenceParamsWidget>(&window, "ProjectSequenceParamsWidget"),
                                          "nameEdit");
            QTRY_VERIFY(name->isVisible());
            name->setFocus();
            QTest::keyClick(name, Qt::Key_End);
            QTest::keyClicks(name, QStringLiteral("2"));
            QTest::keyClick(name, Qt::Key_Return);
        } else if (route == QLatin1String("delay form")) {
            open(project, project->getProjectDelayAt(0));
            auto* time = child<QTimeEdit>(child<ProjectDelayParamsWidget>(&window, "ProjectDelayParamsWidget"),
                                          "timeEdit");
            QTRY_VERIFY(time->isVisible());
            time->setFocus();
            // Steps the section of the time the cursor is in. No Return is sent here, unlike in
            // the two name forms.
            QTest::keyClick(time, Qt::Key_Up);
        } else if (route == QLatin1String("program step cell") || route == QLatin1String("step tool bar")) {
            open(project, project->getProjectProgramAt(0));
            ProjectProgramTable* table = child<ProjectProgramTable>(&window);
            QTRY_VERIFY(table->isVisible());
            // The rise time of the first step. Both step routes begin with a click on this cell,
            // which selects the step the tool bar then edits.
            const QModelIndex cell = table->model()->index(0, table->model()->m_riseTimeColumn);
            const QRect rect = table->view()->visualRect(cell);
            QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
            if (route == QLatin1String("program step cell")) {
                QTest::mouseDClick(table->view()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
                auto* editor = table->view()->viewport()->findChild<MovieTimeEdit*>();
                // The single = is meant: each try searches again, because the cell editor may be
                // created only after the double click was handled.
                QTRY_VERIFY(editor = table->view()->viewport()->findChild<MovieTimeEdit*>());
                QTest::keyClick(editor, Qt::Key_Up);
                // Return closes the cell editor and hands its value to the model; until then the
                // change exists only in the editor.
                QTest::keyClick(editor, Qt::Key_Return);
            } else {
                MovieTimeEdit* rise = table->riseTimeEdit();
                // The tool bar's field must be there and shown, which needs the step selected by
                // the click above.
                QVERIFY(rise && rise->isVisible());
                rise->setFocus();
                QTest::keyClick(rise, Qt::Key_Up);
            }
        } else if (route == QLatin1String("timeline drag")) {
            const QSharedPointer<ProjectProgram> program = project->getProjectProgramAt(0);
            open(project, program);
            ProgramTimeline* timeline = tab->getProgramTimeline()->timeline();
            QTRY_VERIFY(timeline->isVisible());
            // Shows the whole program, so the handle of the first step is sure to lie within the
            // visible part.
            timeline->setRange(0, timeline->getLengthSec());
            const QSharedPointer<ProgramStep> first = program->getStep(0);
            // The handle stands where the fade-in ends. A step that starts at 0 s with a switch-in
            // time of 1500 ms has it at 1.5 s, which secToPos() then turns into a pixel position.
            const float handle = timeline->getStepStart(first) + first->getSwitchInTime().msecsSinceStartOfDay() / 1000.0f;
            const QPoint from(timeline->secToPos(handle), timeline->getTimelineRect().top());
            const QPoint to(from.x() + 15, from.y());
            // Hover onto the handle, press, drag with the button held, release.
            const auto mouse = [timeline](QEvent::Type type, QPoint pos, Qt::MouseButton button,
                                          Qt::MouseButtons buttons) {
                // Built by hand so that moves can report the held button. In a move event the
                // changed button is NoButton, and only the set of buttons says that the left one
                // is down.
                QMouseEvent event(type, pos, timeline->mapToGlobal(pos), button, buttons, Qt::NoModifier);
                QApplication::sendEvent(timeline, &event);
            };
            mouse(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
            mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
            // Two moves, to 8 and then to 15 pixels from the start, so the drag passes through a
            // point in between as a real one does.
            mouse(QEvent::MouseMove, QPoint(from.x() + 8, from.y()), Qt::NoButton, Qt::LeftButton);
            mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
            mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
            // The drag writes into the project without an undo command, so the mark expected below
            // cannot come from the undo stack. init() emptied the stack, which makes 0 the right
            // count.
            QCOMPARE(UndoStack::getUndoStack()->count(), 0);
        } else if (route == QLatin1String("plan settings")) {
            window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::VisualProject);
            QWidget* planTab = window.mainTabWidget()->widget(Nolvex_Designer::VisualProject);
            // The tab's widget may be the plan itself or a container around it; a search among
            // children alone would miss the first case.
            auto* plan = qobject_cast<GraphicProjectWidget*>(planTab);
            if (!plan)
                plan = child<GraphicProjectWidget>(planTab);
            // Set up before the action is triggered, because trigger() returns only after the
            // modal dialog has been answered.
            nvtest::answerNextModal<ProjectSettingsDialog>(true, [](ProjectSettingsDialog* dialog) {
                auto* grid = child<QDoubleSpinBox>(dialog, "gridWspin");
                grid->setFocus();
                QTest::keyClick(grid, Qt::Key_Up);
            });
            child<QAction>(plan, "projectSettingsAction")->trigger();
        } else if (route == QLatin1String("channel sliders") || route == QLatin1String("device sliders")) {
            open(project, project->getProjectSceneAt(2));
            // The sliders show the selected element, so the scene is opened first.
            tab->slidersAction()->trigger();
            SliderConfigurationWidget* view = tab->getSliders();
            LabeledChannelSliderSpinBox* slider = nullptr;
            if (route == QLatin1String("channel sliders")) {
                QTRY_VERIFY(view->channelSliders()->isVisible());
                slider = view->channelSliders()->sliderAt(3);
                // A click in the corner selects the channel without touching its handle, so the
                // drag below has a selected slider to work on.
                QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
            } else {
                // The view starts with the channel sliders, and Mode switches it over to the
                // device sliders.
                modeAction(view)->trigger();
                QTRY_VERIFY(view->deviceSliders()->isVisible());
                slider = view->deviceSliders()->panels().first()->sliders().first();
            }
            // The handle passes 17 and is let go at 33.
            dragThrough(slider, {17, 33});
        } else if (route.endsWith(QLatin1String(" page")) || route.endsWith(QLatin1String(" event"))) {
            editWithoutCommand(window, route);
        }

        QTRY_VERIFY(window.windowTitle().endsWith(QLatin1String(" *")));
        const QStringList edited = contentOf(*project);
        // The mark alone would not do: the project's content must really have changed.
        QVERIFY(edited != before);
        m_prompts->choices.enqueue(3); // Return
        window.slotCloseProject();
        QVERIFY(reminded());
        // The same project is still open, so going back from the question has cancelled the close.
        QCOMPARE(window.getProject(), project);

        QVERIFY(window.slotSaveActionTriggered());
        QVERIFY(!window.windowTitle().endsWith(QLatin1String(" *")));
        // The question from the first close is still in the list and would be taken for one asked
        // by the second.
        m_prompts->asked.clear();
        window.slotCloseProject();
        QVERIFY(!window.getProject());
        // Stricter than reminded(): after a save, closing may ask nothing at all, not even under
        // another title.
        QVERIFY(m_prompts->asked.isEmpty());

        // The file holds the edit.
        ProjectReader reader;
        // Read by a separate reader into a new project, so the check depends on what is in the
        // file and not on anything still in memory.
        const std::unique_ptr<Project> saved(reader.readProject(m_file));
        QVERIFY(saved);
        QVERIFY(contentOf(*saved) != before);
    }

    // Looking around changes nothing: opening elements of every kind, the tabs, the sliders
    // and the timeline leave nothing to save.
    void browsingLeavesNothingToSave()
    {
        Nolvex_Designer& window = openFile();
        Project* project = window.getProject();
        ConfigTab* tab = configTab(window);
        for (int t : {Nolvex_Designer::Settings, Nolvex_Designer::Address, Nolvex_Designer::Simulation,
                      Nolvex_Designer::VisualProject})
            window.mainTabWidget()->setCurrentIndex(t);
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);
        open(project, project->getProjectSceneAt(0));
        tab->slidersAction()->trigger();
        // Mode is triggered twice, to the device sliders and back, so both views get built and
        // filled for this scene.
        modeAction(tab->getSliders())->trigger();
        modeAction(tab->getSliders())->trigger();
        open(project, project->getProjectMaskAt(0));
        open(project, project->getProjectProgramAt(0));
        // Waiting until the timeline is on screen makes sure it was really laid out for the
        // program, and not just selected and left again.
        QTRY_VERIFY(tab->getProgramTimeline()->timeline()->isVisible());
        open(project, project->getProjectSequenceAt(0));
        open(project, project->getProjectDelayAt(0));
        open(project, project->getEventList().first());
        // Guards the index in the next line, which would be -1 without a show.
        QVERIFY(project->getProjectMoviesCount() > 0);
        open(project, project->getProjectMovieAt(project->getProjectMoviesCount() - 1));
        closesWithoutAsking(window);
    }

    // A dialog accepted without a change changes nothing: the plan settings and an event's
    // trigger.
    void dialogsAcceptedUnchangedLeaveNothingToSave()
    {
        Nolvex_Designer& window = openFile();
        Project* project = window.getProject();
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::VisualProject);
        QWidget* planTab = window.mainTabWidget()->widget(Nolvex_Designer::VisualProject);
        auto* plan = qobject_cast<GraphicProjectWidget*>(planTab);
        if (!plan)
            plan = child<GraphicProjectWidget>(planTab);
        // Without a function to fill it in, the dialog is accepted just as it opened. Values that
        // get rounded or rewritten on the way through the dialog must not count as a change.
        nvtest::answerNextModal<ProjectSettingsDialog>(true);
        child<QAction>(plan, "projectSettingsAction")->trigger();

        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);
        open(project, project->getProjectEventAt(1));
        auto* change = child<QPushButton>(child<EventParamsWidget>(&window, "EventParamsWidget"), "changeTypeButton");
        QTRY_VERIFY(change->isVisible());
        // The same goes for the trigger dialog: the event is set to the values it already has, and
        // the project must stay unmarked.
        nvtest::answerNextModal<NewProjectEventWidget>(true);
        QTest::mouseClick(change, Qt::LeftButton);

        closesWithoutAsking(window);
    }

    // A scene made new and then given values by a slider drag: Ctrl+Z takes back the values
    // exactly and keeps the scene; Ctrl+Y brings them back; a second Ctrl+Z then removes the
    // scene.
    void sliderDragIsOneUndoStepOfTheWindow()
    {
        Nolvex_Designer& window = openFile();
        window.activateWindow();
        // Ctrl+Z and Ctrl+Y are shortcuts, and Qt delivers those only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Project* project = window.getProject();
        ConfigTab* tab = configTab(window);
        // Also the index of the scene about to be made, since new scenes are added at the end:
        // with three scenes the new one gets index 3.
        const int scenes = project->getProjectScenesCount();
        nvtest::answerNextModal<ProjectSceneDialog>(true);
        child<ConfigurationToolBox>(&window)->scenesWidget()->newAction()->trigger();
        QCOMPARE(project->getProjectScenesCount(), scenes + 1);
        const QSharedPointer<ProjectScene> scene = project->getProjectSceneAt(scenes);
        // The sliders write to the active element, so the test waits until the new scene has
        // become that before it opens them.
        QTRY_COMPARE(project->activeConfigElement(), QSharedPointer<ProjectConfigElement>(scene));
        // The values before the drag, which the first undo has to restore exactly, in all 512
        // channels and not just in the two dragged.
        const QList<int> fresh = universeValues(*scene);

        tab->slidersAction()->trigger();
        ChannelSliders* sliders = tab->getSliders()->channelSliders();
        QTRY_VERIFY(sliders->isVisible());
        QTest::mouseClick(sliders->sliderAt(5), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        // Ctrl adds channel 7 to the selection that the first click set to channel 5, so one drag
        // moves both.
        QTest::mouseClick(sliders->sliderAt(7), Qt::LeftButton, Qt::ControlModifier, QPoint(1, 1));
        dragThrough(sliders->sliderAt(7), {20, 90, 180});
        QList<int> set = fresh;
        // Only the handle of channel 7 was dragged, yet channel 5 ends at the same 180 because it
        // is selected too. All other channels keep their values.
        set[5] = set[7] = 180;
        QCOMPARE(universeValues(*scene), set);
        // One command for the new scene and one for the whole drag, although the drag went through
        // three values.
        QCOMPARE(UndoStack::getUndoStack()->count(), 2);

        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        // The scene is still in its place, so the undo took back the drag and not the command that
        // added the scene.
        QCOMPARE(project->getProjectSceneIndex(scene), scenes);
        QCOMPARE(universeValues(*scene), fresh);
        QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(universeValues(*scene), set);
        // Ctrl+Y has put the drag back on top, so it takes two undos to get past it: the first
        // clears the values again, the second removes the scene.
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(project->getProjectScenesCount(), scenes);
    }

    // The user's widget library, read with one damaged widget, is not written over when the
    // window closes: it is kept aside whole, the user is told where, and the new library
    // holds every widget that was read.
    void damagedWidgetLibraryIsKeptOnClose()
    {
        Nolvex_Designer& window = m_window.get();
        window.show();
        // Closing the window is the step that writes the user's library, so everything below looks
        // at files as they are after it.
        QVERIFY(window.close());
        // The copy kept aside lies beside the library and has the library's name with an added
        // ending, of which only the fixed part is known here.
        const QStringList kept = QDir(QFileInfo(m_widgetLibrary).path())
                                     .entryList({QFileInfo(m_widgetLibrary).fileName() + QStringLiteral(".unreadable-*")});
        // Exactly one copy. Those from earlier runs were deleted in writeDamagedWidgetLibrary().
        QCOMPARE(kept.size(), 1);
        const QString keptPath = QFileInfo(m_widgetLibrary).path() + QLatin1Char('/') + kept.first();
        QFile keptFile(keptPath);
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        QCOMPARE(keptFile.readAll(), m_widgetLibraryBytes);
        bool told = false;
        // The message must contain the name of the copy, so that the user can find it; its title
        // and other wording are left open.
        for (const ScriptedPrompts::Asked& asked : m_prompts->asked)
            told = told || asked.text.contains(kept.first());
        QVERIFY(told);
        QList<TouchpanelLibraryFile::Entry> written;
        // The library under its usual name must be readable again in full after the close.
        QVERIFY(TouchpanelLibraryFile::read(m_widgetLibrary, &written, nullptr));
        QStringList names;
        for (const TouchpanelLibraryFile::Entry& entry : qAsConst(written))
            names << entry.name;
        // Sorted because the order in which the entries come back is not part of what is tested.
        names.sort();
        QCOMPARE(names, QStringList({"also good", "damaged", "good"}));
    }
};

NV_TEST_MAIN(TestUnsavedEdits)
#include "tst_unsavededits.moc"
