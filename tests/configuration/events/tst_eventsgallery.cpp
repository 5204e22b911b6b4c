// Renders the event editors as the dark skin shows them, into PNGs in the working folder,
// for a person to look at.

#include "configuration/events/eventactioneditdialog.h"
#include "configuration/events/eventactionelementwidget.h"
#include "configuration/events/eventactiontable.h"
#include "configuration/events/eventactiontableview.h"
#include "configuration/events/eventparamswidget.h"
#include "configuration/events/newprojecteventwidget.h"
#include "configuration/events/projecteventlistview.h"
#include "configuration/events/projecteventswidget.h"
#include "configuration/events/projectstatuseswidget.h"
#include "configuration/events/statecondtableview.h"
#include "configuration/events/stateconddialog.h"
#include "configuration/events/statecondwidget.h"
#include "configuration/events/timefromtorestrwidget.h"
#include "configuration/events/timerestrwidget.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/driver.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/projectstatus.h"
#include "model/undostack.h"
#include "support/widgets/gallery.h"
#include "support/widgets/galleryskin.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpconfig.h"
#include "widgets/emptydialog.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimeEdit>
#include <QUndoStack>
#include <QtTest>

namespace {

using A = EventAction;

QImage grab(QWidget* widget) { return nvtest::grabShown(widget); }

} // namespace

class TestEventsGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(nvtest::applyGallerySkin()); }

    void actionTable()
    {
        ProjectFixture::Options options;
        std::unique_ptr<Project> project = ProjectFixture::build(options);
        ProjectFixture::addCrossReferences(*project);
        ProjectFixture::addShows(*project);
        QSharedPointer<ProjectEvent> event(new ProjectEvent);
        event->setName(QStringLiteral("Evening"));
        project->addProjectEvent(event);
        auto add = [&event](const std::function<void(EventAction&)>& setup) {
            QSharedPointer<EventAction> action(new EventAction);
            setup(*action);
            event->addEventAction(action);
            return action;
        };
        Project& p = *project;
        add([&p](EventAction& a) {
            a.setAction(p.getProjectSceneAt(0), A::SCENE_SET_V);
            a.setParameter(128);
            a.setParameterEnabled(true);
            a.setTimeFrom(A::Time, QTime(7, 5));
            a.setTimeTo(A::Sunset, QTime());
        });
        add([&p](EventAction& a) {
            a.setAction(p.getProjectMaskAt(0), A::MASK_SET_V);
            a.setStatus(p.getProjectStatusAt(0), A::WhenSet);
            a.setStatus(p.getProjectStatusAt(2), A::WhenSet);
            a.setStatus(p.getProjectStatusAt(1), A::WhenUnset);
        });
        add([&p](EventAction& a) {
            a.setAction(p.getProjectProgramAt(1), A::PROGRAM_SET_ACCEL);
            a.setStatus(p.getProjectStatusAt(3), A::WhenUnset);
        });
        add([&p](EventAction& a) {
            a.setAction(p.getProjectSequenceAt(0), A::SEQUENCE_START);
            a.setStatus(p.getProjectStatusAt(1), A::WhenSet);
            a.setTimeFrom(A::Sunrise, QTime());
            a.setTimeTo(A::Sunset, QTime());
        });
        add([&p](EventAction& a) { a.setAction(p.getProjectDelayAt(0), A::DELAY_RESTART); });
        add([&p](EventAction& a) {
            a.setAction(p.getProjectMovieAt(0), A::MOVIE_PLAY);
            a.setTimeTo(A::Time, QTime(22, 0));
        });
        add([&p](EventAction& a) { a.setAction(p.getProjectStatusAt(2), A::STATUS_TOGGLE); });
        add([](EventAction& a) { a.setAction(QSharedPointer<ProjectZone>(), A::ZONE_SET_MASTER); });
        add([&p](EventAction& a) { a.setAction(p.getProjectZoneAt(1), A::ZONE_ALL_OFF); });
        add([](EventAction& a) { a.setAction(A::DMX_TRANSMIT_ON); });
        add([](EventAction& a) { a.setPanelAction(3, 5, false); });
        add([](EventAction& a) { a.setPanelAction(1, 2, true); });
        add([](EventAction& a) { a.setKeyboardAction(2, A::KEYBOARD_DIODE_BLINK_LONG); });
        add([&p](EventAction& a) {
            const QSharedPointer<TpConfig> config = p.getTpConfigModel()->configAt(0);
            a.setAction(config, config->pageAt(1));
        });

        EventActionTable table;
        table.setUndoStack(UndoStack::getUndoStack());
        table.setProject(project.get());
        table.setProjectEvent(event);
        table.resize(1100, 980);
        table.view()->selectRow(1);
        const QImage image = grab(&table);
        QVERIFY(image.save(QStringLiteral("eventactiontable.png")));
    }

    void dialogs()
    {
        ProjectFixture::Options options;
        options.statuses = 6;
        std::unique_ptr<Project> project = ProjectFixture::build(options);
        ProjectFixture::addCrossReferences(*project);
        QSharedPointer<EventAction> action(new EventAction);
        action->setAction(project->getProjectSceneAt(2), A::SCENE_SET_V);
        action->setStatus(project->getProjectStatusAt(1), A::WhenSet);
        action->setStatus(project->getProjectStatusAt(4), A::WhenUnset);

        StateCondDialog conditions(project.get(), true, nullptr);
        conditions.setWindowTitle(QStringLiteral("Status limits"));
        conditions.stateWidget()->setEventAction(action);
        conditions.stateWidget()->view()->selectRow(1);
        QVERIFY(grab(&conditions).save(QStringLiteral("statusconditions.png")));

        StateCondDialog simulation(project.get(), false, nullptr);
        simulation.setWindowTitle(QStringLiteral("Edit statuses"));
        simulation.stateWidget()->setSet({{project->getProjectStatusAt(0), true}});
        QVERIFY(grab(&simulation).save(QStringLiteral("simulatedstatuses.png")));

        // The small dialogs of the table side by side.
        EmptyDialog element;
        element.setWindowTitle(QStringLiteral("Action element"));
        auto* elementEditor = new EventActionElementWidget;
        elementEditor->setProject(project.get());
        elementEditor->setEventAction(action);
        element.setWidget(elementEditor);
        EmptyDialog time;
        time.setWindowTitle(QStringLiteral("Time limits"));
        auto* timeEditor = new TimeFromToRestrWidget;
        timeEditor->setData(A::Sunset, QTime(), A::Time, QTime(6, 30));
        time.setWidget(timeEditor);
        QSharedPointer<EventAction> other(new EventAction);
        other->setAction(project->getProjectSceneAt(3), A::SCENE_SET_V);
        other->setParameter(200);
        EventActionEditDialog edit;
        edit.setActions({action, other});
        const QImage images[] = {grab(&element), grab(&time), grab(&edit)};
        int width = 0;
        int height = 0;
        for (const QImage& image : images) {
            width += image.width() + 10;
            height = qMax(height, image.height());
        }
        QImage sheet(width, height, QImage::Format_RGB32);
        sheet.fill(QColor(0x26, 0x26, 0x26));
        QPainter painter(&sheet);
        int x = 0;
        for (const QImage& image : images) {
            painter.drawImage(x, 0, image);
            x += image.width() + 10;
        }
        painter.end();
        QVERIFY(sheet.save(QStringLiteral("eventactiondialogs.png")));
    }

    void eventParameters()
    {
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        QSharedPointer<ProjectEvent> event(new ProjectEvent);
        event->setName(QStringLiteral("Shop opening"));
        event->setTimeEvent(-1, -1, -1, -1, -1, -1);
        event->restoreTimeLists({8, 20}, {0, 30}, {1, 2, 3, 4, 5}, {}, {3, 4, 5, 6, 7, 8, 9}, {2031});
        project->addProjectEvent(event);
        EventParamsWidget panel;
        panel.setProject(project.get());
        panel.setProjectEvent(event);
        panel.resize(1700, 560);
        QVERIFY(grab(&panel).save(QStringLiteral("eventparameters.png")));
    }

    void newEventDialog()
    {
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        project->getSystemSettings()->getMasterDriver()->setUseDMXinput(true);
        const QSharedPointer<AnalogInputConfig> input =
            project->getSystemSettings()->getMasterDriver()->getDMXinput(11);
        input->setMode(AnalogInputConfig::Multirange);
        for (const char* name : {"Dark", "Dusk", "Bright"}) {
            QSharedPointer<AnalogInputZoneConfig> range(new AnalogInputZoneConfig);
            range->setName(QLatin1String(name));
            input->addMultizone(range);
        }
        project->getSystemSettings()->getMasterDriver()->getDMXinput(12)->setMode(AnalogInputConfig::Value);
        QList<QImage> images;
        for (int shown : {12, 13}) {
            NewProjectEventWidget dialog(project.get());
            auto* types = dialog.findChild<QComboBox*>(QStringLiteral("eventTypeCombo"));
            types->setCurrentIndex(types->findText(QStringLiteral("DMX input")));
            dialog.findChild<QSpinBox*>(QStringLiteral("inputSpinBox"))->setValue(shown);
            images << grab(&dialog);
        }
        QImage sheet(images.at(0).width() + images.at(1).width() + 10, qMax(images.at(0).height(), images.at(1).height()),
                     QImage::Format_ARGB32);
        sheet.fill(Qt::transparent);
        QPainter painter(&sheet);
        painter.drawImage(0, 0, images.at(0));
        painter.drawImage(images.at(0).width() + 10, 0, images.at(1));
        painter.end();
        QVERIFY(sheet.save(QStringLiteral("newevent.png")));
    }

    void listPages()
    {
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        QSharedPointer<ProjectEvent> noon(new ProjectEvent);
        noon->setName(QStringLiteral("Noon"));
        noon->setTimeEvent(12, 0, -1, -1, -1, -1);
        project->addProjectEvent(noon);
        ProjectEventsWidget events;
        events.setProject(project.get());
        events.resize(320, 420);
        events.eventListView()->setCurrentIndex(events.eventListView()->model()->index(1, 0));
        ProjectStatusesWidget statuses;
        statuses.setProject(project.get());
        statuses.resize(320, 420);
        const QImage sheet = nvtest::sheet({{QStringLiteral("Events"), grab(&events)},
                                            {QStringLiteral("Statuses"), grab(&statuses)}},
                                           2);
        QVERIFY(sheet.save(QStringLiteral("eventlists.png")));
    }
};

NV_TEST_MAIN(TestEventsGallery)
#include "tst_eventsgallery.moc"
