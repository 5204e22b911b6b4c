// The plan editor widget: its modes and tool bar, undo wiring, selection commands,
// navigation buttons, coordinate text, rulers and units, and the plan settings run from
// the tool bar.

#include "core/preferences.h"
#include "editing/planelementcommands.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/project.h"
#include "plan/customgraphicsscene.h"
#include "plan/graphicprojectruler.h"
#include "plan/graphicprojectwidget.h"
#include "plan/nvgraphicsview.h"
#include "plan/setdevicexyangledialog.h"
#include "plan/unitbutton.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/newnamedentitydialog.h"
#include "support/testregistry.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>

#include <functional>

namespace {

// Runs `answer` on the next modal dialog once it is open.
void whenDialogOpens(const std::function<void(QDialog*)>& answer)
{
    // Must be called before the step that opens the dialog, since that step blocks in the dialog's
    // own event loop. The timer still fires there and looks for a modal dialog every 10 ms until
    // it finds one. The lambda keeps copies, as this function returns long before it runs.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        // Yields null while no modal widget is open or when it isn't a QDialog; the timer then
        // simply tries again at its next tick.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before the answer runs, so that event handling inside the answer can't start it
        // a second time. The running lambda belongs to the timer's connection, hence deleteLater()
        // and not a direct delete.
        timer->stop();
        timer->deleteLater();
        answer(dialog);
    });
    timer->start();
}

// An editor bound to a fresh project and undo stack, shown and laid out. The member order matters:
// members are destroyed in reverse, so the widget goes before the stack and the project it points
// to.
struct Editor
{
    std::unique_ptr<Project> project;
    QUndoStack stack;
    GraphicProjectWidget widget;

    // The default of four fixtures gives the elements 0 to 3 that the tests address by index. The
    // window is activated because key presses and shortcuts need an active window.
    explicit Editor(int fixtures = 4)
    {
        ProjectFixture::Options options;
        options.fixtures = fixtures;
        project = ProjectFixture::build(options);
        widget.setUndoStack(&stack);
        widget.getScene()->setMasterGraphicsScene(true);
        widget.setProject(project.get());
        widget.resize(900, 700);
        widget.show();
        widget.activateWindow();
        if (!QTest::qWaitForWindowActive(&widget))
            qWarning("editor not active");
        settle();
    }
    // Unbinds the project while the widget, the stack and the project are all still alive.
    ~Editor() { widget.setProject(nullptr); }
    // Runs the event loop until the scene has no layout pending. A timeout only warns, so the test
    // goes on and fails, if at all, at its own checks.
    void settle()
    {
        if (!QTest::qWaitFor([this] { return !widget.getScene()->isLayoutPending(); }))
            qWarning("layout pending");
    }
    // Finds an action by its object name and returns null for an unknown one. The tests use the
    // result unchecked, so renaming an action in the widget means renaming it here too.
    QAction* action(const char* name) const { return widget.findChild<QAction*>(QLatin1String(name)); }
    QSharedPointer<ProjectElement> element(int i) const { return project->getProjectElementAt(i); }
    CustomGraphicsScene* scene() const { return widget.getScene(); }
};

} // namespace

// Each test builds its own widget and project. What they share is the Preferences instance, which
// outlives a test, and the scripted prompts.
class TestGraphicProjectWidget : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. Several tests change these preferences and
    // leave them changed, so they are put back here; the units are not among them, and a test that
    // changes those has to restore them.
    void init()
    {
        Preferences::getInstance()->setStartCoordsAtTopLeft(false);
        Preferences::getInstance()->setNaviButtonsSize(25);
        Preferences::getInstance()->setShowNaviButtons(true);
        Preferences::getInstance()->setInvertedNaviButtons(false);
        m_prompts = ScriptedPrompts::install();
    }

    void modes_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("showOnly");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("hidden");
        // The actions that change the project or its undo history, which must be gone in both
        // read-only and show-only mode.
        const QStringList editing = {"rotateAction",      "snapToGridAction", "projectSettingsAction", "undoAction",
                                     "redoAction",        "editPositionAction"};
        QTest::newRow("editable") << false << false << "selectMoveAction" << int(CustomGraphicsScene::SelectMoveMode)
                                  << QStringList();
        // The same tool button stays checked as in the editable row, but the scene mode behind it
        // allows selecting without moving.
        QTest::newRow("read-only") << true << false << "selectMoveAction" << int(CustomGraphicsScene::SelectMode)
                                   << editing;
        QTest::newRow("show-only") << true << true << "moveProjectAction"
                                   << int(CustomGraphicsScene::ProjectMoveMode)
                                   << (editing + QStringList{"selectMoveAction"});
    }

    // Checks a widget's actions, checked tool and scene mode before a project is bound, then the
    // mode again after binding.
    void modes()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, showOnly);
        QFETCH(QString, checked);
        QFETCH(int, mode);
        QFETCH(QStringList, hidden);
        GraphicProjectWidget widget;
        widget.setReadOnly(readOnly);
        widget.setShowOnly(showOnly);
        for (QAction* action : widget.getToolBar()->actions()) {
            if (action->objectName().isEmpty() || action->isSeparator())
                continue;
            // Compares in both directions: an action on the list must be hidden, and one that
            // isn't on it must be visible. Separators and actions without a name are left out, as
            // the list can't refer to them.
            QCOMPARE(action->isVisible(), !hidden.contains(action->objectName()));
        }
        QVERIFY(widget.findChild<QAction*>(checked)->isChecked());
        QCOMPARE(int(widget.getScene()->getSceneMode()), mode);
        // Binding a project resets the tool to the mode's own.
        widget.getScene()->setMode(CustomGraphicsScene::RotateMode);
        auto project = ProjectFixture::build(QStringLiteral("NV515"));
        widget.setProject(project.get());
        QCOMPARE(int(widget.getScene()->getSceneMode()), mode);
        // The project is declared after the widget and is destroyed before it, so it is unbound
        // first.
        widget.setProject(nullptr);
        if (showOnly) {
            // Leaving show-only brings back the select tool but not editing: the row also set
            // read-only, and that must still hold.
            widget.setShowOnly(false);
            QVERIFY(widget.isReadOnly());
            QVERIFY(widget.findChild<QAction*>("selectMoveAction")->isVisible());
        }
    }

    void toolsSetSceneModes()
    {
        Editor editor;
        editor.action("rotateAction")->trigger();
        QCOMPARE(editor.scene()->getSceneMode(), CustomGraphicsScene::RotateMode);
        QCOMPARE(editor.scene()->getSceneModeVariant(), CustomGraphicsScene::RotateAroundCenter);
        editor.action("zoomInAction")->trigger();
        QCOMPARE(editor.scene()->getSceneMode(), CustomGraphicsScene::ZoomInMode);
        editor.action("moveProjectAction")->trigger();
        QCOMPARE(editor.scene()->getSceneMode(), CustomGraphicsScene::ProjectMoveMode);
        editor.action("selectMoveAction")->trigger();
        QCOMPARE(editor.scene()->getSceneMode(), CustomGraphicsScene::SelectMoveMode);
        editor.action("gridAction")->trigger();
        QVERIFY(editor.scene()->isGridShown());
        // Binding even the same project again must reset the grid, in the scene as well as in the
        // action's checked state; otherwise button and picture would disagree.
        editor.widget.setProject(editor.project.get());
        QVERIFY(!editor.scene()->isGridShown());
        QVERIFY(!editor.action("gridAction")->isChecked());
        // The slider counts in percent, so 37 becomes an alpha of 0.37.
        editor.widget.getBackgroundAlphaSlider()->setValue(37);
        QCOMPARE(editor.scene()->getBackgroundImageAlpha(), 0.37);
    }

    void zoomShortcuts()
    {
        Editor editor;
        editor.scene()->setZoom(1.0);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&editor.widget, Qt::Key_Plus, Qt::ControlModifier);
        // Each step multiplies by 1.1: 1.0 becomes 1.1, 1.21 and then 1.331. The tolerance allows
        // for rounding in the repeated products.
        QVERIFY(qAbs(editor.scene()->getZoom() - 1.331) < 1e-12);
        QTest::keyClick(&editor.widget, Qt::Key_Minus, Qt::ControlModifier);
        // Zooming out divides by the same factor, so 1.331 returns to 1.21; multiplying by 0.9
        // would give 1.1979.
        QVERIFY(qAbs(editor.scene()->getZoom() - 1.21) < 1e-12);
    }

    // Switches to another stack and back, so that the editor's stack has been set twice.
    // Connections left over from the first time would make one trigger act twice.
    void secondUndoStackReplacesFirst()
    {
        Editor editor;
        QUndoStack other;
        editor.widget.setUndoStack(&other);
        editor.widget.setUndoStack(&editor.stack);
        editor.stack.push(new MoveRotateProjectElement(editor.element(0), QPointF(1, 1), 0));
        editor.stack.push(new MoveRotateProjectElement(editor.element(0), QPointF(2, 2), 0));
        editor.action("undoAction")->trigger();
        // Two commands were pushed, so one undo leaves the index at 1; a doubled connection would
        // bring it to 0.
        QCOMPARE(editor.stack.index(), 1);
        editor.action("redoAction")->trigger();
        QCOMPARE(editor.stack.index(), 2);
    }

    void selectionCommands()
    {
        Editor editor;
        QSignalSpy selection(&editor.widget, &GraphicProjectWidget::selectionChanged);
        editor.widget.setFocus();
        QTest::keyClick(&editor.widget, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(editor.scene()->selectedProjectElements().size(), 4);
        QTest::keyClick(&editor.widget, Qt::Key_A, Qt::ControlModifier);
        // With everything selected, the same shortcut clears the selection.
        QVERIFY(editor.scene()->selectedProjectElements().isEmpty());
        editor.widget.slotSelectionChanged({editor.element(1)});
        QTest::keyClick(&editor.widget, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(editor.scene()->selectedProjectElements(),
                 (QList<QSharedPointer<ProjectElement>>{editor.element(0), editor.element(2), editor.element(3)}));
        QCOMPARE(selection.count(), 3);
        // The position dialog has to follow the selection without being opened.
        QCOMPARE(editor.widget.getPositionDialog()->getProjectElements().size(), 3);
    }

    void commandsWithoutProjectOrStack()
    {
        GraphicProjectWidget widget;
        QSignalSpy selection(&widget, &GraphicProjectWidget::selectionChanged);
        widget.show();
        QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&widget, Qt::Key_I, Qt::ControlModifier);
        // No answer is scheduled for a dialog here, so the command must return before it asks for
        // a name; a modal dialog would leave the test waiting.
        widget.findChild<QAction*>("groupFixturesAction")->trigger();
        QCOMPARE(selection.count(), 0);

        // A project but no stack: no group.
        auto project = ProjectFixture::build(QStringLiteral("NV515"));
        widget.setProject(project.get());
        widget.findChild<QAction*>("groupFixturesAction")->trigger();
        QCOMPARE(project->getProjectElementGroupsCount(), 0);
        widget.setProject(nullptr);
    }

    void groupFixtures()
    {
        Editor editor;
        // Taken before anything is changed, to be compared with the project after the undo.
        const QStringList start = ProjectSnapshot::take(*editor.project);
        editor.scene()->slotSelectionChanged({editor.element(0), editor.element(2)});
        // Set up before the trigger, which doesn't return until the dialog is closed.
        whenDialogOpens([](QDialog* dialog) {
            dialog->findChild<QLineEdit*>()->setText(QStringLiteral("Pair"));
            dialog->accept();
        });
        editor.action("groupFixturesAction")->trigger();
        QCOMPARE(editor.project->getProjectElementGroupsCount(), 1);
        QCOMPARE(editor.project->getProjectElementGroupAt(0)->getName(), QStringLiteral("Pair"));
        QCOMPARE(editor.element(2)->getProjectElementGroup(), editor.project->getProjectElementGroupAt(0));
        // Grouped elements are not grouped again.
        editor.action("groupFixturesAction")->trigger();
        QCOMPARE(m_prompts->asked.last().text, QStringLiteral("Elements cannot be grouped"));
        QCOMPARE(editor.project->getProjectElementGroupsCount(), 1);
        // A single undo must take back both the group and its members' link to it. It also shows
        // that the refused second attempt pushed no command, since the undo would otherwise have
        // hit that one.
        editor.stack.undo();
        const QStringList after = ProjectSnapshot::take(*editor.project);
        QVERIFY2(after == start, qPrintable(ProjectSnapshot::firstDifference(start, after)));
    }

    void planSettingsFromToolBar()
    {
        Editor editor;
        editor.project->setProjectRect(QRectF(0, 0, 10, 10));
        whenDialogOpens([](QDialog* dialog) {
            // With Y pointing up, the dialog shows the negated lower edge of the rectangle: y = 0
            // plus height 10 gives -10.
            QCOMPARE(dialog->findChild<QDoubleSpinBox*>("topSpin")->value(), -10.0);
            dialog->findChild<QDoubleSpinBox*>("sizeWspin")->setValue(12);
            dialog->accept();
        });
        editor.action("projectSettingsAction")->trigger();
        // Y up: the bottom edge stays where it was.
        QCOMPARE(editor.project->getProjectRect(), QRectF(0, 0, 12, 10));
        // Cancelled: nothing changes.
        const QRectF before = editor.project->getProjectRect();
        whenDialogOpens([](QDialog* dialog) {
            // The value differs from the current width of 12, so a dialog that applied its fields
            // on reject would be noticed.
            dialog->findChild<QDoubleSpinBox*>("sizeWspin")->setValue(40);
            dialog->reject();
        });
        editor.action("projectSettingsAction")->trigger();
        QCOMPARE(editor.project->getProjectRect(), before);
    }

    // The picture is set on the project after it was bound, so the widget has to react to the
    // project's change by itself. The separator next to the slider shows whether it did.
    void backgroundSliderFollowsPicture()
    {
        Editor editor;
        QAction* separator = editor.widget.m_backgroundAlphaSeparator;
        QVERIFY(!separator->isVisible());
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        // setBackground() takes an encoded picture as bytes, so the image is written as a PNG into
        // memory first.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        editor.project->setBackground(bytes, Qt::KeepAspectRatio, Qt::AlignCenter, QColor(Qt::black));
        QVERIFY(separator->isVisible());
    }

    void naviButtons_data()
    {
        QTest::addColumn<bool>("topLeft");
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<QPoint>>("places");  // zoom in, up, zoom out, left, centre, right, down
        // The places hold for a view of 800 by 600. Buttons of 25 lie 30 apart, a gap of 5, and
        // the last column ends at 765 + 25 = 790, a margin of 10.
        QTest::newRow("25, top right")
            << false << 25
            << QList<QPoint>{{705, 10}, {735, 10}, {765, 10}, {705, 40}, {735, 40}, {765, 40}, {735, 70}};
        // With the coordinates starting at the top left the block moves to the bottom right; its
        // last row ends at 565 + 25 = 590, again 10 from the edge.
        QTest::newRow("25, bottom right")
            << true << 25
            << QList<QPoint>{{705, 505}, {735, 505}, {765, 505}, {705, 535}, {735, 535}, {765, 535}, {735, 565}};
        // Small buttons shrink the spacing too: a step of 8 leaves a gap of 1, and 791 + 7 = 798
        // leaves a margin of 2. As with size 25, the margin is twice the gap.
        QTest::newRow("7") << false << 7
                           << QList<QPoint>{{775, 2}, {783, 2}, {791, 2}, {775, 10}, {783, 10}, {791, 10}, {783, 18}};
    }

    void naviButtons()
    {
        QFETCH(bool, topLeft);
        QFETCH(int, size);
        QFETCH(QList<QPoint>, places);
        // Set before the editor is built, so that its buttons are created with this row's values.
        Preferences::getInstance()->setStartCoordsAtTopLeft(topLeft);
        Preferences::getInstance()->setNaviButtonsSize(size);
        Editor editor;
        // The places depend on the view's size, so it is fixed, awaited and followed by a fresh
        // placing of the buttons.
        editor.widget.getView()->setFixedSize(800, 600);
        QTRY_COMPARE(editor.widget.getView()->size(), QSize(800, 600));
        editor.widget.setNaviButtons();
        const QList<QPushButton*> buttons = editor.widget.getNaviButtons();
        // The widget lists its buttons as up, down, left, right, zoom in, zoom out, centre. This
        // puts them in the order of the data column, row by row as they appear on screen.
        const QList<QPushButton*> order = {buttons.at(4), buttons.at(0), buttons.at(5), buttons.at(2),
                                           buttons.at(6), buttons.at(3), buttons.at(1)};
        for (int i = 0; i < order.size(); ++i) {
            QCOMPARE(order.at(i)->geometry(), QRect(places.at(i), QSize(size, size)));
            QVERIFY(order.at(i)->isVisible());
        }
        // Hiding must take effect on the existing buttons at once, without another call of
        // setNaviButtons().
        Preferences::getInstance()->setShowNaviButtons(false);
        for (QPushButton* button : buttons)
            QVERIFY(!button->isVisible());
    }

    void panButtons()
    {
        Editor editor;
        editor.scene()->setZoom(2.0);
        const QPointF start = editor.scene()->getOffset();
        QPushButton* up = editor.widget.findChild<QPushButton*>("naviUpButton");
        up->click();
        // Going up moves the plan down, so the offset grows by 30 in y; going right makes it
        // shrink by 30 in x.
        QCOMPARE(editor.scene()->getOffset(), start + QPointF(0, 30));
        editor.widget.findChild<QPushButton*>("naviRightButton")->click();
        QCOMPARE(editor.scene()->getOffset(), start + QPointF(-30, 30));
        // Inversion applies from the next click: "up" now subtracts 30 from y, which cancels the
        // first click and leaves only the -30 in x.
        Preferences::getInstance()->setInvertedNaviButtons(true);
        up->click();
        QCOMPARE(editor.scene()->getOffset(), start + QPointF(-30, 0));
        editor.widget.findChild<QPushButton*>("naviZoomInButton")->click();
        QVERIFY(qAbs(editor.scene()->getZoom() - 2.2) < 1e-12);
        editor.widget.findChild<QPushButton*>("naviCenterButton")->click();
        // Centring sets the offset outright, whatever the panning and zooming before it left
        // behind.
        QCOMPARE(editor.scene()->getOffset(), QPointF(-5, -5));
    }

    void coordinateText()
    {
        Editor editor;
        editor.scene()->setZoom(40);
        editor.scene()->setOffset(QPointF(0, 0));
        QSignalSpy text(&editor.widget, &GraphicProjectWidget::coordinatesString);
        QWidget* viewport = editor.widget.getView()->viewport();
        // The events are sent directly to the viewport, so the result doesn't depend on where the
        // real mouse pointer is. Entering comes first, as it would with a real pointer.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(viewport, &enter);
        // At zoom 40 a metre is 40 pixels, so the scene point is (500, -120). Both are whole
        // numbers, so mapping to a pixel loses nothing; one pixel off would already change the
        // text by 0.025 m. Y points up here, so -3 is reported as 3.000.
        const QPoint pixel = editor.widget.getView()->mapFromScene(QPointF(12.5 * 40, -3 * 40));
        QMouseEvent move(QEvent::MouseMove, pixel, viewport->mapToGlobal(pixel), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        QTRY_VERIFY(!text.isEmpty());
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("X: 12.500m, Y: 3.000m"));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(viewport, &leave);
        // Leaving the view must send an empty text, so that no old position stays on display.
        QCOMPARE(text.last().at(0).toString(), QString());
    }

    void units_data()
    {
        QTest::addColumn<int>("unit");
        // Metres per unit. The column is float, so the values need the f suffix: QTest accepts
        // only data of the column's exact type.
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("abbreviation");
        QTest::newRow("millimetre") << int(GraphicProjectRuler::MILIMETER) << 0.001f << "mm";
        QTest::newRow("centimetre") << int(GraphicProjectRuler::CENTIMETER) << 0.01f << "cm";
        QTest::newRow("metre") << int(GraphicProjectRuler::METER) << 1.0f << "m";
        QTest::newRow("inch") << int(GraphicProjectRuler::INCH) << 0.0254f << "in";
        QTest::newRow("foot") << int(GraphicProjectRuler::FOOT) << 0.3048f << "ft";
        QTest::newRow("yard") << int(GraphicProjectRuler::YARD) << 0.9144f << "yd";
    }

    void units()
    {
        QFETCH(int, unit);
        QFETCH(float, value);
        QFETCH(QString, abbreviation);
        QCOMPARE(GraphicProjectRuler::getUnitValue(GraphicProjectRuler::Unit(unit)), value);
        QCOMPARE(GraphicProjectRuler::getUnitAbb(GraphicProjectRuler::Unit(unit)), abbreviation);
    }

    void unitButtonToggles()
    {
        UnitButton button;
        QSignalSpy changed(&button, &UnitButton::unitChanged);
        QCOMPARE(button.text(), QStringLiteral("m"));
        button.click();
        QCOMPARE(button.text(), QStringLiteral("cm"));
        button.click();
        QCOMPARE(button.text(), QStringLiteral("m"));
        // Yard belongs to neither side of the metre and centimetre pair, and a click from there
        // has to lead back to the metre.
        button.setUnit(GraphicProjectRuler::YARD);
        button.click();
        QCOMPARE(button.getUnit(), GraphicProjectRuler::METER);
        // Three clicks and the setUnit() call, so a change made by code is signalled like a click.
        QCOMPARE(changed.count(), 4);
        Preferences::getInstance()->setGraphicProject(GraphicProjectRuler::FOOT, GraphicProjectRuler::INCH);
        // The button takes over the first unit of the new pair at once.
        QCOMPARE(button.text(), QStringLiteral("ft"));
        // Put back by hand because init() doesn't reset the units, and later tests would otherwise
        // start with feet and inches.
        Preferences::getInstance()->setGraphicProject(GraphicProjectRuler::METER, GraphicProjectRuler::CENTIMETER);
    }

    void rulerTicksInMetres()
    {
        Editor editor;
        editor.scene()->setZoom(100);
        editor.scene()->setOffset(QPointF(0, 0));
        GraphicProjectRuler* ruler = editor.widget.getHorizontalRuler();
        ruler->setNamedUnit(GraphicProjectRuler::METER);
        const QList<GraphicProjectRuler::Tick> ticks = ruler->computeTicks();
        QList<int> minor;
        QStringList labels;
        int halves = 0;
        for (const GraphicProjectRuler::Tick& tick : ticks) {
            // A tick's depth is the fraction of the ruler's thickness at which its line starts, so
            // a smaller depth means a longer line: 0 for whole metres, 0.33 for halves, 0.67 for
            // the finest. The exact comparison works only while the ruler hands out these very
            // constants.
            if (tick.depth == 0.67 && tick.label.isEmpty())
                minor.append(tick.along);
            if (tick.depth == 0.33)
                ++halves;
            if (!tick.label.isEmpty())
                labels.append(tick.label);
        }
        QVERIFY(minor.size() > 20);
        // At 100 pixels a metre, the finest ticks stand for 0.1 m and lie 10 pixels apart.
        QCOMPARE(minor.at(1) - minor.at(0), 10);
        QVERIFY(labels.contains(QStringLiteral("0")));
        QVERIFY(labels.contains(QStringLiteral("1")));
        QVERIFY(halves > 0);
        // Whole metres (half of the 0.5 m ticks) are 100 pixels apart: each gets its label,
        // but for one whose text would run past the ruler's end.
        for (const GraphicProjectRuler::Tick& tick : ticks) {
            // A text starts 3 pixels after its tick, so a whole metre at -5 would start at -2 and
            // may go without one. At the other end "-10" serves as the widest text that can occur
            // at this zoom and ruler length.
            if (!tick.label.isEmpty())
                QCOMPARE(tick.depth, 0.0);
            else if (tick.depth == 0)
                QVERIFY2(tick.along + 3 < 0
                             || tick.along + 3 + ruler->fontMetrics().horizontalAdvance(QStringLiteral("-10")) > ruler->width(),
                         qPrintable(QString::number(tick.along)));
        }
    }

    // At zoom 5 a foot is only about 1.5 pixels wide, so the labels must thin out. A step of 33
    // feet is 10.06 m, or about 50 pixels.
    void rulerTicksInFeet()
    {
        Editor editor;
        editor.scene()->setZoom(5);
        editor.scene()->setOffset(QPointF(0, 0));
        GraphicProjectRuler* ruler = editor.widget.getHorizontalRuler();
        ruler->setNamedUnit(GraphicProjectRuler::FOOT);
        QStringList labels;
        for (const GraphicProjectRuler::Tick& tick : ruler->computeTicks()) {
            if (!tick.label.isEmpty())
                labels.append(tick.label);
        }
        QVERIFY(!labels.isEmpty());
        for (const QString& label : labels)
            QCOMPARE(label.toInt() % 33, 0);
        // A lone "0" would pass the check above, so a neighbouring label has to be there too.
        QVERIFY(labels.contains(QStringLiteral("33")) || labels.contains(QStringLiteral("-33")));
    }

    void rulerLabelsFit_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QPointF>("offset");
        // Zooms around where one unit is just labelled (15 px) up to a roomy one, with
        // negative and wide numbers in view.
        for (const bool vertical : {false, true}) {
            const char* side = vertical ? "vertical" : "horizontal";
            // Each zoom is also the number of pixels per metre, so at 15 neighbouring labels have
            // the least room.
            for (const double zoom : {15.0, 16.0, 20.0, 28.0, 40.0, 100.0, 400.0})
                QTest::addRow("%s m zoom %g", side, zoom) << int(GraphicProjectRuler::METER) << zoom << vertical
                                                          << QPointF(12, -12);
            QTest::addRow("%s m far out", side) << int(GraphicProjectRuler::METER) << 20.0 << vertical
                                                << QPointF(-98765, 98765);
            QTest::addRow("%s mm", side) << int(GraphicProjectRuler::MILIMETER) << 30.0 << vertical
                                         << QPointF(3, -3);
            // One pixel stands for 20 m here, which is 20000 mm, so the labels run into the
            // millions and are at their widest.
            QTest::addRow("%s mm million", side) << int(GraphicProjectRuler::MILIMETER) << 0.05 << vertical
                                                 << QPointF(-2000, 2000);
            QTest::addRow("%s cm", side) << int(GraphicProjectRuler::CENTIMETER) << 160.0 << vertical
                                         << QPointF(5, -5);
            QTest::addRow("%s ft", side) << int(GraphicProjectRuler::FOOT) << 5.0 << vertical << QPointF(40, -40);
            QTest::addRow("%s in", side) << int(GraphicProjectRuler::INCH) << 700.0 << vertical << QPointF(2, -2);
        }
    }

    // Labels that would not fit are left out: no two label boxes overlap, each holds its
    // text, and no text runs past the ruler's ends.
    void rulerLabelsFit()
    {
        QFETCH(int, unit);
        QFETCH(double, zoom);
        QFETCH(bool, vertical);
        QFETCH(QPointF, offset);
        Editor editor;
        editor.scene()->setZoom(zoom);
        editor.scene()->setOffset(offset);
        GraphicProjectRuler* ruler = vertical ? editor.widget.getVerticalRuler() : editor.widget.getHorizontalRuler();
        ruler->setNamedUnit(GraphicProjectRuler::Unit(unit));
        // Length runs along the ruler and thickness across it. Swapping them for the vertical
        // ruler lets the checks below treat both as if they were horizontal.
        const int length = vertical ? ruler->height() : ruler->width();
        const int thickness = vertical ? ruler->width() : ruler->height();
        const QFontMetrics metrics = ruler->fontMetrics();
        QList<QRect> boxes;
        QStringList texts;
        for (const GraphicProjectRuler::Tick& tick : ruler->computeTicks()) {
            if (tick.label.isEmpty())
                continue;
            // The space reserved for the label, starting 3 pixels after its tick and as long as
            // the ruler worked out.
            const QRect box(tick.along + 3, 0, tick.labelLength, thickness);
            const QRect text = metrics.boundingRect(box, Qt::AlignLeft | Qt::AlignTop, tick.label);
            QVERIFY2(text.width() <= box.width(), qPrintable(tick.label));
            // Across, the digits' own ink must fit (the line's descent may run out).
            QVERIFY2(metrics.tightBoundingRect(tick.label).height() <= box.height(),
                     qPrintable(QStringLiteral("%1: %2 > %3").arg(tick.label).arg(metrics.height()).arg(thickness)));
            QVERIFY2(box.left() >= 0 && text.right() < length, qPrintable(tick.label));
            // Compares with each earlier box, not just the last one, so the result doesn't depend
            // on the order of the ticks.
            for (int i = 0; i < boxes.size(); ++i)
                QVERIFY2(!boxes.at(i).intersects(box), qPrintable(texts.at(i) + " / " + tick.label));
            boxes.append(box);
            texts.append(tick.label);
        }
        // Without labels the loops would pass without checking anything.
        QVERIFY(!boxes.isEmpty());
        // No tick runs into a label's digits: under the text they start below its baseline
        // (at the far edge, where the text is drawn).
        const QList<GraphicProjectRuler::Tick> ticks = ruler->computeTicks();
        for (int i = 0; i < boxes.size(); ++i) {
            const int end = boxes.at(i).left() + metrics.horizontalAdvance(texts.at(i));
            for (const GraphicProjectRuler::Tick& tick : ticks) {
                // The range begins 1 pixel before the text, which is 2 pixels after the label's
                // own tick; that full-length line is therefore exempt. With a thickness of 20, a
                // tick of depth 0.67 starts at 13.4, which must lie below the text's ascent.
                if (tick.along >= boxes.at(i).left() - 1 && tick.along <= end + 1)
                    QVERIFY2(tick.depth >= 0.67 && tick.depth * thickness > metrics.ascent(), qPrintable(QStringLiteral("%1 at %2..%3: tick at %4")
                                                                .arg(texts.at(i)).arg(boxes.at(i).left()).arg(end).arg(tick.along)));
            }
        }
    }

    void rulerCursor()
    {
        Editor editor;
        editor.scene()->setZoom(40);
        editor.scene()->setOffset(QPointF(0, 0));
        // Two metres right and three down at 40 pixels a metre. With Y pointing up, the vertical
        // ruler reads this as -3.
        const QPoint pixel = editor.widget.getView()->mapFromScene(QPointF(2 * 40, 3 * 40));
        editor.widget.getHorizontalRuler()->setMousePos(pixel);
        editor.widget.getVerticalRuler()->setMousePos(pixel);
        QCOMPARE(editor.widget.getHorizontalRuler()->getCursorPos(), 2.0f);
        QCOMPARE(editor.widget.getVerticalRuler()->getCursorPos(), -3.0f);
        Preferences::getInstance()->setStartCoordsAtTopLeft(true);
        // The mouse position isn't set again: the ruler must apply the preference, and below the
        // unit, when the position is read.
        QCOMPARE(editor.widget.getVerticalRuler()->getCursorPos(), 3.0f);
        editor.widget.getHorizontalRuler()->setNamedUnit(GraphicProjectRuler::CENTIMETER);
        QVERIFY(qAbs(editor.widget.getHorizontalRuler()->getCursorPos() - 200) < 1e-3);
    }

    // A hidden widget remembers a selection without passing it to its scene, keeps it in step with
    // the project, and applies it when shown.
    void hiddenWidgetKeepsSelectionForLater()
    {
        Editor editor;
        editor.widget.hide();
        editor.widget.slotSelectionChanged({editor.element(1), editor.element(3)});
        QVERIFY(editor.scene()->selectedProjectElements().isEmpty());
        // The removed element was part of the remembered selection and must drop out of it. It is
        // the last one, so element(1) still means the same element afterwards.
        editor.project->removeProjectElementAt(3);
        QCOMPARE(editor.widget.selectedProjectElements(), QList<QSharedPointer<ProjectElement>>{editor.element(1)});
        editor.widget.show();
        QCOMPARE(editor.scene()->selectedProjectElements(), QList<QSharedPointer<ProjectElement>>{editor.element(1)});
    }

    void fitsWhenShownAfterBinding()
    {
        GraphicProjectWidget widget;
        auto project = ProjectFixture::build(QStringLiteral("NV515"));
        widget.setProject(project.get());
        // Nothing can be fitted while the widget is hidden and has no real size, so the zoom keeps
        // its starting value.
        QCOMPARE(widget.getScene()->getZoom(), 1.0);
        widget.resize(900, 700);
        widget.show();
        // The fit follows once the layout is done, hence the repeated check. The bound of 10 only
        // tells a fitted plan from the untouched zoom of 1.0.
        QTRY_VERIFY(widget.getScene()->getZoom() > 10);
        widget.setProject(nullptr);
    }

private:
    ScriptedPrompts* m_prompts = nullptr;
};

NV_TEST_MAIN(TestGraphicProjectWidget)
#include "tst_graphicprojectwidget.moc"
