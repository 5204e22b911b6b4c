// The window's undo as a designer uses it from the keyboard: Ctrl+Z and Ctrl+Shift+Z reach
// the project's undo history from the value box a slider drag leaves the focus in, a typed
// value is one step once committed (channel values, touch-panel positions and sizes, show
// element times), an undone fixture drop leaves nothing in the saved file, and undoing back
// to the saved state clears the title's " *".

#include "addressing/addresstab.h"
#include "addressing/dmxaddresslistview.h"
#include "app/nolvex_designer.h"
#include "configuration/configtab.h"
#include "configuration/scenes/channelsliders.h"
#include "configuration/scenes/dmxchannelslider.h"
#include "configuration/scenes/dmxchannelspinbox.h"
#include "configuration/scenes/labeledchannelsliderspinbox.h"
#include "configuration/programs/projectdelayparamswidget.h"
#include "configuration/programs/projectprogramparamswidget.h"
#include "configuration/scenes/projectmaskparamswidget.h"
#include "configuration/scenes/projectsceneparamswidget.h"
#include "configuration/scenes/sliderconfigurationwidget.h"
#include "library/devicelibrarywidget.h"
#include "lists/projectelementsandgroupstreewidget.h"
#include "model/hardware/devicelibrary.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/abstractmovieelement.h"
#include "model/movielayer.h"
#include "model/nvmimedata.h"
#include "model/project.h"
#include "model/projectmovie.h"
#include "model/projectdelay.h"
#include "model/projectmask.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpconfigfilterproxymodel.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpwidget.h"
#include "model/undostack.h"
#include "plan/customgraphicsscene.h"
#include "plan/graphicprojectwidget.h"
#include "plan/nvgraphicsview.h"
#include "projectfile/projectsaver.h"
#include "shows/movieelementparamswidget.h"
#include "shows/projectmovieparamswidget.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testregistry.h"
#include "touchpanel/workspace/touchpaneltab.h"
#include "touchpanel/workspace/tpparameterswidget.h"
#include "widgets/movietimeedit.h"
#include "windowtest.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSlider>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace windowundo {

// The rows of one table of a saved project file.
int rowsIn(const QString& path, const QString& table)
{
    // Stays -1 when the file cannot be opened or the query fails, so a missing table shows up as a
    // failed comparison instead of passing for an empty one.
    int count = -1;
    {
        // The inner block ends the life of the connection object and the query before
        // removeDatabase() runs; Qt warns and breaks the connection if either still exists then.
        // The named connection leaves the application's default one alone.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("windowundo"));
        db.setDatabaseName(path);
        if (db.open()) {
            // The table text is pasted into the statement, since SQL cannot bind a table name.
            // This also lets a caller add a condition after the name, as saveCommitsTheTypedName()
            // does with its WHERE clause.
            QSqlQuery query(QStringLiteral("SELECT COUNT(*) FROM ") + table, db);
            if (query.next())
                count = query.value(0).toInt();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("windowundo"));
    return count;
}

// Keys go where the keyboard focus is, as a user's do.
void press(int key, Qt::KeyboardModifiers modifiers)
{
    // Looked up anew at each key, so a key follows the focus wherever the step before left it.
    // With no focus widget the QVERIFY records a failure and returns from this helper, while the
    // calling test runs on.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key(key), modifiers);
}

void undoKey() { press(Qt::Key_Z, Qt::ControlModifier); }
void redoKey() { press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

void clickInto(QAbstractSpinBox* field)
{
    // The mouse has to hit the line edit inside the spin box, but the focus lands on the spin box
    // itself, because the line edit passes its focus on to it. Hence the comparison with the field
    // and not with the edit.
    auto* edit = field->findChild<QLineEdit*>();
    QVERIFY(edit);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
}

// Clicks into the field, selects its whole value with Ctrl+A and types the text over it.
void typeOver(QAbstractSpinBox* field, const QString& text)
{
    // Leaves the text uncommitted: callers check that neither the undo stack nor the model has
    // moved before they call commitTyped().
    clickInto(field);
    press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// Return in the field, or leaving it for `other`.
void commitTyped(bool byReturn, QAbstractSpinBox* other)
{
    // Both branches rely on the focus still being in the typed field. The other field must be a
    // different one, or the focus would not move and leaving the field would commit nothing.
    if (byReturn)
        press(Qt::Key_Return, Qt::NoModifier);
    else
        clickInto(other);
}

int panelValue(const TpWidget& widget, const QString& field)
{
    // Names other than x, y and width fall through to the height, so a new row in the data table
    // needs its own branch here.
    if (field == QLatin1String("x"))
        return widget.x();
    if (field == QLatin1String("y"))
        return widget.y();
    return field == QLatin1String("width") ? widget.width() : widget.height();
}

// An element's times in milliseconds: begin, fade in, the time between, fade out.
QList<int> elementTimes(const AbstractMovieElement& element)
{
    // Handed back as one list so that a test can compare the four at once: an undo that restores
    // the edited time but leaves a neighbouring one shifted then fails.
    return {element.begin().ms(), element.risingTime().ms(), element.lastTime().ms(), element.fallingTime().ms()};
}

// Looks at the title text alone, so it reports a change only once the window has refreshed its
// title. This is why many callers poll it with QTRY_VERIFY.
bool marked(const Nolvex_Designer& window) { return window.windowTitle().endsWith(QLatin1String(" *")); }

// Grabs the handle and drags it through the values.
void dragHandle(LabeledChannelSliderSpinBox* slider, const QList<int>& values)
{
    // The handle's place is asked from the style with the slider's own options, because it depends
    // on the current value and the widget's size. A press beside it would hit the groove and not
    // start a drag.
    DmxChannelSlider* part = slider->slider();
    const QStyleOptionSlider option = part->styleOption();
    const QPoint at =
        part->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, part).center();
    QTest::mousePress(part, Qt::LeftButton, Qt::NoModifier, at);
    // The positions are set directly while the button is down, which the slider treats as movement
    // of a held handle. That avoids turning values into pixels, where rounding could miss the
    // wanted value.
    for (int value : values)
        part->setSliderPosition(value);
    // The release ends the drag. It reuses the point of the press and sends no mouse move, so the
    // last value set above stands.
    QTest::mouseRelease(part, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace windowundo

using namespace windowundo;

// The tests share one pattern: open a window on a project, note the undo stack's index and the
// model's value, act through the widgets, then compare both. Index plus one means exactly one
// step, and an unchanged index means that nothing was recorded. QtTest runs the private slots, and
// init() and cleanup() surround each data row as well as each plain test.
class TestWindowUndo : public QObject
{
    Q_OBJECT

    QString m_file;
    // Set afresh by init() for each test; the library drop uses it to answer the name prompt.
    ScriptedPrompts* m_prompts = nullptr;
    nvtest::SharedWindow m_window;

    // The saved project open in a shown, active window of its own (the keyboard focus
    // needs one that was never hidden).
    Nolvex_Designer& openFile(int tab)
    {
        // Asks for a fresh window and shows and activates it before the project loads. The tab is
        // chosen last, once the project is there.
        Nolvex_Designer& window = m_window.fresh();
        window.resize(1400, 900);
        window.show();
        window.activateWindow();
        window.openProjectFromPath(m_file);
        // The wait sits in a lambda because the macro contains a plain return, which would not
        // compile in a function that returns a reference. A failure ends just the lambda: it is
        // recorded, and the function still returns the window.
        [&] { QTRY_VERIFY(window.getProject()); }();
        // QApplication::focusWidget() is null while no window of the application is active, so
        // press() would have no target without this wait.
        [&] { QVERIFY(QTest::qWaitForWindowActive(&window)); }();
        window.mainTabWidget()->setCurrentIndex(tab);
        return window;
    }

    // A project built here, open in a shown, active window of its own on that tab.
    Nolvex_Designer& openBuilt(std::unique_ptr<Project> project, int tab)
    {
        // The project is passed in memory, so tests can adjust it before the window sees it.
        // Callers must take their shared pointers to scenes, shows or pages out of it first, as
        // their unique_ptr is empty after the move.
        Nolvex_Designer& window = m_window.fresh();
        window.resize(1920, 1200);
        window.show();
        window.activateWindow();
        // release() gives up the pointer, so the unique_ptr no longer deletes the project when
        // this function returns.
        window.projectReadOk(project.release(), QString());
        [&] { QVERIFY(QTest::qWaitForWindowActive(&window)); }();
        window.mainTabWidget()->setCurrentIndex(tab);
        return window;
    }

    // The scene open in the editor with the channel sliders shown.
    static ChannelSliders* showSliders(Nolvex_Designer& window, const QSharedPointer<ProjectScene>& scene)
    {
        // The scene is selected first, then the action switches to the sliders. The QVariant has
        // to hold a list of exactly this pointer type, since a list of another element type is a
        // different type to QVariant. The sliders may not be visible yet on return, so callers
        // wait for them.
        window.getProject()->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectScene>>{scene}));
        ConfigTab* tab = window.findChild<ConfigTab*>();
        tab->slidersAction()->trigger();
        return tab->getSliders()->channelSliders();
    }

private slots:
    void initTestCase()
    {
        // Runs once, before the first init(). The project is built and saved a single time under a
        // name of its own, and the tests work on copies, so what one test saves cannot reach the
        // next.
        nvtest::prepareWindowRun();
        m_file = QDir::current().absoluteFilePath(QStringLiteral("undo.cfg515"));
        ProjectFixture::Options options;
        options.fixtures = 6;
        const std::unique_ptr<Project> project = ProjectFixture::build(options);
        // The built project is deleted at the end of this function; tests that use openFile() get
        // theirs by reading the copied file back.
        QVERIFY(ProjectSaver().saveProject(project.get(), m_file + QStringLiteral(".original")));
    }

    void init()
    {
        // Runs before each test and data row, so scripted answers are set up anew and the project
        // file starts from the same bytes.
        m_prompts = ScriptedPrompts::install();
        // QFile::copy() refuses to overwrite, so the last test's file must go first. The result is
        // not checked because there is no such file before the first test.
        QFile::remove(m_file);
        QVERIFY(QFile::copy(m_file + QStringLiteral(".original"), m_file));
        // QFile::copy() carries the permissions of its source over. Setting them here makes the
        // copy writable, which the tests that press Ctrl+S need.
        QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
    }

    // QtTest calls this after failed tests too, so the window is let go before the next init()
    // replaces the file it had open.
    void cleanup() { m_window.release(); }

    void cleanupTestCase() { m_window.reset(); }

    // After a drag the focus stays in the channel's value box; Ctrl+Z there takes the drag
    // back, Ctrl+Shift+Z brings it again.
    void undoKeysFromTheValueBoxAfterADrag()
    {
        Nolvex_Designer& window = openFile(Nolvex_Designer::Config);
        const QSharedPointer<ProjectScene> scene = window.getProject()->getProjectSceneAt(2);
        ChannelSliders* sliders = showSliders(window, scene);
        QTRY_VERIFY(sliders->isVisible());
        LabeledChannelSliderSpinBox* slider = sliders->sliderAt(3);
        // The click goes to the composite widget itself, near its corner, and not to the slider or
        // the value box inside it. The starting value is read after it.
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        const int before = scene->getValue(0, 3, true);
        // The target has to differ from the start, or the drag would change nothing and leave no
        // step: a start of 0 gives 200, a start of 200 gives 100.
        const int target = before == 200 ? 100 : 200;
        QUndoStack* stack = UndoStack::getUndoStack();
        const int index = stack->index();

        // Two movements in one drag: from 0 the handle passes 100 and ends at 200, from 200 it
        // passes 150 and ends at 100. The index still grows by one, so the movements of a drag
        // must end up in a single step.
        dragHandle(slider, {before + (target - before) / 2, target});
        QCOMPARE(scene->getValue(0, 3, true), target);
        QCOMPARE(stack->index(), index + 1);
        // The premise of the rest of the test: undoKey() sends its keys to the focus widget, which
        // here has to be the value box and not the slider.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(slider->spinBox()));

        undoKey();
        QCOMPARE(stack->index(), index);
        QCOMPARE(scene->getValue(0, 3, true), before);
        // The box is checked beside the scene, as an undo that restored the model without
        // refreshing the editor would leave a stale number on show.
        QCOMPARE(slider->spinBox()->value(), before);
        redoKey();
        QCOMPARE(stack->index(), index + 1);
        QCOMPARE(scene->getValue(0, 3, true), target);
    }

    // "40" typed into a value box is one step once Return commits it; before that, Ctrl+Z
    // is the box's own text undo and the project is left alone.
    void typedValueIsOneStepOnceCommitted()
    {
        Nolvex_Designer& window = openFile(Nolvex_Designer::Config);
        const QSharedPointer<ProjectScene> scene = window.getProject()->getProjectSceneAt(2);
        ChannelSliders* sliders = showSliders(window, scene);
        QTRY_VERIFY(sliders->isVisible());
        LabeledChannelSliderSpinBox* slider = sliders->sliderAt(3);
        DmxChannelSpinBox* box = slider->spinBox();
        auto* edit = box->findChild<QLineEdit*>();
        QVERIFY(edit);
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        const int before = scene->getValue(0, 3, true);
        // If the channel already stood at 40, typing 40 would be no change, and the step expected
        // below would not appear.
        QVERIFY(before != 40);
        QUndoStack* stack = UndoStack::getUndoStack();
        const int index = stack->index();

        // Three Backspaces from the end empty the box, since a DMX value has at most three digits:
        // 200 becomes 20, then 2, then nothing. Further presses in an empty box do no harm, so
        // shorter values work too.
        press(Qt::Key_End, Qt::NoModifier);
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Backspace, Qt::NoModifier);
        QTest::keyClicks(box, QStringLiteral("40"));
        QCOMPARE(edit->text(), QStringLiteral("40"));
        // Neither the history nor the scene may follow the keystrokes, or typing 40 would pass
        // through 4 and leave a step for it.
        QCOMPARE(stack->index(), index);
        QCOMPARE(scene->getValue(0, 3, true), before);
        // Not committed yet: the text's own undo.
        undoKey();
        // How much text one Ctrl+Z takes back is the line edit's affair, so the test asks merely
        // that the text changed. What matters is in the next two checks: the project's history was
        // not touched.
        QVERIFY(edit->text() != QLatin1String("40"));
        QCOMPARE(stack->index(), index);
        QCOMPARE(scene->getValue(0, 3, true), before);

        // The text undo may have left some digits in the box, so it is emptied again before 40 is
        // typed a second time.
        press(Qt::Key_End, Qt::NoModifier);
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Backspace, Qt::NoModifier);
        QTest::keyClicks(box, QStringLiteral("40"));
        press(Qt::Key_Return, Qt::NoModifier);
        QCOMPARE(scene->getValue(0, 3, true), 40);
        QCOMPARE(stack->index(), index + 1);

        // Committed: Ctrl+Z in the same box takes the whole value back.
        undoKey();
        // The same key in the same box now moves the project's history, as Return has left no
        // typed text pending.
        QCOMPARE(stack->index(), index);
        QCOMPARE(scene->getValue(0, 3, true), before);
        QCOMPARE(box->value(), before);
        redoKey();
        QCOMPARE(scene->getValue(0, 3, true), 40);
    }

    void typedPanelParameterIsOneStep_data()
    {
        // The text is what the keyboard types and the value is what both widgets must hold
        // afterwards. byReturn chooses the way of committing; two rows use Return and two leave
        // the field.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("x, Return") << "x" << "123" << 123 << true;
        // A negative position, so the minus sign has to get through the field's input check as
        // well.
        QTest::newRow("y, leaving the field") << "y" << "-45" << -45 << false;
        QTest::newRow("width, leaving the field") << "width" << "150" << 150 << false;
        QTest::newRow("height, Return") << "height" << "66" << 66 << true;
    }

    // A position or size typed into the touch-panel parameters applies to every selected
    // widget as one undo step once committed; Ctrl+Z takes the whole value back.
    void typedPanelParameterIsOneStep()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(bool, byReturn);
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        // The page is fetched while the project is still held here; the shared pointer keeps it
        // usable after the project has moved into the window.
        const QSharedPointer<TpPage> page = ProjectFixture::addTouchpanelWidgets(*built);
        Nolvex_Designer& window = openBuilt(std::move(built), Nolvex_Designer::Touchpanel);
        auto* tab = window.findChild<TouchpanelTab*>();
        // The page is set on the configuration before the tab is pointed at that configuration.
        // The check on currentPage() then makes sure that the widgets selected below are on the
        // page the parameters panel follows.
        tab->configProxyModel()->currentConfigPtr()->setCurrentPage(page);
        tab->setCurrentConfigIndex(0);
        QCOMPARE(tab->currentPage(), page.data());
        TpParametersWidget* panel = tab->parametersWidget();
        QTRY_VERIFY(panel->isVisible());
        // The button (40, 40, 200 x 80) and the bistable button (280, 40, 200 x 80).
        const QList<QSharedPointer<TpWidget>> widgets = {page->widgetAt(0), page->widgetAt(1)};
        // Starts from an empty selection. Each rectangle is shrunk by one unit on every side, so
        // the button at 40, 40 is picked by 41, 41, 198 x 78 and a neighbour that merely touches
        // its edge stays out. The two calls have to add up, which the count of 2 confirms.
        page->deselectAllWidgets();
        for (const QSharedPointer<TpWidget>& widget : widgets)
            page->selectWidgetsForRect(QRectF(widget->rect()).adjusted(1, 1, -1, -1), false);
        QCOMPARE(page->selectedWidgetCount(), 2);
        // Both old values are kept because they can differ: for x they are 40 and 280. Undo has to
        // give each widget its own value back, and the field then shows 280.
        const QList<int> before = {panelValue(*widgets[0], field), panelValue(*widgets[1], field)};
        const QMap<QString, QSpinBox*> fields = {{"x", panel->xSpinBox()},
                                                 {"y", panel->ySpinBox()},
                                                 {"width", panel->widthSpinBox()},
                                                 {"height", panel->heightSpinBox()}};
        QSpinBox* box = fields.value(field);
        QUndoStack* stack = UndoStack::getUndoStack();
        const int index = stack->index();

        typeOver(box, text);
        QCOMPARE(stack->index(), index);
        QCOMPARE(panelValue(*widgets[0], field), before[0]);
        // The field to leave for must not be the one typed into: from x the click goes to y, from
        // the others to x.
        commitTyped(byReturn, box == panel->xSpinBox() ? panel->ySpinBox() : panel->xSpinBox());
        QCOMPARE(stack->index(), index + 1);
        // The typed number is set as it stands, not added as an offset: with 123 typed for x, the
        // widgets from 40 and 280 both end at 123.
        for (const QSharedPointer<TpWidget>& widget : widgets)
            QCOMPARE(panelValue(*widget, field), value);

        undoKey();
        QCOMPARE(stack->index(), index);
        QCOMPARE(panelValue(*widgets[0], field), before[0]);
        QCOMPARE(panelValue(*widgets[1], field), before[1]);
        // The field shows the selection again (the larger value), so the same text typed
        // once more is a change.
        QCOMPARE(box->value(), qMax(before[0], before[1]));
        redoKey();
        QCOMPARE(stack->index(), index + 1);
        QCOMPARE(panelValue(*widgets[1], field), value);
        QCOMPARE(box->value(), value);
    }

    void typedElementTimeIsOneStep_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("byReturn");
        // The text is hours, minutes, seconds and milliseconds and the value is the same time in
        // milliseconds: 12 seconds and 345 make 12345.
        QTest::newRow("start, Return") << "start" << "00:00:12.345" << 12345 << true;
        QTest::newRow("end, leaving the field") << "end" << "00:00:05.678" << 5678 << false;
        QTest::newRow("duration, Return") << "duration" << "00:00:04.321" << 4321 << true;
        QTest::newRow("fade in, leaving the field") << "fade in" << "00:00:00.750" << 750 << false;
        QTest::newRow("fade out, Return") << "fade out" << "00:00:01.250" << 1250 << true;
    }

    // A time typed into the parameters of a show's element is one undo step once
    // committed; Ctrl+Z takes the whole value back.
    void typedElementTimeIsOneStep()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(bool, byReturn);
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectFixture::addShows(*built);
        // Taken before the project is moved into the window, as the local pointer is empty from
        // then on.
        const QSharedPointer<ProjectMovie> show = built->getProjectMovieAt(1);
        Nolvex_Designer& window = openBuilt(std::move(built), Nolvex_Designer::Config);
        window.getProject()->setSelectedConfigElements(
            QVariant::fromValue(QList<QSharedPointer<ProjectMovie>>{show}));
        // The stream element, alone on its layer: 1 s, fades of 0.1 and 0.3 s, 2.4 s long.
        const QSharedPointer<AbstractMovieElement> element = show->layer(3)->elementAtIndex(0);
        element->setSelected(true);
        auto* params = window.findChild<MovieElementParamsWidget*>();
        // Selecting the element in the model is what brings it into the parameters widget. Without
        // this check the fields could belong to another element, and the typing would test the
        // wrong one.
        QCOMPARE(params->movieElement(), element);
        QTRY_VERIFY(params->startField()->isVisible());
        const QMap<QString, MovieTimeEdit*> fields = {{"start", params->startField()},
                                                      {"end", params->endField()},
                                                      {"duration", params->durationField()},
                                                      {"fade in", params->fadeInField()},
                                                      {"fade out", params->fadeOutField()}};
        MovieTimeEdit* box = fields.value(field);
        // Reads the time behind the tested field from the model, not from the widget. Start and
        // end are direct, the duration is end minus begin, and a name that matches none of the
        // tests falls through to the fade out.
        const auto shown = [&]() -> int {
            const AbstractMovieElement& e = *element;
            if (field == QLatin1String("start"))
                return e.begin().ms();
            if (field == QLatin1String("end"))
                return e.end().ms();
            if (field == QLatin1String("duration"))
                return e.end().ms() - e.begin().ms();
            return field == QLatin1String("fade in") ? e.risingTime().ms() : e.fallingTime().ms();
        };
        // The four stored times are kept beside the single tested one, because an edit of the end
        // or the duration has to alter some stored time that is not itself the typed number.
        const QList<int> before = elementTimes(*element);
        const int oldValue = shown();
        // The field must agree with the model before typing, otherwise the later check that it
        // shows the old value again would prove nothing.
        QCOMPARE(box->value(), oldValue);
        QUndoStack* stack = UndoStack::getUndoStack();
        const int index = stack->index();

        typeOver(box, text);
        QCOMPARE(stack->index(), index);
        QCOMPARE(elementTimes(*element), before);
        // Leaves for the start field, or for the end field when the start itself is being edited,
        // so the focus really moves.
        commitTyped(byReturn, box == params->startField() ? params->endField() : params->startField());
        QCOMPARE(stack->index(), index + 1);
        QCOMPARE(shown(), value);

        undoKey();
        QCOMPARE(stack->index(), index);
        QCOMPARE(elementTimes(*element), before);
        QCOMPARE(box->value(), oldValue);
        redoKey();
        QCOMPARE(stack->index(), index + 1);
        QCOMPARE(shown(), value);
    }

    void committedFieldIsOneStep_data()
    {
        // The form chooses what is selected and which panel is used, the field is the object name
        // looked up inside it, and an empty text stands for a tick or a list entry instead of
        // typing.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("show name") << "show" << "nameEdit" << "Finale";
        QTest::newRow("show repeat") << "show" << "repeatSpinBox" << "5";
        QTest::newRow("show loop tick") << "show" << "loopCheckBox" << "";
        QTest::newRow("show duration") << "show" << "duration" << "00:00:12.000";
        QTest::newRow("show fade time") << "show" << "fadeTimeEdit" << "00:00:04.000";
        QTest::newRow("program name") << "program" << "nameEdit" << "Stairs";
        QTest::newRow("program repeat") << "program" << "repeatSpinBox" << "7";
        QTest::newRow("program end fade") << "program" << "endTimeEdit" << "00:00:02.500";
        // The field is empty because here the panel is the combo box itself, with nothing to look
        // up inside it.
        QTest::newRow("element blend mode") << "element" << "" << "";
        QTest::newRow("scene name") << "scene" << "nameEdit" << "Warm stage";
        QTest::newRow("scene fade in") << "scene" << "riseTimeEdit" << "00:00:03.250";
        QTest::newRow("mask type") << "mask" << "typeComboBox" << "";
        QTest::newRow("delay time") << "delay" << "timeEdit" << "00:02:30.000";
    }

    // A value typed and committed (Return), a tick or an entry chosen in a parameter form
    // is one undo step: the title's mark follows, Ctrl+Z takes it back whole and the field
    // shows the value again.
    void committedFieldIsOneStep()
    {
        QFETCH(QString, form);
        QFETCH(QString, field);
        QFETCH(QString, text);
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectFixture::addShows(*built);
        const QSharedPointer<ProjectMovie> show = built->getProjectMovieAt(1);
        // The loop row starts unticked, so the Space key turns the loop on. It is set before the
        // window takes the project, which keeps it out of the steps and marks the test counts.
        show->setLoopMovie(false);
        const QSharedPointer<ProjectProgram> program = built->getProjectProgramAt(0);
        program->setLoopProgram(false);
        const QSharedPointer<ProjectScene> scene = built->getProjectSceneAt(0);
        const QSharedPointer<ProjectMask> mask = built->getProjectMaskAt(0);
        const QSharedPointer<ProjectDelay> delay = built->getProjectDelayAt(0);
        Nolvex_Designer& window = openBuilt(std::move(built), Nolvex_Designer::Config);
        Project* project = window.getProject();
        // The last check expects a title without the mark, which means something only if it had
        // none at the start.
        QVERIFY(!marked(window));

        // The form, the field in it and the model's value it edits, as text.
        QWidget* panel = nullptr;
        // Each branch below fills this with a lambda that holds its own shared pointer, so the
        // value can be read again after the edit and after the undo whatever happens to the
        // selection.
        std::function<QString()> model;
        if (form == QLatin1String("show")) {
            project->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectMovie>>{show}));
            panel = window.findChild<ProjectMovieParamsWidget*>();
            // The five values are joined into one string, such as Finale|5|0|12000|00:00:04.000.
            // Comparing it whole after the undo catches an edit that also altered another of them.
            model = [show] {
                return QStringList{show->getName(), QString::number(show->getRepeat()),
                                   QString::number(show->getLoopMovie()), QString::number(show->getLengthMs()),
                                   show->fade().toString(QStringLiteral("hh:mm:ss.zzz"))}
                    .join(QLatin1Char('|'));
            };
        } else if (form == QLatin1String("program")) {
            project->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectProgram>>{program}));
            // Looked up by class and object name together, so another widget of the same class
            // under a different name is not taken by mistake.
            panel = window.findChild<ProjectProgramParamsWidget*>(QStringLiteral("ProjectProgramParamsWidget"));
            model = [program] {
                return QStringList{program->getName(), QString::number(program->getRepeat()),
                                   program->getEndTime().toString(QStringLiteral("hh:mm:ss.zzz"))}
                    .join(QLatin1Char('|'));
            };
        } else if (form == QLatin1String("element")) {
            project->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectMovie>>{show}));
            const QSharedPointer<AbstractMovieElement> element = show->layer(3)->elementAtIndex(0);
            element->setSelected(true);
            auto* params = window.findChild<MovieElementParamsWidget*>();
            QCOMPARE(params->movieElement(), element);
            // The combo box stands in for the panel, which goes with the empty field name of this
            // row.
            panel = params->mergeCombo();
            model = [element] { return QString::number(int(element->merge())); };
        } else if (form == QLatin1String("scene")) {
            project->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectScene>>{scene}));
            panel = window.findChild<ProjectSceneParamsWidget*>();
            model = [scene] { return scene->getName() + QLatin1Char('|') + scene->getRisingTime().toString(QStringLiteral("hh:mm:ss.zzz")); };
        } else if (form == QLatin1String("mask")) {
            project->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectMask>>{mask}));
            panel = window.findChild<ProjectMaskParamsWidget*>();
            model = [mask] { return QString::number(int(mask->getMaskType())); };
        } else {
            // The delay is what remains after the other form names. A new form in the data table
            // needs a branch above, or it would be tested as a delay.
            project->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectDelay>>{delay}));
            panel = window.findChild<ProjectDelayParamsWidget*>(QStringLiteral("ProjectDelayParamsWidget"));
            model = [delay] { return delay->getDelayTime().toString(QStringLiteral("hh:mm:ss.zzz")); };
        }
        QVERIFY(panel);
        QWidget* box = field.isEmpty() ? panel : panel->findChild<QWidget*>(field);
        QVERIFY(box);
        // The fade time field is let through without being visible. The typing below allows for
        // that by sending its keys straight to the widget.
        QTRY_VERIFY(box->isVisible() || field == QLatin1String("fadeTimeEdit"));
        // What the field shows.
        const auto shown = [box]() -> QString {
            // The casts are tried in turn and the last one is taken to be a combo box. A row for
            // another kind of widget needs its own case here, as the cast would give null.
            if (auto* edit = qobject_cast<QLineEdit*>(box))
                return edit->text();
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
                return spin->text();
            if (auto* check = qobject_cast<QCheckBox*>(box))
                return QString::number(check->isChecked());
            return qobject_cast<QComboBox*>(box)->currentText();
        };
        const QString before = model();
        const QString showing = shown();
        QUndoStack* stack = UndoStack::getUndoStack();
        const int index = stack->index();

        if (auto* edit = qobject_cast<QLineEdit*>(box)) {
            QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
            edit->setFocus();
            press(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, text);
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(box)) {
            spin->setFocus();
            // Sent to the spin box by name and not through press(): a field that is hidden does
            // not get the focus, and the keys would go elsewhere.
            QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(spin, text);
        }
        if (!text.isEmpty()) {
            // Typed, not yet committed: nothing reached the project.
            QCOMPARE(stack->index(), index);
            QCOMPARE(model(), before);
            QTest::keyClick(box, Qt::Key_Return);
        } else if (qobject_cast<QCheckBox*>(box)) {
            // Space toggles a check box that has the focus, so the change takes the same path as a
            // user's and not that of a call to setChecked().
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
        } else {
            // The next entry, or the one before the last.
            auto* combo = qobject_cast<QComboBox*>(box);
            combo->setFocus();
            // With three entries and the last one current, 2 + 1 is not below 3, so Up moves to
            // the middle one; from the first, Down moves on. The list needs at least two entries
            // for the value to change.
            QTest::keyClick(combo, combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
        }
        // Checked before the index, so a failure tells whether the edit missed the model or was
        // merely recorded wrongly.
        QVERIFY2(model() != before, qPrintable(model()));
        QCOMPARE(stack->index(), index + 1);
        QTRY_VERIFY(marked(window));

        // Undo goes through the window's action here, so the result does not hang on how each kind
        // of field treats Ctrl+Z.
        window.undoAction()->trigger();
        QCOMPARE(stack->index(), index);
        QCOMPARE(model(), before);
        // The field must read exactly as before the edit, text formatting included, since it is
        // the displayed text that is compared.
        QCOMPARE(shown(), showing);
        QTRY_VERIFY(!marked(window));
    }

    // A name typed and not yet committed is committed by the save: the file keeps it.
    void saveCommitsTheTypedName()
    {
        // Needs a project that came from a file, because the test ends by reading that file back.
        Nolvex_Designer& window = openFile(Nolvex_Designer::Config);
        Project* project = window.getProject();
        const QSharedPointer<ProjectScene> scene = project->getProjectSceneAt(1);
        project->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectScene>>{scene}));
        QLineEdit* name = window.findChild<ProjectSceneParamsWidget*>()->nameEdit();
        QTRY_VERIFY(name->isVisible());
        QTest::mouseClick(name, Qt::LeftButton, Qt::NoModifier, name->rect().center());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(name));
        press(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, QStringLiteral("Typed"));
        // Shows that the name is still just text in the field, so it can be the save alone that
        // brings it into the scene.
        QVERIFY(scene->getName() != QLatin1String("Typed"));
        // The focus stays in the name field, so no change of focus can commit the text on the way
        // to the save.
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(scene->getName(), QStringLiteral("Typed"));
        // Checked without waiting: the save has to be finished, and the title refreshed, by the
        // time the key press returns.
        QVERIFY(!marked(window));
        // Opens the file over a separate connection and asks for exactly one scene of that name,
        // so both a lost name and one written to several scenes fail.
        QCOMPARE(rowsIn(m_file, QStringLiteral("projectScene WHERE name = 'Typed'")), 1);
    }

    // A fixture dropped from the library and undone: the element and the fixture type it
    // brought into the project's library are gone, the title is clean, and the saved file
    // is as before. Redo brings both back.
    void undoneDropLeavesNothingInTheSavedFile()
    {
        Nolvex_Designer& window = openFile(Nolvex_Designer::VisualProject);
        Project* project = window.getProject();
        auto* plan = window.findChild<GraphicProjectWidget*>();
        auto* library = window.findChild<DeviceLibraryWidget*>();
        QVERIFY(plan && library);
        // Counted in the file and not in the open project, as the test is about what a save
        // writes. The check below also rules out the -1 that rowsIn() gives on failure.
        const int devices = rowsIn(m_file, QStringLiteral("DL_device"));
        const int channels = rowsIn(m_file, QStringLiteral("DL_channel"));
        QVERIFY(devices > 0 && channels > 0);
        const int elements = project->getProjectElementsCount();
        const int types = project->getProjectDeviceLibrary()->getFixturesCount();
        QVERIFY(!marked(window));

        // The drag events keep a bare pointer to this data, so it has to live until the drop has
        // been handled.
        std::unique_ptr<QMimeData> data = nvtest::libraryDragData(library, QStringLiteral("Dimmer"));
        QVERIFY(data);
        QWidget* viewport = plan->getView()->viewport();
        // Goes from project units to scene units to a pixel of the viewport, which is what the
        // drag events expect.
        const QPoint pixel = plan->getView()->mapFromScene(plan->getScene()->mapFromProject(QPointF(2.5, 2.5)));
        QDragEnterEvent enter(pixel, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // Enter, move and drop are sent by hand in the order Qt uses in a real drag. A view that
        // has not accepted the enter and the move may turn the drop down.
        QCoreApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(pixel, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        // The name is asked in a dialog, which runs the event loop as it waits.
        m_prompts->runEventLoopWhileAsking = true;
        // The answer has to be queued before the drop is sent, because the prompt comes up inside
        // that sendEvent() call.
        m_prompts->texts.enqueue(QStringLiteral("Stage dimmer"));
        QDropEvent drop(pixel, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // Returns after the drop has been handled, name prompt included, so the counts below can
        // be compared at once.
        QCoreApplication::sendEvent(viewport, &drop);
        QVERIFY(drop.isAccepted());
        // Freed right after the drop, so the undo and redo that follow run without the drag's
        // data, as they would for a user.
        data.reset();
        QCOMPARE(project->getProjectElementsCount(), elements + 1);
        QCOMPARE(project->getProjectDeviceLibrary()->getFixturesCount(), types + 1);
        // Copied by value, so the library can still be asked about the fixture type after the undo
        // has taken the element away. The old count is the new element's index: with six elements
        // before, the seventh is at 6.
        const Fixture dropped = *project->getProjectElementAt(elements)->getFixture();
        QTRY_VERIFY(marked(window));

        // Ctrl+Z goes to the focus widget, so the plan must have the focus before the key is
        // pressed.
        plan->getView()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(plan->getView()));
        undoKey();
        QCOMPARE(project->getProjectElementsCount(), elements);
        QCOMPARE(project->getProjectDeviceLibrary()->getFixturesCount(), types);
        QVERIFY(!project->getProjectDeviceLibrary()->containsFixture(dropped));
        // Gives pending events time to run, so a mark that is set late still shows. QTRY_VERIFY
        // would not do here: it passes at the first moment the title is clean.
        QTest::qWait(20);
        QVERIFY2(!marked(window), qPrintable(window.windowTitle()));

        // Saves right after the undo: a fixture type left behind in the library would now appear
        // as extra rows.
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(rowsIn(m_file, QStringLiteral("DL_device")), devices);
        QCOMPARE(rowsIn(m_file, QStringLiteral("DL_channel")), channels);

        // The redo comes after a save, so saving must leave the redo step in place.
        redoKey();
        QCOMPARE(project->getProjectElementsCount(), elements + 1);
        QVERIFY(project->getProjectDeviceLibrary()->containsFixture(dropped));
        QVERIFY(marked(window));
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(rowsIn(m_file, QStringLiteral("DL_device")), devices + 1);
        // One more device is exact, but how many channels it brings depends on the fixture type,
        // so the test asks just for more than before.
        QVERIFY(rowsIn(m_file, QStringLiteral("DL_channel")) > channels);
    }

    // The Edit menu lists Undo above Redo, each naming the step it would take back or
    // bring again, as the plan's drag of a fixture makes it.
    void editMenuNamesTheStep()
    {
        Nolvex_Designer& window = openFile(Nolvex_Designer::VisualProject);
        auto* plan = qobject_cast<GraphicProjectWidget*>(window.mainTabWidget()->widget(Nolvex_Designer::VisualProject));
        QVERIFY(plan);
        // The pixels below come from the scene's current layout. A layout still to come would move
        // the fixture away from them, and the click would miss it.
        QTRY_VERIFY(plan->getView()->isVisible() && !plan->getScene()->isLayoutPending());
        const QList<QAction*> entries = window.editMenu()->actions();
        // Guards the two at() calls, which need both entries to exist.
        QVERIFY(entries.size() >= 2);
        QCOMPARE(entries.at(0), window.undoAction());
        QCOMPARE(entries.at(1), window.redoAction());
        // With nothing to take back the entry is the bare word and disabled. The name of a step is
        // added once there is one.
        QCOMPARE(window.undoAction()->text(), QStringLiteral("Undo"));
        QVERIFY(!window.undoAction()->isEnabled());

        const QSharedPointer<ProjectElement> element = window.getProject()->getProjectElementAt(1);
        const QPointF before = element->getPosition();
        QWidget* viewport = plan->getView()->viewport();
        const auto pixel = [plan](QPointF p) {
            return plan->getView()->mapFromScene(plan->getScene()->mapFromProject(p));
        };
        // Both ends are worked out before the first click, while the element is still at its old
        // place.
        const QPoint from = pixel(before);
        const QPoint to = pixel(before + QPointF(2, 2));
        // Picked, then dragged.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
        // The drag goes by way of the midpoint, so the scene sees a movement under way and not
        // just a jump to the end.
        for (const QPoint& at : {(from + to) / 2, to}) {
            // A move event names no button as its cause and lists the left one as held. The scene
            // needs the held button to take the movement for a drag.
            QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(viewport, &move);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
        // On failure the message gives both pixels and the viewport's size, which tells whether
        // the drag ran outside the visible area.
        QVERIFY2(element->getPosition() != before,
                 qPrintable(QStringLiteral("%1,%2 -> %3,%4 in %5x%6").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y())
                                .arg(viewport->width()).arg(viewport->height())));
        QCOMPARE(window.undoAction()->text(), QStringLiteral("Undo Move element"));
        QVERIFY(window.undoAction()->isEnabled());

        window.undoAction()->trigger();
        QCOMPARE(element->getPosition(), before);
        QCOMPARE(window.redoAction()->text(), QStringLiteral("Redo Move element"));
        // The drag was the single step in the history, so after the undo the entry is bare again,
        // and after the redo the same holds for Redo.
        QCOMPARE(window.undoAction()->text(), QStringLiteral("Undo"));
        window.redoAction()->trigger();
        QCOMPARE(window.undoAction()->text(), QStringLiteral("Undo Move element"));
        QCOMPARE(window.redoAction()->text(), QStringLiteral("Redo"));
    }

    // A fixture dragged from the Devices dock onto a free cell of the addressing grid and
    // undone: the title is clean again and a save writes the file as it was.
    void undoneAddressDropLeavesTheProjectClean()
    {
        Nolvex_Designer& window = openFile(Nolvex_Designer::Address);
        Project* project = window.getProject();
        auto* tab = window.findChild<AddressTab*>();
        auto* tree = window.findChild<ProjectElementsAndGroupsTreeWidget*>();
        QVERIFY(tab && tree);
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The whole file is kept in memory, to be compared byte for byte after the save at the
        // end.
        const QByteArray saved = file.readAll();
        file.close();
        QVERIFY(!marked(window));

        const QSharedPointer<ProjectElement> element = project->getProjectElementAt(0);
        // The drag data is made from the tree's selection, so anything still selected there could
        // be dragged along.
        tree->clearSelection();
        tree->itemOf(element)->setSelected(true);
        std::unique_ptr<QMimeData> data(tree->createDragData());
        QVERIFY(data);
        DmxAddressListView* grid = tab->addressView();
        // Scrolls first and then asks for the rectangle, because visualRect() is relative to the
        // viewport. The point holds just until the next scroll, so it is worked out anew for each
        // event.
        const auto cell = [grid](int row) {
            const QModelIndex index = grid->model()->index(row, 0);
            grid->scrollTo(index);
            return grid->visualRect(index).center();
        };
        // Over two cells, as a hand does, then dropped on the second.
        QDragEnterEvent enter(cell(300), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grid->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(cell(300), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grid->viewport(), &move);
        // Lets work the grid has put off run between the moves, as it would while a hand is still
        // dragging.
        QCoreApplication::processEvents();
        QDragMoveEvent further(cell(301), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grid->viewport(), &further);
        QCoreApplication::processEvents();
        QDropEvent drop(QPointF(cell(301)), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grid->viewport(), &drop);
        // The drop was on row 301 and the first channel must get address 301. Row 300, which the
        // drag passed over, must not count.
        QCOMPARE(element->getChannelAt(0)->getAddress(), 301);
        QTRY_VERIFY(marked(window));

        grid->setFocus();
        undoKey();
        // Asks only that the address left 301; that everything is back as it was is shown by the
        // file comparison below.
        QVERIFY(element->getChannelAt(0)->getAddress() != 301);
        QTest::qWait(20);
        QVERIFY2(!marked(window), qPrintable(window.windowTitle()));
        press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Holds only if saving the same state twice gives the same bytes, so anything that varies
        // from save to save in the file would fail here.
        QVERIFY(file.readAll() == saved);
    }

    // The title's mark follows the saved state: undo and redo back to it clear the mark; a
    // change written straight into the project keeps it until the next save.
    void undoBackToTheSavedStateClearsTheMark()
    {
        Nolvex_Designer& window = openFile(Nolvex_Designer::Config);
        Project* project = window.getProject();
        const QSharedPointer<ProjectScene> scene = project->getProjectSceneAt(2);
        ChannelSliders* sliders = showSliders(window, scene);
        QTRY_VERIFY(sliders->isVisible());
        LabeledChannelSliderSpinBox* slider = sliders->sliderAt(3);
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        const int before = scene->getValue(0, 3, true);

        // One movement to a value that is certain to differ: 90, or 91 if the channel is already
        // at 90.
        dragHandle(slider, {before == 90 ? 91 : 90});
        QTRY_VERIFY(marked(window));
        undoKey();
        QTRY_VERIFY(!marked(window));
        redoKey();
        QTRY_VERIFY(marked(window));
        // Moves the saved state to the step just redone, so from here on it is the undo that
        // brings the mark and the redo that clears it.
        press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!marked(window));
        // Before the saved state and back to it.
        undoKey();
        QTRY_VERIFY(marked(window));
        redoKey();
        QTRY_VERIFY(!marked(window));

        // The scene's master level is written straight into the scene: no undo step, and
        // undoing the slider edit after it does not clear the mark.
        QSlider* master = window.findChild<ProjectSceneParamsWidget*>()->masterSlider();
        QTRY_VERIFY(master->isVisible());
        // Kept to show that the key press on the master slider adds nothing to the history.
        const int steps = UndoStack::getUndoStack()->index();
        master->setFocus();
        QTest::keyClick(master, Qt::Key_Left);
        QCOMPARE(UndoStack::getUndoStack()->index(), steps);
        // If the level were already at the end the key moves towards, nothing would change and
        // this check would fail.
        QTRY_VERIFY(marked(window));
        // Undo and redo bring the history back to the very index of the last save. If the mark
        // followed the index alone it would go out here, although the master level is still
        // unsaved.
        undoKey();
        redoKey();
        QTest::qWait(20);
        QVERIFY(marked(window));
        // The save takes in the master level too, so nothing is left unsaved and the mark goes.
        press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!marked(window));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc makes for it has to be
// included below; without it the test would not link.
NV_TEST_MAIN(TestWindowUndo)
#include "tst_windowundo.moc"
