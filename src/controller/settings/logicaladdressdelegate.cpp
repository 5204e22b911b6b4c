#include "controller/settings/logicaladdressdelegate.h"

#include "controller/settings/externalmodulestablemodel.h"
#include "controller/settings/keyboardlogicalinputswidget.h"

#include <QSignalBlocker>
#include <QSpinBox>

LogicalAddressDelegate::LogicalAddressDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void LogicalAddressDelegate::setBounds(int digitalMaximum, int analogMaximum)
{
    m_digitalMaximum = qMax(1, digitalMaximum);
    m_analogMaximum = qBound(1, analogMaximum, 256);
}

QWidget* LogicalAddressDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* editor = new KeyboardLogicalInputsWidget(parent);
    editor->setDigitalVisible(index.data(ExternalModulesTableModel::DigitalInputsCountRole).toInt() > 0);
    editor->setAnalogVisible(index.data(ExternalModulesTableModel::AnalogInputsCountRole).toInt() > 0);
    editor->setEnabled(!index.data(ExternalModulesTableModel::MissingRole).toBool());
    return editor;
}

void LogicalAddressDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* widget = qobject_cast<KeyboardLogicalInputsWidget*>(editor);
    if (!widget)
        return;
    // Loading the stored addresses is no edit.
    const QSignalBlocker blocker(widget);
    const QSignalBlocker digitalBlocker(widget->digitalSpinBox());
    const QSignalBlocker analogBlocker(widget->analogSpinBox());
    widget->digitalSpinBox()->setRange(1, m_digitalMaximum);
    widget->analogSpinBox()->setRange(1, m_analogMaximum);
    widget->digitalSpinBox()->setValue(index.data(ExternalModulesTableModel::DigitalAddressRole).toInt() + 1);
    widget->analogSpinBox()->setValue(index.data(ExternalModulesTableModel::AnalogAddressRole).toInt() + 1);
    widget->setDigitalVisible(index.data(ExternalModulesTableModel::DigitalInputsCountRole).toInt() > 0);
    widget->setAnalogVisible(index.data(ExternalModulesTableModel::AnalogInputsCountRole).toInt() > 0);
}

void LogicalAddressDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* widget = qobject_cast<KeyboardLogicalInputsWidget*>(editor);
    if (!widget)
        return;
    const QPair<ushort, ushort> addresses(ushort(widget->digitalSpinBox()->value() - 1),
                                          ushort(widget->analogSpinBox()->value() - 1));
    model->setData(index, QVariant::fromValue(addresses), ExternalModulesTableModel::LogicalAddressesRole);
}

QSize LogicalAddressDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(150, 48);
}
