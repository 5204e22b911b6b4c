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

#include <cstring>

namespace {

// The window edits, rebuilds and frees its scenes and zones on its own thread: they are read
// there, never from a session's thread.
bool readableHere(const QObject* object)
{
    // QObject::thread() gives the thread the object belongs to, which is compared with the one
    // running now. The pointer is dereferenced, so callers rule out null first.
    if (object->thread() == QThread::currentThread())
        return true;
    qCWarning(lcUpgrader) << "Live mode asked for off the thread of" << object
                          << "which it would have to read: nothing is sent";
    return false;
}

} // namespace

// Forgets the held channel values without sending anything. It serves both the end of live mode
// and calls that find the session logged out.
void Upgrader_515_517_296::dropLiveScene()
{
    m_liveValues.clear();
}

// The timer is created on first use, so a null timer also means that nothing is scheduled.
bool Upgrader_515_517_296::isLiveSendPending() const
{
    return m_liveTimer && m_liveTimer->isActive();
}

// Copies the scene into a flat array with one byte per output channel. It reads the scene
// directly, so the caller must already be on the scene's thread.
QByteArray Upgrader_515_517_296::liveSceneValues(ProjectScene& scene) const
{
    QByteArray values(dmxOutputChannelsNum(), '\0');
    auto* destination = reinterpret_cast<uchar*>(values.data());
    // Each driver number covers two consecutive universes: driver 3 reads universes 6 and 7.
    const int universe = 2 * getDriverNumber();
    // With 1024 channels the first copy takes 512 and the second the other 512. With 512 or fewer,
    // the second copy is skipped.
    const int first = qMin(values.size(), 512);
    // One lock around both universes, so the frame holds one state of the scene.
    QMutexLocker lock(&scene.getLock());
    scene.copyValues(destination, first, universe, false);
    if (values.size() > first)
        scene.copyValues(destination + first, values.size() - first, universe + 1, false);
    return values;
}

// Takes the snapshot on the calling thread and hands just the bytes to the session's thread, so
// the scene itself is never touched there. A null scene is the request to leave live mode.
void Upgrader_515_517_296::goToLiveModeScene(QSharedPointer<ProjectScene> scene)
{
    if (!scene) {
        onOwnThread([this] { endLiveMode(); });
        return;
    }
    if (!readableHere(scene.data()))
        return;
    const QByteArray values = liveSceneValues(*scene);
    onOwnThread([this, values] { showLiveValues(values); });
}

// Runs on the session's thread through onOwnThread. The values are stored before the send is
// scheduled, because the timer reads m_liveValues when it fires, not when it starts.
void Upgrader_515_517_296::showLiveValues(QByteArray values)
{
    if (!isLoggedIn()) {
        dropLiveScene();
        return;
    }
    m_liveValues = values.isNull() ? QByteArray("") : values;
    liveSceneChanged();
}

// Schedules a send instead of sending at once. Logged out, it drops the held values, so an old
// scene is not carried into a later login.
void Upgrader_515_517_296::liveSceneChanged()
{
    if (!isLoggedIn()) {
        dropLiveScene();
        return;
    }
    // The scheduled send carries this change too: a burst goes out as one frame.
    if (isLiveSendPending())
        return;
    emit sendText(tr("Live scene send in 50ms"));
    // Created once and reused. As a child of this object the timer is deleted with it, and single
    // shot means each start gives at most one send.
    if (!m_liveTimer) {
        m_liveTimer = new QTimer(this);
        m_liveTimer->setSingleShot(true);
        connect(m_liveTimer, &QTimer::timeout, this, [this] { sendLiveScene(); });
    }
    // A call during the wait returns earlier and does not restart the timer, so steady changes
    // cannot postpone the frame. Changes at 0, 20 and 40 ms go out together at about 50 ms, with
    // the newest values.
    m_liveTimer->start(50);
}

// Builds the frame shared by scene and step sends: the switch-in time in bytes 3 to 6, then one
// byte per channel from byte 7. For 512 channels that makes 519 bytes. The caller fills in the
// channel bytes.
QByteArray Upgrader_515_517_296::liveFrame(quint32 switchInMs) const
{
    const int channels = dmxOutputChannelsNum();
    QByteArray frame = LinkFrame::make(CMD_SET_LIVE_VALUES, 3 + 4 + channels);
    LinkFrame::put<quint32>(frame, 3, switchInMs);
    return frame;
}

// Timer handler. The login is tested again because the session may have ended during the wait, and
// if no scene is held any more the controller is told to end live mode instead.
void Upgrader_515_517_296::sendLiveScene()
{
    if (!isLoggedIn())
        return;
    if (!isLiveSceneHeld()) {
        endLiveMode();
        return;
    }
    // A scene shows at once, so its switch-in time is 0.
    QByteArray frame = liveFrame(0);
    // The channel count is asked again when the frame is built, so the copy is capped by the
    // smaller side: 1024 held values and a 519-byte frame copy 512 bytes.
    std::memcpy(frame.data() + 7, m_liveValues.constData(), size_t(qMin(m_liveValues.size(), frame.size() - 7)));
    QByteArray reply;
    if (exchange(frame, reply, 3, 4) && LinkFrame::code(reply) == CMD_SET_LIVE_VALUES)
        emit sendText(tr("Livemode scene send"));
}

// Sends one set of values directly, without the timer and without storing it in m_liveValues.
// doneText is emitted when the controller answers with the same command code.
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

// Both the step and its scene are read here, so each must belong to the calling thread. The
// session's thread receives just the time and the bytes.
void Upgrader_515_517_296::sendLiveProgramStep(QSharedPointer<ProgramStep> step)
{
    if (!isLoggedIn() || !step || !readableHere(step.data()))
        return;
    const QSharedPointer<ProjectScene> scene = step->getProjectScene();
    if (!scene) {
        onOwnThread([this] { endLiveMode(); });
        return;
    }
    if (!readableHere(scene.data()))
        return;
    const QTime switchIn = step->getSwitchInTime();
    QByteArray values(dmxOutputChannelsNum(), '\0');
    const int base = 2 * getDriverNumber();
    // Channels run on across universes: with driver 1, i = 600 reads universe 3, channel 88.
    for (int i = 0; i < values.size(); ++i)
        values[i] = char(scene->getValue(base + i / 512, i % 512, false));
    // An invalid switch-in time is sent as 0, because msecsSinceStartOfDay() is meaningful for a
    // valid time.
    const quint32 switchInMs = switchIn.isValid() ? quint32(switchIn.msecsSinceStartOfDay()) : 0;
    onOwnThread([this, switchInMs, values] { sendLiveValues(switchInMs, values, tr("Livemode step send")); });
}

// The local values are dropped first, so they are gone even when the session is logged out, the
// change is refused or the exchange fails. liveModeEnded is emitted when the controller has
// confirmed.
void Upgrader_515_517_296::endLiveMode()
{
    dropLiveScene();
    if (!isLoggedIn())
        return;
    // Stays in scope until the method returns, so it spans the whole exchange.
    const ControllerChange change(this, ControllerCommand::LiveModeEnd);
    if (change.refused())
        return;
    QByteArray frame = LinkFrame::make(CMD_END_LIVE_MODE, 7);
    QByteArray reply;
    if (exchange(frame, reply, 3, 4) && LinkFrame::code(reply) == CMD_END_LIVE_MODE) {
        emit sendText(tr("Livemode ended"));
        emit liveModeEnded();
    }
}

// Common end of the event sends. Success means that the reply repeats the command code of the
// frame, so the same check fits the forms with and without a value.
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

// Same layout as runEventCode, with the value appended in bytes 11 to 14.
bool Upgrader_515_517_296::runEventCodeValue(int code, int number, int value)
{
    QByteArray frame = LinkFrame::make(CMD_RUN_EVENT_VALUE, 15);
    LinkFrame::put<qint32>(frame, 3, code);
    LinkFrame::put<qint32>(frame, 7, number);
    LinkFrame::put<qint32>(frame, 11, value);
    return sendEventFrame(frame);
}

// Finds the delay by object identity, not by equal content, and returns its position in the
// project's list or -1.
int Upgrader_515_517_296::projectDelayIndex(const Project* project, const QSharedPointer<ProjectEvent>& event) const
{
    if (!project)
        return -1;
    for (int i = 0; i < project->getProjectDelaysCount(); ++i)
        if (project->getProjectDelayAt(i).data() == event.data())
            return i;
    return -1;
}

// Translates an event into the controller's code and number pair. On false the two outputs may be
// partly written and must not be used.
bool Upgrader_515_517_296::eventCodeAndNumber(const Project* project, const QSharedPointer<ProjectEvent>& shared, int& code,
                                              int& number) const
{
    const ProjectEvent& event = *shared;
    const ProjectEvent::InputState state = event.getInputState();
    const int input = event.getInputNumber();
    // Picks the code for the event's state. -1 marks a state without a code, so a digital input
    // with ValueChange is refused.
    auto byState = [state, &code](int on, int off, int valueChange) {
        code = state == ProjectEvent::On ? on : state == ProjectEvent::Off ? off : state == ProjectEvent::ValueChange ? valueChange : -1;
        return code >= 0;
    };
    switch (event.getEventType()) {
    case ProjectEvent::DigitalInput: number = input; return byState(0, 1, -1);
    // External inputs are numbered after the device's own: with 8 device inputs, external input 2
    // becomes number 10.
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
    // These events exist once per controller, so the number is a fixed 0 and the input number is
    // ignored.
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

// Returns an empty array when there is no project, no event or no matching code. sendEvent relies
// on that to report the failure.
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

// Runs on the session's thread, so a refused event is reported from there like any other result.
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
    onOwnThread([this, frame] { sendEvent(frame); });
}

void Upgrader_515_517_296::runEvent(QSharedPointer<ProjectEvent> event)
{
    fireEvent(event, false, 0);
}

void Upgrader_515_517_296::runEventValue(QSharedPointer<ProjectEvent> event, int value)
{
    fireEvent(event, true, value);
}
