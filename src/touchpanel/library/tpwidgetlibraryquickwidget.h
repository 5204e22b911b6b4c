#pragma once

#include "touchpanel/quick/tpbasequickwidget.h"

class TpWidgetLibraryView;

// The host of the library view: the library's categories and the style's colours for the
// QML; its source is set by the dock, which also publishes its actions.
class TpWidgetLibraryQuickWidget : public TpBaseQuickWidget
{
    Q_OBJECT

public:
    explicit TpWidgetLibraryQuickWidget(QWidget* parent = nullptr);

    TpWidgetLibraryView* libraryItem() const;
};
