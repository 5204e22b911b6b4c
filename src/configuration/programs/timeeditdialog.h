#pragma once

#include <QDialog>
#include <QTime>

class QCheckBox;
class QLabel;
class QTimeEdit;

// Asks for one time, optionally with an "Infinite time" box that disables it.
class TimeEditDialog : public QDialog
{
    Q_OBJECT

public:
    TimeEditDialog(const QString& title, const QString& text, bool allowInf, QWidget* parent = nullptr);

    void setText(const QString& text);
    QTime getTime() const;
    void setTime(QTime time);
    void setAllowInf(bool allow);
    bool getInf() const;
    void setInf(bool infinite);

private:
    QLabel* m_label = nullptr;
    QTimeEdit* m_timeEdit = nullptr;
    QCheckBox* m_infBox = nullptr;
};
