// Live mode and remote events of the controller session.
#include "link/linkframe.h"
#include "link/upgrader_515_517_296.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectscene.h"

#include <QThread>
#include <QTimer>

void Upgrader_515_517_296::dropLiveScene()
{
    if (m_liveScene)
        QObject::disconnect(m_liveScene, nullptr, this, nullptr);
    m_liveScene = nullptr;
    m_liveReader = nullptr;
}

void Upgrader_515_517_296::startLiveMode(QObject* scene, LiveValuesReader reader)
{
    dropLiveScene();
    if (!isLoggedIn())
        return;
    if (!scene) {
        endLiveMode();
        return;
    }
    m_liveScene = scene;
    m_liveReader = std::move(reader);
    connect(scene, SIGNAL(valueChanged(int, int, int)), this, SLOT(liveSceneChanged()));
    connect(scene, SIGNAL(allValuesChanged()), this, SLOT(liveSceneChanged()));
    m_liveSendPending = false;
    liveSceneChanged();
}

void Upgrader_515_517_296::goToLiveModeScene(QSharedPointer<ProjectScene> scene)
{
    // The reader holds the scene, so it lives as long as live mode shows it.
    startLiveMode(scene.data(), [scene](uchar* destination, int count, int universe) {
        const int first = qMin(count, 512);
        scene->copyValues(destination, first, universe, false);
        if (count > first)
            scene->copyValues(destination + first, count - first, universe + 1, false);
    });
}

void Upgrader_515_517_296::liveSceneChanged()
{
    if (!isLoggedIn()) {
        dropLiveScene();
        return;
    }
    if (m_liveSendPending)
        return;
    emit sendText(tr("Live scene send in 50ms"));
    m_liveSendPending = true;
    QTimer::singleShot(50, this, [this] { sendLiveScene(); });
}

QByteArray Upgrader_515_517_296::liveFrame(quint32 switchInMs) const
{
    const int channels = dmxOutputChannelsNum();
    QByteArray frame = LinkFrame::make(CMD_SET_LIVE_VALUES, 3 + 4 + channels);
    LinkFrame::put<quint32>(frame, 3, switchInMs);
    return frame;
}

void Upgrader_515_517_296::sendLiveScene()
{
    if (!isLoggedIn())
        return;
    m_liveSendPending = false;
    if (!m_liveScene || !m_liveReader) {
        endLiveMode();
        return;
    }
    QByteArray frame = liveFrame(0);
    const int channels = dmxOutputChannelsNum();
    const int base = 2 * getDriverNumber();
    auto* values = reinterpret_cast<uchar*>(frame.data() + 7);
    // One call, so the reader can hold the scene's lock around both universes.
    m_liveReader(values, channels, base);
    QByteArray reply;
    if (exchange(frame, reply, 3, 4) && LinkFrame::code(reply) == CMD_SET_LIVE_VALUES)
        emit sendText(tr("Livemode scene send"));
}

void Upgrader_515_517_296::sendLiveValues(quint32 switchInMs, QByteArray values, QString doneText)
{
    if (!isLoggedIn())
        return;
    QByteArray frame = liveFrame(switchInMs);
    std::memcpy(frame.data() + 7, values.constData(), size_t(qMin(values.size(), frame.size() - 7)));
    QByteArray reply;
    if (exchange(frame, reply, 3, 4) && LinkFrame::code(reply) == CMD_SET_LIVE_VALUES)
        emit sendText(doneText);
}

void Upgrader_515_517_296::sendLiveProgramStep(QSharedPointer<ProgramStep> step)
{
    if (!isLoggedIn() || !step)
        return;
    const QSharedPointer<ProjectScene> scene = step->getProjectScene();
    if (!scene) {
        endLiveMode();
        return;
    }
    const QTime switchIn = step->getSwitchInTime();
    QByteArray values(dmxOutputChannelsNum(), '\0');
    const int base = 2 * getDriverNumber();
    for (int i = 0; i < values.size(); ++i)
        values[i] = char(scene->getValue(base + i / 512, i % 512, false));
    sendLiveValues(switchIn.isValid() ? quint32(switchIn.msecsSinceStartOfDay()) : 0, values, tr("Livemode step send"));
}

void Upgrader_515_517_296::endLiveMode()
{
    dropLiveScene();
    if (!isLoggedIn())
        return;
    QByteArray frame = LinkFrame::make(CMD_END_LIVE_MODE, 7);
    QByteArray reply;
    if (exchange(frame, reply, 3, 4) && LinkFrame::code(reply) == CMD_END_LIVE_MODE) {
        emit sendText(tr("Livemode ended"));
        emit liveModeEnded();
    }
}

bool Upgrader_515_517_296::sendEventFrame(const QByteArray& frame)
{
    QByteArray reply;
    const bool ok = exchange(frame, reply, 3, 4) && LinkFrame::code(reply) == LinkFrame::code(frame);
    emit sendText(ok ? tr("Event send OK") : tr("Event send FAIL"));
    return ok;
}

bool Upgrader_515_517_296::runEventCode(int code, int number)
{
    QByteArray frame = LinkFrame::make(CMD_RUN_EVENT, 11);
    LinkFrame::put<qint32>(frame, 3, code);
    LinkFrame::put<qint32>(frame, 7, number);
    return sendEventFrame(frame);
}

bool Upgrader_515_517_296::runEventCodeValue(int code, int number, int value)
{
    QByteArray frame = LinkFrame::make(CMD_RUN_EVENT_VALUE, 15);
    LinkFrame::put<qint32>(frame, 3, code);
    LinkFrame::put<qint32>(frame, 7, number);
    LinkFrame::put<qint32>(frame, 11, value);
    return sendEventFrame(frame);
}

int Upgrader_515_517_296::projectDelayIndex(const Project* project, const QSharedPointer<ProjectEvent>& event) const
{
    if (!project)
        return -1;
    for (int i = 0; i < project->getProjectDelaysCount(); ++i)
        if (project->getProjectDelayAt(i).data() == event.data())
            return i;
    return -1;
}

bool Upgrader_515_517_296::eventCodeAndNumber(const Project* project, const QSharedPointer<ProjectEvent>& shared, int& code,
                                              int& number) const
{
    const ProjectEvent& event = *shared;
    const ProjectEvent::InputState state = event.getInputState();
    const int input = event.getInputNumber();
    auto byState = [state, &code](int on, int off, int valueChange) {
        code = state == ProjectEvent::On ? on : state == ProjectEvent::Off ? off : state == ProjectEvent::ValueChange ? valueChange : -1;
        return code >= 0;
    };
    switch (event.getEventType()) {
    case ProjectEvent::DigitalInput: number = input; return byState(0, 1, -1);
    case ProjectEvent::ExternalDigitalInput: number = input + deviceDigitalInputsNum(); return byState(0, 1, -1);
    case ProjectEvent::AnalogInput: number = input; return byState(2, 3, 4);
    case ProjectEvent::ExternalAnalogInput: number = input + deviceAnalogInputsNum(); return byState(2, 3, 4);
    case ProjectEvent::DMXinput: number = input; return byState(5, 6, 7);
    case ProjectEvent::ModbusInput: number = input; return byState(8, 9, 10);
    case ProjectEvent::Multizone:
        code = state == ProjectEvent::RangeIn ? 13 : state == ProjectEvent::RangeOut ? 14 : -1;
        number = imageEventNumber(project, shared);
        return code >= 0 && number >= 0;
    case ProjectEvent::TimerDelay:
        code = 15;
        number = projectDelayIndex(project, shared);
        return number >= 0;
    case ProjectEvent::PowerOn: code = 16; number = 0; return true;
    case ProjectEvent::Sunrise: code = 17; number = 0; return true;
    case ProjectEvent::Sunset: code = 18; number = 0; return true;
    case ProjectEvent::TimeEvent:
        code = 19;
        number = imageEventNumber(project, shared);
        return number >= 0;
    case ProjectEvent::Internal:
        code = 20;
        number = imageEventNumber(project, shared);
        return number >= 0;
    default: return false; // keyboards, remote keys, controller outputs: no code on the controller
    }
}

QByteArray Upgrader_515_517_296::eventFrame(const Project* project, const QSharedPointer<ProjectEvent>& event,
                                            bool withValue, int value) const
{
    int code = -1, number = -1;
    if (!project || !event || !eventCodeAndNumber(project, event, code, number))
        return QByteArray();
    QByteArray frame = LinkFrame::make(withValue ? CMD_RUN_EVENT_VALUE : CMD_RUN_EVENT, withValue ? 15 : 11);
    LinkFrame::put<qint32>(frame, 3, code);
    LinkFrame::put<qint32>(frame, 7, number);
    if (withValue)
        LinkFrame::put<qint32>(frame, 11, value);
    return frame;
}

void Upgrader_515_517_296::sendEvent(QByteArray frame)
{
    if (frame.isEmpty()) {
        emit sendText(tr("Event send FAIL"));
        return;
    }
    sendEventFrame(frame);
}

void Upgrader_515_517_296::fireEvent(const QSharedPointer<ProjectEvent>& event, bool withValue, int value)
{
    // Numbered where the project lives: the window edits and frees it on its own thread, so
    // only the frame's bytes cross to the session's. Called on any other thread, the
    // project reads as none and the event is refused.
    const QByteArray frame = eventFrame(getProject(), event, withValue, value);
    if (thread() == QThread::currentThread())
        sendEvent(frame);
    else
        QMetaObject::invokeMethod(this, "sendEvent", Qt::QueuedConnection, Q_ARG(QByteArray, frame));
}

void Upgrader_515_517_296::runEvent(QSharedPointer<ProjectEvent> event)
{
    fireEvent(event, false, 0);
}

void Upgrader_515_517_296::runEventValue(QSharedPointer<ProjectEvent> event, int value)
{
    fireEvent(event, true, value);
}
