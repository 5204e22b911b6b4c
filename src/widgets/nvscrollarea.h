#pragma once

#include <QScrollArea>

// A scroll area whose size hint is fixed when it is made.
class NvScrollArea : public QScrollArea
{
public:
    explicit NvScrollArea(QSize sizeHint, QWidget* parent = nullptr);

    QSize sizeHint() const override { return m_sizeHint; }

private:
    QSize m_sizeHint;
};
