#pragma once

#include <QSharedPointer>
#include <QWidget>

class Driver;
class QCheckBox;
class QLabel;
class QSpinBox;

// One analog output of the master controller: whether it is used and which DMX output
// channel it copies.
class AnalogOutputWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AnalogOutputWidget(QWidget* parent = nullptr);

    int outputNo() const { return m_outputNo; }
    QSpinBox* channelSpinBox() const { return m_channel; }
    QCheckBox* usedCheckBox() const { return m_used; }

public slots:
    void setAnalogOutput(int outputNo, bool useOutput, int copyFromDMX);
    void setDriver(QSharedPointer<Driver> driver);

signals:
    void analogOutputChanged(int outputNo, bool useOutput, int copyFromDMX);

protected slots:
    void changed();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void setChannelLimit(int channels);

private:
    void retranslate();

    QLabel* m_label = nullptr;
    QSpinBox* m_channel = nullptr;
    QCheckBox* m_used = nullptr;
    int m_outputNo = 0;
    QSharedPointer<Driver> m_driver;
};
