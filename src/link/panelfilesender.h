#pragma once

#include "link/nvdatastream.h"

#include <QAbstractSocket>
#include <QObject>
#include <QPointer>
#include <QTimer>

class Upgrader_NV268;

// Sends a panel update file in chunks of at most 30000 bytes, each acknowledged by the
// panel before the next goes. Owns the file's device and releases it when it goes.
class PanelFileSender : public QObject
{
    Q_OBJECT

public:
    static const int ChunkSize = 30000;

    PanelFileSender(Upgrader_NV268* session, QAbstractSocket* socket, QIODevice* device, QObject* parent = nullptr);
    ~PanelFileSender() override;

    // A chunk went out and its acknowledgement has not come yet.
    bool isAwaitingAcknowledgement() const { return m_awaiting; }
    // How long the panel may leave a chunk unacknowledged before the update ends.
    void setAcknowledgementWait(int ms) { m_ackTimer.setInterval(ms); }
    // Ends the update with `reason`, which the session tells (empty: the user ended it).
    void fail(const QString& reason);

public slots:
    void startSending();
    void sendNext();
    void interrupt();

signals:
    void finished();

private slots:
    void readyRead();
    void bytesWritten(qint64 bytes);

private:
    QPointer<Upgrader_NV268> m_session;
    QPointer<QAbstractSocket> m_socket;
    QIODevice* m_device;
    NvDataStream m_stream;
    int m_fileSize = 0;
    int m_chunksSent = 0;
    qint64 m_bytesWritten = 0;
    QByteArray m_buffer;
    bool m_done = false;
    bool m_awaiting = false;
    QTimer m_ackTimer;
};
