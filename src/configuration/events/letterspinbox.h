#pragma once

#include <QSpinBox>

// A spin box from A to J.
class LetterSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit LetterSpinBox(QWidget* parent = nullptr);

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
};
