#pragma once

#include <QAbstractSlider>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;

// A labelled slider with a button that returns it to a default position. Its integer
// positions stand for float values, linear on each side of the default position.
class LabelSliderDefault : public QAbstractSlider
{
    Q_OBJECT

public:
    explicit LabelSliderDefault(QString label, QWidget* parent = nullptr);
    explicit LabelSliderDefault(QWidget* parent = nullptr);
    explicit LabelSliderDefault(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Range first: a range change resets the default to the middle.
    void setValues(int minimum, int defaultValue, int maximum);
    int getDefaultValue() const { return m_defaultValue; }
    float getScaledValue(int position) const;
    float getScaledValue() const;

    QLabel* captionLabel() const { return m_label; }
    QSlider* innerSlider() const { return m_slider; }
    QPushButton* defaultButton() const { return m_button; }

public slots:
    void setDefaultValue(int defaultValue);
    void setScaledValues(float scaledMinValue, float scaledDefaultValue, float scaledMaxValue);
    void setScaledValue(float scaledValue);
    virtual void setLabel(QString label);
    void setDefaultToolTip(QString toolTip);

signals:
    void scaledValueChanged(float value);

protected:
    void sliderChange(SliderChange change) override;

protected slots:
    void defaultButtonClicked();
    void slotPressed();
    void slotReleased();

private:
    QLabel* m_label = nullptr;
    QSlider* m_slider = nullptr;
    QPushButton* m_button = nullptr;
    int m_defaultValue = 0;
    float m_scaledMin = 0;
    float m_scaledMax = 0;
    float m_scaledDefault = 0;
    QHBoxLayout* m_layout = nullptr;
};
