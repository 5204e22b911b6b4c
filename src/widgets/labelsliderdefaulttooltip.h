#pragma once

#include "widgets/labelsliderdefault.h"

class QTimer;

// A LabelSliderDefault that shows its current float value as tool tip and, for a second
// after each change, in place of its caption.
class LabelSliderDefaultToolTip : public LabelSliderDefault
{
    Q_OBJECT

public:
    using ToolTipGetter = QString (*)(float);
    static constexpr int captionDelayMs = 1000;

    explicit LabelSliderDefaultToolTip(QString label, QWidget* parent = nullptr);
    explicit LabelSliderDefaultToolTip(QWidget* parent = nullptr);
    explicit LabelSliderDefaultToolTip(Qt::Orientation orientation, QWidget* parent = nullptr);

    void setToolTipGetter(ToolTipGetter getter);
    QString getToolTipString(float value) const;
    QString caption() const { return m_caption; }

public slots:
    void setLabel(QString label) override;

private:
    void showValue();
    void showCaptionWhenReleased();

    ToolTipGetter m_getter = nullptr;
    QString m_caption;
    QTimer* m_timer = nullptr;
};
