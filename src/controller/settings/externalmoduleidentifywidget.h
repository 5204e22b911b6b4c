#pragma once

#include <QTimer>
#include <QWidget>

class NvButton;

// ON and OFF of a module's identification. After an ON request the page locks the
// widget for the identification time, so repeated ON clicks send nothing; OFF always works.
class ExternalModuleIdentifyWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ExternalModuleIdentifyWidget(uint32_t serialNumber, QWidget* parent = nullptr);

    uint32_t serialNumber() const { return m_serialNumber; }
    bool isLocked() const { return m_locked; }
    NvButton* onButton() const { return m_on; }
    NvButton* offButton() const { return m_off; }

signals:
    void onButtonClicked(uint32_t serialNumber);
    void offButtonClicked(uint32_t serialNumber);

public slots:
    void slotLock(int ms);
    void slotUnlock();
    void slotOnButtonClicked();
    void slotOffButtonClicked();

private:
    uint32_t m_serialNumber = 0;
    NvButton* m_on = nullptr;
    NvButton* m_off = nullptr;
    bool m_locked = false;
    QTimer m_timer;
};
