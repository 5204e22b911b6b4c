// The add and edit widget forms and dialogs over the fixture project: the looks, size and
// action page of each type, the widget the add form builds, the edit form's one undo step
// (or none), the preview strip's titles and clipboard, the remembered dialog geometry.

#include "core/preferences.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmanager.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/undostack.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/widgets/modaldriver.h"
#include "touchpanel/editors/shadoweditor.h"
#include "touchpanel/editors/touchpaneladdwidget.h"
#include "touchpanel/editors/touchpaneladdwidgetdialog.h"
#include "touchpanel/editors/touchpaneleditwidget.h"
#include "touchpanel/editors/touchpaneleditwidgetdialog.h"
#include "touchpanel/editors/tpabstractactionwidget.h"
#include "touchpanel/editors/tpactionwidget.h"
#include "touchpanel/editors/tpitempreviewcontainer.h"
#include "touchpanel/editors/tpitempreviewwidget.h"
#include "model/touchpanel/touchpanelclipboard.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/touchpanelwidgettypemodel.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpshadow.h"
#include "model/touchpanel/tpwidgetitem.h"
#include "touchpanel/workspace/touchpanelqmltypes.h"
#include "touchpanel/quick/tpbasequickwidget.h"
#include "touchpanel/workspace/touchpanelquickharness.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QUndoStack>
#include <QtTest>

namespace {

// A control of the add-widget form by its object name.
template <typename T>
T* field(QWidget* form, const char* name)
{
    // Searches the whole tree below the form, so it also works when it is given a dialog that
    // contains the form. The name has to match the object name set in the form, and the warning
    // tells which one did not.
    T* found = form->findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning("no %s", name);
    return found;
}

// What the add form is expected to show right after one type is chosen, with no other input by the
// user.
struct TypeCase
{
    TpWidget::WidgetType type;
    // Titles of the previews from left to right. Their number is also the number of looks the type
    // has.
    QStringList titles;
    // Whether the action box is visible, and below it the orientation box.
    bool action;
    bool orientation;
    // The size the form proposes for this type; addFormPerType expects the built widget to have it
    // too.
    QSize size;
};

// addFormPerType_data passes an index into this list, so the order of the entries is free.
const QList<TypeCase>& typeCases()
{
    static const QList<TypeCase> cases = {
        {TpWidget::Button, {"Inactive", "Pressed"}, true, false, {250, 80}},
        {TpWidget::BistableButton, {"Inactive", "Pressed", "Active"}, true, false, {250, 80}},
        {TpWidget::Clock, {"Display"}, false, false, {250, 80}},
        {TpWidget::Control, {"Inactive", "Active"}, true, false, {250, 80}},
        {TpWidget::Indicator, {"Display"}, true, true, {600, 60}},
        {TpWidget::Slider, {"Inactive handler", "Active handler", "Track"}, true, true, {600, 60}},
        {TpWidget::StaticWidget, {"Display"}, false, false, {100, 59}},
        {TpWidget::Timer, {"Display", "Edit"}, true, false, {1000, 600}},
        {TpWidget::ColorPicker, {"Display", "Edit"}, false, false, {250, 250}},
        {TpWidget::LogBook, {"Preview", "Full"}, true, false, {250, 250}},
    };
    return cases;
}

// A user picks the type in the form's combo box with the keyboard.
void chooseType(TouchpanelAddWidget& form, TpWidget::WidgetType type)
{
    QComboBox* combo = field<QComboBox>(&form, "typeComboBox");
    // Looked up by the type stored in the model and not by the visible text, so translated or
    // reordered entries do not matter. A type that is missing gives -1.
    const int row = combo->findData(int(type), TouchpanelWidgetTypeModel::WidgetTypeRole);
    QVERIFY(row >= 0);
    // Home gives a known starting row, and then one Down per row leads to the target.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    // A failed check returns from this helper but not from the test that called it; the failure is
    // recorded and the caller runs on.
    QCOMPARE(form.widgetType(), type);
}

// A copy of the widget with its action, to compare with later.
std::unique_ptr<TpWidget> snapshot(const TpWidget& widget)
{
    // The action is assigned in a step of its own, because sameWidget compares it along with the
    // rest.
    std::unique_ptr<TpWidget> copy(widget.clone(true));
    *copy->action() = *widget.action();
    return copy;
}

// Compares by value what the edit form can change: geometry, options, shadow, looks in their order
// and the action. Two separate objects with equal content count as the same.
bool sameWidget(const TpWidget& a, const TpWidget& b)
{
    if (a.x() != b.x() || a.y() != b.y() || a.width() != b.width() || a.height() != b.height()
        || a.orientation() != b.orientation() || a.keepHandleInsideTrack() != b.keepHandleInsideTrack()
        || a.theSameTextInAllStates() != b.theSameTextInAllStates())
        return false;
    if (a.shadow()->color() != b.shadow()->color() || a.shadow()->enabled() != b.shadow()->enabled()
        || a.shadow()->radius() != b.shadow()->radius() || a.shadow()->horizontalOffset() != b.shadow()->horizontalOffset())
        return false;
    const QList<TpWidgetItem*> left = a.widgetItems();
    const QList<TpWidgetItem*> right = b.widgetItems();
    // Has to come before the loop, which uses the index of one list for both.
    if (left.size() != right.size())
        return false;
    for (int i = 0; i < left.size(); ++i) {
        // Compares the looks themselves and not their pointers, which differ between a widget and
        // its snapshot.
        if (!(*left.at(i) == *right.at(i)))
            return false;
    }
    return *a.action() == *b.action();
}

} // namespace

// The tests share one project, built once in initTestCase. A test that changes a widget has to
// undo it, or later tests start from other data.
class TestWidgetForms : public QObject
{
    Q_OBJECT

    std::unique_ptr<Project> m_project;
    // The page with one widget of each type. Its list is indexed by the type's enum value
    // throughout these tests.
    QSharedPointer<TpPage> m_page;
    QSharedPointer<TpConfig> m_config;

private slots:
    void initTestCase()
    {
        // Comes first because the widget previews need OpenGL. When initTestCase fails, Qt Test
        // skips the test functions, so one clear message replaces a failure in each of them.
        QVERIFY2(tptest::openGLAvailable(), "no OpenGL context: run the tests under an X server (the test command starts Xvfb)");
        Preferences::getInstance()->setDeveloper(true);
        ScriptedPrompts::install();
        TouchpanelQmlTypes::registerTypes();
        // Single-sampled: the software renderer multisamples several times slower.
        TpBaseQuickWidget::setSamples(0);
        m_project = ProjectFixture::build(QStringLiteral("NV515"));
        m_page = ProjectFixture::addTouchpanelWidgets(*m_project);
        // Takes a plain pointer while m_project stays the owner, so cleanupTestCase has to clear
        // it before the project is destroyed.
        ProjectManager::getInstance()->setCurrentProject(m_project.get());
        m_config = m_project->getTpConfigModel()->configAt(0);
        QVERIFY(m_config);
        // Ten widgets for the ten types in typeCases(); the lookups by type value below depend on
        // that.
        QCOMPARE(m_page->widgets().size(), 10);
        // Actions the edit forms must keep.
        Project& p = *m_project;
        // The links go to a page, a scene, the global zone, a DMX channel and a program, so
        // editUnchangedPushesNothing covers different kinds of action target.
        m_page->widgets().at(TpWidget::Button)->action()->setMoveToPage(m_config->pageAt(0));
        m_page->widgets().at(TpWidget::BistableButton)->action()->setControlElement(p.getProjectSceneAt(2));
        m_page->widgets().at(TpWidget::Control)->action()->setControlElement(p.globalZone());
        m_page->widgets().at(TpWidget::Indicator)->action()->setDmxChannel(300);
        m_page->widgets().at(TpWidget::Slider)->action()->setSpeed(p.getProjectProgramAt(1));
    }

    void cleanupTestCase()
    {
        // The order matters: undo steps concern widgets of the project, and
        // editPositionAndColourIsOneStep leaves one that could be redone, so the stack is emptied
        // while the project still exists. The page and the configuration are released before the
        // project too.
        UndoStack::getUndoStack()->clear();
        ProjectManager::getInstance()->setCurrentProject(nullptr);
        m_page.reset();
        m_config.reset();
        m_project.reset();
    }

    // The first add dialog of a run has its own size; after that every add or edit dialog
    // opens where the last one closed.
    void dialogsRememberTheirGeometry()
    {
        {
            // Has to be the first dialog of the run for the size to be its own, so this test stays
            // ahead of the others that open one. The inner block destroys the dialog before the
            // next is built.
            TouchpanelAddWidgetDialog first(m_config.data());
            QCOMPARE(first.size(), QSize(445, 495));
            // Set up before exec(), which does not return until the dialog is closed.
            nvtest::whenModalShown([](QWidget* window) {
                window->setGeometry(120, 140, 600, 700);
                // Closing with reject() has to store the geometry just as accepting does.
                static_cast<QDialog*>(window)->reject();
            });
            first.exec();
        }
        TouchpanelEditWidgetDialog edit(m_config.data());
        // The edit dialog takes over what the add dialog left, so both use the same stored
        // geometry.
        QCOMPARE(edit.size(), QSize(600, 700));
        TouchpanelAddWidgetDialog next(m_config.data());
        QCOMPARE(next.size(), QSize(600, 700));
    }

    // Each type: its looks in the previews with their titles, its action page, size and
    // boxes; the widget built has those looks in order, the size, position and action.
    void addFormPerType_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < typeCases().size(); ++i)
            QTest::newRow(QMetaEnum::fromType<TpWidget::WidgetType>().valueToKey(typeCases().at(i).type)) << i;
    }

    // Runs the whole path of the add form for one type: choose it, check what is shown, set a
    // position, build the widget and compare it with the form's looks.
    void addFormPerType()
    {
        QFETCH(int, index);
        const TypeCase& c = typeCases().at(index);
        TouchpanelAddWidget form(m_config.data());
        form.show();
        QCoreApplication::processEvents(); // the first type switch is queued
        QCOMPARE(form.widgetType(), TpWidget::Button);
        QCOMPARE(QSize(form.tpWidgetWidth(), form.tpWidgetHeight()), QSize(250, 80));

        // The slider page gets a choice first: types without action must not take it.
        chooseType(form, TpWidget::Slider);
        QComboBox* sliderKind = form.actionWidget()->page(TpActionWidget::SliderPage)->findChild<QComboBox*>("typeCombo");
        // Two steps down lead to the "Control element" entry, for which no element is then picked.
        QTest::keyClick(sliderKind, Qt::Key_Down);
        QTest::keyClick(sliderKind, Qt::Key_Down);

        chooseType(form, c.type);
        QCOMPARE(QSize(form.tpWidgetWidth(), form.tpWidgetHeight()), c.size);
        // isVisible() is true only when all parents are visible too, which is why the form is
        // shown at the start.
        QCOMPARE(field<QGroupBox>(&form, "actionGroupBox")->isVisible(), c.action);
        QCOMPARE(field<QGroupBox>(&form, "orientationGroupBox")->isVisible(), c.orientation);
        QVERIFY(!field<QGroupBox>(&form, "shadowGroupBox")->isVisible());
        const QList<TpItemPreviewWidget*> previews = form.previewContainer()->itemsPreview();
        const QList<TpWidgetItem*> looks = form.looksOf(c.type);
        QCOMPARE(looks.size(), c.titles.size());
        // The strip has a set of previews that it reuses for all types, so those beyond the type's
        // number of looks must be hidden.
        for (int i = 0; i < previews.size(); ++i) {
            QCOMPARE(previews.at(i)->isVisible(), i < c.titles.size());
            if (i < c.titles.size()) {
                QCOMPARE(previews.at(i)->name(), c.titles.at(i));
                // The same object and not an equal one: the preview works directly on the form's
                // look.
                QCOMPARE(previews.at(i)->widgetItem(), looks.at(i));
            }
        }

        form.setTargetX(30);
        // One step up from 0 gives y = 1, while x comes from the setter. The rectangle checked
        // below thus covers both ways of entering a position.
        QTest::keyClick(field<QSpinBox>(&form, "ySpinBox"), Qt::Key_Up);
        QSharedPointer<TpWidget> widget = form.createWidget();
        QVERIFY(widget);
        QCOMPARE(widget->widgetType(), c.type);
        QCOMPARE(widget->rect(), QRectF(30, 1, c.size.width(), c.size.height()));
        const QList<TpWidgetItem*> items = widget->widgetItems();
        QCOMPARE(items.size(), looks.size());
        for (int i = 0; i < items.size(); ++i) {
            // The widget must get copies. If it shared the form's looks, later changes in the form
            // would alter a widget that is already built.
            QVERIFY(items.at(i) != looks.at(i));
            QVERIFY2(*items.at(i) == *looks.at(i), qPrintable(QString::number(i)));
        }
        // The slider's choice ("Control element" without parameter) gives none; the types
        // without action page get none too, and the log book keeps its own kind.
        QCOMPARE(widget->action()->type(), c.type == TpWidget::LogBook ? TpAction::LogBookAction : TpAction::NoneAction);
        // A type without an action page must not carry over a target from the slider page used
        // before.
        QVERIFY(!widget->action()->configElement() && !widget->action()->configElement_2() && !widget->action()->page());
    }

    // The looks of the presets: a slider gives handle normal, handle pressed and track; an
    // indicator light the black "inactive" look first.
    void presetOrder()
    {
        // Works without a configuration, since the looks come from presets. The queued first type
        // switch has to run before the looks are read.
        TouchpanelAddWidget form(nullptr);
        QCoreApplication::processEvents();
        const QList<TpWidgetItem*> slider = form.looksOf(TpWidget::Slider);
        QCOMPARE(slider.at(0)->itemType(), TpWidgetItem::SliderHandle);
        QCOMPARE(slider.at(2)->itemType(), TpWidgetItem::SliderBackground);
        auto* normal = qobject_cast<TpItemRectangle*>(form.looksOf(TpWidget::Control).at(0));
        QVERIFY(normal);
        QCOMPARE(normal->background()->color(), QColor(0, 0, 0));
        QCOMPARE(normal->label()->text(), QStringLiteral("inactive"));
        // Without a configuration the action box stays hidden.
        form.show();
        // The form starts with the button type, whose action box is visible when there is a
        // configuration, so it is the missing configuration that hides it here.
        QVERIFY(!field<QGroupBox>(&form, "actionGroupBox")->isVisible());
    }

    // Editing each fixture widget and accepting unchanged pushes nothing and leaves the
    // widget as it was.
    void editUnchangedPushesNothing_data()
    {
        QTest::addColumn<int>("type");
        // Relies on the types being numbered without gaps from Button to LogBook.
        for (int type = TpWidget::Button; type <= TpWidget::LogBook; ++type)
            QTest::newRow(QMetaEnum::fromType<TpWidget::WidgetType>().valueToKey(type)) << type;
    }

    void editUnchangedPushesNothing()
    {
        QFETCH(int, type);
        const QSharedPointer<TpWidget> widget = m_page->widgets().at(type);
        // Makes sure that position and type agree before the result is judged; otherwise the row
        // name would point to the wrong type.
        QCOMPARE(int(widget->widgetType()), type);
        const std::unique_ptr<TpWidget> before = snapshot(*widget);
        QUndoStack* stack = UndoStack::getUndoStack();
        const int steps = stack->count();
        TouchpanelEditWidgetDialog dialog(m_config.data());
        dialog.setEditedWidget(widget);
        dialog.setEditedPage(m_page);
        // The type is fixed once a widget exists, so the box is locked in the edit form.
        QVERIFY(!field<QComboBox>(&dialog, "typeComboBox")->isEnabled());
        nvtest::whenModalShown([](QWidget* window) {
            // Clicks the real OK button instead of calling accept(), so the button's connection is
            // tested as well.
            QTest::mouseClick(static_cast<TouchpanelEditWidgetDialog*>(window)->buttonBox()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // Shows that the form was really filled from the widget; an unfilled form could not pass
        // as unchanged by chance.
        QCOMPARE(QSize(dialog.form()->tpWidgetWidth(), dialog.form()->tpWidgetHeight()), QSize(widget->width(), widget->height()));
        // False means that the form and the widget do not differ. Values that change while being
        // loaded and read back, such as an alpha rounded through percent, would make this true.
        QVERIFY(!dialog.updateEditedWidget());
        QCOMPARE(stack->count(), steps);
        QVERIFY(sameWidget(*widget, *before));
    }

    // A new position and one look's colour are one undo step; undo restores both.
    void editPositionAndColourIsOneStep()
    {
        const QSharedPointer<TpWidget> widget = m_page->widgets().at(TpWidget::Button);
        const std::unique_ptr<TpWidget> before = snapshot(*widget);
        QUndoStack* stack = UndoStack::getUndoStack();
        const int steps = stack->count();
        // Watches the page as an item model, since its views learn of the edit through
        // dataChanged.
        QSignalSpy rows(m_page.data(), &QAbstractItemModel::dataChanged);

        TouchpanelEditWidgetDialog dialog(m_config.data());
        dialog.setEditedWidget(widget);
        dialog.setEditedPage(m_page);
        nvtest::whenModalShown([](QWidget* window) {
            auto* edit = static_cast<TouchpanelEditWidgetDialog*>(window);
            // Five single steps in the field, yet together with the colour they have to end as one
            // undo step.
            for (int i = 0; i < 5; ++i)
                QTest::keyClick(field<QSpinBox>(edit, "xSpinBox"), Qt::Key_Up);
            // What the look dialog does to the form's working look.
            auto* look = qobject_cast<TpItemRectangle*>(edit->form()->looksOf(TpWidget::Button).at(1));
            look->background()->setColor(QColor(10, 20, 30));
            edit->accept();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(dialog.updateEditedWidget());
        // One more step than before, although a position and a look have both changed.
        QCOMPARE(stack->count(), steps + 1);
        QCOMPARE(widget->x(), before->x() + 5);
        QCOMPARE(qobject_cast<TpItemRectangle*>(widget->widgetItems().at(1))->background()->color(), QColor(10, 20, 30));
        QVERIFY(!rows.isEmpty());

        stack->undo();
        QVERIFY(sameWidget(*widget, *before));
        stack->redo();
        QCOMPARE(widget->x(), before->x() + 5);
        // Leaves the button as it was, because the following tests use the same page.
        stack->undo();
    }

    // Cancel leaves the widget untouched.
    void editCancelChangesNothing()
    {
        const QSharedPointer<TpWidget> widget = m_page->widgets().at(TpWidget::Slider);
        const std::unique_ptr<TpWidget> before = snapshot(*widget);
        TouchpanelEditWidgetDialog dialog(m_config.data());
        dialog.setEditedWidget(widget);
        nvtest::whenModalShown([](QWidget* window) {
            auto* edit = static_cast<TouchpanelEditWidgetDialog*>(window);
            QTest::keyClick(field<QSpinBox>(edit, "widthSpinBox"), Qt::Key_Up);
            // Goes through the property system because looksOf() returns the base type. Together
            // with the width this changes one value in the form and one in a working look.
            edit->form()->looksOf(TpWidget::Slider).at(0)->setProperty("radius", 3);
            edit->reject();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        // Holds only if the form edits copies of the looks: the radius was already set when the
        // dialog was rejected.
        QVERIFY(sameWidget(*widget, *before));
    }

    // The strip names its previews per type and copies a look to another of its kind.
    void previewStripCopiesAndPastes()
    {
        TouchpanelAddWidget form(m_config.data());
        form.show();
        QCoreApplication::processEvents();
        TpItemPreviewContainer* strip = form.previewContainer();
        // The slider uses three previews and the clock one, so the switch checks that leftover
        // previews are hidden and the first one is renamed.
        chooseType(form, TpWidget::Slider);
        chooseType(form, TpWidget::Clock);
        QVERIFY(strip->itemsPreview().at(0)->isVisible());
        QVERIFY(!strip->itemsPreview().at(1)->isVisible());
        QCOMPARE(strip->itemsPreview().at(0)->name(), QStringLiteral("Display"));

        chooseType(form, TpWidget::Button);
        TpItemPreviewWidget* inactive = strip->itemsPreview().at(0);
        TpItemPreviewWidget* pressed = strip->itemsPreview().at(1);
        auto* source = qobject_cast<TpItemRectangle*>(inactive->widgetItem());
        source->label()->setText(QStringLiteral("Go"));
        inactive->copyItem();
        // Inactive and pressed looks of a button are of the same kind, so pasting is allowed.
        QVERIFY(pressed->canPaste());
        pressed->pasteItem();
        QCOMPARE(qobject_cast<TpItemRectangle*>(pressed->widgetItem())->label()->text(), QStringLiteral("Go"));
        // The whole look is taken over, not just the text checked above.
        QVERIFY(*pressed->widgetItem() == *inactive->widgetItem());

        chooseType(form, TpWidget::Timer);
        QVERIFY(!strip->itemsPreview().at(0)->canPaste()); // another kind of look
        // The clipboard is a single object for the whole program, so it is emptied here to keep
        // the copied look from reaching anything that runs later.
        TouchpanelClipboard::getInstance()->setWidgetItem({});
    }
};

NV_TEST_MAIN(TestWidgetForms)
#include "tst_widgetforms.moc"
