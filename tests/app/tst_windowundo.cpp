// The window's undo as a designer uses it from the keyboard: Ctrl+Z and Ctrl+Shift+Z reach
// the project's undo history from the value box a slider drag leaves the focus in, a typed
// value is one step once committed, an undone fixture drop leaves nothing in the saved
// file, and undoing back to the saved state clears the title's " *".

#include "app/nolvex_designer.h"
#include "configuration/configtab.h"
#include "configuration/scenes/channelsliders.h"
#include "configuration/scenes/dmxchannelslider.h"
#include "configuration/scenes/dmxchannelspinbox.h"
#include "configuration/scenes/labeledchannelsliderspinbox.h"
#include "configuration/scenes/projectsceneparamswidget.h"
#include "configuration/scenes/sliderconfigurationwidget.h"
#include "library/devicelibrarywidget.h"
#include "model/hardware/devicelibrary.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "model/undostack.h"
#include "plan/customgraphicsscene.h"
#include "plan/graphicprojectwidget.h"
#include "plan/nvgraphicsview.h"
#include "projectfile/projectsaver.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QSlider>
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
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("windowundo"));
        db.setDatabaseName(path);
        if (db.open()) {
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
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key(key), modifiers);
}

void undoKey() { press(Qt::Key_Z, Qt::ControlModifier); }
void redoKey() { press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

bool marked(const Nolvex_Designer& window) { return window.windowTitle().endsWith(QLatin1String(" *")); }

// Grabs the handle and drags it through the values.
void dragHandle(LabeledChannelSliderSpinBox* slider, const QList<int>& values)
{
    DmxChannelSlider* part = slider->slider();
    const QStyleOptionSlider option = part->styleOption();
    const QPoint at =
        part->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, part).center();
    QTest::mousePress(part, Qt::LeftButton, Qt::NoModifier, at);
    for (int value : values)
        part->setSliderPosition(value);
    QTest::mouseRelease(part, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace windowundo

using namespace windowundo;

class TestWindowUndo : public QObject
{
    Q_OBJECT

    QString m_file;
    ScriptedPrompts* m_prompts = nullptr;
    nvtest::SharedWindow m_window;

    // The saved project open in a shown, active window of its own (the keyboard focus
    // needs one that was never hidden).
    Nolvex_Designer& openFile(int tab)
    {
        Nolvex_Designer& window = m_window.fresh();
        window.resize(1400, 900);
        window.show();
        window.activateWindow();
        window.openProjectFromPath(m_file);
        [&] { QTRY_VERIFY(window.getProject()); }();
        [&] { QVERIFY(QTest::qWaitForWindowActive(&window)); }();
        window.mainTabWidget()->setCurrentIndex(tab);
        return window;
    }

    // The scene open in the editor with the channel sliders shown.
    static ChannelSliders* showSliders(Nolvex_Designer& window, const QSharedPointer<ProjectScene>& scene)
    {
        window.getProject()->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectScene>>{scene}));
        ConfigTab* tab = window.findChild<ConfigTab*>();
        tab->slidersAction()->trigger();
        return tab->getSliders()->channelSliders();
    }

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
        m_file = QDir::current().absoluteFilePath(QStringLiteral("undo.cfg515"));
        ProjectFixture::Options options;
        options.fixtures = 6;
        const std::unique_ptr<Project> project = ProjectFixture::build(options);
        QVERIFY(ProjectSaver().saveProject(project.get(), m_file + QStringLiteral(".original")));
    }

    void init()
    {
        m_prompts = ScriptedPrompts::install();
        QFile::remove(m_file);
        QVERIFY(QFile::copy(m_file + QStringLiteral(".original"), m_file));
        QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
    }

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
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        const int before = scene->getValue(0, 3, true);
        const int target = before == 200 ? 100 : 200;
        QUndoStack* stack = UndoStack::getUndoStack();
        const int index = stack->index();

        dragHandle(slider, {before + (target - before) / 2, target});
        QCOMPARE(scene->getValue(0, 3, true), target);
        QCOMPARE(stack->index(), index + 1);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(slider->spinBox()));

        undoKey();
        QCOMPARE(stack->index(), index);
        QCOMPARE(scene->getValue(0, 3, true), before);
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
        QVERIFY(before != 40);
        QUndoStack* stack = UndoStack::getUndoStack();
        const int index = stack->index();

        press(Qt::Key_End, Qt::NoModifier);
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Backspace, Qt::NoModifier);
        QTest::keyClicks(box, QStringLiteral("40"));
        QCOMPARE(edit->text(), QStringLiteral("40"));
        QCOMPARE(stack->index(), index);
        QCOMPARE(scene->getValue(0, 3, true), before);
        // Not committed yet: the text's own undo.
        undoKey();
        QVERIFY(edit->text() != QLatin1String("40"));
        QCOMPARE(stack->index(), index);
        QCOMPARE(scene->getValue(0, 3, true), before);

        press(Qt::Key_End, Qt::NoModifier);
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Backspace, Qt::NoModifier);
        QTest::keyClicks(box, QStringLiteral("40"));
        press(Qt::Key_Return, Qt::NoModifier);
        QCOMPARE(scene->getValue(0, 3, true), 40);
        QCOMPARE(stack->index(), index + 1);

        // Committed: Ctrl+Z in the same box takes the whole value back.
        undoKey();
        QCOMPARE(stack->index(), index);
        QCOMPARE(scene->getValue(0, 3, true), before);
        QCOMPARE(box->value(), before);
        redoKey();
        QCOMPARE(scene->getValue(0, 3, true), 40);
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
        const int devices = rowsIn(m_file, QStringLiteral("DL_device"));
        const int channels = rowsIn(m_file, QStringLiteral("DL_channel"));
        QVERIFY(devices > 0 && channels > 0);
        const int elements = project->getProjectElementsCount();
        const int types = project->getProjectDeviceLibrary()->getFixturesCount();
        QVERIFY(!marked(window));

        std::unique_ptr<QMimeData> data = nvtest::libraryDragData(library, QStringLiteral("Dimmer"));
        QVERIFY(data);
        QWidget* viewport = plan->getView()->viewport();
        const QPoint pixel = plan->getView()->mapFromScene(plan->getScene()->mapFromProject(QPointF(2.5, 2.5)));
        QDragEnterEvent enter(pixel, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(pixel, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        // The name is asked in a dialog, which runs the event loop as it waits.
        m_prompts->runEventLoopWhileAsking = true;
        m_prompts->texts.enqueue(QStringLiteral("Stage dimmer"));
        QDropEvent drop(pixel, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drop);
        QVERIFY(drop.isAccepted());
        data.reset();
        QCOMPARE(project->getProjectElementsCount(), elements + 1);
        QCOMPARE(project->getProjectDeviceLibrary()->getFixturesCount(), types + 1);
        const Fixture dropped = *project->getProjectElementAt(elements)->getFixture();
        QTRY_VERIFY(marked(window));

        plan->getView()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(plan->getView()));
        undoKey();
        QCOMPARE(project->getProjectElementsCount(), elements);
        QCOMPARE(project->getProjectDeviceLibrary()->getFixturesCount(), types);
        QVERIFY(!project->getProjectDeviceLibrary()->containsFixture(dropped));
        QTest::qWait(20);
        QVERIFY2(!marked(window), qPrintable(window.windowTitle()));

        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(rowsIn(m_file, QStringLiteral("DL_device")), devices);
        QCOMPARE(rowsIn(m_file, QStringLiteral("DL_channel")), channels);

        redoKey();
        QCOMPARE(project->getProjectElementsCount(), elements + 1);
        QVERIFY(project->getProjectDeviceLibrary()->containsFixture(dropped));
        QVERIFY(marked(window));
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(rowsIn(m_file, QStringLiteral("DL_device")), devices + 1);
        QVERIFY(rowsIn(m_file, QStringLiteral("DL_channel")) > channels);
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

        dragHandle(slider, {before == 90 ? 91 : 90});
        QTRY_VERIFY(marked(window));
        undoKey();
        QTRY_VERIFY(!marked(window));
        redoKey();
        QTRY_VERIFY(marked(window));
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
        const int steps = UndoStack::getUndoStack()->index();
        master->setFocus();
        QTest::keyClick(master, Qt::Key_Left);
        QCOMPARE(UndoStack::getUndoStack()->index(), steps);
        QTRY_VERIFY(marked(window));
        undoKey();
        redoKey();
        QTest::qWait(20);
        QVERIFY(marked(window));
        press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!marked(window));
    }
};

NV_TEST_MAIN(TestWindowUndo)
#include "tst_windowundo.moc"
