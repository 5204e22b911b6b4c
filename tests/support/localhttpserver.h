#pragma once

// A minimal HTTP/1.1 server on 127.0.0.1 that records each request and answers with what
// the test set up: a status and body (per path, or the same for every path), nothing at
// all, or a body cut short of its announced length.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QtTest>

class LocalHttpServer : public QObject
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QByteArray contentType;
        QByteArray body;
    };
    struct Answer
    {
        int status = 200;
        QByteArray body;
        // Announced beyond the body, the connection closes early: a truncated download.
        int missingBytes = 0;
        bool silent = false; // read the request, never answer
    };

    // The answer for any path without its own.
    int status = 200;
    QByteArray body;
    QHash<QByteArray, Answer> paths;
    bool silent = false;         // read the request, never answer
    bool withoutLength = false;  // no Content-Length: the size is unknown until the end
    QList<Request> requests;
    int connections = 0;

    LocalHttpServer()
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost, 0));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                ++connections;
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
            }
        });
    }

    QUrl url(const QString& path = QStringLiteral("/")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

private:
    void onData(QTcpSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        Request request;
        const QList<QByteArray> first = lines.first().trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        int length = 0;
        for (const QByteArray& line : lines.mid(1)) {
            const int colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length")
                length = value.toInt();
            else if (name == "content-type")
                request.contentType = value;
        }
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.clear();
        requests.append(request);
        const Answer answer = paths.value(request.path, Answer{status, body, 0, silent});
        if (answer.silent)
            return;
        QByteArray bytes = "HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\nConnection: close\r\n";
        if (!withoutLength)
            bytes += "Content-Length: " + QByteArray::number(answer.body.size() + answer.missingBytes) + "\r\n";
        bytes += "\r\n" + answer.body;
        socket->write(bytes);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};
