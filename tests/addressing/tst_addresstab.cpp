// The addressing tab over the fixture project: presses in the grid, drags into it from
// the grid itself, the plan and the element tree, split and merge from the tool bar, the
// line selector and selections pushed in from outside.

#include "addressing/addresstab.h"
#include "addressing/dmxaddresslistmodel.h"
#include "addressing/dmxaddresslistview.h"
#include "addressing/driverslinescombobox.h"
#include "core/preferences.h"
#include "editing/dmxaddressmimedata.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/driver.h"
#include "model/hardware/projectelementgroup.h"
#include "model/hardware/systemsettings.h"
#include "model/nvmimedata.h"
#include "model/project.h"
#include "model/undostack.h"
#include "plan/graphicprojectwidget.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using Place = QPair<int, int>;
using Places = QList<Place>;
using Elements = QList<QSharedPointer<ProjectElement>>;

namespace {

// Lists universe and address of each channel in channel order. A channel without an address reads
// {-1, -1}.
Places channelPlaces(const QSharedPointer<ProjectElement>& element)
{
    Places places;
    for (int i = 0; i < element->getChannelCount(); ++i)
        places << Place(element->getChannelAt(i)->getUniverseIndex(), element->getChannelAt(i)->getAddress());
    return places;
}

// Chooses entry `index` of the next popup menu, as soon as it shows.
void chooseInNextMenu(int index)
{
    // Call this before the press that opens the menu: the timer polls from whatever event loop is
    // running, a menu's own included, so the choice is made even while the press has not returned.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, index] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped before the keys are sent, so a further timeout cannot choose twice.
        timer->stop();
        timer->deleteLater();
        // The menu opens with no entry current, so the first Down reaches entry 0; entry 1 takes
        // two.
        for (int i = 0; i <= index; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    timer->start();
}

} // namespace

// Drives a tab that is really shown, mostly through events sent to the grid's viewport. The tests
// rest on the addresses the fixture project gives its elements in universe 0: element 0 at row 0,
// element 1 at 1 to 3, element 2 at 4 to 9, element 3 at 10, element 4 at 11 to 13 and element 5
// at 14 to 19. A change to ProjectFixture that moves them changes the expected rows throughout.
class TestAddressTab : public QObject
{
    Q_OBJECT

    std::unique_ptr<Project> m_project;
    // Declared after m_project, so that it is destroyed before the project it points to.
    std::unique_ptr<AddressTab> m_tab;

    DmxAddressListView* view() const { return m_tab->addressView(); }
    QSharedPointer<ProjectElement> element(int index) const { return m_project->getProjectElementAt(index); }

    // Scrolls first, because visualRect() is relative to the viewport: a row out of view would
    // give a point no click can reach. The point holds only until the next scroll.
    QPoint cellCentre(int row) const
    {
        const QModelIndex index = view()->model()->index(row, 0);
        view()->scrollTo(index);
        return view()->visualRect(index).center();
    }

    void press(int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, modifiers, cellCentre(row));
    }

    // The event starts out not accepted, so the result is true only if a handler took it. It goes
    // to the viewport, where an item view receives its mouse and drag events; sendEvent() returns
    // after delivery, so the event can live on the stack.
    template<typename Event, typename... Args>
    bool send(Args&&... args)
    {
        Event event(std::forward<Args>(args)...);
        event.setAccepted(false);
        QApplication::sendEvent(view()->viewport(), &event);
        return event.isAccepted();
    }

    bool enter(QMimeData* data, int row)
    {
        return send<QDragEnterEvent>(cellCentre(row), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    }
    bool move(QMimeData* data, int row)
    {
        return send<QDragMoveEvent>(cellCentre(row), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    }
    void leave() { send<QDragLeaveEvent>(); }
    void drop(QMimeData* data, int row)
    {
        send<QDropEvent>(QPointF(cellCentre(row)), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    }

    // The drag data the grid makes of its selection, pressed on `row`.
    std::unique_ptr<DmxAddressMimeData> internalDrag(const Elements& elements, int row)
    {
        // The universe comes from the line on show, so choose the line before calling this. The
        // pressed row is the point the drag is measured from: pressed at 11 and moved to 30, the
        // channels shift by 19.
        DmxAddressInternalData payload;
        payload.setCellValue(view()->universeIndex());
        payload.setPressedRow(row);
        payload.setData(elements, {}, view()->dmxUniverseChannelBegin());
        auto data = std::make_unique<DmxAddressMimeData>();
        data->setChannelsData(payload);
        return data;
    }

    QStringList snapshot() const { return ProjectSnapshot::take(*m_project); }

private slots:
    void initTestCase()
    {
        IconLoader::getInstance()->loadIcons();
        Preferences::getInstance();
    }

    void init()
    {
        ScriptedPrompts::install();
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        options.fixtures = 6;
        m_project = ProjectFixture::build(options);
        ProjectFixture::addElementGroups(*m_project);
        // The undo stack is shared between tests, which compare its count, so it starts empty.
        UndoStack::getUndoStack()->clear();
        m_tab = std::make_unique<AddressTab>();
        m_tab->setUndoStack(UndoStack::getUndoStack());
        m_tab->setProject(m_project.get());
        m_tab->resize(1400, 900);
        m_tab->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
        // Lays out the rows now, not at some later event, so cellCentre() finds them in place.
        view()->doItemsLayout();
    }

    void cleanup()
    {
        m_tab.reset();
        // Its commands change this project, so they go while it still exists.
        UndoStack::getUndoStack()->clear();
        m_project.reset();
        UserPrompts::install(nullptr);
    }

    void tabState()
    {
        QVERIFY(m_tab->linesComboBoxAction()->isVisible());
        QCOMPARE(m_tab->linesComboBox()->count(), 2);
        QCOMPARE(m_tab->addressModel()->dmxUniverseIndex(), 0);
        QVERIFY(!m_tab->getGraphicProject()->isVisible());
        QVERIFY(m_tab->showAddressesAction()->isChecked());
        m_tab->linesComboBox()->setCurrentIndex(1);
        QCOMPARE(m_tab->addressModel()->dmxUniverseIndex(), 1);

        // Another project: the plan hides again and the addresses show again.
        m_tab->showVisualProjectAction()->trigger();
        m_tab->showAddressesAction()->trigger();
        QVERIFY(m_tab->getGraphicProject()->isVisible());
        auto single = ProjectFixture::build(QStringLiteral("NV517"));
        m_tab->setProject(single.get());
        QVERIFY(!m_tab->linesComboBoxAction()->isVisible());
        QVERIFY(!m_tab->getGraphicProject()->isVisible());
        QVERIFY(m_tab->showAddressesAction()->isChecked());
        QCOMPARE(m_tab->addressModel()->dmxUniverse(), single->getSystemSettings()->getMasterDriver()->getDmxLine(0));
        QCOMPARE(m_tab->addressModel()->rowCount(), 128);
        // The tab lets go of `single` before that goes out of scope; with no project, addressing
        // must leave the undo stack alone.
        m_tab->setProject(nullptr);
        m_tab->autoAddress(true);
        QCOMPARE(UndoStack::getUndoStack()->count(), 0);
    }

    void presses()
    {
        QSignalSpy elementsSpy(view(), &DmxAddressListView::projectElementSelectionChanged);
        QSignalSpy tabSpy(m_tab.get(), &AddressTab::selectionChanged);
        // Row 11 is the first of element 4's three channels; a press on it selects all three rows.
        press(11);
        QCOMPARE(view()->selectedElements(), Elements{element(4)});
        QCOMPARE(tabSpy.last().at(0).value<Elements>(), Elements{element(4)});
        const QModelIndexList rows = view()->selectionModel()->selectedIndexes();
        QCOMPARE(rows.size(), 3);

        press(0, Qt::ControlModifier);
        QCOMPARE(view()->selectedElements(), (Elements{element(4), element(0)}));
        // Row 12 is another channel of element 4: Control takes the whole fixture out, though it
        // was selected by a press on row 11.
        press(12, Qt::ControlModifier);
        QCOMPARE(view()->selectedElements(), Elements{element(0)});
        // Row 100 is empty: with Control the selection stays, while a plain press there clears it.
        press(100, Qt::ControlModifier);
        QCOMPARE(view()->selectedElements(), Elements{element(0)});
        press(100);
        QVERIFY(view()->selectedElements().isEmpty());
        QVERIFY(view()->selectionModel()->selectedIndexes().isEmpty());

        // Shift extends from the last plain press.
        press(1);
        press(11, Qt::ShiftModifier);
        QCOMPARE(view()->selectedElements(), (Elements{element(1), element(2), element(3), element(4)}));

        // A press on a selected fixture keeps the selection for a drag; the release
        // without one narrows it to that fixture.
        QTest::mousePress(view()->viewport(), Qt::LeftButton, {}, cellCentre(2));
        QCOMPARE(view()->selectedElements().size(), 4);
        QTest::mouseRelease(view()->viewport(), Qt::LeftButton, {}, cellCentre(2));
        QCOMPARE(view()->selectedElements(), Elements{element(1)});
        QVERIFY(elementsSpy.count() > 0);
    }

    void sharedSlotMenu()
    {
        // Element 3 moves onto row 1, which element 1 already holds. The address is set directly
        // on the element, and the signal then announces it to the tab.
        element(3)->setAddressing(0, 1);
        emit m_project->addressingUpdated();
        // Neither fixture is selected yet, so the menu opens on the press itself; entry 1 is
        // element 3 and entry 0 element 1.
        chooseInNextMenu(1);
        press(1);
        QCOMPARE(view()->selectedElements(), Elements{element(3)});
        // With one of them selected, the menu waits for the release.
        chooseInNextMenu(0);
        press(1);
        QCOMPARE(view()->selectedElements(), Elements{element(1)});
    }

    void internalDrag()
    {
        const QStringList before = snapshot();
        press(11);
        // Calls the overload with arguments, the helper above, which QtTest does not run because
        // it is not declared among the slots.
        auto data = internalDrag({element(4)}, 11);
        QVERIFY(enter(data.get(), 11));
        QVERIFY(move(data.get(), 30));
        QCOMPARE(channelPlaces(element(4)), (Places{{0, 30}, {0, 31}, {0, 32}}));
        QCOMPARE(m_tab->addressModel()->index(31).data(DmxAddressListModel::DeviceNumberRole).toInt(), 4);
        // A move writes to the project at once; leaving puts the start addresses back and adds no
        // undo step.
        leave();
        QCOMPARE(ProjectSnapshot::firstDifference(before, snapshot()), QString());
        QCOMPARE(UndoStack::getUndoStack()->count(), 0);

        QVERIFY(enter(data.get(), 11));
        // Each move counts from the start of the drag, not from the last position: 40 and then 30
        // gives 30 to 32. The whole drag makes one undo step, which returns to the state before
        // entering.
        QVERIFY(move(data.get(), 40));
        QVERIFY(move(data.get(), 30));
        drop(data.get(), 30);
        QCOMPARE(channelPlaces(element(4)), (Places{{0, 30}, {0, 31}, {0, 32}}));
        QCOMPARE(UndoStack::getUndoStack()->count(), 1);
        UndoStack::getUndoStack()->undo();
        QCOMPARE(ProjectSnapshot::firstDifference(before, snapshot()), QString());
    }

    // Past the last universe's end the channels are left unaddressed.
    void internalDragPastTheEnd()
    {
        const QSharedPointer<ProjectElement> head = element(5);
        head->setAddressing(1, 505);
        m_tab->linesComboBox()->setCurrentIndex(1);
        view()->doItemsLayout();
        auto data = internalDrag({head}, 505);
        QVERIFY(enter(data.get(), 505));
        QVERIFY(move(data.get(), 509));
        // The shift is 509 - 505 = 4: 505 and 507 become 509 and 511, while 509 and 510 would
        // become 513 and 514, past the last address, 511.
        QCOMPARE(channelPlaces(head), (Places{{1, 509}, {1, 511}, {-1, -1}, {-1, -1}}));
        // The two channels that lost their place return, since the drag works from the start
        // addresses: a shift of -505 gives 0, 2, 4 and 5.
        QVERIFY(move(data.get(), 0));
        QCOMPARE(channelPlaces(head), (Places{{1, 0}, {1, 2}, {1, 4}, {1, 5}}));
        leave();
        QCOMPARE(channelPlaces(head), (Places{{1, 505}, {1, 507}, {1, 509}, {1, 510}}));
    }

    void dragsFromOutside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("row");
        QTest::newRow("element") << "element" << 300;
        QTest::newRow("group spilling into the next universe") << "group" << 508;
        QTest::newRow("channel of an element to split") << "channel" << 200;
    }

    void dragsFromOutside()
    {
        QFETCH(QString, kind);
        QFETCH(int, row);
        const QStringList before = snapshot();
        NvMimeData data;
        const QSharedPointer<ProjectElement> bar = element(4);
        if (kind == QLatin1String("element")) {
            data.setVariant(NvMimeData::m_elementMimeType, QVariant::fromValue(Elements{element(0)}));
        } else if (kind == QLatin1String("group")) {
            const QSharedPointer<ProjectElementGroup> truss = m_project->getProjectElementGroupAt(1);
            data.setVariant(NvMimeData::m_elementGroupMimeType,
                            QVariant::fromValue(QList<QSharedPointer<ProjectElementGroup>>{truss}));
        } else {
            // The channel travels with its element in a second format, which names the element to
            // split.
            data.setVariant(NvMimeData::m_channelItemMimeType,
                            QVariant::fromValue(QList<QSharedPointer<ChannelItem>>{bar->getChannelAt(1)}));
            data.setVariant(NvMimeData::m_elementsToSplit, QVariant::fromValue(Elements{bar}));
        }
        // The first pass leaves and must restore everything, so the second enters from the same
        // state and drops.
        for (bool dropIt : {false, true}) {
            QVERIFY(enter(&data, 5));
            // The split happens on entering, before any move.
            if (kind == QLatin1String("channel"))
                QVERIFY(bar->isSplitted());
            QVERIFY(move(&data, row));
            if (kind == QLatin1String("element")) {
                QCOMPARE(channelPlaces(element(0)), (Places{{0, 300}}));
            } else if (kind == QLatin1String("group")) {
                // Element 2 needs six addresses and 508 + 6 passes 512, so it starts the next
                // universe at 0 and element 5 follows at 6.
                QCOMPARE(channelPlaces(element(2)).first(), Place(1, 0));
                QCOMPARE(channelPlaces(element(5)).first(), Place(1, 6));
            } else {
                // Only the dragged channel moves, from 12 to 200.
                QCOMPARE(channelPlaces(bar), (Places{{0, 11}, {0, 200}, {0, 13}}));
            }
            if (!dropIt) {
                leave();
                QCOMPARE(ProjectSnapshot::firstDifference(before, snapshot()), QString());
                continue;
            }
            // The drop must keep exactly what the last move showed.
            const QStringList moved = snapshot();
            drop(&data, row);
            QCOMPARE(ProjectSnapshot::firstDifference(moved, snapshot()), QString());
            QCOMPARE(UndoStack::getUndoStack()->count(), 1);
            UndoStack::getUndoStack()->undo();
            QCOMPARE(ProjectSnapshot::firstDifference(before, snapshot()), QString());
            UndoStack::getUndoStack()->redo();
            QCOMPARE(ProjectSnapshot::firstDifference(moved, snapshot()), QString());
        }
    }

    // Data of another class under our format names is refused.
    void foreignDragRefused()
    {
        QMimeData foreign;
        foreign.setData(NvMimeData::m_elementMimeType, QByteArray(4, '\0'));
        foreign.setData(DmxAddressMimeData::m_format, QByteArray(4, '\0'));
        QVERIFY(!enter(&foreign, 5));
    }

    void splitAndMergeFromTheToolBar()
    {
        const QStringList before = snapshot();
        QSignalSpy updated(m_project.get(), &Project::addressingUpdated);
        m_tab->getGraphicProject()->slotSelectionChanged({element(4), element(5)});
        m_tab->splitAction()->trigger();
        QVERIFY(element(4)->isSplitted() && element(5)->isSplitted());
        QCOMPARE(UndoStack::getUndoStack()->count(), 1);
        QVERIFY(updated.count() > 0);
        UndoStack::getUndoStack()->undo();
        QCOMPARE(ProjectSnapshot::firstDifference(before, snapshot()), QString());

        UndoStack::getUndoStack()->redo();
        // These places are set without an undo step, so undoing the merge must bring back this
        // scattered state, not the one the split left.
        element(5)->getChannelAt(2)->setAddress(300);
        element(5)->getChannelAt(3)->setUniverseIndex(1);
        const QStringList scattered = snapshot();
        m_tab->mergeAction()->trigger();
        QVERIFY(!element(5)->isSplitted());
        // From channel 0 at 14 the addresses close up again, so 300 becomes 18; the last channel
        // keeps its universe 1.
        QCOMPARE(channelPlaces(element(5)), (Places{{0, 14}, {0, 16}, {0, 18}, {1, 19}}));
        QCOMPARE(UndoStack::getUndoStack()->count(), 2);
        UndoStack::getUndoStack()->undo();
        QCOMPARE(ProjectSnapshot::firstDifference(scattered, snapshot()), QString());
    }

    void selectionFromOutside()
    {
        QSignalSpy tabSpy(m_tab.get(), &AddressTab::selectionChanged);
        m_tab->showVisualProjectAction()->trigger();
        m_tab->slotSelectionChanged({element(2)});
        // A selection pushed in reaches the grid and the plan but is not signalled back; otherwise
        // two connected views could keep answering each other.
        QCOMPARE(tabSpy.count(), 0);
        QCOMPARE(view()->selectedElements(), Elements{element(2)});
        QCOMPARE(m_tab->getGraphicProject()->selectedProjectElements(), Elements{element(2)});
        QCOMPARE(view()->selectionModel()->selectedIndexes().size(), 6);
        m_tab->slotChannelSelectionChanged({element(4)->getChannelAt(0)});
        QCOMPARE(tabSpy.count(), 0);
        QCOMPARE(view()->selectedChannels().size(), 1);

        // A press in the grid reaches the plan.
        press(0);
        QCOMPARE(m_tab->getGraphicProject()->selectedProjectElements(), Elements{element(0)});
        QCOMPARE(tabSpy.last().at(0).value<Elements>(), Elements{element(0)});
    }
};

NV_TEST_MAIN(TestAddressTab)
#include "tst_addresstab.moc"
