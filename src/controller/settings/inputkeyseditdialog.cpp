/*
 * Builds a one-row form for digital inputs and copies what the user changed to a list of model
 * rows. setData() stores the model and rows, then setWidgetsData() loads the values the rows
 * share, with signals blocked. From then on a change in a widget raises that field's flag, and
 * accept() writes the flagged fields to the rows. Values are read with Qt::UserRole and written
 * with Qt::EditRole, so the model must serve both.
 */
#include "controller/settings/inputkeyseditdialog.h"

#include "model/hardware/digitalinputconfig.h"
#include "widgets/nvbutton.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column numbers of the edited model, which must match InputKeysModel::Columns. The form's own
// table has no address column, so its cells are one lower: the type is model column 1 but sits in
// cell (0, 0).
enum Column { TypeColumn = 1, RepetitiveColumn = 2, RepeatTimeColumn = 3, LabelColumn = 4 };

} // namespace

InputKeysEditDialog::InputKeysEditDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setWindowTitle(tr("Edit digital inputs"));
    m_type = new QComboBox;
    // Each entry carries its enum value as item data, and lookups go through findData() and
    // currentData(), so the order of the entries is free.
    m_type->addItem(QIcon(), tr("Normal open"), int(DigitalInputConfig::NormalOpen));
    m_type->addItem(QIcon(), tr("Normal close"), int(DigitalInputConfig::NormalClose));
    m_type->addItem(QIcon(), tr("Ignore"), int(DigitalInputConfig::Ignore));
    m_type->setCurrentIndex(-1);
    m_repetitive = new QCheckBox;
    m_repeatTime = new QSpinBox;
    m_repeatTime->setRange(20, 10000);
    m_repeatTime->setValue(20);
    m_repeatTime->setSuffix(tr(" ms"));
    m_repeatTime->setSingleStep(1);
    m_label = new QLineEdit;

    m_table = new QTableWidget(1, 4, this);
    m_table->setHorizontalHeaderLabels({tr("Type"), tr("Repetitive"), tr("Repeat time"), tr("Label")});
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_type->setFrame(false);
    m_repeatTime->setFrame(false);
    m_label->setFrame(false);
    // A cell widget fills its cell, so the check box sits in a holder whose layout centres it.
    auto* holder = new QWidget;
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->setAlignment(Qt::AlignCenter);
    holderLayout->addWidget(m_repetitive);
    m_table->setCellWidget(0, 0, m_type);
    m_table->setCellWidget(0, 1, holder);
    m_table->setCellWidget(0, 2, m_repeatTime);
    m_table->setCellWidget(0, 3, m_label);
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_ok = new NvButton(tr("OK"), this);
    m_cancel = new NvButton(tr("Cancel"), this);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_table, 0, 0);
    grid->addLayout(buttons, 1, 0);
    adjustSize();

    connect(m_ok, &QPushButton::clicked, this, &InputKeysEditDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected last, so the start values set above raise no changed flag.
    connect(m_type, qOverload<int>(&QComboBox::currentIndexChanged), this, &InputKeysEditDialog::slotTypeChanged);
    connect(m_repetitive, &QCheckBox::clicked, this, &InputKeysEditDialog::slotRepetitveChanged);
    connect(m_repeatTime, qOverload<int>(&QSpinBox::valueChanged), this,
            &InputKeysEditDialog::slotRepetitveTimeChanged);
    connect(m_label, &QLineEdit::textChanged, this, &InputKeysEditDialog::slotLabelChanged);
}

void InputKeysEditDialog::setData(QAbstractItemModel* model, QModelIndexList selectedRows)
{
    m_rows = selectedRows;
    m_model = model;
    setWidgetsData();
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    adjustSize();
}

void InputKeysEditDialog::setWidgetsData()
{
    // Loading must not look like an edit: an unblocked setValue() could raise a flag, and OK would
    // then write the loaded value to every row.
    const QSignalBlocker typeBlocker(m_type);
    const QSignalBlocker repetitiveBlocker(m_repetitive);
    const QSignalBlocker timeBlocker(m_repeatTime);
    const QSignalBlocker labelBlocker(m_label);
    // first() needs a non-empty list, so an empty selection ends here.
    if (m_rows.isEmpty()) {
        m_type->setCurrentIndex(-1);
        m_repetitive->setChecked(false);
        m_repeatTime->setValue(20);
        return;
    }
    const QModelIndex& first = m_rows.first();
    const auto valueAt = [](const QModelIndex& row, int column) {
        return row.model()->index(row.row(), column).data(Qt::UserRole);
    };
    if (!first.model())
        return;
    const QVariant type = valueAt(first, TypeColumn);
    const QVariant repetitive = valueAt(first, RepetitiveColumn);
    const QVariant repeatTime = valueAt(first, RepeatTimeColumn);
    const QVariant label = valueAt(first, LabelColumn);
    bool sameType = true;
    bool sameRepetitive = true;
    bool sameTime = true;
    bool sameLabel = true;
    // The first row is the yardstick, and one row that differs settles a field as mixed. Rows
    // without a model are left out.
    for (const QModelIndex& row : qAsConst(m_rows)) {
        if (!row.model())
            continue;
        sameType = sameType && valueAt(row, TypeColumn).toInt() == type.toInt();
        sameRepetitive = sameRepetitive && valueAt(row, RepetitiveColumn).toBool() == repetitive.toBool();
        sameTime = sameTime && valueAt(row, RepeatTimeColumn).toInt() == repeatTime.toInt();
        sameLabel = sameLabel && valueAt(row, LabelColumn).toString() == label.toString();
    }
    // Fields on which the rows differ get a stand-by display. Repeat times 100 and 100 show 100;
    // 100 and 300 show 250, yet OK leaves both rows alone unless the user changes the box. A mixed
    // type shows no entry, a mixed repeat flag shows unticked, and a mixed label leaves the line
    // edit as it was.
    m_type->setCurrentIndex(sameType ? m_type->findData(type.toInt()) : -1);
    m_repetitive->setChecked(sameRepetitive && repetitive.toBool());
    m_repeatTime->setValue(sameTime ? repeatTime.toInt() : 250);
    if (sameLabel)
        m_label->setText(label.toString());
}

void InputKeysEditDialog::accept()
{
    // No selected entry counts as Ignore, which reaches the model only if the type flag is up.
    const int type = m_type->currentIndex() < 0 ? int(DigitalInputConfig::Ignore) : m_type->currentData().toInt();
    const bool repetitive = m_repetitive->isChecked();
    const int repeatTime = m_repeatTime->value();
    const QString label = m_label->text();
    for (const QModelIndex& row : qAsConst(m_rows)) {
        if (!row.model() || !m_model)
            continue;
        // The index comes from the row's own model but is written through m_model, so the two must
        // be the same model.
        const auto cell = [&row](int column) { return row.model()->index(row.row(), column); };
        // The flags, not the values, decide what is written: a time moved from 250 to 260 and back
        // still writes 250 to every row.
        if (m_typeChanged)
            m_model->setData(cell(TypeColumn), type, Qt::EditRole);
        if (m_repetitiveChanged)
            m_model->setData(cell(RepetitiveColumn), repetitive, Qt::EditRole);
        if (m_repeatTimeChanged)
            m_model->setData(cell(RepeatTimeColumn), repeatTime, Qt::EditRole);
        if (m_labelChanged)
            m_model->setData(cell(LabelColumn), label, Qt::EditRole);
    }
    QDialog::accept();
}

void InputKeysEditDialog::slotTypeChanged()
{
    m_typeChanged = true;
}

void InputKeysEditDialog::slotRepetitveChanged()
{
    m_repetitiveChanged = true;
}

void InputKeysEditDialog::slotRepetitveTimeChanged()
{
    m_repeatTimeChanged = true;
}

void InputKeysEditDialog::slotLabelChanged()
{
    m_labelChanged = true;
}
