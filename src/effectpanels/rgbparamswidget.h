#pragma once

#include <QWidget>

// A colour gradient bar with an edit button.
class RGBParamsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RGBParamsWidget(QWidget* parent = nullptr);
};
