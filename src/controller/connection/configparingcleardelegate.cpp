/*
 * Supplies a centred check box as the cell's editor; with the data methods empty in the header,
 * its state never touches the model.
 */
#include "controller/connection/configparingcleardelegate.h"

#include "widgets/alignedcheckbox.h"

ConfigParingClearDelegate::ConfigParingClearDelegate(QObject* parent) : PersistentEditorDelegate(parent) {}

QWidget* ConfigParingClearDelegate::createEditorInternal(QWidget* parent) const
{
    return new AlignedCheckBox(Qt::AlignCenter, parent);
}

QWidget* ConfigParingClearDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return createEditorInternal(parent);
}
