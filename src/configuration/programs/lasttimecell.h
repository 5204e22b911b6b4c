#pragma once

#include <QTime>
#include <QWidget>

class MovieTimeEdit;
class QCheckBox;

// A step's last time with its "inf" box; while the box is ticked the time is disabled.
class LastTimeCell : public QWidget
{
    Q_OBJECT

public:
    explicit LastTimeCell(QWidget* parent = nullptr);

    QTime time() const;
    bool infTime() const;
    void setSizePolicy(QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical);
    MovieTimeEdit* timeEdit() const { return m_timeEdit; }
    QCheckBox* infBox() const { return m_infBox; }

public slots:
    void setTime(QTime time);
    void setInfTime(bool infinite);

signals:
    void timeChanged(QTime time);
    // Only when the user clicks the box.
    void infChanged(bool infinite);

protected:
    void changeEvent(QEvent* event) override;

private:
    MovieTimeEdit* m_timeEdit = nullptr;
    QCheckBox* m_infBox = nullptr;
};
