#include "link/panelfilereceiver.h"

#include "link/communicationsecurity.h"
#include "link/upgrader_nv268.h"

#include <QFile>
#include <QSaveFile>

PanelFileReceiver::PanelFileReceiver(Upgrader_NV268* session, QAbstractSocket* socket, QIODevice* device,
                                     unsigned int expectedBytes, CommunicationSecurity* security, QObject*)
    : QObject(nullptr)
    , m_session(session)
    , m_device(device)
    , m_socket(socket)
    , m_expected(expectedBytes)
    , m_security(security)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(10000);
    connect(&m_timer, &QTimer::timeout, this, &PanelFileReceiver::timedOut);
    connect(session, &Upgrader_NV268::downloadEnd, this, &QObject::deleteLater);
    connect(session, &QObject::destroyed, this, &QObject::deleteLater);
    emit session->downloadBegin();

    // A ciphertext is whole blocks, and a file larger than any configuration is refused.
    if (m_expected < 16 || m_expected % 16 != 0 || m_expected > Upgrader_NV268::MaxDownloadSize) {
        fail(tr("The touch panel announced a download of %1 bytes, which cannot be a configuration.").arg(m_expected));
        return;
    }
    if (!m_device->isOpen() && !m_device->open(QIODevice::WriteOnly)) {
        fail(tr("Cannot write the file: %1").arg(m_device->errorString()));
        return;
    }
    connect(socket, &QAbstractSocket::readyRead, this, &PanelFileReceiver::readyRead);
    connect(socket, &QAbstractSocket::disconnected, this, &PanelFileReceiver::connectionLost);
    m_timer.start();
    // Bytes that came with the reply header are already waiting.
    QMetaObject::invokeMethod(this, &PanelFileReceiver::readyRead, Qt::QueuedConnection);
}

PanelFileReceiver::~PanelFileReceiver()
{
    if (m_device)
        m_device->deleteLater();
}

void PanelFileReceiver::setTimeout(int ms)
{
    m_timer.setInterval(ms);
    if (m_timer.isActive())
        m_timer.start();
}

bool PanelFileReceiver::writePlain(const QByteArray& plain)
{
    const int skip = qMin(m_prefixLeft, plain.size());
    m_prefixLeft -= skip;
    const QByteArray data = plain.mid(skip);
    return data.isEmpty() || m_device->write(data) == data.size();
}

void PanelFileReceiver::readyRead()
{
    if (m_ended || !m_socket || !m_session)
        return;
    // Only this download's bytes: whatever follows belongs to later replies.
    const QByteArray bytes = m_socket->read(m_expected - m_received);
    if (bytes.isEmpty())
        return;
    m_timer.start();
    m_received += bytes.size();
    m_pending.append(bytes);
    emit m_session->downloadProgressPercentage(int(m_received * 100 / m_expected));

    const bool complete = m_received >= m_expected;
    // ECB blocks decipher on their own; the last one waits, it may carry the padding.
    const int ready = (m_pending.size() / 16) * 16 - 16;
    if (ready > 0) {
        if (!writePlain(m_security->decryptArray(m_pending.left(ready)))) {
            fail(tr("Cannot write the file: %1").arg(m_device->errorString()));
            return;
        }
        m_pending.remove(0, ready);
    }
    if (!complete)
        return;
    const QByteArray last = m_security->decryptArray(m_pending);
    const QByteArray data = m_security->removePadding(last);
    if (last.size() != 16 || data.size() == last.size()) {
        fail(tr("The downloaded data is damaged."));
        return;
    }
    if (!writePlain(data)) {
        fail(tr("Cannot write the file: %1").arg(m_device->errorString()));
        return;
    }
    // A file on disk takes the place of the one there only now, whole.
    if (auto* file = qobject_cast<QSaveFile*>(m_device)) {
        if (!file->commit()) {
            fail(tr("Cannot write the file: %1").arg(file->errorString()));
            return;
        }
    } else {
        m_device->close();
    }
    m_ended = true;
    m_timer.stop();
    disconnect(m_socket.data(), nullptr, this, nullptr);
    m_session->endDownload(true, QString());
}

void PanelFileReceiver::cancel()
{
    fail(tr("The download was cancelled."));
}

void PanelFileReceiver::timedOut()
{
    giveUp();
}

void PanelFileReceiver::giveUp()
{
    fail(tr("The touch panel stopped sending the download."));
}

void PanelFileReceiver::connectionLost()
{
    // The session's connection has gone with it: the panel holds no login of it any more.
    if (m_session)
        m_session->connectionGone();
    fail(tr("The connection to the touch panel was lost during the download."));
}

void PanelFileReceiver::fail(const QString& reason)
{
    if (m_ended)
        return;
    m_ended = true;
    m_timer.stop();
    if (m_socket)
        disconnect(m_socket.data(), nullptr, this, nullptr);
    // A part of a file is not a configuration: nothing half-written stays behind, and a
    // file of that name that stood there before stays as it was.
    if (auto* file = qobject_cast<QSaveFile*>(m_device)) {
        file->cancelWriting();
    } else if (auto* plain = qobject_cast<QFile*>(m_device)) {
        plain->close();
        plain->remove();
    }
    if (m_session) {
        m_session->endDownload(false, reason);
    } else {
        deleteLater();
    }
}
