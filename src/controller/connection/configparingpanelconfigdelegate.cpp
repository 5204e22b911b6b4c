/*
 * Stores the choice as a row number of the shared configuration list, not as text. Row 0 is the
 * "none" entry, and the order of that list therefore gives the stored numbers their meaning.
 */
#include "controller/connection/configparingpanelconfigdelegate.h"

#include "controller/connection/touchpanelsendconfigmodel.h"

#include <QComboBox>
#include <QSignalBlocker>

ConfigParingPanelConfigDelegate::ConfigParingPanelConfigDelegate(QObject* parent) : PersistentEditorDelegate(parent) {}

QWidget* ConfigParingPanelConfigDelegate::createEditorInternal(QWidget* parent) const { return new QComboBox(parent); }

QWidget* ConfigParingPanelConfigDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                       const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(createEditorInternal(parent));
    if (auto* pairing = qobject_cast<const TouchpanelSendConfigModel*>(index.model()))
        combo->setModel(pairing->panelConfigModel());
    // Connected after setModel(), which selects a row by itself and would otherwise commit it.
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ConfigParingPanelConfigDelegate::commitSender);
    return combo;
}

void ConfigParingPanelConfigDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (index.column() != TouchpanelSendConfigModel::ConfigurationColumn)
        return;
    auto* combo = static_cast<QComboBox*>(editor);
    // Keeps the value read from the model from going back to it as an edit.
    const QSignalBlocker blocker(combo);
    // A cell without a value converts to 0 and so shows the first entry.
    combo->setCurrentIndex(index.data(Qt::DisplayRole).toInt());
}

void ConfigParingPanelConfigDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                   const QModelIndex& index) const
{
    model->setData(index, static_cast<QComboBox*>(editor)->currentIndex(), Qt::EditRole);
}
