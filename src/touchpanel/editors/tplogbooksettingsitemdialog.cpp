/*
 * Shows the two states of a log setting in a pair of editors and works through an item of its own.
 * Loading assigns the caller's item to that one and fills the widgets from it; storing runs the
 * other way, widgets first, then the assignment to the caller's item. OK and Cancel only close the
 * dialog, so storing is a separate call.
 */
#include "touchpanel/editors/tplogbooksettingsitemdialog.h"

#include "touchpanel/editors/tplogbooksettingsitemstateeditor.h"
#include "model/touchpanel/tplogsettingsitem.h"
#include "model/touchpanel/tplogsettingsitemstate.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QVBoxLayout>

TpLogBookSettingsItemDialog::TpLogBookSettingsItemDialog(QWidget* parent)
    : QDialog(parent)
    , m_item(QSharedPointer<TpLogSettingsItem>::create())
{
    m_onEditor = new TpLogBookSettingsItemStateEditor;
    m_offEditor = new TpLogBookSettingsItemStateEditor;
    m_onGroup = createGroupBox(tr("State ON"), m_onEditor);
    m_offGroup = createGroupBox(tr("State OFF"), m_offEditor);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_onGroup);
    layout->addWidget(m_offGroup);
    layout->addStretch(1);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // m_item is passed to the method that fills from it, so the assignment is skipped and the
    // widgets just take the new item's initial values.
    updateFromLogSettingsItem(m_item);
}

QGroupBox* TpLogBookSettingsItemDialog::createGroupBox(const QString& title,
                                                       TpLogBookSettingsItemStateEditor* editor) const
{
    // Has no parent yet; the dialog's layout adopts the group when it is added, as the group's own
    // layout adopts the editor.
    auto* group = new QGroupBox(title);
    group->setCheckable(true);
    group->setChecked(true);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(editor);
    return group;
}

void TpLogBookSettingsItemDialog::updateFromLogSettingsItem(QSharedPointer<TpLogSettingsItem> item)
{
    if (!item)
        return;
    if (item != m_item)
        *m_item = *item;
    m_onGroup->setChecked(m_item->stateOn()->enabled());
    m_onEditor->updateFromLogSettingsItemState(m_item->stateOn());
    m_offGroup->setChecked(m_item->stateOff()->enabled());
    m_offEditor->updateFromLogSettingsItemState(m_item->stateOff());
}

void TpLogBookSettingsItemDialog::updateLogSettingsItem(QSharedPointer<TpLogSettingsItem> item)
{
    m_item->stateOn()->setEnabled(m_onGroup->isChecked());
    // Text and colour are stored for an unchecked group too, so unticking a state keeps its
    // message.
    m_onEditor->updateLogSettingsItemState(m_item->stateOn());
    m_item->stateOff()->setEnabled(m_offGroup->isChecked());
    m_offEditor->updateLogSettingsItemState(m_item->stateOff());
    // With a null item the entries still reach m_item but are not passed on.
    if (item && item != m_item)
        *item = *m_item;
}
