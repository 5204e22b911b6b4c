/*
 * Declares an editor form whose state lives in its child widgets rather than in value fields.
 * Properties, getters and setters are a thin layer over those children, and their changes come out
 * as signals. An owner such as FlameEffectPanel sets the ranges first, then the values, then
 * connects the signals to its effect.
 */
#pragma once

#include <QSize>
#include <QWidget>

// Forward declarations are enough, as the header uses these types just as pointers.
class LabelSliderDefault;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The flame effect's editors: grid size, steps, flameballs, fade, gradient and length.
class FlameEffectWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int effectWidth READ effectWidth WRITE setEffectWidth NOTIFY effectWidthChanged)
    Q_PROPERTY(int effectHeight READ effectHeight WRITE setEffectHeight NOTIFY effectHeightChanged)
    Q_PROPERTY(int steps READ steps WRITE setSteps NOTIFY stepsChanged)
    Q_PROPERTY(int flameballsCount READ flameballsCount WRITE setFlameballsCount NOTIFY flameballsCountChanged)
    Q_PROPERTY(int flameballsSize READ flameballsSize WRITE setFlameballsSize NOTIFY flameballsSizeChanged)
    Q_PROPERTY(double fade READ fade WRITE setFade NOTIFY fadeChanged)
    Q_PROPERTY(double length READ length WRITE setLength NOTIFY lengthChanged)

public:
    explicit FlameEffectWidget(QWidget* parent = nullptr);

    // Read live from the editors, so they are already current when a change signal arrives.
    int effectWidth() const;
    int effectHeight() const;
    int steps() const;
    int flameballsCount() const;
    int flameballsSize() const;
    double fade() const;
    double length() const;

    // Hands out the editors themselves, for instance so that FlameEffectPanel can block their
    // signals while it refreshes them. They still belong to this widget and must not be deleted by
    // the caller.
    QSpinBox* widthSpinBox() const { return m_widthSpinBox; }
    QSpinBox* heightSpinBox() const { return m_heightSpinBox; }
    QSpinBox* stepsSpinBox() const { return m_stepsSpinBox; }
    QSpinBox* flameballsCountSpinBox() const { return m_flameballsCountSpinBox; }
    QSpinBox* flameballSizeSpinBox() const { return m_flameballSizeSpinBox; }
    LabelSliderDefault* fadeSlider() const { return m_fadeSlider; }
    QPushButton* editButton() const { return m_editButton; }
    QDoubleSpinBox* lengthSpinBox() const { return m_lengthSpinBox; }

signals:
    // Carries one side; a listener that needs the whole grid takes effectSizeChanged instead.
    void effectWidthChanged(int effectWidth);
    void effectHeightChanged(int effectHeight);
    void stepsChanged(int steps);
    void flameballsCountChanged(int flameballsCount);
    void flameballsSizeChanged(int flameballsSize);
    void fadeChanged(double fade);
    void lengthChanged(double length);
    // Asks the owner to open a gradient editor; the widget itself holds no gradient.
    void editButtonClicked();
    // Follows the single-side signal for the same edit, with the other side as it stands at that
    // moment.
    void effectSizeChanged(QSize size);

public slots:
    // Public slots, so other objects can connect to them directly. Values outside the range are
    // clamped.
    void setEffectWidth(int effectWidth);
    void setEffectHeight(int effectHeight);
    void setSteps(int steps);
    void setFlameballsCount(int flameballsCount);
    void setFlameballsSize(int flameballsSize);
    void setFade(double fade);
    void setLength(double length);
    void setWidthRange(int min, int max);
    void setHeightRange(int min, int max);
    void setStepsRange(int min, int max);
    void setflameballsCountRange(int min, int max);
    void setflameballsSizeRange(int min, int max);
    // The middle argument is the default, so the order is not min, max as in the other range
    // setters.
    void setFadeScaledRange(float min, float def, float max);
    void setLengthRange(double min, double max);

protected slots:
    // Take no value: they read both spin boxes and emit effectSizeChanged.
    void onEffectWidthChanged();
    void onEffectHeightChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    // The pointers are filled in the constructor and stay the same afterwards. The widgets are
    // children of this one, and Qt deletes them with it.
    QLabel* m_widthLabel = nullptr;
    QLabel* m_heightLabel = nullptr;
    QLabel* m_stepsLabel = nullptr;
    QLabel* m_flameballsCountLabel = nullptr;
    QLabel* m_flameballsSizeLabel = nullptr;
    QLabel* m_lengthLabel = nullptr;
    QSpinBox* m_widthSpinBox = nullptr;
    QSpinBox* m_heightSpinBox = nullptr;
    QSpinBox* m_stepsSpinBox = nullptr;
    QSpinBox* m_flameballsCountSpinBox = nullptr;
    QSpinBox* m_flameballSizeSpinBox = nullptr;
    LabelSliderDefault* m_fadeSlider = nullptr;
    QPushButton* m_editButton = nullptr;
    QDoubleSpinBox* m_lengthSpinBox = nullptr;
};
