#pragma once

#include <QTextEdit>

// A field for time format strings of several lines, six text lines high.
class ClockTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit ClockTextEdit(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
