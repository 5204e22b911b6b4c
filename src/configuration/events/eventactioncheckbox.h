#pragma once

#include <QCheckBox>

// A three-state box the user never brings back to "partially": a click on a partial or
// unchecked box checks it, a click on a checked box unchecks it.
class EventActionCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit EventActionCheckBox(const QString& text, QWidget* parent = nullptr);

protected:
    void nextCheckState() override;
    void checkStateSet() override;
};
