/*
 * Loads an existing widget into the inherited form and turns the state of the form back into undo
 * commands. Loading copies the looks, so editing in the form does not touch the widget. On writing
 * back, settings, looks and action are compared with the widget, and a command is pushed only if
 * something differs. The page must be set before writing back, because it is handed to the
 * command.
 */
#include "touchpanel/editors/touchpaneleditwidget.h"

#include "model/undostack.h"
#include "touchpanel/editors/shadoweditor.h"
#include "touchpanel/editors/tpactionwidget.h"
#include "touchpanel/editors/tpitempreviewcontainer.h"
#include "model/touchpanel/edittpwidgetcommand.h"
#include "model/touchpanel/edittpwidgetsettingscommand.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpshadow.h"
#include "model/touchpanel/tpwidgetitem.h"
#include "ui_touchpaneladdwidget.h"

#include <QUndoStack>

TouchpanelEditWidget::TouchpanelEditWidget(TpConfig* config, QWidget* parent)
    : TouchpanelAddWidget(config, parent)
{
    // The type is fixed, because updateEditedWidget takes its looks from the widget's own type and
    // would not write back another choice.
    form()->typeComboBox->setEnabled(false);
}

void TouchpanelEditWidget::setEditedWidget(const QSharedPointer<TpWidget>& widget)
{
    m_editedWidget = widget;
    // With no widget the form keeps its contents, and updateEditedWidget returns false.
    if (!widget)
        return;
    setTargetX(widget->x());
    setTargetY(widget->y());
    previewContainer()->setKeepSliderHandleInsideTrack(widget->keepHandleInsideTrack());
    previewContainer()->setTheSameTextInAllStates(widget->theSameTextInAllStates());
    const QList<TpWidgetItem*> looks = looksOf(widget->widgetType());
    const QList<TpWidgetItem*> own = widget->widgetItems();
    // The shorter list sets the limit: with three looks in the form and two in the widget, the
    // third keeps what the form already had.
    for (int i = 0; i < qMin(looks.size(), own.size()); ++i) {
        if (own.at(i))
            looks.at(i)->copyFromOther(*own.at(i));
    }
    selectType(widget->widgetType());
    onWidgetTypeChanged();
    actionWidget()->updateFromAction(widget->action());
    // Size and orientation follow the type switch, so the widget's values have the last word over
    // whatever the switch puts into the form.
    setTargetWidgetWidth(widget->width());
    setTargetWidgetHeight(widget->height());
    setTpWidgetOrientation(widget->orientation());
    form()->shadowGroupBox->setChecked(widget->shadow()->enabled());
    form()->shadowWidget->setParameters(widget->shadow());
    m_loadedShadowColor = widget->shadow()->color();
    // Read back from the form after setParameters, so the later comparison meets the same
    // rounding. For example, alpha 100 of 255 is about 39 percent, but 39 percent gives about 99
    // again.
    m_loadedShadowOpacity = form()->shadowWidget->opacity();
}

bool TouchpanelEditWidget::updateEditedWidget()
{
    const QSharedPointer<TpWidget> widget = m_editedWidget;
    if (!widget)
        return false;
    using Settings = EditTpWidgetSettingsCommand::Settings;
    const Settings before = Settings::of(*widget);
    // Starting from a copy means a setting the form does not cover compares as equal and is
    // carried over unchanged.
    Settings after = before;
    after.rect = QRect(targetX(), targetY(), tpWidgetWidth(), tpWidgetHeight());
    after.orientation = tpWidgetOrientation();
    after.keepHandleInsideTrack = keepSliderHandleInsideTrack();
    after.theSameTextInAllStates = theSameTextInAllStates();
    const ShadowEditor* shadow = form()->shadowWidget;
    after.shadowEnabled = form()->shadowGroupBox->isChecked();
    // An untouched colour keeps its exact alpha.
    after.shadowColor = shadow->color() == m_loadedShadowColor && shadow->opacity() == m_loadedShadowOpacity
        ? m_loadedShadowColor
        : shadow->colorWithOpacity();
    after.shadowHorizontalOffset = shadow->horizontalOffset();
    after.shadowVerticalOffset = shadow->verticalOffset();
    after.shadowRadius = shadow->radius();

    const QList<TpWidgetItem*> looks = looksOf(widget->widgetType());
    // Works on a copy, so the widget's action stays as it was for the comparison below and for
    // undo.
    QSharedPointer<TpAction> newAction(widget->action() ? widget->action()->copy() : new TpAction);
    actionWidget()->updateAction(newAction);

    bool looksOrActionChanged = false;
    const QList<TpWidgetItem*> current = widget->widgetItems();
    // Empty or unequal lists count as a change at once, which also keeps the index valid for both
    // lists in the loop.
    if (current.isEmpty() || looks.isEmpty() || current.size() != looks.size()) {
        looksOrActionChanged = true;
    } else {
        for (int i = 0; i < current.size() && !looksOrActionChanged; ++i)
            looksOrActionChanged = !(*current.at(i) == *looks.at(i));
        // A widget without an action counts as changed even if the user touched nothing; testing
        // that first also avoids dereferencing null.
        if (!looksOrActionChanged)
            looksOrActionChanged = !widget->action() || *widget->action() != *newAction;
    }
    if (!looksOrActionChanged && after == before)
        return false;

    // Geometry, flags and shadow go in the same undo step as looks and action.
    auto* command = new EditTpWidgetSettingsCommand(m_page, widget, after);
    command->setText(tr("Edit widget"));
    // Made a child of the settings command, which owns it and runs it in the same step, so the
    // pointer need not be kept.
    if (looksOrActionChanged)
        new EditTpWidgetCommand(widget, looks, newAction, command);
    // QUndoStack takes ownership and runs redo during push, so the changes are applied when this
    // returns and the command must not be used afterwards.
    UndoStack::getUndoStack()->push(command);
    return true;
}
