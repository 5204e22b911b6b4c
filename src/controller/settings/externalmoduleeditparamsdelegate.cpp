#include "controller/settings/externalmoduleeditparamsdelegate.h"

#include "controller/settings/externalmoduleedit.h"
#include "controller/settings/externalmodulestablemodel.h"

ExternalModuleEditParamsDelegate::ExternalModuleEditParamsDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QWidget* ExternalModuleEditParamsDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                        const QModelIndex& index) const
{
    auto* editor = new ExternalModuleEdit(parent);
    editor->setEnabled(!index.data(ExternalModulesTableModel::MissingRole).toBool());
    return editor;
}
