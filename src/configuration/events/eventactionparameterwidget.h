#pragma once

#include <QWidget>

class QCheckBox;
class QSpinBox;

// The editor of an action's parameter in its table cell: whether the parameter is used,
// and its value, laid out as the cell paints them. It covers the painted cell.
class EventActionParameterWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EventActionParameterWidget(QWidget* parent = nullptr);

    QCheckBox* checkBox() const { return m_checkBox; }
    QSpinBox* spinBox() const { return m_spinBox; }

public slots:
    // Shows the value only while the parameter is used.
    void onToggled(bool value);

signals:
    void toggled(bool value);
    void valueChanged(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QCheckBox* m_checkBox = nullptr;
    QSpinBox* m_spinBox = nullptr;
};
