/*
 * Lets the user pick or type a serial number and writes the text to the pairing model. A text
 * change goes to commitSender(), setModelData() stores it, and setEditorData() brings the model's
 * value back into the box.
 */
#include "controller/connection/configparingconnectwithdelegate.h"

#include "controller/connection/touchpanelsendconfigmodel.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

// The serial text of an unpaired panel's cell (serial number 0).
bool isUnpaired(const QString& serialText)
{
    return serialText.isEmpty() || serialText == QLatin1String("11000000");
}

} // namespace

ConfigParingConnectWithDelegate::ConfigParingConnectWithDelegate(QObject* parent) : PersistentEditorDelegate(parent) {}

QWidget* ConfigParingConnectWithDelegate::createEditorInternal(QWidget* parent) const
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    return combo;
}

QWidget* ConfigParingConnectWithDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                       const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(createEditorInternal(parent));
    if (auto* pairing = qobject_cast<const TouchpanelSendConfigModel*>(index.model())) {
        const QSignalBlocker blocker(combo);
        combo->setModel(pairing->connectWithPrioxyModel());
        // The column decides both the text on show and what findText() searches in
        // setEditorData().
        combo->setModelColumn(2);
    }
    // Connected last, so that the first row chosen while the list is set is not taken for a choice
    // of the user.
    connect(combo, &QComboBox::currentTextChanged, this, &ConfigParingConnectWithDelegate::commitSender);
    return combo;
}

void ConfigParingConnectWithDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    // Done before the early return below, so the cell follows the row's flags even when its text
    // has not changed.
    combo->setEnabled(index.flags().testFlag(Qt::ItemIsEnabled));
    // A remembered pairing shows as soon as the row is made or the pair is set; an
    // unpaired panel shows an empty choice rather than the text of serial number 0.
    const QString serial = index.data(Qt::DisplayRole).toString();
    const QString shown = isUnpaired(serial) ? QString() : serial;
    if (combo->currentText() == shown)
        return;
    // Without the blocker, showing the model's value would be committed as if the user had entered
    // it.
    const QSignalBlocker blocker(combo);
    // A serial that is not in the list, such as one typed by hand, is shown as plain edit text.
    const int row = combo->findText(shown);
    if (row != -1)
        combo->setCurrentIndex(row);
    else
        combo->setEditText(shown);
}

void ConfigParingConnectWithDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                   const QModelIndex& index) const
{
    model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}
