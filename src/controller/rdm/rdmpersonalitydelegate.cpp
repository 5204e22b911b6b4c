/*
 * Edits a device's personality with a combo box that shares the device's own list model. Opening
 * the editor also requests the descriptions still missing, and those that arrive later can appear
 * in the open list through that shared model.
 */
#include "controller/rdm/rdmpersonalitydelegate.h"

#include "link/rdmpersonalitylistmodel.h"
#include "controller/rdm/rdmtreemodel.h"

#include <QComboBox>

RdmPersonalityDelegate::RdmPersonalityDelegate(QObject* parent)
    : RdmItemDelegate(parent)
{
}

QSize RdmPersonalityDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(200, -1);
}

QWidget* RdmPersonalityDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* combo = new QComboBox(parent);
    setEditorData(combo, index);
    QModelIndex source = index;
    RdmTreeModel* tree = RdmTreeModel::behind(index.model(), &source);
    const AbstractRdmDevice* device = tree ? tree->deviceFromIndex(source) : nullptr;
    // The editor opens without a request when the index leads to no tree model or device.
    if (device) {
        const QList<int> missing = device->personalityModel()->emptyIndexes();
        if (!missing.isEmpty())
            emit updatePersonalityList(RdmDev(device), missing);
    }
    return combo;
}

void RdmPersonalityDelegate::destroyEditor(QWidget* editor, const QModelIndex&) const
{
    // Deferred deletion lets an event handler of the combo box that is still running finish first.
    editor->deleteLater();
}

void RdmPersonalityDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
        return;
    auto* model = index.data(RdmTreeModel::PersonalityModelRole).value<RdmPersonalityListModel*>();
    // Setting a model resets the current row, so the same model is not set twice and the row is
    // chosen afterwards.
    if (model && combo->model() != model)
        combo->setModel(model);
    combo->setCurrentIndex(index.data(RdmTreeModel::PersonalityIndexRole).toInt());
}

void RdmPersonalityDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    QModelIndex source = index;
    RdmTreeModel* tree = RdmTreeModel::behind(model, &source);
    // Combo rows count from 0 and personalities from 1: picking the third row, index 2, sends 3.
    if (combo && tree)
        tree->setCurrentPersonalityIndex(source, combo->currentIndex() + 1);
}
