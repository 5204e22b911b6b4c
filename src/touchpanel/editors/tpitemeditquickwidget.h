#pragma once

#include "touchpanel/quick/tpbasequickwidget.h"

// The QML host of a look edit dialog's live preview.
class TpItemEditQuickWidget : public TpBaseQuickWidget
{
    Q_OBJECT

public:
    explicit TpItemEditQuickWidget(QWidget* parent = nullptr);
    ~TpItemEditQuickWidget() override;

    // Writes the root's size properties; a binding the file declared on them stays.
    void setEditedWidgetSize(int width, int height);
};
