#pragma once

#include <QPushButton>

// A checkable button that draws only its icon: the active image while checked.
class MyToolButton : public QPushButton
{
    Q_OBJECT

public:
    explicit MyToolButton(QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(20, 20); }
    // The image drawn for the current state; null without an icon.
    QPixmap currentPixmap() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
