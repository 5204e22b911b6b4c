/*
 * Shows one check box per column of the given tree view, ticked while that column is visible, and
 * writes the ticks back to the view when the dialog is accepted. Cancel goes to reject() and
 * leaves the view as it was.
 */
#include "controller/rdm/rdmviewsettingsdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QSpacerItem>
#include <QTreeView>
#include <QVBoxLayout>

RdmViewSettingsDialog::RdmViewSettingsDialog(QTreeView* view, QWidget* parent)
    : QDialog(parent)
    , m_view(view)
{
    setWindowTitle(tr("Table columns"));
    auto* layout = new QVBoxLayout(this);
    const QAbstractItemModel* model = view ? view->model() : nullptr;
    const int columns = model ? model->columnCount() : 0;
    for (int column = 0; column < columns; ++column) {
        auto* box = new QCheckBox(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), this);
        box->setChecked(!view->isColumnHidden(column));
        // Number, label and firmware always stay as they are.
        box->setEnabled(column != 0 && column != 1 && column != 10);
        layout->addWidget(box);
        m_checkBoxes.append(box);
    }
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &RdmViewSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &RdmViewSettingsDialog::reject);
}

void RdmViewSettingsDialog::accept()
{
    // A box's position in the list is its column number, since the constructor appended one box
    // per column in order. The disabled boxes are written too, with the state they were loaded
    // with.
    if (m_view)
        for (int column = 0; column < m_checkBoxes.size(); ++column)
            m_view->setColumnHidden(column, !m_checkBoxes.at(column)->isChecked());
    QDialog::accept();
}
