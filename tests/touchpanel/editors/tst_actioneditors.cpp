// The action editor pages and their frame: loading an action and accepting without a
// change keeps it, whatever its type; each choice a user makes writes its action.

#include "core/preferences.h"
#include "model/project.h"
#include "model/projectconfigelement.h"
#include "model/projectevent.h"
#include "model/projectmanager.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectstatus.h"
#include "model/hardware/projectzone.h"
#include "model/projecteventmodel.h"
#include "model/projectmoviemodel.h"
#include "model/projectzonemodel.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "touchpanel/editors/logbookactionlistview.h"
#include "touchpanel/editors/tpactionwidget.h"
#include "touchpanel/editors/tpbistableactionwidget.h"
#include "touchpanel/editors/tpbuttonactionwidget.h"
#include "touchpanel/editors/tpcontrolactionwidget.h"
#include "touchpanel/editors/tpindicatoractionwidget.h"
#include "touchpanel/editors/tplogbookactionwidget.h"
#include "touchpanel/editors/tplogbooksettingsitemdialog.h"
#include "touchpanel/editors/tplogbooksettingsitemstateeditor.h"
#include "touchpanel/editors/tpslideractionwidget.h"
#include "touchpanel/editors/tptimeractionwidget.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tplogsettingsitem.h"
#include "model/touchpanel/tplogsettingsitemstate.h"
#include "model/touchpanel/tplogsettingsmodel.h"
#include "model/touchpanel/tppage.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <functional>

using ActionMaker = std::function<void(TpAction&)>;
// Qt's test tables carry column values in QVariant, so the function type has to be a declared
// metatype before QFETCH can read it. The macro specializes a Qt template and must stand at global
// scope, which keeps the alias out of the unnamed namespace below.
Q_DECLARE_METATYPE(ActionMaker)

namespace {

// What a user does to a page: picks rows in its combo boxes by name, in order.
struct Pick
{
    // Object name of the combo box, looked up with findChild() on the editor. Renaming the widget
    // breaks the lookup at run time, not at compile time.
    const char* combo;
    int row;
};

// A user's choice in a combo box: from the first row, Down presses to the row.
void choose(QComboBox* combo, int row)
{
    // A failed check returns from this function only; the calling test runs on to its next
    // statement.
    QVERIFY(combo);
    QVERIFY2(row < combo->count(), qPrintable(combo->objectName()));
    // Starting at row 0 makes the number of Down presses equal the row: row 2 takes two. The
    // presses matter because a combo box emits activated() for user input, while setCurrentIndex()
    // alone emits only the index change. For row 0 the loop below is empty and this reset does the
    // selecting.
    combo->setCurrentIndex(0);
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    // Down skips disabled entries, and a slot may refill or move the combo on the way, so the row
    // reached is checked and not assumed.
    QCOMPARE(combo->currentIndex(), row);
}

} // namespace

// Declared here because Pick must be known first and the macro cannot be used inside the unnamed
// namespace.
Q_DECLARE_METATYPE(QList<Pick>)

class TestActionEditors : public QObject
{
    Q_OBJECT

    std::unique_ptr<Project> m_project;
    // The button page and the frame get this as a raw pointer, so it has to outlive them. They are
    // locals of the test functions, and the pointer is reset only in cleanupTestCase().
    QSharedPointer<TpConfig> m_config;

    // Finds the n-th internal event, counted from zero in model order; a null pointer comes back
    // when there are fewer.
    QSharedPointer<ProjectEvent> internalEvent(int n) const
    {
        for (const QSharedPointer<ProjectEvent>& event : m_project->eventModel()->events()) {
            // The decrement must stay last: short-circuiting lets it run for internal events only.
            // With n = 1, the first internal event lowers n to 0 and the second is returned.
            if (event->isInternal() && n-- == 0)
                return event;
        }
        return {};
    }
    // Like internalEvent(), but counts events of the given type whose time mode is TimeMode; an
    // event in another mode is passed over without using up n.
    QSharedPointer<ProjectEvent> eventOfType(ProjectEvent::EventType type, int n = 0) const
    {
        for (const QSharedPointer<ProjectEvent>& event : m_project->eventModel()->events()) {
            if (event->getEventType() == type && event->timeEventMode() == ProjectEvent::TimeMode && n-- == 0)
                return event;
        }
        return {};
    }
    QSharedPointer<ProjectEvent> sunEvent() const
    {
        for (const QSharedPointer<ProjectEvent>& event : m_project->eventModel()->events()) {
            if (event->getEventType() == ProjectEvent::Sunrise || event->getEventType() == ProjectEvent::Sunset)
                return event;
        }
        return {};
    }

    // Builds one bare editor without a parent, so the caller owns it and must delete it. The
    // tables of choiceWritesItsAction give the page as a plain number, so the order of the enum
    // matters to them. A number without a case of its own ends in the log book editor; a page
    // added to the enum needs a case here, or the log book is tested twice in its place.
    TpAbstractActionWidget* makePage(int page)
    {
        switch (page) {
        case TpActionWidget::ButtonPage: return new TpButtonActionWidget(m_config.data());
        case TpActionWidget::BistablePage: return new TpBistableActionWidget;
        case TpActionWidget::ControlPage: return new TpControlActionWidget;
        case TpActionWidget::SliderPage: return new TpSliderActionWidget;
        case TpActionWidget::IndicatorPage: return new TpIndicatorActionWidget;
        case TpActionWidget::TimerPage: return new TpTimerActionWidget;
        default: return new TpLogBookActionWidget;
        }
    }

    // Every kind of action the model knows, with targets from the project.
    QList<QPair<QString, ActionMaker>> allActions()
    {
        // The makers below capture their targets as shared pointers by value, so they stay valid
        // in the test table after this function returns. Scene 1, program 2 and the second
        // internal event are not the first of their kind: an editor that fell back on its first
        // entry would write a different action and fail the comparison.
        Project& p = *m_project;
        const auto scene = p.getProjectSceneAt(1);
        const auto mask = p.getProjectMaskAt(0);
        const auto program = p.getProjectProgramAt(2);
        const auto show = p.movieModel()->movies().value(0);
        const auto status = p.getProjectStatusAt(1);
        const auto zone = p.zoneModel()->zones().value(0);
        const auto event = internalEvent(1);
        const auto external = p.getProjectEventAt(0);
        const auto time = eventOfType(ProjectEvent::TimeEvent, 1);
        const auto page = m_config->pageAt(1);
        return {
            {"none", [](TpAction& a) { a.setNoneAction(); }},
            {"page", [page](TpAction& a) { a.setMoveToPage(page); }},
            {"menu", [](TpAction& a) { a.setReturnToMenu(); }},
            {"event", [event](TpAction& a) { a.setEvent(event); }},
            {"external event", [external](TpAction& a) { a.setEvent(external); }},
            {"event with value", [event](TpAction& a) { a.setEventWithValue(event); }},
            {"event and scene", [event, scene](TpAction& a) { a.setEventAndControlElement(event, scene); }},
            {"control scene", [scene](TpAction& a) { a.setControlElement(scene); }},
            {"control mask", [mask](TpAction& a) { a.setControlElement(mask); }},
            {"control status", [status](TpAction& a) { a.setControlElement(status); }},
            {"control zone", [zone](TpAction& a) { a.setControlElement(zone); }},
            {"status", [status](TpAction& a) { a.setStatus(status); }},
            {"master show", [show](TpAction& a) { a.setMaster(show); }},
            {"master zone", [zone](TpAction& a) { a.setMaster(zone); }},
            {"speed program", [program](TpAction& a) { a.setSpeed(program); }},
            {"channel 512", [](TpAction& a) { a.setDmxChannel(512); }},
            {"channel unset", [](TpAction& a) { a.setDmxChannel(-1); }},
            {"event master", [event, show](TpAction& a) { a.setEventMaster(event, show); }},
            {"event speed", [event, program](TpAction& a) { a.setEventSpeed(event, program); }},
            {"time", [time](TpAction& a) { a.setTimeEvent(time); }},
            // As a damaged file may give it: an event action whose event is a scene.
            {"event speed on a scene", [scene, program](TpAction& a) {
                 // Type and both slots are set one by one, since the point is a combination in
                 // which the first slot does not match the type. An editor looking for an event
                 // there finds none, and must still leave the action alone.
                 a.setType(TpAction::EventSpeedAction);
                 a.setConfigElement(scene);
                 a.setConfigElement_2(program);
             }},
            {"log book", [scene, show](TpAction& a) {
                 // Two items with different kinds of element: the first has its off text changed,
                 // the second keeps its default states.
                 auto first = QSharedPointer<TpLogSettingsItem>::create();
                 first->setConfigElement(scene);
                 first->stateOff()->setText(QStringLiteral("off!"));
                 auto second = QSharedPointer<TpLogSettingsItem>::create();
                 second->setConfigElement(show);
                 a.setLogSettings({first, second});
             }},
        };
    }

private slots:
    void initTestCase()
    {
        // QtTest runs this before any of the _data functions, which is why those can already read
        // m_project and m_config.
        Preferences::getInstance()->setDeveloper(true);
        ScriptedPrompts::install();
        ProjectFixture::Options options;
        options.events = 8; // two internal events
        m_project = ProjectFixture::build(options);
        ProjectFixture::addShows(*m_project);
        ProjectFixture::addSimulation(*m_project);
        // The editors receive no project through their constructors, so it has to be current
        // before the first one is built.
        ProjectManager::getInstance()->setCurrentProject(m_project.get());
        m_config = QSharedPointer<TpConfig>::create();
        // Pages 0 to 2 keep an empty name and are listed by number, such as "Page 1"; only the
        // last one gets a name, so both ways of listing a page are covered.
        for (int i = 0; i < 4; ++i) {
            m_config->addPage(QSharedPointer<TpPage>::create());
            m_config->pageAt(i)->setName(QString());
        }
        m_config->pageAt(3)->setName(QStringLiteral("Lobby"));
        // The open page is left out of the button's page list. With page 2 open, list rows 0, 1
        // and 2 stand for pages 0, 1 and 3, so a row and a page index differ from row 2 on.
        m_config->setCurrentPage(m_config->pageAt(2));
        QCOMPARE(m_config->currentPageIndex(), 2);
        // The finders return null when the fixture has too few events, and that null would end up
        // in the expected actions. Asking for index 1 covers index 0 as well.
        QVERIFY(internalEvent(1));
        QVERIFY(eventOfType(ProjectEvent::TimeEvent, 1));
        QVERIFY(!m_project->movieModel()->movies().isEmpty());
    }

    void cleanupTestCase()
    {
        // The manager was given a raw pointer, so it has to let go of the project before the
        // project is destroyed.
        ProjectManager::getInstance()->setCurrentProject(nullptr);
        m_config.reset();
        m_project.reset();
    }

    // Every page, every action: loaded and accepted untouched, the action stays as it was
    // (also one the page cannot show in full).
    void untouchedPageKeepsTheAction_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<ActionMaker>("make");
        // Crosses each page with each action, including those the page has no controls for. The
        // row name, such as "page 3, time", can be given on the command line to run one
        // combination.
        for (int page = 0; page < TpActionWidget::PageCount; ++page) {
            for (const auto& action : allActions())
                QTest::newRow(qPrintable(QStringLiteral("page %1, %2").arg(page).arg(action.first))) << page << action.second;
        }
    }

    void untouchedPageKeepsTheAction()
    {
        QFETCH(int, page);
        QFETCH(ActionMaker, make);
        std::unique_ptr<TpAbstractActionWidget> editor(makePage(page));
        auto action = QSharedPointer<TpAction>::create();
        make(*action);
        // The same action object is loaded and written back, so the state to compare with must be
        // copied before the editor sees it. copy() hands over a new object, which the unique_ptr
        // deletes.
        const std::unique_ptr<TpAction> before(action->copy());
        editor->updateFromAction(action);
        // Loading sets the combo boxes from code; those changes must not count as the user's
        // edits.
        QVERIFY(!editor->isEdited());
        // An editor that was loaded and not edited must write nothing here, even when its widgets
        // cannot represent the action. Otherwise opening and accepting the dialog would destroy
        // what it could not show.
        editor->updateAction(action);
        QVERIFY(*action == *before);
    }

    // Each choice made with the keyboard writes the action of its row.
    void choiceWritesItsAction_data()
    {
        // The column names and types must match the QFETCH lines of choiceWritesItsAction()
        // exactly; a mismatch shows up only when the test runs.
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<Pick>>("picks");
        QTest::addColumn<ActionMaker>("expected");
        Project& p = *m_project;
        // Most targets are the first of their kind because a combo box the row does not pick from
        // rests on its first entry. "button: send event" picks only the type and so expects
        // event0.
        const auto event0 = internalEvent(0);
        const auto scene0 = p.getProjectSceneAt(0);
        const auto mask0 = p.getProjectMaskAt(0);
        const auto program0 = p.getProjectProgramAt(0);
        const auto show0 = p.movieModel()->movies().value(0);
        const auto status1 = p.getProjectStatusAt(1);
        // Expected where a row picks the zone kind and no element: the global zone is the first
        // entry of that list.
        const auto globalZone = p.globalZone();
        // With the third page open, the button's list reads page 1, page 2, "Lobby".
        const auto page4 = m_config->pageAt(3);
        const auto time0 = eventOfType(ProjectEvent::TimeEvent, 0);

        QTest::newRow("button: go to page") << 0 << QList<Pick>{{"typeCombo", 1}, {"pageCombo", 2}}
                                            << ActionMaker([page4](TpAction& a) { a.setMoveToPage(page4); });
        QTest::newRow("button: main menu") << 0 << QList<Pick>{{"typeCombo", 2}}
                                           << ActionMaker([](TpAction& a) { a.setReturnToMenu(); });
        QTest::newRow("button: send event") << 0 << QList<Pick>{{"typeCombo", 3}}
                                            << ActionMaker([event0](TpAction& a) { a.setEvent(event0); });
        // Row 1 comes first so that going to row 0 is a real change; selecting the row that is
        // already current emits no signal, and the editor might not count as edited. The other
        // "none" rows take the same detour.
        QTest::newRow("button: none") << 0 << QList<Pick>{{"typeCombo", 1}, {"typeCombo", 0}}
                                      << ActionMaker([](TpAction& a) { a.setNoneAction(); });
        // The kinds listed in elementTypeCombo depend on the page: row 1 means masks here, but
        // shows on the slider and the indicator. Row numbers cannot be carried from one page to
        // another.
        QTest::newRow("bistable: control mask") << 1 << QList<Pick>{{"typeCombo", 1}, {"elementTypeCombo", 1}}
                                                << ActionMaker([mask0](TpAction& a) { a.setControlElement(mask0); });
        // The one row that also picks an element: row 4 of the kinds switches the element list to
        // statuses, then row 1 takes the second status. The picks must stay in this order, since
        // each one decides what the next combo box offers.
        QTest::newRow("bistable: control status")
            << 1 << QList<Pick>{{"typeCombo", 1}, {"elementTypeCombo", 4}, {"elementCombo", 1}}
            << ActionMaker([status1](TpAction& a) { a.setControlElement(status1); });
        // One pick is enough for two targets: event and scene both rest on their first entry.
        QTest::newRow("bistable: event and scene")
            << 1 << QList<Pick>{{"typeCombo", 2}}
            << ActionMaker([event0, scene0](TpAction& a) { a.setEventAndControlElement(event0, scene0); });
        // This list starts with "none", so the kinds sit one row lower: program is row 3 here, but
        // row 2 in a log book row.
        QTest::newRow("control: program") << 2 << QList<Pick>{{"kindCombo", 3}}
                                          << ActionMaker([program0](TpAction& a) { a.setControlElement(program0); });
        QTest::newRow("control: show") << 2 << QList<Pick>{{"kindCombo", 4}}
                                       << ActionMaker([show0](TpAction& a) { a.setControlElement(show0); });
        QTest::newRow("control: none") << 2 << QList<Pick>{{"kindCombo", 1}, {"kindCombo", 0}}
                                       << ActionMaker([](TpAction& a) { a.setNoneAction(); });
        QTest::newRow("slider: event with value") << 3 << QList<Pick>{{"typeCombo", 1}}
                                                  << ActionMaker([event0](TpAction& a) { a.setEventWithValue(event0); });
        QTest::newRow("slider: event master scene")
            << 3 << QList<Pick>{{"typeCombo", 1}, {"parameterCombo", 1}}
            << ActionMaker([event0, scene0](TpAction& a) { a.setEventMaster(event0, scene0); });
        QTest::newRow("slider: event speed show")
            << 3 << QList<Pick>{{"typeCombo", 1}, {"parameterCombo", 2}, {"elementTypeCombo", 1}}
            << ActionMaker([event0, show0](TpAction& a) { a.setEventSpeed(event0, show0); });
        // Three picks narrow the choice: control an element, its master, then zones. The element
        // itself is left at the first entry.
        QTest::newRow("slider: master zone")
            << 3 << QList<Pick>{{"typeCombo", 2}, {"parameterCombo", 1}, {"elementTypeCombo", 4}}
            << ActionMaker([globalZone](TpAction& a) { a.setMaster(globalZone); });
        QTest::newRow("slider: speed program") << 3 << QList<Pick>{{"typeCombo", 2}, {"parameterCombo", 2}}
                                               << ActionMaker([program0](TpAction& a) { a.setSpeed(program0); });
        // An incomplete choice is still a choice: the action becomes "none" and does not keep the
        // channel it was loaded with.
        QTest::newRow("slider: control without parameter") << 3 << QList<Pick>{{"typeCombo", 2}, {"parameterCombo", 0}}
                                                           << ActionMaker([](TpAction& a) { a.setNoneAction(); });
        QTest::newRow("indicator: master scene") << 4 << QList<Pick>{{"typeCombo", 1}}
                                                 << ActionMaker([scene0](TpAction& a) { a.setMaster(scene0); });
        QTest::newRow("indicator: speed show") << 4 << QList<Pick>{{"typeCombo", 2}, {"elementTypeCombo", 1}}
                                               << ActionMaker([show0](TpAction& a) { a.setSpeed(show0); });
        // The loaded channel stays in the spin box.
        QTest::newRow("indicator: channel") << 4 << QList<Pick>{{"typeCombo", 3}}
                                            << ActionMaker([](TpAction& a) { a.setDmxChannel(77); });
        QTest::newRow("indicator: none") << 4 << QList<Pick>{{"typeCombo", 1}, {"typeCombo", 0}}
                                         << ActionMaker([](TpAction& a) { a.setNoneAction(); });
        // Row 0 is "none", so the first time event is at row 1.
        QTest::newRow("timer: time event") << 5 << QList<Pick>{{"comboBox", 1}}
                                           << ActionMaker([time0](TpAction& a) { a.setTimeEvent(time0); });
        QTest::newRow("timer: none") << 5 << QList<Pick>{{"comboBox", 1}, {"comboBox", 0}}
                                     << ActionMaker([](TpAction& a) { a.setNoneAction(); });
    }

    void choiceWritesItsAction()
    {
        QFETCH(int, page);
        QFETCH(QList<Pick>, picks);
        QFETCH(ActionMaker, expected);
        std::unique_ptr<TpAbstractActionWidget> editor(makePage(page));
        // Loaded with an action the choice must replace.
        auto action = QSharedPointer<TpAction>::create();
        // A channel action differs from nearly all the expected results, so an editor that wrote
        // nothing would be noticed. The exception is "indicator: channel", which expects 77
        // itself: there choose() resets the type to row 0 and steps through rows 1 and 2, and the
        // number must survive that.
        action->setDmxChannel(77);
        editor->updateFromAction(action);
        for (const Pick& pick : picks)
            choose(editor->findChild<QComboBox*>(QLatin1String(pick.combo)), pick.row);
        // Checked before writing, because an editor that does not count as edited leaves the
        // action alone and the comparison below would then fail for a less obvious reason.
        QVERIFY(editor->isEdited());
        editor->updateAction(action);
        TpAction wanted;
        expected(wanted);
        // Comparing the type on its own first tells a wrong kind of action from a right kind with
        // a wrong target.
        QCOMPARE(action->type(), wanted.type());
        QVERIFY(*action == wanted);
    }

    // The timer lists "none" and the time events only; sunrise and sunset events cannot
    // be bound to a timer.
    void timerListsTimeEventsOnly()
    {
        TpTimerActionWidget editor;
        QComboBox* combo = editor.comboBox();
        QCOMPARE(combo->itemText(0), QStringLiteral("none"));
        QStringList listed;
        for (int row = 1; row < combo->count(); ++row) {
            // The event is stored in the item data under UserRole + 1; a missing or differently
            // typed value converts to a null pointer, which the next line catches. The loop starts
            // at row 1 because row 0 is "none" and has no event.
            const auto event = combo->itemData(row, Qt::UserRole + 1).value<QSharedPointer<ProjectEvent>>();
            QVERIFY(event);
            QCOMPARE(event->getEventType(), ProjectEvent::TimeEvent);
            listed << event->getName();
        }
        // With an empty list the loop above would pass without having checked anything.
        QVERIFY(!listed.isEmpty());
        // A sunrise event of its own type is not listed.
        const auto sun = QSharedPointer<ProjectEvent>::create();
        sun->setName(QStringLiteral("Dawn"));
        sun->setEventType(ProjectEvent::Sunrise);
        m_project->addProjectEvent(sun);
        // A second editor is built after the event was added, so the result does not depend on
        // whether an open editor follows changes in the model.
        TpTimerActionWidget fresh;
        QCOMPARE(fresh.comboBox()->count(), combo->count());
        QCOMPARE(fresh.comboBox()->findText(QStringLiteral("Dawn")), -1);
        // The project is shared by the whole test class, so the extra event is taken out again
        // before other tests count or look up events.
        m_project->removeProjectEventAt(m_project->eventModel()->events().indexOf(sun));
    }

    // Loading shows the action's targets.
    void loadingShowsTheTargets()
    {
        Project& p = *m_project;
        const auto event1 = internalEvent(1);
        const auto program2 = p.getProjectProgramAt(2);
        TpSliderActionWidget slider;
        auto action = QSharedPointer<TpAction>::create();
        // Second internal event and third program: neither is a first entry, so an editor that
        // ignored the action would show other targets.
        action->setEventSpeed(event1, program2);
        slider.updateFromAction(action);
        QCOMPARE(slider.actionType(), TpSliderActionWidget::EventAction);
        QCOMPARE(slider.parameterType(), TpSliderActionWidget::SpeedParameter);
        QCOMPARE(slider.currentEvent(), event1);
        // QCOMPARE needs the same type on both sides, hence the conversion to the base element
        // pointer.
        QCOMPARE(slider.currentElement(), QSharedPointer<ProjectConfigElement>(program2));

        TpButtonActionWidget button(m_config.data());
        // The action object is reused; each setter replaces the previous kind of action.
        action->setMoveToPage(m_config->pageAt(2)); // the page open in the workspace
        button.updateFromAction(action);
        QCOMPARE(button.typeComboBox()->currentIndex(), int(TpButtonActionWidget::GoToPage));
        // The target is the open page, which the list leaves out, so nothing is selected although
        // the type reads "go to page". Selecting some other row instead would show a wrong target.
        QCOMPARE(button.pageComboBox()->currentIndex(), -1);
        QCOMPARE(button.pageComboBox()->itemText(0), QStringLiteral("Page 1"));
        QCOMPARE(button.pageComboBox()->itemText(2), QStringLiteral("Lobby"));

        TpIndicatorActionWidget indicator;
        action->setDmxChannel(512);
        indicator.updateFromAction(action);
        // A spin box clamps a value to its range, and the default maximum of QSpinBox is 99; 512,
        // the last channel of a DMX universe, comes back only if the editor widened the range.
        QCOMPARE(indicator.channelSpinBox()->value(), 512);
        // isHidden() is used because the editor is never shown: isVisible() would be false for
        // each child, while isHidden() tells which ones were hidden explicitly.
        QVERIFY(!indicator.channelSpinBox()->isHidden());
        QVERIFY(indicator.elementComboBox()->isHidden());
    }

    // The frame shows one page and forwards to it; an index past the pages does nothing.
    void frameShowsOnePage()
    {
        TpActionWidget frame(m_config.data());
        // First, middle and last page; for each of them all the pages are checked, so a page left
        // over from the previous index is found.
        for (int index : {0, 3, 6}) {
            frame.setCurrentIndex(index);
            for (int page = 0; page < TpActionWidget::PageCount; ++page)
                QCOMPARE(!frame.page(page)->isHidden(), page == index);
        }
        auto action = QSharedPointer<TpAction>::create();
        action->setReturnToMenu();
        // One past the last page. All pages are hidden, so updateAction() has no page to forward
        // to and the menu action has to survive it.
        frame.setCurrentIndex(7);
        for (int page = 0; page < TpActionWidget::PageCount; ++page)
            QVERIFY(frame.page(page)->isHidden());
        frame.updateAction(action);
        QCOMPARE(action->type(), TpAction::ReturnToMenuAction);
        // Unlike in untouchedPageKeepsTheAction(), this page was never loaded with
        // updateFromAction(). It therefore writes what its widgets show, "none", over the menu
        // action. Load first if an action is to be kept.
        frame.setCurrentIndex(TpActionWidget::ControlPage);
        frame.updateAction(action); // a fresh page writes its choice
        QCOMPARE(action->type(), TpAction::NoneAction);
    }

    // Log book rows: add, choose an element, configure its entries, remove; the action
    // changes only when written back.
    void logBookRows()
    {
        TpLogBookActionWidget editor;
        // Given a size and shown, because the test clicks on buttons, some of them inside a row
        // widget that the list has to lay out.
        editor.resize(400, 400);
        editor.show();
        auto action = QSharedPointer<TpAction>::create();
        editor.updateFromAction(action);
        QTest::mouseClick(editor.addButton(), Qt::LeftButton);
        QCOMPARE(editor.settingsModel()->rowCount(), 1);
        // The row's editor is an index widget owned by the view; it is valid only while the row
        // exists.
        auto* row = editor.listView()->indexWidget(editor.settingsModel()->index(0, 0));
        QVERIFY(row);
        auto combos = row->findChildren<QComboBox*>();
        QCOMPARE(combos.size(), 2);
        // A new row starts with no kind of element chosen.
        QCOMPARE(combos.at(0)->currentIndex(), -1);
        choose(combos.at(0), 2); // Program
        // The item from the editor's own model, not a copy: what the row and its dialog change
        // later can be read through this pointer.
        const QSharedPointer<TpLogSettingsItem> setting = editor.settingsModel()->items().value(0);
        // Choosing the kind alone already sets an element, the first program.
        QCOMPARE(setting->configElement(), QSharedPointer<ProjectConfigElement>(m_project->getProjectProgramAt(0)));
        QVERIFY(action->logSettingsModel()->rowCount() == 0);

        nvtestConfigure(row, setting);

        editor.updateAction(action);
        QCOMPARE(action->logSettingsModel()->rowCount(), 1);
        const auto written = action->logSettingsModel()->items().value(0);
        // The pointers must differ while the contents match; a shared item would let later edits
        // in the list reach the action without being written back.
        QVERIFY(written != setting); // a copy
        QVERIFY(*written == *setting);
        QCOMPARE(written->stateOff()->enabled(), false);
        QCOMPARE(written->stateOn()->text(), QStringLiteral("Lights on"));

        // Taken by position: the row's first button configures, the second removes.
        auto* remove = row->findChildren<QPushButton*>().value(1);
        QVERIFY(remove);
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(editor.settingsModel()->rowCount(), 0);
        // Removing the row touches the editor's model only; the action keeps its item until the
        // next updateAction().
        QCOMPARE(action->logSettingsModel()->rowCount(), 1);
    }

private:
    // "Configure": Cancel keeps the setting, OK writes both entries.
    void nvtestConfigure(QWidget* row, const QSharedPointer<TpLogSettingsItem>& setting)
    {
        // The helper is private but not a slot, so QtTest does not run it as a test of its own.
        auto* configure = row->findChildren<QPushButton*>().value(0);
        QVERIFY(configure);
        const std::unique_ptr<TpLogSettingsItem> before(new TpLogSettingsItem);
        *before = *setting;
        // Cancel goes first, while the setting still equals the snapshot; after OK there would be
        // nothing unchanged left to compare with.
        for (bool accept : {false, true}) {
            // The click below opens a modal dialog and does not return until it closes, so the
            // steps inside it must be queued beforehand. The zero timer fires in the dialog's own
            // event loop. The flag is captured by value because the lambda runs later.
            QTimer::singleShot(0, this, [accept] {
                auto* dialog = qobject_cast<TpLogBookSettingsItemDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                // Holds in both rounds: the cancelled round must leave no trace in the next
                // dialog.
                QCOMPARE(dialog->onGroupBox()->isChecked(), true);
                dialog->onEditor()->findChild<QLineEdit*>()->setText(QStringLiteral("Lights on"));
                // Unchecking the group is what turns the off entry's enabled flag to false, as
                // checked at the end.
                dialog->offGroupBox()->setChecked(false);
                accept ? dialog->accept() : dialog->reject();
            });
            // Blocks until the queued lambda has accepted or rejected the dialog, so the setting
            // can be compared directly afterwards.
            QTest::mouseClick(configure, Qt::LeftButton);
            if (!accept)
                QVERIFY(*setting == *before);
        }
        QCOMPARE(setting->stateOn()->text(), QStringLiteral("Lights on"));
        QCOMPARE(setting->stateOff()->enabled(), false);
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included at the end,
// after the full class definition.
NV_TEST_MAIN(TestActionEditors)
#include "tst_actioneditors.moc"
