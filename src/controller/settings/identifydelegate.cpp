#include "controller/settings/identifydelegate.h"

#include "controller/settings/externalmoduleidentifywidget.h"
#include "controller/settings/externalmodulestablemodel.h"

IdentifyDelegate::IdentifyDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QWidget* IdentifyDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* editor = new ExternalModuleIdentifyWidget(index.data(ExternalModulesTableModel::SerialNumberRole).toUInt(), parent);
    editor->setEnabled(!index.data(ExternalModulesTableModel::MissingRole).toBool());
    return editor;
}

QSize IdentifyDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(-1, 1);
}
