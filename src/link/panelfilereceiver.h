#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>

class CommunicationSecurity;
class Upgrader_NV268;

// Receives an enciphered file that a panel sends after a download request and writes
// its plaintext to a device as the blocks come in. Ends with the session's
// downloadEnd(), true once every expected byte is in and written. Owns the device.
class PanelFileReceiver : public QObject
{
    Q_OBJECT

public:
    PanelFileReceiver(Upgrader_NV268* session, QAbstractSocket* socket, QIODevice* device, unsigned int expectedBytes,
                      CommunicationSecurity* security, QObject* parent = nullptr);
    ~PanelFileReceiver() override;

    // Silence allowed between two pieces before the download is given up.
    void setTimeout(int ms);
    int timeout() const { return m_timer.interval(); }
    // The file is still coming.
    bool isReceiving() const { return !m_ended; }
    // The file stopped coming: the download fails with its message.
    void giveUp();

public slots:
    // The user gave up: the transfer stops and the part written so far goes.
    void cancel();

private slots:
    void readyRead();
    void timedOut();
    void connectionLost();

private:
    void fail(const QString& reason);
    bool writePlain(const QByteArray& plain);

    QPointer<Upgrader_NV268> m_session;
    QIODevice* m_device;
    QPointer<QAbstractSocket> m_socket;
    qint64 m_expected;
    qint64 m_received = 0;
    QByteArray m_pending;  // ciphertext not deciphered yet
    int m_prefixLeft = 4;  // the plaintext starts with 4 bytes that are not file data
    CommunicationSecurity* m_security;
    QTimer m_timer;
    bool m_ended = false;
};
