#pragma once

#include <QList>
#include <QWidget>

class AnalogInputPreveiewWidget;
class LabeledSliderSpinBox;
class QHBoxLayout;

// A row of analog values: read-only sliders, or, once filtered and raw readings of the
// same inputs are both known in equal numbers, one double bar per input.
class AnalogsView : public QWidget
{
    Q_OBJECT

public:
    explicit AnalogsView(QWidget* parent = nullptr);

    QList<LabeledSliderSpinBox*> valueSliders() const { return m_valueSliders; }
    QList<LabeledSliderSpinBox*> rawSliders() const { return m_rawSliders; }
    QList<AnalogInputPreveiewWidget*> previews() const { return m_previews; }
    // The widgets in the row's order.
    QList<QWidget*> shownWidgets() const;

public slots:
    void setValues(QList<int> values);
    void setRawValues(QList<int> values);

private:
    void adjustSliders(QList<LabeledSliderSpinBox*>& sliders, const QList<int>& values, bool raw);
    void relayout();
    void place(QWidget* widget, int position);

    QHBoxLayout* m_layout;
    QList<LabeledSliderSpinBox*> m_valueSliders;
    QList<LabeledSliderSpinBox*> m_rawSliders;
    QList<AnalogInputPreveiewWidget*> m_previews;
};
