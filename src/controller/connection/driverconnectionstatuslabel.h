#pragma once

#include <QWidget>

// The status lamp of the connection strip: a round lamp, lit while a controller is
// connected, and a text beside it.
class DriverConnectionStatusLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool connectionStatus READ connectionStatus WRITE setConnectionStatus NOTIFY connectionStatusChanged)

public:
    explicit DriverConnectionStatusLabel(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& newText);
    bool connectionStatus() const { return m_connectionStatus; }
    void setConnectionStatus(bool newConnectionStatus);
    QSize sizeHint() const override;

signals:
    void textChanged(QString text);
    void connectionStatusChanged(bool connectionStatus);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    bool m_connectionStatus = false;
};
