/*
 * Keeps a check box in step with the model in both directions: createEditor() builds the box and
 * commits each toggle, while setEditorData() copies the model's value back into it. paint() draws
 * nothing.
 */
#include "controller/monitoring/panelconfigdownloadselectiondelegate.h"

#include <QCheckBox>

PanelConfigDownloadSelectionDelegate::PanelConfigDownloadSelectionDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void PanelConfigDownloadSelectionDelegate::paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const {}

QWidget* PanelConfigDownloadSelectionDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                            const QModelIndex& index) const
{
    auto* box = new QCheckBox(parent);
    // Set before the connection below, so filling in the starting value commits nothing.
    box->setChecked(index.data().toBool());
    // Each tick reaches the model at once, not only when the editor closes.
    connect(box, &QCheckBox::toggled, this, [this, box] {
        emit const_cast<PanelConfigDownloadSelectionDelegate*>(this)->commitData(box);
    });
    return box;
}

void PanelConfigDownloadSelectionDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QCheckBox*>(editor))
        box->setChecked(index.data().toBool());
}
