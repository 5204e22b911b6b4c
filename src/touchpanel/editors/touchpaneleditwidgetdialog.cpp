/*
 * Shows the edit form in a scroll area with OK and Cancel, and offers a static call that runs a
 * whole edit. That call loads the widget, waits for the user and has the form write back only
 * after OK. The remembered geometry is the add dialog's static array.
 */
#include "touchpanel/editors/touchpaneleditwidgetdialog.h"

#include "touchpanel/editors/touchpaneladdwidgetdialog.h"
#include "touchpanel/editors/touchpaneleditwidget.h"
#include "model/touchpanel/tpwidget.h"

#include <QDialogButtonBox>
#include <QScrollArea>
#include <QVBoxLayout>

TouchpanelEditWidgetDialog::TouchpanelEditWidgetDialog(TpConfig* config, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Edit widget"));
    auto* layout = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    m_form = new TouchpanelEditWidget(config, content);
    contentLayout->addWidget(m_form);
    contentLayout->addStretch(1);
    scroll->setWidget(content);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(scroll);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Opens with the size and place of whichever dialog, add or edit, closed last.
    if (!TouchpanelAddWidgetDialog::m_geometry.isEmpty())
        restoreGeometry(TouchpanelAddWidgetDialog::m_geometry);
}

void TouchpanelEditWidgetDialog::setEditedWidget(const QSharedPointer<TpWidget>& widget)
{
    m_editedWidget = widget;
    // This flag is the dialog's own copy for its property. The form loads its flag from the widget
    // in the call below, and that one is written back.
    if (widget)
        setTheSameTextInAllStates(widget->theSameTextInAllStates());
    m_form->setEditedWidget(widget);
}

void TouchpanelEditWidgetDialog::setEditedPage(const QSharedPointer<TpPage>& page)
{
    m_form->setEditedPage(page);
}

bool TouchpanelEditWidgetDialog::updateEditedWidget()
{
    return m_form->updateEditedWidget();
}

void TouchpanelEditWidgetDialog::setPositionVisible(bool visible)
{
    m_form->setPositionVisible(visible);
}

void TouchpanelEditWidgetDialog::setTheSameTextInAllStates(bool same)
{
    // The flag starts as false, so loading a widget whose flag is false emits nothing.
    if (m_theSameTextInAllStates == same)
        return;
    m_theSameTextInAllStates = same;
    emit theSameTextInAllStatesChanged(same);
}

void TouchpanelEditWidgetDialog::done(int r)
{
    // Taken before the base class hides the dialog, and on Cancel too.
    TouchpanelAddWidgetDialog::m_geometry = saveGeometry();
    QDialog::done(r);
}

bool TouchpanelEditWidgetDialog::editWidget(TpConfig* config, const QSharedPointer<TpPage>& page,
                                            const QSharedPointer<TpWidget>& widget, QWidget* parent)
{
    if (!widget)
        return false;
    TouchpanelEditWidgetDialog dialog(config, parent);
    // Without a page a position has no meaning to the user, so only the fields are hidden; x and y
    // are still loaded and read back.
    if (!page)
        dialog.setPositionVisible(false);
    dialog.setEditedWidget(widget);
    dialog.setEditedPage(page);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The form outlives exec, since the dialog is a local object, so its fields can still be read.
    // False therefore means either Cancel or an OK that changed nothing.
    return dialog.updateEditedWidget();
}
