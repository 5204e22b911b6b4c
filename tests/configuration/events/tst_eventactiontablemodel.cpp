// The action table's model: its texts, roles and flags, the values its setData reads,
// drops, and the status texts that the simulation shares.

#include "configuration/events/eventactiontablemodel.h"
#include "editing/elementpropertycommands.h"
#include "model/nvmimedata.h"
#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/testenv.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpconfig.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

namespace {

using A = EventAction;

// Everything of an action that an edit could change.
QString state(const EventAction& action)
{
    // The target is read through the same ElementProperty::ActionTarget that describes an element
    // and its page, so one call covers scenes, panels, diodes and the rest. Element and page go in
    // as addresses: two states match only when they name the same objects, not merely equal ones.
    // The text is therefore good for comparison within one test run and not for storing.
    const auto target = ElementProperty::ActionTarget::get(action);
    // An invalid QTime turns into an empty string, so a sunrise or sunset limit shows as its
    // number followed by nothing, and a changed clock time still alters the text.
    return QStringLiteral("%1 %2 %3 %4/%5/%6 %7 | %8 %9 %10 %11 | %12/%13")
        .arg(int(target.type))
        .arg(quintptr(target.element.data()))
        .arg(quintptr(target.page.data()))
        .arg(target.panelNumber)
        .arg(target.panelSignalNumber)
        .arg(target.allPanels)
        .arg(target.keyboardDiodeNumber)
        .arg(int(action.getTimeFromRestr()))
        .arg(action.getTimeFrom().toString())
        .arg(int(action.getTimeToRestr()))
        .arg(action.getTimeTo().toString())
        .arg(action.parameter())
        .arg(action.parameterEnabled());
}

} // namespace

using ActionSetup = std::function<void(EventAction&, Project&)>;
// QTest::addColumn and QFETCH pass values through Qt's meta-type system, which knows nothing of a
// std::function until it is declared here.
Q_DECLARE_METATYPE(ActionSetup)

class TestEventActionTableModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<Project> m_project;
    // Shared with the project, which holds the same event once init() has added it. Tests edit the
    // event directly and expect the model to follow.
    QSharedPointer<ProjectEvent> m_event;
    // Is given plain pointers to the project and the undo stack, so it has to go before either of
    // them; see cleanup().
    std::unique_ptr<EventActionTableModel> m_model;
    std::unique_ptr<QUndoStack> m_stack;

    // Appends a blank action to the event the model shows, so a row appears without the model
    // being told. The returned pointer is the very object in the table: changing it afterwards
    // changes what the cells report.
    QSharedPointer<EventAction> addAction()
    {
        QSharedPointer<EventAction> action(new EventAction);
        m_event->addEventAction(action);
        return action;
    }
    // Builds a fresh index on each call, so a test can use it again after rows were inserted,
    // moved or removed without holding a stale one.
    QModelIndex cell(int row, int column) const { return m_model->index(row, column); }
    // Gives the first movie whose isStream() matches, or null when there is none. It scans in the
    // same order as showIndex(), so both name the same movie for the same argument.
    QSharedPointer<ProjectMovie> show(bool stream) const
    {
        for (int i = 0; i < m_project->getProjectMoviesCount(); ++i) {
            if (m_project->getProjectMovieAt(i)->isStream() == stream)
                return m_project->getProjectMovieAt(i);
        }
        return {};
    }
    // The position that a "ProjectMovieElement;index" value needs, or -1 when no such movie
    // exists. showRules() checks for -1 before it builds any value from it.
    int showIndex(bool stream) const
    {
        for (int i = 0; i < m_project->getProjectMoviesCount(); ++i) {
            if (m_project->getProjectMovieAt(i)->isStream() == stream)
                return i;
        }
        return -1;
    }

private slots:
    // Runs once before all tests. The icons have to be loaded before roles() asks for the
    // decoration of an element cell.
    void initTestCase() { IconLoader::getInstance()->loadIcons(); }

    // QtTest calls this before each test function and before each data row, so every row starts
    // with its own project, event, stack and model, and no edit carries over to the next.
    void init()
    {
        ProjectFixture::Options options;
        // Three is the least that the status tests can work with: they use the indexes 0 to 2 and
        // need two set statuses beside an unset one.
        options.statuses = 3;
        m_project = ProjectFixture::build(options);
        ProjectFixture::addCrossReferences(*m_project);
        ProjectFixture::addShows(*m_project);
        // Single letters in the project's order make a wrong order visible at once in texts such
        // as "SET: A; C".
        const char* names[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i)
            m_project->getProjectStatusAt(i)->setName(QLatin1String(names[i]));
        m_event.reset(new ProjectEvent);
        m_event->setName(QStringLiteral("Table event"));
        m_event->setPowerOn();
        // The event belongs to the project because the drop tests compare snapshots of the whole
        // project before an edit and after its undo.
        m_project->addProjectEvent(m_event);
        m_stack.reset(new QUndoStack);
        m_model.reset(new EventActionTableModel);
        m_model->setProject(m_project.get());
        m_model->setUndoStack(m_stack.get());
        m_model->setProjectEvent(m_event);
    }

    void cleanup()
    {
        // The order matters: the model was given raw pointers to the stack and the project, so it
        // goes first. The stack destroys its commands next, while the event and project they
        // worked on are still there.
        m_model.reset();
        m_stack.reset();
        m_event.reset();
        m_project.reset();
    }

    void texts_data()
    {
        // QtTest runs a _data function before init(), when no project exists for its rows yet. A
        // row therefore carries a function that texts() calls later with the real action and
        // project, instead of a finished action.
        QTest::addColumn<ActionSetup>("setup");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");

        using Setup = ActionSetup;
        auto scene = [](EventAction& a, Project& p) { a.setAction(p.getProjectSceneAt(0), A::SCENE_ON); };
        // The lambda is wrapped by hand because the test data is matched against the declared
        // column type, and a lambda has a type of its own.
        QTest::newRow("scene") << Setup(scene) << 0 << "[SCN] Scene 1";
        QTest::newRow("scene word") << Setup(scene) << 1 << EventAction::getActionString(A::SCENE_ON);
        QTest::newRow("no limits") << Setup(scene) << 3 << "No limits";
        // Clock times are padded to two digits, so QTime(7, 5) reads 07:05. For sunset the kind
        // says everything, and the QTime beside it stays empty.
        QTest::newRow("from 07:05 to sunset") << Setup([](EventAction& a, Project& p) {
            a.setAction(p.getProjectSceneAt(0), A::SCENE_ON);
            a.setTimeFrom(A::Time, QTime(7, 5));
            a.setTimeTo(A::Sunset, QTime());
        }) << 3 << "from 07:05 to sunset";
        // The action has no type or element here: the time text depends on the limits alone. With
        // no start limit the "from" part is left out entirely.
        QTest::newRow("to 22:00") << Setup([](EventAction& a, Project&) {
            a.setTimeTo(A::Time, QTime(22, 0));
        }) << 3 << "to 22:00";
        QTest::newRow("from sunrise") << Setup([](EventAction& a, Project&) {
            a.setTimeFrom(A::Sunrise, QTime());
        }) << 3 << "from sunrise";
        // Sunrise to sunset has a short name of its own instead of "from sunrise to sunset". The
        // next row swaps the two ends and must get the other name.
        QTest::newRow("day only") << Setup([](EventAction& a, Project&) {
            a.setTimeFrom(A::Sunrise, QTime());
            a.setTimeTo(A::Sunset, QTime());
        }) << 3 << "Day only";
        QTest::newRow("night only") << Setup([](EventAction& a, Project&) {
            a.setTimeFrom(A::Sunset, QTime());
            a.setTimeTo(A::Sunrise, QTime());
        }) << 3 << "Night only";
        // Diodes are stored from 0 and shown from 1, so 2 reads "diode: 3".
        QTest::newRow("diode") << Setup([](EventAction& a, Project&) {
            a.setKeyboardAction(2, A::KEYBOARD_DIODE_ON);
        }) << 0 << "[KBD DIO] , diode: 3";
        // Unlike diodes, panel numbers are shown as stored: 3 stays 3. The signal number, 5,
        // belongs to the action column, which the next row reads.
        QTest::newRow("panel") << Setup([](EventAction& a, Project&) { a.setPanelAction(3, 5, false); }) << 0
                               << "[PNL] 3";
        QTest::newRow("signal") << Setup([](EventAction& a, Project&) { a.setPanelAction(3, 5, false); }) << 1
                                << "[SIG] 5";
        // With the all-panels flag set, the stored panel number 3 no longer appears in the text.
        QTest::newRow("all panels") << Setup([](EventAction& a, Project&) { a.setPanelAction(3, 5, true); }) << 0
                                    << "[953] All";
        // A null zone is a meaningful target, the global zone, and has a text. A null scene or
        // status, in the rows further down, is a missing element and leaves the cell empty.
        QTest::newRow("global zone") << Setup([](EventAction& a, Project&) {
            a.setAction(QSharedPointer<ProjectZone>(), A::ZONE_SET_MASTER);
        }) << 0 << "[ZNE] Global zone";
        QTest::newRow("zone") << Setup([](EventAction& a, Project& p) {
            a.setAction(p.getProjectZoneAt(1), A::ZONE_ALL_OFF);
        }) << 0 << "[ZNE] Zone 2";
        QTest::newRow("missing scene") << Setup([](EventAction& a, Project&) {
            a.setAction(QSharedPointer<ProjectScene>(), A::SCENE_ON);
        }) << 0 << "";
        QTest::newRow("missing status") << Setup([](EventAction& a, Project&) {
            a.setAction(QSharedPointer<ProjectStatus>(), A::STATUS_ON);
        }) << 0 << "";
        QTest::newRow("status") << Setup([](EventAction& a, Project& p) {
            a.setAction(p.getProjectStatusAt(1), A::STATUS_TOGGLE);
        }) << 0 << "[STS] B";
        QTest::newRow("transmit") << Setup([](EventAction& a, Project&) { a.setAction(A::DMX_TRANSMIT_ON); }) << 0
                                  << "[TRANSMIT]";
        QTest::newRow("self programming") << Setup([](EventAction& a, Project&) {
            a.setAction(A::SELF_PROGRAMMING_ON);
        }) << 0 << "[SELF-PGM]";
        // Covers the action as addAction() makes it, before anything is chosen: the cell must give
        // an empty text.
        QTest::newRow("no type") << Setup([](EventAction&, Project&) {}) << 0 << "";
        // Picks the first panel and its second page. The expected names in the three rows that
        // share it come from the fixture, so changing the panel or page names there breaks them.
        auto page = [](EventAction& a, Project& p) {
            const QSharedPointer<TpConfig> config = p.getTpConfigModel()->configAt(0);
            a.setAction(config, config->pageAt(1));
        };
        QTest::newRow("panel page") << Setup(page) << 0 << "[PNL] Panel 1";
        QTest::newRow("change page") << Setup(page) << 1 << "Change page";
        QTest::newRow("page name") << Setup(page) << 2 << "Lights";
        // A panel without a page still gets a word in the parameter column, so the gap can be
        // seen.
        QTest::newRow("no page") << Setup([](EventAction& a, Project& p) {
            a.setAction(p.getTpConfigModel()->configAt(0), QSharedPointer<TpPage>());
        }) << 2 << "Undefined";
        // A numeric value is not given as display text. It is read through ParameterValueRole and
        // ParameterCheckedRole instead, as roles() checks.
        QTest::newRow("value cell") << Setup([](EventAction& a, Project& p) {
            a.setAction(p.getProjectSceneAt(0), A::SCENE_SET_V);
        }) << 2 << "";
    }

    void texts()
    {
        QFETCH(ActionSetup, setup);
        QFETCH(int, column);
        QFETCH(QString, text);
        const QSharedPointer<EventAction> action = addAction();
        // The action is already in the table when it is set up, so the texts must come from its
        // present state and not from what it was when the row was added.
        setup(*action, *m_project);
        QCOMPARE(cell(0, column).data().toString(), text);
        if (column == 3) {
            // Only the missing limit is greyed. When there are limits the model returns no colour
            // at all, which leaves the choice to the view.
            const QVariant colour = cell(0, 3).data(Qt::ForegroundRole);
            if (action->hasTimeLimits())
                QVERIFY(!colour.isValid());
            else
                QCOMPARE(colour.value<QColor>(), QColor(127, 127, 127));
        }
    }

    void roles()
    {
        const QSharedPointer<EventAction> action = addAction();
        action->setAction(m_project->getProjectSceneAt(0), A::SCENE_SET_V);
        action->setParameter(128);
        action->setParameterEnabled(true);
        // Set in the order C, A so that the project's order, A, C, differs from it. Setting A
        // first would let a model that keeps the order of the calls pass.
        action->setStatus(m_project->getProjectStatusAt(2), A::WhenSet);
        action->setStatus(m_project->getProjectStatusAt(0), A::WhenSet);
        action->setStatus(m_project->getProjectStatusAt(1), A::WhenUnset);
        m_project->getProjectSceneAt(0)->setDescription(QStringLiteral("Warm white"));

        QCOMPARE(cell(0, 2).data(EventActionTableModel::ParameterValueRole).toInt(), 128);
        QCOMPARE(cell(0, 2).data(EventActionTableModel::ParameterCheckedRole).toBool(), true);
        // The value belongs to the parameter column alone. Another column must answer with an
        // invalid QVariant, not with 0, which would be a legal value.
        QVERIFY(!cell(0, 1).data(EventActionTableModel::ParameterValueRole).isValid());
        // These three roles answer the same from any column, so code that holds just one cell of a
        // row can still find the action, its type and its range.
        for (int column = 0; column < 5; ++column) {
            QCOMPARE(cell(0, column).data(EventActionTableModel::ActionTypeRole).toUInt(), uint(A::SCENE_SET_V));
            QCOMPARE(cell(0, column).data(EventActionTableModel::EventActionRole).value<QSharedPointer<EventAction>>(),
                     action);
            // The extra parentheses keep the comma in QPair<int, int> from being taken as a
            // separator between the arguments of the macro. The braced lists below need them for
            // the same reason.
            QCOMPARE((cell(0, column).data(EventActionTableModel::ParameterRangeRole).value<QPair<int, int>>()),
                     qMakePair(0, 255));
        }
        // Statuses in the project's order, not the order they were set.
        const auto set = cell(0, 4).data(EventActionTableModel::SetStatusesRole).value<QList<QSharedPointer<ProjectStatus>>>();
        QCOMPARE(set, (QList<QSharedPointer<ProjectStatus>>{m_project->getProjectStatusAt(0), m_project->getProjectStatusAt(2)}));
        const auto unset = cell(0, 4).data(EventActionTableModel::UnsetStatusesRole).value<QList<QSharedPointer<ProjectStatus>>>();
        QCOMPARE(unset, QList<QSharedPointer<ProjectStatus>>{m_project->getProjectStatusAt(1)});
        QCOMPARE(cell(0, 4).data(Qt::ToolTipRole).toString(), QStringLiteral("SET: A; C\nUNSET: B"));
        // The element column's tip is the description of the scene, while the status column's tip
        // lists the statuses.
        QCOMPARE(cell(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Warm white"));
        QVERIFY(!cell(0, 0).data(Qt::DecorationRole).isNull());

        // An empty map removes all the limits. The tip then turns into a hint instead of going
        // blank.
        action->setStatuses({});
        QCOMPARE(cell(0, 4).data(Qt::ToolTipRole).toString(), QStringLiteral("No status limits — double-click to edit"));
        // Row headers count from 1, though the rows are addressed from 0.
        QCOMPARE(m_model->headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
        QStringList headers;
        for (int column = 0; column < 5; ++column)
            headers << m_model->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"Element", "Action", "Parameter", "Time limit", "Status limits"}));
    }

    void flags_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("editable");
        QTest::newRow("element") << int(A::SCENE_ON) << 0 << true;
        QTest::newRow("action") << int(A::SCENE_ON) << 1 << true;
        // The parameter column is editable only for types that take a parameter. SCENE_ON has
        // none, while the three rows after this one each do.
        QTest::newRow("plain parameter") << int(A::SCENE_ON) << 2 << false;
        QTest::newRow("scene value") << int(A::SCENE_SET_V) << 2 << true;
        QTest::newRow("mask value") << int(A::MASK_SET_V) << 2 << true;
        QTest::newRow("speed") << int(A::PROGRAM_SET_ACCEL) << 2 << true;
        QTest::newRow("time") << int(A::SCENE_ON) << 3 << true;
        // The status column cannot be edited in place, even for an action that takes a value.
        // setData() refuses that column too, as its "statuses" row shows.
        QTest::newRow("statuses") << int(A::SCENE_SET_V) << 4 << false;
    }

    void flags()
    {
        QFETCH(int, type);
        QFETCH(int, column);
        QFETCH(bool, editable);
        const QSharedPointer<EventAction> action = addAction();
        // The element must fit the type under test, so the kind is worked out from the type first.
        // Whatever is neither scene nor mask falls to the program branch: a row with another kind
        // needs a branch of its own.
        const auto kind = EventAction::elementFromAction(A::ActionType(type));
        if (kind == A::ProjectSceneElement)
            action->setAction(m_project->getProjectSceneAt(0), A::ActionType(type));
        else if (kind == A::ProjectMaskElement)
            action->setAction(m_project->getProjectMaskAt(0), A::ActionType(type));
        else
            action->setAction(m_project->getProjectProgramAt(0), A::ActionType(type));
        // No cell carries the drop flag. Only the invalid index, which stands for the table
        // itself, accepts drops, and so a drop lands between rows and not on an action.
        Qt::ItemFlags expected = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
        if (editable)
            expected |= Qt::ItemIsEditable;
        QCOMPARE(m_model->flags(cell(0, column)), expected);
        // Drops go between rows only.
        QCOMPARE(m_model->flags(QModelIndex()), Qt::ItemFlags(Qt::ItemIsDropEnabled));
    }

    void setData_data()
    {
        // Names the action that setData() builds before it writes the value. The starting type
        // matters, since a new element of the same kind keeps it.
        QTest::addColumn<QString>("start");  // "scene", "panel", "diode" or "program"
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");

        // An element value is the kind followed by its numbers, parted by semicolons. The start is
        // SCENE_OFF, and a scene replaced by a scene stays SCENE_OFF; the mask in the next row is
        // a new kind and gets its default, MASK_ON.
        QTest::newRow("scene keeps type") << "scene" << 0 << "ProjectSceneElement;1" << true << int(A::SCENE_OFF)
                                          << "[SCN] Scene 2";
        QTest::newRow("mask") << "scene" << 0 << "ProjectMaskElement;1" << true << int(A::MASK_ON) << "[MSK] Mask 2";
        QTest::newRow("program") << "scene" << 0 << "ProjectProgramElement;2" << true << int(A::PROGRAM_ON)
                                 << "[PGM] Program 3";
        QTest::newRow("program keeps type") << "program" << 0 << "ProjectProgramElement;0" << true
                                            << int(A::PROGRAM_SOLO) << "[PGM] Program 1";
        QTest::newRow("sequence") << "scene" << 0 << "ProjectSequenceElement;0" << true << int(A::SEQUENCE_START)
                                  << "[SEQ] Sequence 1";
        QTest::newRow("delay") << "scene" << 0 << "ProjectDelayElement;1" << true << int(A::DELAY_ON)
                               << "[DLY] Delay 2";
        QTest::newRow("status") << "scene" << 0 << "ProjectStatusElement;2" << true << int(A::STATUS_ON) << "[STS] C";
        // A readable index with no element behind it is accepted: the action keeps its type but
        // loses its element, and the text is empty. Only an index that is not a number is refused.
        QTest::newRow("index past the list") << "scene" << 0 << "ProjectSceneElement;99" << true << int(A::SCENE_OFF)
                                             << "";
        QTest::newRow("zone") << "scene" << 0 << "ProjectZoneElement;1" << true << int(A::ZONE_SET_MASTER)
                              << "[ZNE] Zone 2";
        // For zones -1 and a missing index both mean the global zone. A scene has no such meaning,
        // so "ProjectSceneElement" alone is refused further down.
        QTest::newRow("global zone") << "scene" << 0 << "ProjectZoneElement;-1" << true << int(A::ZONE_SET_MASTER)
                                     << "[ZNE] Global zone";
        QTest::newRow("zone without index") << "scene" << 0 << "ProjectZoneElement" << true
                                            << int(A::ZONE_SET_MASTER) << "[ZNE] Global zone";
        QTest::newRow("transmit") << "scene" << 0 << "DMXoutputElement;0" << true << int(A::DMX_TRANSMIT_ON)
                                  << "[TRANSMIT]";
        QTest::newRow("self programming") << "scene" << 0 << "SelfProgrammingElement" << true
                                          << int(A::SELF_PROGRAMMING_ON) << "[SELF-PGM]";
        // The first number is the panel. An optional third part of 1 switches to all panels, as in
        // the next row, where the panel number 3 disappears from the text.
        QTest::newRow("panel signal") << "scene" << 0 << "PanelSignalElement;3" << true << int(A::PANEL_SIGNAL)
                                      << "[PNL] 3";
        QTest::newRow("all panels") << "scene" << 0 << "PanelSignalElement;3;1" << true << int(A::PANEL_SIGNAL)
                                    << "[953] All";
        QTest::newRow("diode") << "scene" << 0 << "KeyboardDiodeElement;4" << true << int(A::KEYBOARD_DIODE_ON)
                               << "[KBD DIO] , diode: 5";
        // The start is a long blink on diode 7. Choosing diode 0 changes the number, shown as 1,
        // and leaves the blink alone.
        QTest::newRow("diode keeps type") << "diode" << 0 << "KeyboardDiodeElement;0" << true
                                          << int(A::KEYBOARD_DIODE_BLINK_LONG) << "[KBD DIO] , diode: 1";
        // The first number is the panel's position and the second its page. The page part must be
        // there: -1 is accepted as "no page", but "PanelElement;0" is refused below.
        QTest::newRow("panel page") << "scene" << 0 << "PanelElement;0;1" << true << int(A::PANEL_PAGE)
                                    << "[PNL] Panel 1";
        QTest::newRow("panel without page") << "scene" << 0 << "PanelElement;0;-1" << true << int(A::PANEL_PAGE)
                                            << "[PNL] Panel 1";
        // With no panel the type still becomes PANEL_PAGE, and the text stops after its prefix.
        QTest::newRow("no panel") << "scene" << 0 << "PanelElement;-1;0" << true << int(A::PANEL_PAGE) << "[PNL] ";

        // A time value is always two parts, start and end, each either None, Sunrise, Sunset or a
        // clock time. One part or three are refused below.
        QTest::newRow("sunrise to 22:00") << "scene" << 3 << "Sunrise;22:00" << true << int(A::SCENE_OFF)
                                          << "from sunrise to 22:00";
        QTest::newRow("07:05 to sunset") << "scene" << 3 << "07:05;Sunset" << true << int(A::SCENE_OFF)
                                         << "from 07:05 to sunset";
        // setData() gives each action a sunset start, so "No limits" proves that None removes an
        // existing limit and does not just skip it.
        QTest::newRow("no limits") << "scene" << 3 << "None;None" << true << int(A::SCENE_OFF) << "No limits";
        // In the action column the value is the number of the type, here as text. It has to fit
        // the element's kind, so "0", a scene type, is refused on a program below.
        QTest::newRow("type") << "scene" << 1 << "6" << true << int(A::SCENE_SET_V)
                              << EventAction::getActionString(A::SCENE_SET_V);
        // For a panel signal the action column holds the signal number instead of a type: 9
        // becomes the signal and the type stays PANEL_SIGNAL.
        QTest::newRow("signal number") << "panel" << 1 << "9" << true << int(A::PANEL_SIGNAL) << "[SIG] 9";

        // Values that cannot be read leave the action as it was.
        const int unchanged = -1;
        // The type of -1 and the empty text in these rows are fillers, because setData() returns
        // before it reads them when a value is refused.
        QTest::newRow("unknown kind") << "scene" << 0 << "ProjectLampElement;0" << false << unchanged << "";
        // This differs from the row before it: the kind is not accepted as something an action can
        // be pointed at.
        QTest::newRow("kind without target") << "scene" << 0 << "ControllerElement;0" << false << unchanged << "";
        QTest::newRow("index not a number") << "scene" << 0 << "ProjectSceneElement;x" << false << unchanged << "";
        QTest::newRow("scene without index") << "scene" << 0 << "ProjectSceneElement" << false << unchanged << "";
        QTest::newRow("page without page") << "scene" << 0 << "PanelElement;0" << false << unchanged << "";
        QTest::newRow("too many parts") << "scene" << 0 << "ProjectSceneElement;0;1;2" << false << unchanged << "";
        QTest::newRow("noon") << "scene" << 3 << "Noon;Sunset" << false << unchanged << "";
        QTest::newRow("bad time") << "scene" << 3 << "07:5x;None" << false << unchanged << "";
        QTest::newRow("hour 25") << "scene" << 3 << "None;25:00" << false << unchanged << "";
        QTest::newRow("one part") << "scene" << 3 << "None" << false << unchanged << "";
        QTest::newRow("three parts") << "scene" << 3 << "None;None;None" << false << unchanged << "";
        QTest::newRow("scene type on a program") << "program" << 1 << "0" << false << unchanged << "";
        QTest::newRow("type not a number") << "scene" << 1 << "on" << false << unchanged << "";
        QTest::newRow("no such type") << "scene" << 1 << "999" << false << unchanged << "";
        QTest::newRow("signal not a number") << "panel" << 1 << "x" << false << unchanged << "";
        QTest::newRow("statuses") << "scene" << 4 << "A" << false << unchanged << "";
    }

    void setData()
    {
        QFETCH(QString, start);
        QFETCH(int, column);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        QFETCH(int, type);
        QFETCH(QString, text);

        const QSharedPointer<EventAction> action = addAction();
        if (start == QLatin1String("scene"))
            action->setAction(m_project->getProjectSceneAt(0), A::SCENE_OFF);
        else if (start == QLatin1String("program"))
            action->setAction(m_project->getProjectProgramAt(1), A::PROGRAM_SOLO);
        else if (start == QLatin1String("diode"))
            action->setKeyboardAction(7, A::KEYBOARD_DIODE_BLINK_LONG);
        else
            action->setPanelAction(2, 4, false);
        // Gives each action a time limit to begin with, so a refused time value that cleared or
        // half replaced the limits would show in state().
        action->setTimeFrom(A::Sunset, QTime());
        const QString before = state(*action);
        // Created after the action is set up, so that the signals of the setup are not counted.
        QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);

        QCOMPARE(m_model->setData(cell(0, column), value), accepted);
        // A refusal must leave no trace: the same target and times as before, and no dataChanged,
        // since nothing needs redrawing.
        if (!accepted) {
            QCOMPARE(state(*action), before);
            QCOMPARE(changed.count(), 0);
            return;
        }
        QCOMPARE(int(action->getAction()), type);
        QCOMPARE(cell(0, column).data().toString(), text);
        // At least one signal is required and no exact number, because a single value may change
        // more than one property of the action.
        QVERIFY(!changed.isEmpty());
    }

    void setDataDetails()
    {
        const QSharedPointer<EventAction> action = addAction();
        // A panel signal keeps its signal number when only the panel changes.
        action->setPanelAction(2, 4, true);
        // The value has no third part, so the all-panels flag set above is cleared while the
        // signal number, 4, is kept.
        QVERIFY(m_model->setData(cell(0, 0), QStringLiteral("PanelSignalElement;6")));
        QCOMPARE(action->getPanelNumber(), 6);
        QCOMPARE(action->getPanelSignalNumber(), 4);
        QCOMPARE(action->isAllPanels(), false);

        // A page index through the parameter column's edit role.
        const QSharedPointer<TpConfig> config = m_project->getTpConfigModel()->configAt(0);
        QVERIFY(m_model->setData(cell(0, 0), QStringLiteral("PanelElement;0;0")));
        QCOMPARE(action->getTpConfig(), config);
        QCOMPARE(action->getPage(), config->pageAt(0));
        QVERIFY(!m_model->setData(cell(0, 2), 1));
        QCOMPARE(action->getPage(), config->pageAt(1));

        // A type outside the parameter's range is clamped.
        action->setAction(m_project->getProjectSceneAt(0), A::SCENE_ON);
        // SCENE_ON takes no value, so 300 is held as it is. Choosing SCENE_SET_V brings in the
        // range 0 to 255, and 300 becomes 255. The type is passed as the enum this time, not as
        // text.
        action->setParameter(300);
        QVERIFY(m_model->setData(cell(0, 1), QVariant::fromValue(A::SCENE_SET_V)));
        QCOMPARE(action->getAction(), A::SCENE_SET_V);
        QCOMPARE(action->parameter(), 255);
        // The value and its check mark are written through separate roles, so one can change
        // without the other.
        QVERIFY(m_model->setData(cell(0, 2), 17, EventActionTableModel::ParameterValueRole));
        QVERIFY(m_model->setData(cell(0, 2), true, EventActionTableModel::ParameterCheckedRole));
        QCOMPARE(action->parameter(), 17);
        QVERIFY(action->parameterEnabled());
        // Changing the type within the same kind must not lose the scene.
        QCOMPARE(action->getProjectScene(), m_project->getProjectSceneAt(0));
    }

    void showRules()
    {
        const QSharedPointer<EventAction> action = addAction();
        // Both shows are looked up by what they are, so the test does not depend on the order in
        // which the fixture adds them.
        const int stream = showIndex(true);
        const int layered = showIndex(false);
        QVERIFY(stream >= 0 && layered >= 0);

        // SCENE_SOLO means nothing for a show, so the new kind starts from its default,
        // MOVIE_PLAY.
        action->setAction(m_project->getProjectSceneAt(0), A::SCENE_SOLO);
        QVERIFY(m_model->setData(cell(0, 0), QStringLiteral("ProjectMovieElement;%1").arg(stream)));
        QCOMPARE(action->getAction(), A::MOVIE_PLAY);
        QCOMPARE(action->getProjectMovie(), show(true));

        // A stream records; its record type stays when another stream is chosen, and a
        // layered show, which cannot record, plays instead.
        action->setAction(A::MOVIE_RECORD_START);
        QVERIFY(m_model->setData(cell(0, 0), QStringLiteral("ProjectMovieElement;%1").arg(stream)));
        QCOMPARE(action->getAction(), A::MOVIE_RECORD_START);
        QVERIFY(m_model->setData(cell(0, 0), QStringLiteral("ProjectMovieElement;%1").arg(layered)));
        QCOMPARE(action->getAction(), A::MOVIE_PLAY);
        QCOMPARE(action->getProjectMovie(), show(false));
        // Pausing suits both sorts of show, so the type survives the change from the layered show
        // to the stream, unlike recording.
        action->setAction(A::MOVIE_PAUSE);
        QVERIFY(m_model->setData(cell(0, 0), QStringLiteral("ProjectMovieElement;%1").arg(stream)));
        QCOMPARE(action->getAction(), A::MOVIE_PAUSE);
        QCOMPARE(action->getProjectMovie(), show(true));
        // As with scenes, an index past the list is accepted: the movie becomes null and the type
        // stays.
        QVERIFY(m_model->setData(cell(0, 0), QStringLiteral("ProjectMovieElement;99")));
        QCOMPARE(action->getAction(), A::MOVIE_PAUSE);
        QVERIFY(!action->getProjectMovie());
    }

    void statusTexts()
    {
        Project* project = m_project.get();
        const auto a = project->getProjectStatusAt(0);
        const auto b = project->getProjectStatusAt(1);
        const auto c = project->getProjectStatusAt(2);
        using Map = EventAction::StatusMap;
        QCOMPARE(EventActionTableModel::getStatusInfoString(Map{{a, A::WhenSet}, {b, A::WhenUnset}, {c, A::WhenSet}}, project),
                 QStringLiteral("SET: A; C\nUNSET: B"));
        // A status marked Ignore is left out, and a group without members gets no line. When every
        // status is ignored, as in the next check, the text is empty.
        QCOMPARE(EventActionTableModel::getStatusInfoString(Map{{b, A::WhenUnset}, {a, A::Ignore}}, project),
                 QStringLiteral("UNSET: B"));
        QCOMPARE(EventActionTableModel::getStatusInfoString(Map{{a, A::Ignore}}, project), QString());
        // This form takes the statuses from the map, so it can still name them without a project.
        // The two forms below go through the project's own list and give an empty text without
        // one.
        QCOMPARE(EventActionTableModel::getStatusInfoString(Map{{c, A::WhenSet}}, nullptr), QStringLiteral("SET: C"));

        using Hash = QHash<QSharedPointer<ProjectStatus>, bool>;
        // Here true means set. A is not in the hash at all and is still listed as unset beside C:
        // a missing status counts as false.
        QCOMPARE(EventActionTableModel::getStatusInfoString(project, Hash{{b, true}, {c, false}}, false),
                 QStringLiteral("SET: B\nUNSET: A; C"));
        QCOMPARE(EventActionTableModel::getStatusInfoString(project, Hash{}, true), QStringLiteral("UNSET: A; B; C"));
        QCOMPARE(EventActionTableModel::getStatusInfoString(nullptr, Hash{{b, true}}, false), QString());

        // The keys are positions in the project's status list: 0 is A and 2 is C, and the missing
        // 1 makes B unset. This form puts " ;" after each name, also the last, so its texts cannot
        // be compared with those of the other forms.
        QCOMPARE(EventActionTableModel::getStatusInfoString(project, QMap<int, bool>{{0, true}, {2, false}}, false),
                 QStringLiteral("SET: A ;\nUNSET: B ; C ;"));
        QCOMPARE(EventActionTableModel::getStatusInfoString(nullptr, QMap<int, bool>{{0, true}}, false), QString());
    }

    void followsTheEvent()
    {
        const QSharedPointer<EventAction> first = addAction();
        QCOMPARE(m_model->rowCount(), 1);
        const QSharedPointer<EventAction> second(new EventAction);
        // Inserting before the first action moves it to row 1, so a model that merely appended
        // would show the wrong action in row 0.
        m_event->insertEventAction(0, second);
        QCOMPARE(m_model->rowCount(), 2);
        QCOMPARE(cell(0, 0).data(EventActionTableModel::EventActionRole).value<QSharedPointer<EventAction>>(), second);
        QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
        first->setAction(m_project->getProjectSceneAt(0), A::SCENE_ON);
        // One change of one action gives one signal that spans the whole table, here from row 0,
        // column 0 to row 1, column 4, though only the action in row 1 changed.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), cell(0, 0));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), cell(1, 4));
        m_event->removeEventAction(second);
        QCOMPARE(m_model->rowCount(), 1);
        // A removed action no longer refreshes the table.
        changed.clear();
        // The local pointer keeps the removed action alive, so it can still report changes; the
        // model must have stopped listening.
        second->setAction(A::DMX_TRANSMIT_OFF);
        QCOMPARE(changed.count(), 0);

        QSharedPointer<ProjectEvent> other(new ProjectEvent);
        m_model->setProjectEvent(other);
        QCOMPARE(m_model->rowCount(), 0);
        // The old event still exists and grows. The model now shows another event and must not
        // pick up its rows.
        m_event->addEventAction(QSharedPointer<EventAction>(new EventAction));
        QCOMPARE(m_model->rowCount(), 0);
        // A null event is allowed and gives an empty table.
        m_model->setProjectEvent({});
        QCOMPARE(m_model->rowCount(), 0);
    }

    void moveDrop()
    {
        QList<QSharedPointer<EventAction>> actions;
        for (int i = 0; i < 4; ++i) {
            actions.append(addAction());
            actions.last()->setAction(m_project->getProjectSceneAt(i), A::SCENE_ON);
        }
        const QStringList before = ProjectSnapshot::take(*m_project);
        // Three cells from two rows, two of them in row 0: the data must hold each action once, so
        // two actions and not three. The caller owns the returned object.
        std::unique_ptr<QMimeData> data(m_model->mimeData({cell(0, 0), cell(0, 3), cell(1, 1)}));
        QCOMPARE(NvMimeData::fromMimeData(data.get())->eventActions(), (QList<QSharedPointer<EventAction>>{actions[0], actions[1]}));
        QSignalSpy dropped(m_model.get(), &EventActionTableModel::ActionsDropped);
        // Row 3 is counted before the move. Taking out rows 0 and 1 shifts everything below up by
        // two, so the actions land at 3 - 2 = 1 and fill rows 1 and 2, which is what
        // ActionsDropped reports.
        QVERIFY(m_model->dropMimeData(data.get(), Qt::MoveAction, 3, 0, QModelIndex()));
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(dropped.at(0).at(0).value<QList<int>>(), (QList<int>{1, 2}));
        QList<QSharedPointer<EventAction>> order;
        for (int i = 0; i < 4; ++i)
            order.append(m_event->getEventActionAt(i));
        QCOMPARE(order, (QList<QSharedPointer<EventAction>>{actions[2], actions[0], actions[1], actions[3]}));
        // The whole move is one command, so a single undo puts both actions back.
        QCOMPARE(m_stack->count(), 1);
        QCOMPARE(m_stack->text(0), QStringLiteral("move event actions"));
        m_stack->undo();
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*m_project)), QString());

        // Only the action format counts in a move; an action of another event is copied.
        QSharedPointer<EventAction> foreign(new EventAction);
        foreign->setAction(m_project->getProjectMaskAt(0), A::MASK_OFF);
        NvMimeData other;
        other.setScenes({m_project->getProjectSceneAt(0)});
        QVERIFY(!m_model->dropMimeData(&other, Qt::MoveAction, -1, 0, QModelIndex()));
        other.setEventActions({foreign});
        // Row -1 means append: four actions become five, with the new one at index 4. The scene
        // still in the data adds nothing, or there would be six.
        QVERIFY(m_model->dropMimeData(&other, Qt::MoveAction, -1, 0, QModelIndex()));
        QCOMPARE(m_event->getEventActionsCount(), 5);
        QVERIFY(m_event->getEventActionAt(4) != foreign);
        QCOMPARE(m_event->getEventActionAt(4)->getAction(), A::MASK_OFF);
        QVERIFY(!m_model->dropMimeData(&other, Qt::LinkAction, -1, 0, QModelIndex()));
    }

    void copyDrop()
    {
        addAction()->setAction(m_project->getProjectProgramAt(0), A::PROGRAM_ON);
        const QStringList before = ProjectSnapshot::take(*m_project);
        NvMimeData data;
        // The null entry is skipped, so three new actions follow the existing one: two scenes and
        // a mask. Scenes keep the order of the data, 3 before 1, not that of the project.
        data.setScenes({m_project->getProjectSceneAt(3), QSharedPointer<ProjectScene>(), m_project->getProjectSceneAt(1)});
        data.setMasks({m_project->getProjectMaskAt(1)});
        QSignalSpy dropped(m_model.get(), &EventActionTableModel::ActionsDropped);
        QVERIFY(m_model->dropMimeData(&data, Qt::CopyAction, -1, 0, QModelIndex()));
        QCOMPARE(m_event->getEventActionsCount(), 4);
        QCOMPARE(m_event->getEventActionAt(1)->getProjectScene(), m_project->getProjectSceneAt(3));
        QCOMPARE(m_event->getEventActionAt(1)->getAction(), A::SCENE_ON);
        QCOMPARE(m_event->getEventActionAt(2)->getProjectScene(), m_project->getProjectSceneAt(1));
        QCOMPARE(m_event->getEventActionAt(2)->getAction(), A::SCENE_ON);
        QCOMPARE(m_event->getEventActionAt(3)->getProjectMask(), m_project->getProjectMaskAt(1));
        QCOMPARE(m_event->getEventActionAt(3)->getAction(), A::MASK_ON);
        QCOMPARE(dropped.at(0).at(0).value<QList<int>>(), (QList<int>{1, 2, 3}));
        QCOMPARE(m_stack->count(), 1);
        QCOMPARE(m_stack->text(0), QStringLiteral("drop event actions"));
        m_stack->undo();
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*m_project)), QString());

        // Events and steps give copies of their actions; the event itself gives nothing.
        NvMimeData own;
        // The event is offered to itself, so no row is added and the drop is refused.
        own.setEvents({m_event});
        QVERIFY(!m_model->dropMimeData(&own, Qt::CopyAction, 0, 0, QModelIndex()));
        const QSharedPointer<ProjectSequenceStep> step = m_project->getProjectSequenceAt(1)->getSequenceStepAt(1);
        NvMimeData steps;
        steps.setSequenceSteps({step});
        steps.setStatuses({m_project->getProjectStatusAt(2)});
        steps.setZones({m_project->getProjectZoneAt(0)});
        // Dropped at row 0, the step's actions come first, then the status, then the zone, and the
        // event's old action ends up last. Hence the count 1 + step actions + 2, and the status at
        // the index equal to the number of step actions.
        QVERIFY(m_model->dropMimeData(&steps, Qt::CopyAction, 0, 0, QModelIndex()));
        QCOMPARE(m_event->getEventActionsCount(), 1 + step->getEventActionsCount() + 2);
        for (int i = 0; i < step->getEventActionsCount(); ++i) {
            // The copies must be separate objects; a shared action would change in the step
            // whenever it was edited in the event.
            QVERIFY(m_event->getEventActionAt(i) != step->getEventActionAt(i));
            QCOMPARE(m_event->getEventActionAt(i)->getAction(), step->getEventActionAt(i)->getAction());
        }
        const int after = step->getEventActionsCount();
        QCOMPARE(m_event->getEventActionAt(after)->getAction(), A::STATUS_ON);
        QCOMPARE(m_event->getEventActionAt(after + 1)->getAction(), A::ZONE_SET_MASTER);

        // Without an undo stack nothing can be dropped.
        m_model->setUndoStack(nullptr);
        QVERIFY(!m_model->dropMimeData(&data, Qt::CopyAction, -1, 0, QModelIndex()));
        // Data of another class is not ours to read.
        QMimeData plain;
        plain.setData(NvMimeData::m_sceneMimeType, QByteArray(4, '\0'));
        // The stack is put back first, so that the refusal comes from the class of the data and
        // not from the missing stack.
        m_model->setUndoStack(m_stack.get());
        QVERIFY(!m_model->dropMimeData(&plain, Qt::CopyAction, -1, 0, QModelIndex()));
    }
};

// The test class has Q_OBJECT and is defined in a .cpp file, so the moc output has to be included
// after it for the signals and slots to link.
NV_TEST_MAIN(TestEventActionTableModel)
#include "tst_eventactiontablemodel.moc"
