// Live mode and remote events of the controller session.
#include "controller/link/linkframe.h"
#include "controller/link/upgrader_515_517_296.h"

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
    m_liveSendPending = false;
    liveSceneChanged();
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
