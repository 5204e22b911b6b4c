#pragma once

#include <QWidget>

class QButtonGroup;

// How an image fits its area. Kept hidden by the rectangle dialog; nothing reads the choice.
class ImageAdjustmentEditor : public QWidget
{
    Q_OBJECT

public:
    enum Adjustment {
        AdjustToImage = 0,
        AdjustToArea = 1,
        Stretch = 2
    };
    Q_ENUM(Adjustment)

    explicit ImageAdjustmentEditor(QWidget* parent = nullptr);

private slots:
    void onCheckedChanged(int buttonId, bool checked);

private:
    QButtonGroup* m_group = nullptr;
};
