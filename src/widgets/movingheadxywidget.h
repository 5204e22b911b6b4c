/*
 * A composite widget that passes on the pad's press, release and change signals and lends out its
 * parts by pointer.
 */
#pragma once

#include <QWidget>

class MovingHeadXYcontrolWidget;
class QSpinBox;

// The pan/tilt pad above two spin boxes kept in step with it.
class MovingHeadXYwidget : public QWidget
{
    Q_OBJECT

public:
    explicit MovingHeadXYwidget(QWidget* parent = nullptr);

    int getDMXx() const;
    int getDMXy() const;
    MovingHeadXYcontrolWidget* getPad() const { return m_pad; }
    QSpinBox* getXSpinBox() const { return m_xSpin; }
    QSpinBox* getYSpinBox() const { return m_ySpin; }

public slots:
    void setDMXx(int dmx);
    void setDMXy(int dmx);

signals:
    void dmxXYchanged();
    void pressed();
    void released();

private:
    // Set once in the constructor; the parts stay owned by this widget, so callers of the getters
    // must not delete them.
    MovingHeadXYcontrolWidget* m_pad = nullptr;
    QSpinBox* m_xSpin = nullptr;
    QSpinBox* m_ySpin = nullptr;
};
