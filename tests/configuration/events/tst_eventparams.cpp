// The event parameters panel: trigger texts, name and description written into the
// shown event, the time-event editor, and "Change type".

#include "configuration/events/eventparamswidget.h"
#include "configuration/events/newprojecteventwidget.h"
#include "configuration/events/timeeventparamswidget.h"
#include "model/eventaction.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/undostack.h"
#include "model/projectscene.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldialogs.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QUndoStack>
#include <QtTest>

namespace {
using E = ProjectEvent;
}

class TestEventParams : public QObject
{
    Q_OBJECT

    std::unique_ptr<Project> m_project;
    std::unique_ptr<EventParamsWidget> m_panel;

    QLabel* triggerLabel() const { return m_panel->findChild<QLabel*>(QStringLiteral("eventTypeLabel")); }
    QLineEdit* nameEdit() const { return m_panel->findChild<QLineEdit*>(QStringLiteral("nameEdit")); }
    QWidget* timeEditor() const { return m_panel->findChild<TimeEventParamsWidget*>(QStringLiteral("timer515")); }
    QSharedPointer<ProjectEvent> event(int row) const { return m_project->getProjectEventAt(row); }

private slots:
    void init()
    {
        ScriptedPrompts::install();
        m_project = ProjectFixture::build(QStringLiteral("NV515"));
        m_panel.reset(new EventParamsWidget);
        m_panel->setProject(m_project.get());
        m_panel->setProjectEvent(QSharedPointer<ProjectEvent>());
        m_panel->resize(900, 600);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    }
    void cleanup()
    {
        nvtest::clearModalHandlers();
        m_panel.reset();
        m_project.reset();
    }

    void triggerTexts_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("text");
        QTest::newRow("digital") << "digital 2 off" << "Built-in digital input 3 Off";
        QTest::newRow("dmx") << "dmx 11 value" << "DMX input 12 value change";
        QTest::newRow("keyboard key") << "key 0 on" << " key 1 On";
        QTest::newRow("range without range") << "range in" << "Range  In";
        QTest::newRow("named range out") << "named range out" << "Range Upper Out";
        QTest::newRow("controller") << "controller 0" << "PID controller 1";
        QTest::newRow("power on") << "power on" << "PowerOn";
        QTest::newRow("time") << "time" << "Time event";
        QTest::newRow("modbus continue") << "modbus 4 continue" << "Modbus 5 continue";
        QTest::newRow("external analog, other state") << "external analog 0 range" << "External analog input 1";
    }
    void triggerTexts()
    {
        QFETCH(QString, trigger);
        QSharedPointer<AnalogInputZoneConfig> upper(new AnalogInputZoneConfig);
        upper->setName(QStringLiteral("Upper"));
        QSharedPointer<ProjectEvent> shown(new ProjectEvent);
        if (trigger == QLatin1String("digital 2 off"))
            shown->setDigitalInput(2, E::Off);
        else if (trigger == QLatin1String("dmx 11 value"))
            shown->setDMXinput(11, E::ValueChange);
        else if (trigger == QLatin1String("key 0 on")) {
            shown->restoreTrigger(E::Keyboard, E::KeyboardKey, E::On, 0, 0);
        } else if (trigger == QLatin1String("range in"))
            shown->restoreTrigger(E::Driver, E::Multizone, E::MultizoneIn, 0, 0);
        else if (trigger == QLatin1String("named range out"))
            shown->setMultizoneOut(upper, QSharedPointer<ProjectEvent>());
        else if (trigger == QLatin1String("controller 0"))
            shown->setController(0);
        else if (trigger == QLatin1String("power on"))
            shown->setPowerOn();
        else if (trigger == QLatin1String("time"))
            shown->setTimeEvent(-1, -1, -1, -1, -1, -1);
        else if (trigger == QLatin1String("modbus 4 continue"))
            shown->setModbusInput(4, E::Continue);
        else if (trigger == QLatin1String("external analog 0 range"))
            shown->setExternalAnalogInput(0, E::RangeIn);
        m_panel->setProjectEvent(shown);
        QTEST(triggerLabel()->text(), "text");
        QTEST(EventParamsWidget::triggerText(*shown), "text");
    }

    // A typed name renames the shown event once committed, as one undo step; the
    // description once the field is left.
    void typedNameRenamesTheShownEventOnce()
    {
        const QSharedPointer<ProjectEvent> first = event(0);
        const QSharedPointer<ProjectEvent> second = event(1);
        const QString firstName = first->getName();
        const QString secondName = second->getName();
        QSignalSpy firstRenamed(first.data(), &NamedEntity::nameChanged);
        QUndoStack* stack = UndoStack::getUndoStack();
        stack->clear();
        m_panel->setProjectEvent(first);
        QCOMPARE(firstRenamed.count(), 0); // showing renames nothing
        QVERIFY(m_panel->isEnabled());
        m_panel->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_panel.get()));
        nameEdit()->setFocus();
        nameEdit()->selectAll();
        QTest::keyClicks(nameEdit(), QStringLiteral("Door"));
        QCOMPARE(first->getName(), firstName);
        QTest::keyClick(nameEdit(), Qt::Key_Return);
        QCOMPARE(first->getName(), QStringLiteral("Door"));
        QCOMPARE(firstRenamed.count(), 1);
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->undoText(), QStringLiteral("Rename"));
        stack->undo();
        QCOMPARE(first->getName(), firstName);
        QCOMPARE(nameEdit()->text(), firstName);
        stack->redo();

        m_panel->setProjectEvent(second);
        QCOMPARE(nameEdit()->text(), secondName);
        QTest::keyClick(nameEdit(), Qt::Key_End);
        QTest::keyClicks(nameEdit(), QStringLiteral("!"));
        QTest::keyClick(nameEdit(), Qt::Key_Return);
        QCOMPARE(second->getName(), secondName + QLatin1Char('!'));
        QCOMPARE(first->getName(), QStringLiteral("Door"));

        auto* description = m_panel->findChild<QPlainTextEdit*>(QStringLiteral("descriptionEdit"));
        QTest::mouseClick(m_panel->findChild<QPushButton*>(QStringLiteral("descriptionButton")), Qt::LeftButton);
        QVERIFY(description->isVisible());
        description->setFocus();
        QTest::keyClicks(description, QStringLiteral("Front"));
        QVERIFY(second->getDescription() != QStringLiteral("Front"));
        nameEdit()->setFocus();
        QCOMPARE(second->getDescription(), QStringLiteral("Front"));
        QVERIFY(first->getDescription() != QStringLiteral("Front"));
        QCOMPARE(stack->count(), 3);
        stack->clear();
    }

    void nullEventDisablesAndKeepsTheTexts()
    {
        const QSharedPointer<ProjectEvent> shown = event(1);
        m_panel->setProjectEvent(shown);
        const QString trigger = triggerLabel()->text();
        m_panel->setProjectEvent(QSharedPointer<ProjectEvent>());
        QVERIFY(!m_panel->isEnabled());
        QCOMPARE(triggerLabel()->text(), trigger);
        QCOMPARE(nameEdit()->text(), shown->getName());
        nameEdit()->setText(QStringLiteral("Nobody"));
        QVERIFY(shown->getName() != QStringLiteral("Nobody"));
    }

    void timeEditorOnlyForTimeEvents()
    {
        QSharedPointer<ProjectEvent> timed(new ProjectEvent);
        timed->setTimeEvent(7, -1, -1, -1, -1, -1);
        m_panel->setProjectEvent(timed);
        QVERIFY(timeEditor()->isVisible());
        QCOMPARE(m_panel->getTimeEventSummary(), QStringLiteral("Hours: 7"));
        timed->setTimeEventHours(QList<int>{7, 9});
        QCOMPARE(m_panel->getTimeEventSummary(), QStringLiteral("Hours: 7, 9"));
        m_panel->setProjectEvent(event(0));
        QVERIFY(!timeEditor()->isVisible());
        QVERIFY(m_panel->getTimeEventSummary().isEmpty());
    }

    void changeTypeCancelledKeepsTheEvent()
    {
        const QSharedPointer<ProjectEvent> shown = event(1);
        const E::EventType type = shown->getEventType();
        const QString name = shown->getName();
        m_panel->setProjectEvent(shown);
        nvtest::answerNextModal<NewProjectEventWidget>(false, [](NewProjectEventWidget* dialog) {
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("eventTypeCombo"));
            types->setCurrentIndex(types->findText(QStringLiteral("Power on")));
            dialog->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Other"));
        });
        QTest::mouseClick(m_panel->findChild<QPushButton*>(QStringLiteral("changeTypeButton")), Qt::LeftButton);
        QCOMPARE(shown->getEventType(), type);
        QCOMPARE(shown->getName(), name);
        QVERIFY(!m_panel->findChild<NewProjectEventWidget*>());
    }

    void changeTypeRewritesTheEventAndKeepsItsActions()
    {
        const QSharedPointer<ProjectEvent> shown = event(3);
        QCOMPARE(shown->getEventType(), E::Internal);
        const QList<QSharedPointer<EventAction>> actions = {shown->getEventActionAt(0), shown->getEventActionAt(1)};
        m_panel->setProjectEvent(shown);
        QSignalSpy refreshed(shown.data(), &ProjectEvent::eventNameUpdate);
        nvtest::answerNextModal<NewProjectEventWidget>(true, [](NewProjectEventWidget* dialog) {
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("eventTypeCombo"));
            QCOMPARE(types->currentText(), QStringLiteral("Internal"));
            types->setCurrentIndex(types->findText(QStringLiteral("Digital input")));
            dialog->findChild<QSpinBox*>(QStringLiteral("inputSpinBox"))->setValue(5);
            auto* conditions = dialog->findChild<QComboBox*>(QStringLiteral("functionComboBox"));
            conditions->setCurrentIndex(conditions->findText(QStringLiteral("Off")));
            dialog->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Gate"));
        });
        QTest::mouseClick(m_panel->findChild<QPushButton*>(QStringLiteral("changeTypeButton")), Qt::LeftButton);
        QCOMPARE(shown->getEventType(), E::DigitalInput);
        QCOMPARE(shown->getInputNumber(), 4);
        QCOMPARE(shown->getInputState(), E::Off);
        QCOMPARE(shown->getName(), QStringLiteral("Gate"));
        QCOMPARE(shown->getEventActionsCount(), 2);
        QCOMPARE(shown->getEventActionAt(0), actions.at(0));
        QCOMPARE(shown->getEventActionAt(1), actions.at(1));
        QCOMPARE(m_project->getProjectEventAt(3), shown);
        QCOMPARE(triggerLabel()->text(), QStringLiteral("Built-in digital input 5 Off"));
        QCOMPARE(nameEdit()->text(), QStringLiteral("Gate"));
        QCOMPARE(refreshed.count(), 1);
    }

    void languageChangeResetsTheTriggerText()
    {
        m_panel->setProjectEvent(event(0));
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(m_panel.get(), &change);
        QCOMPARE(triggerLabel()->text(), QStringLiteral("TextLabel"));
        m_panel->setProjectEvent(event(0));
        QCOMPARE(triggerLabel()->text(), QStringLiteral("PowerOn"));
    }
};

NV_TEST_MAIN(TestEventParams)
#include "tst_eventparams.moc"
