#pragma once

#include "touchpanel/editors/touchpaneladdwidget.h"

class TpPage;

// The add-widget form in edit mode: loads an existing widget into copies of its looks and
// writes the user's changes back as one undo step.
class TouchpanelEditWidget : public TouchpanelAddWidget
{
    Q_OBJECT

public:
    explicit TouchpanelEditWidget(TpConfig* config, QWidget* parent = nullptr);

    QSharedPointer<TpWidget> editedWidget() const { return m_editedWidget; }
    void setEditedWidget(const QSharedPointer<TpWidget>& widget);
    // The page that holds the widget, told when the widget changes; none for a library widget.
    void setEditedPage(const QSharedPointer<TpPage>& page) { m_page = page; }
    // Pushes one undo command when anything changed; returns whether it did.
    bool updateEditedWidget();
    int mode() const override { return 1; }

private:
    QSharedPointer<TpWidget> m_editedWidget;
    QSharedPointer<TpPage> m_page;
    // The shadow as loaded: the form's percent cannot hold every alpha.
    QColor m_loadedShadowColor;
    int m_loadedShadowOpacity = 0;
};
