#pragma once

#include <QLineEdit>

// The line edit of a channel spin box: centred text, and every press reported.
class DmxChannelLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit DmxChannelLineEdit(QWidget* parent = nullptr);

signals:
    void pressed(Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
