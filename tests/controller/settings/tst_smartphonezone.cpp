// The smartphone page editor over the fixture project: the drop rules and reordering of
// the item list, New, Edit, Delete, moves and the context menu, the item form, and the
// preview's tiles and tabs. Every structural edit is one undo step that undo takes back.

#include "controller/settings/smartphonepreviewwidget.h"
#include "controller/settings/smartphonezoneconfigitemslistwidget.h"
#include "controller/settings/smartphonezoneconfigitemsmodel.h"
#include "controller/settings/smartphonezoneconfigitemwidget.h"
#include "controller/settings/smartphonezoneconfigwidget.h"
#include "editing/childlistcommands.h"
#include "lists/smartphoneelementcombobox.h"
#include "lists/smartphonestateelementcombobox.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/nvmimedata.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmanager.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectstatus.h"
#include "model/undostack.h"
#include "services/metatyperegistry.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldialogs.h"
#include "widgets/emptydialog.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>

namespace {

using ItemPtr = QSharedPointer<SmartphoneZoneConfigItem>;

// A page may hold null entries, and the dash keeps their position visible in a list of names.
QString itemText(const ItemPtr& item)
{
    return item ? item->getName() : QStringLiteral("-");
}

// Gives the page as names in order, one per entry, so a comparison checks the content and the
// positions together.
QStringList pageNames(const QSharedPointer<ProjectZone>& zone)
{
    QStringList names;
    for (const ItemPtr& item : zone->smartphoneZone()->items())
        names << itemText(item);
    return names;
}

// Joins each box as title|text in the order asked, so one comparison covers which boxes came up,
// their wording and their sequence.
QStringList askedTexts(const ScriptedPrompts* prompts)
{
    QStringList texts;
    for (const ScriptedPrompts::Asked& asked : prompts->asked)
        texts << asked.title + QLatin1Char('|') + asked.text;
    return texts;
}

// A zone outside any project whose page holds plain items named A to E.
QSharedPointer<ProjectZone> lettersZone()
{
    QSharedPointer<ProjectZone> zone(new ProjectZone);
    // One-letter names allow an order to be written as a single string, such as ACBDE.
    for (const QChar letter : QStringLiteral("ABCDE")) {
        ItemPtr item(new SmartphoneZoneConfigItem);
        item->setName(QString(letter));
        zone->smartphoneZone()->addItem(item);
    }
    return zone;
}

} // namespace

// The project, the prompts and the undo stack are set up by init and torn down by cleanup around
// every test. Models and widgets are locals of the tests, so they are gone before cleanup releases
// the project they point to.
class TestSmartphoneZone : public QObject
{
    Q_OBJECT

    std::unique_ptr<Project> m_project;
    // Points to the prompts installed by the latest init. Its buttons queue supplies the answers,
    // and asked records the boxes that came up.
    ScriptedPrompts* m_prompts = nullptr;
    // The application's shared stack, not owned here. Models push onto it without being given it,
    // as the counts after their drops show, so it has to be the same stack the widgets get.
    QUndoStack* m_stack = nullptr;

    // Positions count from zero while the fixture's names count from one: scene(6) is Scene 7 and
    // zone(0) is Zone 1.
    QSharedPointer<ProjectZone> zone(int i) const { return m_project->getProjectZoneAt(i); }
    QSharedPointer<ProjectScene> scene(int i) const { return m_project->getProjectSceneAt(i); }

    // Looks through the widget's own actions and those of its children for an exact text. The
    // result is null when there is none, and the first match wins.
    static QAction* action(SmartphoneZoneConfigItemsListWidget& list, const QString& text)
    {
        for (QAction* a : list.actions() + list.findChildren<QAction*>()) {
            if (a->text() == text)
                return a;
        }
        return nullptr;
    }
    // Presses the real tool button and does not trigger the action, so the toolbar is tested too.
    // The action must be enabled, because a click on a disabled button would do nothing and the
    // test would fail later for an unclear reason.
    static void clickTool(SmartphoneZoneConfigItemsListWidget& list, const QString& text)
    {
        QAction* a = action(list, text);
        QVERIFY2(a && a->isEnabled(), qPrintable(text));
        QWidget* button = list.toolBar()->widgetForAction(a);
        QVERIFY2(button, qPrintable(text));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Without a modifier the click selects this row alone. With Ctrl it toggles the row and leaves
    // the rest of the selection as it is.
    static void clickRow(SmartphoneZoneConfigItemsListWidget& list, int row,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QRect rect = list.view()->visualRect(list.model()->index(row));
        QTest::mouseClick(list.view()->viewport(), Qt::LeftButton, modifiers, rect.center());
    }
    // Opens the context menu over a row; `choose` picks an entry from the menu shown (null:
    // dismiss). Returns the entries shown as "text|checked", empty when no menu opened.
    static QStringList contextMenu(SmartphoneZoneConfigItemsListWidget& list, int row, const QString& choose)
    {
        QStringList shown;
        auto* timer = new QTimer;
        timer->setInterval(0);
        // The menu runs its own event loop, so sendEvent below does not return while it is open.
        // The timer fires inside that loop, finds the popup and works it from there. A tick
        // without a popup just waits for the next one.
        QObject::connect(timer, &QTimer::timeout, [&shown, timer, choose]() {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Stopped before any key is sent, so the handler cannot run again while the menu deals
            // with the key.
            timer->stop();
            QAction* chosen = nullptr;
            for (QAction* entry : menu->actions()) {
                // The checked state is formatted as 0 or 1, so an unchecked entry reads "Set
                // editable|0".
                shown << QStringLiteral("%1|%2").arg(entry->text()).arg(entry->isChecked());
                if (entry->text() == choose)
                    chosen = entry;
            }
            if (chosen) {
                // Return triggers the active entry and closes the menu, which ends its event loop.
                // Escape in the other branch closes it without choosing.
                menu->setActiveAction(chosen);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                QTest::keyClick(menu, Qt::Key_Escape);
            }
        });
        timer->start();
        const QPoint pos = list.view()->visualRect(list.model()->index(row)).center();
        // The event carries the position twice, in viewport and in screen coordinates, and both
        // must mean the same point.
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list.view()->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(list.view()->viewport(), &event);
        // If no menu came up, the timer is still running here and deleting it stops it, so that it
        // cannot catch a popup of a later call.
        delete timer;
        return shown;
    }
    // Builds the list widget on a zone in the order project, undo stack, zone. It is sized and
    // shown because the click helpers need rows with real positions. The caller owns the result
    // and drops it at the end of the test.
    std::unique_ptr<SmartphoneZoneConfigItemsListWidget> listOn(const QSharedPointer<ProjectZone>& shown)
    {
        std::unique_ptr<SmartphoneZoneConfigItemsListWidget> list(new SmartphoneZoneConfigItemsListWidget);
        list->setProject(m_project.get());
        list->setUndoStack(m_stack);
        list->setZone(shown);
        list->resize(300, 400);
        list->show();
        return list;
    }
    // The caller owns the returned data. The tests put it into a unique_ptr, because dropMimeData
    // does not take it over.
    static NvMimeData* scenesData(const QList<QSharedPointer<ProjectScene>>& scenes)
    {
        auto* data = new NvMimeData;
        data->setScenes(scenes);
        return data;
    }

private slots:
    void initTestCase()
    {
        // The types carried by the signals must be known to the meta-type system before a
        // QSignalSpy can record them and hand them back through value().
        MetaTypeRegistry::registerAll();
        qRegisterMetaType<QList<ItemPtr>>();
        qRegisterMetaType<SmartphoneZone*>();
        IconLoader::getInstance()->loadIcons();
    }

    // The project becomes the current one before the tests create models on it. The stack outlives
    // the single test, so it is emptied here to let each test count its steps from zero.
    void init()
    {
        m_prompts = ScriptedPrompts::install();
        m_project = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectFixture::addCrossReferences(*m_project);
        ProjectManager::getInstance()->setCurrentProject(m_project.get());
        m_stack = UndoStack::getUndoStack();
        m_stack->clear();
    }

    // The order matters. The commands on the stack refer to zones and items of the project, so
    // they go first. Next the singleton lets go of the project, then the references between its
    // elements are released, and last the project itself is destroyed.
    void cleanup()
    {
        nvtest::clearModalHandlers();
        m_stack->clear();
        ProjectManager::getInstance()->setCurrentProject(nullptr);
        ProjectFixture::releaseReferences(*m_project);
        m_project.reset();
    }

    // Scenes: one of the zone, one already on the page, one of the global zone moved in
    // with the user's consent, one that a program step keeps global, one of another zone.
    void sceneDropsFollowTheChecks()
    {
        // Done before the snapshot, since this move is part of the setup and undo will not take it
        // back.
        scene(5)->setProjectZone(zone(1));
        SmartphoneZoneConfigItemsModel model;
        model.setProject(m_project.get());
        model.setZone(zone(0));
        const QStringList before = ProjectSnapshot::take(*m_project);
        // The dash is the fixture's null entry at position 1. Drops and later positions have to
        // count it.
        QCOMPARE(pageNames(zone(0)), QStringList({"Scene 1", "-", "Program 1"}));

        // The first box is the refusal, the second the question.
        m_prompts->buttons << UserPrompts::Ok << UserPrompts::Ok;
        // The drop mixes accepted and refused scenes: scene(1) goes in silently, scene(0) is a
        // duplicate, scene(6) is global and needs consent, and scenes 2 and 5 belong elsewhere.
        std::unique_ptr<QMimeData> data(scenesData({scene(1), scene(0), scene(6), scene(2), scene(5)}));
        // Dropped at row 1, the two accepted scenes take positions 1 and 2 in drop order and push
        // the null entry to 3. The drop counts as handled although three scenes were refused.
        QVERIFY(model.dropMimeData(data.get(), Qt::CopyAction, 1, 0, QModelIndex()));
        QCOMPARE(askedTexts(m_prompts),
                 QStringList({"Info|Scene Scene 1 is already on the list of elements.",
                              "Change zone|Scene Scene 7 is in global zone. Change zone to Zone 1?",
                              "Info|Cannot add scene Scene 3 .\nScene Scene 3 belongs to another zone.",
                              "Info|Cannot add scene Scene 6 .\nScene Scene 6 belongs to another zone."}));
        QCOMPARE(pageNames(zone(0)), QStringList({"Scene 1", "Scene 2", "Scene 7", "-", "Program 1"}));
        QCOMPARE(zone(0)->smartphoneZone()->getItemAt(2)->getProjectScene(), scene(6));
        QCOMPARE(scene(6)->getProjectZone(), zone(0));
        // The insertions and the zone change of Scene 7 form one step, so the single undo below
        // has to restore both.
        QCOMPARE(m_stack->count(), 1);
        QCOMPARE(m_stack->text(0), QStringLiteral("adding smartphone scenes"));

        m_stack->undo();
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*m_project)), QString());

        // Cancel passes the global scene over without a message; nothing is pushed.
        m_prompts->asked.clear();
        m_prompts->buttons.enqueue(UserPrompts::Cancel);
        data.reset(scenesData({scene(7)}));
        QVERIFY(model.dropMimeData(data.get(), Qt::CopyAction, -1, 0, QModelIndex()));
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(pageNames(zone(0)).size(), 3);
        QVERIFY(!scene(7)->getProjectZone());
        // The index is checked and not the count: the undone step is still on the stack for redo,
        // and an index of 0 shows that nothing was pushed over it.
        QCOMPARE(m_stack->index(), 0);
    }

    void programEventAndStatusDrops()
    {
        SmartphoneZoneConfigItemsModel model;
        model.setProject(m_project.get());
        model.setZone(zone(0));
        const QSharedPointer<ProjectProgram> global = m_project->getProjectProgramAt(1);
        const QSharedPointer<ProjectMovie> show = ProjectFixture::addShow(*m_project, QStringLiteral("Show A"), 4000);
        // Taken after the show has been added, because adding it is not an undo step and would
        // otherwise appear as a difference at the end.
        const QStringList withShow = ProjectSnapshot::take(*m_project);

        // A global program comes into the zone with every scene its steps show.
        m_prompts->buttons << UserPrompts::Ok << UserPrompts::Ok;
        NvMimeData programs;
        programs.setPrograms({m_project->getProjectProgramAt(0), global});
        // Row -1 means that the drop hit no row, and the new items go to the end of the page.
        QVERIFY(model.dropMimeData(&programs, Qt::CopyAction, -1, 0, QModelIndex()));
        QCOMPARE(askedTexts(m_prompts),
                 QStringList({"Info|Program Program 1 is already on the list of elements.",
                              "Change zone|Program Program 2 is in global zone. Change zone to Zone 1?"}));
        QCOMPARE(global->getProjectZone(), zone(0));
        // Every step's scene must have moved along with the program, or the zone's program would
        // show scenes from outside its zone.
        for (int i = 0; i < global->getStepCount(); ++i)
            QCOMPARE(global->getStep(i)->getProjectScene()->getProjectZone(), zone(0));
        QCOMPARE(pageNames(zone(0)).last(), QStringLiteral("Program 2"));

        // A global show: only the show changes zone.
        m_prompts->asked.clear();
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        NvMimeData shows;
        shows.setMovies({show});
        // Row 0 puts the show in front of the first item.
        QVERIFY(model.dropMimeData(&shows, Qt::CopyAction, 0, 0, QModelIndex()));
        QCOMPARE(show->getProjectZone(), zone(0));
        QVERIFY(!scene(0)->getProjectZone());
        QCOMPARE(pageNames(zone(0)).first(), QStringLiteral("Show A"));

        // Only internal events; a status once.
        m_prompts->asked.clear();
        NvMimeData events;
        // The first event is refused with a message, while the second, Event 4, is internal and is
        // added.
        events.setEvents({m_project->getProjectEventAt(0), m_project->getProjectEventAt(3)});
        QVERIFY(model.dropMimeData(&events, Qt::CopyAction, -1, 0, QModelIndex()));
        NvMimeData statuses;
        statuses.setStatuses({m_project->getProjectStatusAt(2)});
        QVERIFY(model.dropMimeData(&statuses, Qt::CopyAction, -1, 0, QModelIndex()));
        // The same drop again is still reported as handled. It brings up a message but adds no
        // item and no undo step.
        QVERIFY(model.dropMimeData(&statuses, Qt::CopyAction, -1, 0, QModelIndex()));
        QCOMPARE(askedTexts(m_prompts),
                 QStringList({"Info|Event Event 1 is not an internal event.\nOnly internal events can be added to "
                              "the list of elements.",
                              "Info|Status Status 3 is already on the list of elements."}));
        QCOMPARE(pageNames(zone(0)).mid(pageNames(zone(0)).size() - 2), QStringList({"Event 4", "Status 3"}));
        // One step each for the program, the show, the event and the first status drop.
        QCOMPARE(m_stack->count(), 4);
        QCOMPARE(m_stack->text(3), QStringLiteral("adding smartphone statuses"));

        // Undo restores every zone and the page.
        while (m_stack->canUndo())
            m_stack->undo();
        // The program is checked by itself first, so a zone that was not restored fails here with
        // a clear cause and not as a difference between snapshots.
        QVERIFY(!global->getProjectZone());
        QCOMPARE(ProjectSnapshot::firstDifference(withShow, ProjectSnapshot::take(*m_project)), QString());
    }

    // Data of another program under our format names is never read as a pointer.
    void foreignDataIsRefused()
    {
        SmartphoneZoneConfigItemsModel model;
        model.setProject(m_project.get());
        model.setZone(zone(0));
        const QStringList before = pageNames(zone(0));
        QMimeData foreign;
        // Eight bytes are the size of a pointer on a 64-bit build, so the length alone does not
        // give the data away as foreign.
        foreign.setData(SmartphoneZoneConfigItemsModel::m_itemsMimeType, QByteArray(8, '\x41'));
        QVERIFY(!model.dropMimeData(&foreign, Qt::MoveAction, 0, 0, QModelIndex()));
        QMimeData scenes;
        scenes.setData(NvMimeData::m_sceneMimeType, QByteArray(8, '\x41'));
        // The format name is right but the object is a plain QMimeData and not an NvMimeData, so
        // it carries no scenes.
        QVERIFY(!model.dropMimeData(&scenes, Qt::CopyAction, 0, 0, QModelIndex()));
        QMimeData text;
        text.setText(QStringLiteral("Scene 1"));
        QVERIFY(!model.dropMimeData(&text, Qt::CopyAction, 0, 0, QModelIndex()));
        // A model without project and zone has no page to add to and refuses even genuine scene
        // data.
        SmartphoneZoneConfigItemsModel unbound;
        std::unique_ptr<QMimeData> data(scenesData({scene(1)}));
        QVERIFY(!unbound.dropMimeData(data.get(), Qt::CopyAction, 0, 0, QModelIndex()));
        // A refused drop must leave no trace: the page is as before, no box came up and no step
        // was pushed.
        QCOMPARE(pageNames(zone(0)), before);
        QVERIFY(m_prompts->asked.isEmpty());
        QCOMPARE(m_stack->count(), 0);
    }

    void reorderDrops_data()
    {
        QTest::addColumn<QList<int>>("dragged");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("order");
        // The row refers to the list before the dragged items leave it. Taking B and D out leaves
        // A, C, E. The gap above old row 3 lies after C, so B and D go there: ACBDE.
        QTest::newRow("B and D between C and D") << QList<int>{1, 3} << 3 << "ACBDE";
        // The same rows dragged in the other order arrive in that order, D before B.
        QTest::newRow("D and B between C and D") << QList<int>{3, 1} << 3 << "ACDBE";
        // A drop on its own place changes nothing in the order but still makes one undo step, as
        // the shared checks expect.
        QTest::newRow("A above A") << QList<int>{0} << 0 << "ABCDE";
        // Row -1 moves the item to the end.
        QTest::newRow("C below the list") << QList<int>{2} << -1 << "ABDEC";
    }

    void reorderDrops()
    {
        QFETCH(QList<int>, dragged);
        QFETCH(int, row);
        QFETCH(QString, order);
        const QSharedPointer<ProjectZone> letters = lettersZone();
        SmartphoneZoneConfigItemsModel model;
        // Reordering needs the zone alone, so no project is set on this model.
        model.setZone(letters);
        QModelIndexList indexes;
        for (int r : dragged)
            indexes << model.index(r);
        // mimeData() returns a new object that belongs to the caller.
        std::unique_ptr<QMimeData> data(model.mimeData(indexes));
        QVERIFY(data);
        QVERIFY(model.dropMimeData(data.get(), Qt::MoveAction, row, 0, QModelIndex()));
        QCOMPARE(pageNames(letters).join(QString()), order);
        // Still five rows: the move takes the items from their old places and leaves no copies
        // there.
        QCOMPARE(model.rowCount(), 5);
        // Reads the last row through the model, which shows that it follows the page and does not
        // keep the old order.
        QCOMPARE(model.index(4).data().toString(), order.right(1));
        QCOMPARE(m_stack->count(), 1);
        QCOMPARE(m_stack->text(0), QStringLiteral("moving smartphone items"));
        m_stack->undo();
        QCOMPARE(pageNames(letters).join(QString()), QStringLiteral("ABCDE"));
    }

    void renamingRefreshesItsRow()
    {
        const QSharedPointer<ProjectZone> letters = lettersZone();
        SmartphoneZoneConfigItemsModel model;
        model.setZone(letters);
        // The two spies tell a refresh of one row from a complete reset, which would lose the
        // selection in a view.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        SmartphoneZone* page = letters->smartphoneZone();

        page->getItemAt(2)->setName(QStringLiteral("C2"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.last().at(0).toModelIndex().row(), 2);
        QCOMPARE(model.index(2).data().toString(), QStringLiteral("C2"));

        // After a removal the item that moved up refreshes its new row; the removed one
        // refreshes nothing.
        const ItemPtr removed = page->getItemAt(0);
        // push() runs the command at once, so A is off the page on the next line.
        m_stack->push(new RemoveSmartphoneZoneConfigItem(letters, removed));
        removed->setName(QStringLiteral("gone"));
        // Still 1 from the first rename: the model no longer listens to the removed item.
        QCOMPARE(changed.size(), 1);
        // C2 was at row 2 and is at row 1 now that A is gone. Its description is what the row
        // shows as a tooltip.
        page->getItemAt(1)->setDescription(QStringLiteral("third"));
        QCOMPARE(changed.last().at(0).toModelIndex().row(), 1);
        QCOMPARE(model.index(1).data(Qt::ToolTipRole).toString(), QStringLiteral("third"));

        // An item added later is followed too.
        ItemPtr added(new SmartphoneZoneConfigItem);
        // The last argument is the position, so the new item becomes row 0.
        m_stack->push(new InsertSmartphoneZoneConfigItem(letters, added, 0));
        added->setName(QStringLiteral("new"));
        QCOMPARE(changed.last().at(0).toModelIndex().row(), 0);

        // Binding the zone already shown does not reset the model. Binding a null zone resets it
        // once and leaves it empty.
        model.setZone(letters);
        QCOMPARE(reset.size(), 0);
        model.setZone(nullptr);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(reset.size(), 1);
    }

    // New proposes what the page does not operate yet: the zone's scenes, programs and
    // shows, then internal events and statuses, then a scene item without a scene.
    void newProposesFreeElements()
    {
        auto list = listOn(zone(0));
        const QStringList before = ProjectSnapshot::take(*m_project);
        QStringList proposed;
        // Six elements are free in this zone, and the seventh round has to fall back to a scene
        // item without a scene.
        for (int i = 0; i < 7; ++i) {
            // Armed before the click, because the dialog is modal and the click does not return
            // until it is closed. The function runs while the dialog is open, and true then
            // accepts it.
            nvtest::answerNextModal<EmptyDialog>(true, [&proposed](EmptyDialog* dialog) {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Add element"));
                auto* editor = qobject_cast<SmartphoneZoneConfigItemWidget*>(dialog->getWidget());
                QVERIFY(editor);
                proposed << editor->typeComboBox()->currentText() + QLatin1Char(':')
                                + editor->elementComboBox()->currentText();
            });
            clickTool(*list, QStringLiteral("New"));
        }
        QCOMPARE(proposed, QStringList({"Scene:Scene 2", "Event:Event 4", "Status:Status 1", "Status:Status 2",
                                        "Status:Status 3", "Status:Status 4", "Scene:"}));
        QCOMPARE(pageNames(zone(0)),
                 QStringList({"Scene 1", "-", "Program 1", "Scene 2", "Event 4", "Status 1", "Status 2", "Status 3",
                              "Status 4", "New item"}));
        // The last item was made without an element, so it keeps the default name and has a type
        // but a null scene.
        const ItemPtr last = zone(0)->smartphoneZone()->getItemAt(9);
        QCOMPARE(last->getType(), SmartphoneZoneConfigItem::Scene);
        QVERIFY(!last->getProjectScene());
        QCOMPARE(m_stack->count(), 7);
        QCOMPARE(m_stack->text(0), QStringLiteral("new smartphone item"));

        // Cancelled: nothing.
        nvtest::answerNextModal<EmptyDialog>(false);
        clickTool(*list, QStringLiteral("New"));
        // Seven items were added to the fixture's three entries, and the cancelled dialog added no
        // other.
        QCOMPARE(zone(0)->smartphoneZone()->getItemsCount(), 10);
        QCOMPARE(m_stack->count(), 7);
        while (m_stack->canUndo())
            m_stack->undo();
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*m_project)), QString());
    }

    void newWithEditableSceneIsOneStep()
    {
        auto list = listOn(zone(0));
        // The scene must start as not editable, or the click on the box below would clear the flag
        // and not set it.
        QVERIFY(!scene(1)->isEditable());
        const QStringList before = ProjectSnapshot::take(*m_project);
        nvtest::answerNextModal<EmptyDialog>(true, [](EmptyDialog* dialog) {
            auto* editor = qobject_cast<SmartphoneZoneConfigItemWidget*>(dialog->getWidget());
            QVERIFY(editor->editableCheckBox()->isVisibleTo(editor));
            QTest::mouseClick(editor->editableCheckBox(), Qt::LeftButton);
            // The keys are added to the default name New item. That counts as a name of the user's
            // own, so the item does not take the name Scene 2.
            QTest::keyClicks(editor->nameEdit(), QStringLiteral(" front"));
        });
        clickTool(*list, QStringLiteral("New"));
        QVERIFY(scene(1)->isEditable());
        // The user typed in the name: it stays.
        QCOMPARE(pageNames(zone(0)).last(), QStringLiteral("New item front"));
        // The new item and the scene's flag share one step. With two, a single undo would leave
        // the scene editable without the item.
        QCOMPARE(m_stack->count(), 1);
        m_stack->undo();
        QVERIFY(!scene(1)->isEditable());
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*m_project)), QString());
    }

    void editAppliesOnlyWhenAccepted()
    {
        auto list = listOn(zone(0));
        // Pushes one step up front, so the count of 1 checked further down shows that an accepted
        // edit adds none.
        m_stack->push(new InsertSmartphoneZoneConfigItem(zone(0), ItemPtr(new SmartphoneZoneConfigItem(scene(1))), 3));
        const ItemPtr item = zone(0)->smartphoneZone()->getItemAt(2);
        QCOMPARE(item->getName(), QStringLiteral("Program 1"));
        const QRect rect = list->view()->visualRect(list->model()->index(2));

        // Cancelled: the live edits of the copy go with it.
        bool cancelled = false;
        // The lambda may hold a reference to the local flag, because the dialog opens and closes
        // within the mouse events below.
        nvtest::answerNextModal<EmptyDialog>(false, [&cancelled](EmptyDialog* dialog) {
            cancelled = true;
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit element"));
            auto* editor = qobject_cast<SmartphoneZoneConfigItemWidget*>(dialog->getWidget());
            editor->nameEdit()->setText(QStringLiteral("Changed"));
            QTest::mouseClick(editor->masterCheckBox(), Qt::LeftButton);
        });
        // As a window system delivers a double click: press, release, double click, release.
        QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTest::mouseDClick(list->view()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTest::mouseRelease(list->view()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        // Shows that the dialog did open. Without this check an item that nobody edited would pass
        // the two comparisons below as well.
        QVERIFY(cancelled);
        QCOMPARE(item->getName(), QStringLiteral("Program 1"));
        QVERIFY(!item->isMasterAllowed());

        // Accepted: written directly, no undo step; the row shows the new name.
        nvtest::answerNextModal<EmptyDialog>(true, [](EmptyDialog* dialog) {
            auto* editor = qobject_cast<SmartphoneZoneConfigItemWidget*>(dialog->getWidget());
            QCOMPARE(editor->typeComboBox()->currentText(), QStringLiteral("Program"));
            QCOMPARE(editor->elementComboBox()->currentText(), QStringLiteral("Program 1"));
            editor->nameEdit()->selectAll();
            QTest::keyClicks(editor->nameEdit(), QStringLiteral("Chase"));
            QTest::mouseClick(editor->masterCheckBox(), Qt::LeftButton);
            QTest::mouseClick(editor->speedCheckBox(), Qt::LeftButton);
        });
        // Row 2 is still selected from the double click, so Edit opens the same item.
        clickTool(*list, QStringLiteral("Edit"));
        QCOMPARE(item->getName(), QStringLiteral("Chase"));
        QVERIFY(item->isMasterAllowed());
        QVERIFY(item->isAccelAllowed());
        QCOMPARE(list->model()->index(2).data().toString(), QStringLiteral("Chase"));
        QCOMPARE(m_stack->count(), 1);

        // Several rows selected: Edit opens nothing.
        clickRow(*list, 0, Qt::ControlModifier);
        // Ctrl has added row 0 to row 2, and Edit is for a single item.
        QVERIFY(!action(*list, QStringLiteral("Edit"))->isEnabled());
        bool opened = false;
        nvtest::answerNextModal<EmptyDialog>(false, [&opened](EmptyDialog*) { opened = true; });
        // Calls the slot by name, past the disabled action, to test the slot's own guard. The
        // handler armed above goes unused and is removed in cleanup.
        QMetaObject::invokeMethod(list.get(), "editActionTriggered");
        QVERIFY(!opened);
    }

    void deleteAndMoveAreOneStepEach()
    {
        auto list = listOn(zone(1));
        const QStringList before = ProjectSnapshot::take(*m_project);
        const QStringList names = pageNames(zone(1));
        QCOMPARE(names.size(), 3);

        // Nothing selected: no question.
        QTest::keyClick(list->view(), Qt::Key_Delete);
        QVERIFY(m_prompts->asked.isEmpty());

        // The rows are selected out of order, 0, 2, 1. Removal and undo must work from the
        // positions on the page and not from the order of the clicks.
        clickRow(*list, 0);
        clickRow(*list, 2, Qt::ControlModifier);
        clickRow(*list, 1, Qt::ControlModifier);
        m_prompts->buttons.enqueue(UserPrompts::Cancel);
        QTest::keyClick(list->view(), Qt::Key_Delete);
        // A cancelled question keeps the page as it was. The selection stays too, so the next
        // Delete asks about the same three rows.
        QCOMPARE(pageNames(zone(1)), names);
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        QTest::keyClick(list->view(), Qt::Key_Delete);
        QCOMPARE(askedTexts(m_prompts).last(),
                 QStringLiteral("Confirm delete items|Do you want to delete selected items?"));
        QCOMPARE(zone(1)->smartphoneZone()->getItemsCount(), 0);
        // Three items are removed in one step, so one undo brings all three back in their places.
        QCOMPARE(m_stack->count(), 1);
        QCOMPARE(m_stack->text(0), QStringLiteral("removing smartphone items"));
        m_stack->undo();
        QCOMPARE(pageNames(zone(1)), names);

        // Down, then up at the first row (nothing).
        clickRow(*list, 1);
        // Row 1 and row 2 change places, and the current row moves along to 2.
        action(*list, QStringLiteral("Dn"))->trigger();
        QCOMPARE(pageNames(zone(1)), QStringList({names.at(0), names.at(2), names.at(1)}));
        QCOMPARE(list->view()->currentIndex().row(), 2);
        // The item is on the last row now, so moving it down again does nothing and pushes no
        // step.
        action(*list, QStringLiteral("Dn"))->trigger();
        clickRow(*list, 0);
        action(*list, QStringLiteral("Up"))->trigger();
        // The move replaced the undone delete.
        QCOMPARE(m_stack->count(), 1);
        // A push drops the steps that could still be redone. The count is therefore 1 again, but
        // the step is the move.
        QCOMPARE(m_stack->text(0), QStringLiteral("move smartphone items"));
        m_stack->undo();
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*m_project)), QString());
    }

    void contextMenuSetsPermissions()
    {
        const ItemPtr status(new SmartphoneZoneConfigItem(m_project->getProjectStatusAt(1)));
        // Added directly and not through a command, so the stack is still empty for the check at
        // the end. The item lands at position 3.
        zone(0)->smartphoneZone()->addItem(status);
        auto list = listOn(zone(0));
        const ItemPtr sceneItem = zone(0)->smartphoneZone()->getItemAt(0);
        const ItemPtr program = zone(0)->smartphoneZone()->getItemAt(2);
        QSignalSpy selected(list.get(), &SmartphoneZoneConfigItemsListWidget::ItemsSelected);

        // A row that is not selected: no menu.
        clickRow(*list, 0);
        QVERIFY(contextMenu(*list, 2, QString()).isEmpty());

        // A scene and a program: all three entries.
        clickRow(*list, 2, Qt::ControlModifier);
        // The clicks have already reported selections. Clearing the spy leaves only the report
        // that the menu entry causes.
        selected.clear();
        QCOMPARE(contextMenu(*list, 2, QStringLiteral("Set allow master control")),
                 QStringList({"Set editable|0", "Set allow master control|0", "Set allow speed control|0"}));
        QVERIFY(sceneItem->isMasterAllowed());
        QVERIFY(program->isMasterAllowed());
        // Two items changed but the list reports once.
        QCOMPARE(selected.size(), 1);
        // Of the selected scene and program the entry concerns the scene alone, and the flag is
        // set on the project's scene and not on the page's item.
        QCOMPARE(contextMenu(*list, 0, QStringLiteral("Set editable")).first(), QStringLiteral("Set editable|0"));
        QVERIFY(scene(0)->isEditable());
        // An empty choice closes the menu again, so this call just reads the new state.
        QCOMPARE(contextMenu(*list, 0, QString()).first(), QStringLiteral("Set editable|1"));

        // A scene and a status: master unchecked because of the status; only the scene changes.
        sceneItem->setAllowMaster(false);
        clickRow(*list, 0);
        clickRow(*list, 3, Qt::ControlModifier);
        // Speed control is missing because neither a scene nor a status offers it. The master
        // entry is shown because of the scene.
        QCOMPARE(contextMenu(*list, 3, QStringLiteral("Set allow master control")),
                 QStringList({"Set editable|1", "Set allow master control|0"}));
        QVERIFY(sceneItem->isMasterAllowed());
        QVERIFY(!status->isMasterAllowed());

        // Only a status selected: no menu. None of these is an undo step.
        clickRow(*list, 3);
        QVERIFY(contextMenu(*list, 3, QString()).isEmpty());
        QCOMPARE(m_stack->count(), 0);
    }

    void itemFormShowsWhatTheTypeOffers_data()
    {
        // The second column names the visible boxes in the order in which the test asks for them:
        // master, speed, editable, state. A row written in another order would not match.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("shown");
        QTest::newRow("scene") << "Scene" << "master editable";
        QTest::newRow("program") << "Program" << "master speed";
        QTest::newRow("show") << "Show" << "master speed";
        QTest::newRow("event") << "Event" << "state";
        QTest::newRow("event with value") << "Event with value" << "";
        QTest::newRow("status") << "Status" << "";
    }

    void itemFormShowsWhatTheTypeOffers()
    {
        QFETCH(QString, type);
        QFETCH(QString, shown);
        const ItemPtr item(new SmartphoneZoneConfigItem(scene(1)));
        SmartphoneZoneConfigItemWidget editor(item, m_project.get(), zone(0), false);
        editor.setItem(item);
        editor.typeComboBox()->setCurrentIndex(editor.typeComboBox()->findText(type));
        QStringList visible;
        // isVisibleTo() asks whether the box would appear if the form were shown. isVisible()
        // would be false for all of them, because the form is never shown here.
        if (editor.masterCheckBox()->isVisibleTo(&editor))
            visible << "master";
        if (editor.speedCheckBox()->isVisibleTo(&editor))
            visible << "speed";
        if (editor.editableCheckBox()->isVisibleTo(&editor))
            visible << "editable";
        if (editor.stateTypeComboBox()->isVisibleTo(&editor))
            visible << "state";
        QCOMPARE(visible.join(QLatin1Char(' ')), shown);
        // The second state box stays hidden until a kind of state has been chosen.
        QVERIFY(!editor.stateElementComboBox()->isVisibleTo(&editor));
        // The element box is on the first candidate of the type.
        QCOMPARE(editor.elementComboBox()->currentIndex(), editor.elementComboBox()->count() > 0 ? 0 : -1);
    }

    void itemFormWritesTheItem()
    {
        // An event with the state of a scene; without a state type the state item is null.
        const ItemPtr item(new SmartphoneZoneConfigItem);
        SmartphoneZoneConfigItemWidget editor(item, m_project.get(), zone(0), false);
        editor.setItem(item);
        // A new item has no type yet, so no type is chosen and the boxes that depend on it are
        // hidden.
        QCOMPARE(editor.typeComboBox()->currentIndex(), -1);
        QVERIFY(!editor.masterCheckBox()->isVisibleTo(&editor));
        editor.typeComboBox()->setCurrentIndex(editor.typeComboBox()->findText(QStringLiteral("Event")));
        // Event 4 is the first entry offered, since the events before it are not internal.
        QCOMPARE(editor.elementComboBox()->currentText(), QStringLiteral("Event 4"));
        editor.stateTypeComboBox()->setCurrentIndex(editor.stateTypeComboBox()->findText(QStringLiteral("Scene")));
        QVERIFY(editor.stateElementComboBox()->isVisibleTo(&editor));
        // Entry 2 of the box is scene(2), the third scene of the project.
        editor.stateElementComboBox()->setCurrentIndex(2);
        editor.updateItem();
        QCOMPARE(item->getType(), SmartphoneZoneConfigItem::Event);
        QCOMPARE(item->getProjectEvent(), m_project->getProjectEventAt(3));
        // The state is held as a pointer to the base class, so the scene is cast to that type for
        // the comparison.
        QCOMPARE(item->getStateItem(), scene(2).staticCast<ProjectConfigElement>());
        QCOMPARE(item->getName(), QStringLiteral("Event 4"));
        // Entry 0 stands for no state, and the item's state must become null again.
        editor.stateTypeComboBox()->setCurrentIndex(0);
        editor.updateItem();
        QVERIFY(!item->getStateItem());

        // Emptying a typed name gives the element's name back.
        QTest::keyClicks(editor.nameEdit(), QStringLiteral("x"));
        editor.typeComboBox()->setCurrentIndex(editor.typeComboBox()->findText(QStringLiteral("Status")));
        editor.updateItem();
        // The edit field still held the default name, so the typed x makes unnamedx. From then on
        // the name is the user's, and changing to a status does not replace it.
        QCOMPARE(item->getName(), QStringLiteral("unnamedx"));
        editor.nameEdit()->selectAll();
        QTest::keyClick(editor.nameEdit(), Qt::Key_Backspace);
        editor.updateItem();
        // An empty field hands the naming back to the form, which takes the name of the chosen
        // status.
        QCOMPARE(item->getName(), QStringLiteral("Status 1"));
        QCOMPARE(item->getType(), SmartphoneZoneConfigItem::Status);
    }

    // The editable box shows the chosen scene's flag, so accepting an edit never changes a
    // scene the user did not touch.
    void editableBoxFollowsTheChosenScene()
    {
        // Scene 7 is put into the zone so that the form offers it, and made editable so that it
        // differs from Scene 2.
        scene(6)->setProjectZone(zone(0));
        scene(6)->setEditable(true);
        const ItemPtr item(new SmartphoneZoneConfigItem(scene(1)));
        zone(0)->smartphoneZone()->addItem(item);
        auto list = listOn(zone(0));
        // The item was added after the fixture's three entries, so it is on row 3.
        clickRow(*list, 3);
        nvtest::answerNextModal<EmptyDialog>(true, [this](EmptyDialog* dialog) {
            auto* editor = qobject_cast<SmartphoneZoneConfigItemWidget*>(dialog->getWidget());
            SmartphoneElementComboBox* elements = editor->elementComboBox();
            QVERIFY(!editor->editableCheckBox()->isChecked());
            // Switches to Scene 7, back to Scene 2 and again to Scene 7. The box has to follow
            // each time, and passing through a scene must not write to it.
            elements->setCurrentIndex(elements->findText(QStringLiteral("Scene 7")));
            QVERIFY(editor->editableCheckBox()->isChecked());
            elements->setCurrentIndex(elements->findText(QStringLiteral("Scene 2")));
            QVERIFY(!editor->editableCheckBox()->isChecked());
            elements->setCurrentIndex(elements->findText(QStringLiteral("Scene 7")));
        });
        action(*list, QStringLiteral("Edit"))->trigger();
        QCOMPARE(item->getProjectScene(), scene(6));
        QVERIFY(scene(6)->isEditable());
        // Scene 2 was on show while the box changed its state, and it has to keep its own flag.
        QVERIFY(!scene(1)->isEditable());
        // Edited items keep their name.
        QCOMPARE(item->getName(), QStringLiteral("Scene 2"));
    }

    void previewColumnsAndPresses()
    {
        SmartphonePreviewWidget preview;
        preview.resize(300, 600);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        // The widths tested fit a column of 120: 300 gives 2, 360 gives 3 and 240 gives 2. A width
        // of 100 would give none, but one column is the minimum.
        QCOMPARE(preview.columns(), 2);
        preview.resize(360, 600);
        QCOMPARE(preview.columns(), 3);
        preview.resize(100, 600);
        QCOMPARE(preview.columns(), 1);
        preview.resize(240, 600);

        // No zone: presses do nothing.
        QSignalSpy selected(&preview, &SmartphonePreviewWidget::ItemsSelected);
        QTest::mouseClick(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(60, 200));
        QCOMPARE(selected.size(), 0);

        // Four items in two columns: the fourth is in the second column of the second row.
        zone(0)->smartphoneZone()->addItem(ItemPtr(new SmartphoneZoneConfigItem(m_project->getProjectStatusAt(0))));
        // The spy exists before setZone, so it also counts the report for the first zone.
        QSignalSpy zoneSelected(&preview, &SmartphonePreviewWidget::ZoneConfigSelected);
        preview.setZone(zone(0));
        QCOMPARE(zoneSelected.size(), 1);
        // Grabbing the widget makes it paint, so the tab strip is up to date before its rows are
        // read.
        preview.grab();
        QCOMPARE(preview.tabRows(), 1);
        const int strip = SmartphonePreviewWidget::TabHeight;
        // A press right at the lower edge of the strip belongs to no tile and reports nothing.
        QTest::mouseClick(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(60, strip));
        QCOMPARE(selected.size(), 0);
        // 130 lies past 120 in both directions, so this is column 1 of row 1: 1 * 2 + 1 = 3, the
        // fourth item.
        QTest::mouseClick(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(130, strip + 130));
        QCOMPARE(preview.selectedPositions(), QList<int>({3}));
        QTest::mouseClick(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(10, strip + 10));
        // Presses add to the selection in the order they are made, so 3 stands before 0. The
        // signal carries the items in the same order.
        QCOMPARE(preview.selectedPositions(), QList<int>({3, 0}));
        QCOMPARE(selected.last().at(0).value<QList<ItemPtr>>(),
                 QList<ItemPtr>({zone(0)->smartphoneZone()->getItemAt(3), zone(0)->smartphoneZone()->getItemAt(0)}));
        QTest::mouseClick(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(130, strip + 130));
        // A second press on a selected tile takes it out again.
        QCOMPARE(preview.selectedPositions(), QList<int>({0}));
        // Past the last item: the selection stays, and is reported.
        QTest::mouseClick(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(10, strip + 250));
        QCOMPARE(preview.selectedPositions(), QList<int>({0}));
        // Four reports: two tiles selected, one deselected and the press past the end. That press,
        // at 250, falls in row 2, which would be item 4 of 0 to 3.
        QCOMPARE(selected.size(), 4);

        // A removal drops the removed position and moves the ones below it up.
        preview.setItems({zone(0)->smartphoneZone()->getItemAt(2), zone(0)->smartphoneZone()->getItemAt(0)});
        QCOMPARE(preview.selectedPositions(), QList<int>({2, 0}));
        const ItemPtr program = zone(0)->smartphoneZone()->getItemAt(2);
        m_stack->push(new RemoveSmartphoneZoneConfigItem(zone(0), zone(0)->smartphoneZone()->getItemAt(0)));
        // Item 0 leaves the selection with its removal, and the program moves from position 2 to
        // 1. Comparing items and not positions shows that the selection still means the same one.
        QCOMPARE(preview.selectedItems(), QList<ItemPtr>({program}));

        // Items of another zone select nothing; the same zone again changes nothing.
        preview.setItems(zone(1)->smartphoneZone()->items());
        QVERIFY(preview.selectedPositions().isEmpty());
        preview.setItems({program});
        preview.setZone(zone(0));
        // Still 1: binding the zone already shown reports nothing and keeps the selection.
        QCOMPARE(zoneSelected.size(), 1);
        QCOMPARE(preview.selectedPositions().size(), 1);

        // A press on a tab shows that zone and makes it the project's active element.
        preview.grab();
        // value() gives an empty rectangle for a zone without a tab, so the validity check comes
        // before the click.
        const QRect tab = preview.tabRects().value(zone(1));
        QVERIFY(tab.isValid());
        QTest::mouseClick(&preview, Qt::LeftButton, Qt::NoModifier, tab.center());
        QCOMPARE(preview.zone(), zone(1));
        QCOMPARE(zoneSelected.size(), 2);
        QCOMPARE(zoneSelected.last().at(0).value<SmartphoneZone*>(), zone(1)->smartphoneZone());
        QVERIFY(preview.selectedPositions().isEmpty());
        // The pointer is cast because the active element is held as the base class.
        QCOMPARE(m_project->activeConfigElement(), zone(1).staticCast<ProjectConfigElement>());
    }

    void editorMirrorsSelectionAndName()
    {
        SmartphoneZoneConfigWidget editor;
        editor.setUndoStack(m_stack);
        editor.setProject(m_project.get());
        editor.resize(800, 500);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.setZone(zone(0));
        SmartphoneZoneConfigItemsListWidget* list = editor.itemsList();

        clickRow(*list, 2);
        // A selection made in the list appears in the preview, and the press below tests the
        // opposite direction.
        QCOMPARE(editor.preview()->selectedPositions(), QList<int>({2}));
        editor.preview()->grab();
        // The y value skips all rows of tabs and goes 10 into the tiles, which is item 0. It joins
        // the selected item 2.
        QTest::mouseClick(editor.preview(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(10, SmartphonePreviewWidget::TabHeight * editor.preview()->tabRows() + 10));
        const QList<ItemPtr> mirrored = list->getSelectedItems();
        QCOMPARE(mirrored.size(), 2);
        // The test asks whether both items are present and leaves their order open.
        QVERIFY(mirrored.contains(zone(0)->smartphoneZone()->getItemAt(0)));
        QVERIFY(mirrored.contains(zone(0)->smartphoneZone()->getItemAt(2)));

        // The name renames the page at every keystroke; showing another zone writes nothing back.
        QTest::keyClicks(editor.nameEdit(), QStringLiteral("Hall"));
        QCOMPARE(zone(0)->smartphoneZone()->getName(), QStringLiteral("Hall"));
        editor.setZone(zone(1));
        // The second zone's page has no name, so the field is emptied. That must not be taken for
        // typing and rename either page.
        QCOMPARE(editor.nameEdit()->text(), QString());
        QCOMPARE(zone(1)->smartphoneZone()->getName(), QString());
        QCOMPARE(zone(0)->smartphoneZone()->getName(), QStringLiteral("Hall"));

        // Another project: nothing of the old zone stays editable.
        std::unique_ptr<Project> other = ProjectFixture::build(QStringLiteral("NV515"));
        editor.setProject(other.get());
        // The old zone belongs to the other project, so the editor, the preview and the list all
        // have to drop it.
        QVERIFY(!editor.zone());
        QVERIFY(!editor.preview()->zone());
        QCOMPARE(list->model()->rowCount(), 0);
        // Without a zone the typed text has nowhere to go, and the page shown last must keep its
        // empty name.
        QTest::keyClicks(editor.nameEdit(), QStringLiteral("x"));
        QCOMPARE(zone(1)->smartphoneZone()->getName(), QString());
        m_prompts->asked.clear();
        // New can still be pressed without a zone, as clickTool checks, but it adds nothing to the
        // undo stack.
        clickTool(*list, QStringLiteral("New"));
        QCOMPARE(m_stack->count(), 0);
    }
};

NV_TEST_MAIN(TestSmartphoneZone)
#include "tst_smartphonezone.moc"
