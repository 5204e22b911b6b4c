/*
 * Fills a two-column table with a tick box and a file name per row and hands back the names that
 * are ticked. The constructor lays out the table and wires the buttons, setLogMapFile reads the
 * names from a device, and selectedFileNames collects the result. The ticks live only in the cell
 * widgets of column 0, so bulk selection and the final read both walk those widgets.
 */
#include "controller/monitoring/logmapselectiondialog.h"

#include "widgets/nvbutton.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextStream>
#include <QVBoxLayout>

LogMapSelectionDialog::LogMapSelectionDialog()
    : QDialog(nullptr)
    , m_table(new QTableWidget(0, 2, this))
{
    setWindowTitle(tr("Download log"));
    m_table->horizontalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    auto* selection = new QHBoxLayout;
    selection->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* selectAllButton = new NvButton(tr("Select all"), this);
    auto* deselectAllButton = new NvButton(tr("Deselect all"), this);
    selection->addWidget(selectAllButton);
    selection->addWidget(deselectAllButton);
    layout->addLayout(selection);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* buttons = new QHBoxLayout;
    buttons->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* cancelButton = new NvButton(tr("Cancel"), this);
    m_downloadButton = new NvButton(tr("Download selected"), this);
    buttons->addWidget(cancelButton);
    buttons->addWidget(m_downloadButton);
    layout->addLayout(buttons);

    connect(selectAllButton, &QPushButton::clicked, this, &LogMapSelectionDialog::selectAll);
    connect(deselectAllButton, &QPushButton::clicked, this, &LogMapSelectionDialog::deselectAll);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_downloadButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Rows are appended to those already in the table. A null device, or one that can't be opened for
// reading, leaves the table as it was.
void LogMapSelectionDialog::setLogMapFile(QIODevice* device)
{
    if (!device)
        return;
    if (device->isOpen())
        device->close(); // still open from the transfer
    if (!device->open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // The main log's name is the controller's, never a translated text.
    QStringList names{QStringLiteral("Log.txt")};
    QTextStream stream(device);
    // One name per line: an empty device still gives the single row "Log.txt", and a map of two
    // lines gives three rows.
    while (!stream.atEnd())
        names.append(stream.readLine());
    device->close();

    for (const QString& name : names) {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        auto* box = new QTableWidgetItem;
        box->setFlags(Qt::ItemIsEnabled);
        m_table->setItem(row, 0, box);
        auto* check = new QCheckBox(m_table);
        check->setChecked(true);
        m_table->setCellWidget(row, 0, check);
        auto* item = new QTableWidgetItem(name);
        // Without the editable flag the name can't be changed in the view, which matters because
        // selectedFileNames returns this cell's text.
        item->setFlags(Qt::ItemIsEnabled);
        m_table->setItem(row, 1, item);
    }
    // Every name whole: the table is as wide as its columns want.
    m_table->resizeColumnsToContents();
    // Row header, both frame edges and the scroll bar are added to the columns. With 20, 2 x 1 and
    // 15 pixels and columns of 30 and 200, the minimum width is 267.
    int width = m_table->verticalHeader()->sizeHint().width() + 2 * m_table->frameWidth()
        + m_table->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < m_table->columnCount(); ++column)
        width += m_table->columnWidth(column);
    m_table->setMinimumWidth(width);
}

QStringList LogMapSelectionDialog::selectedFileNames() const
{
    QStringList names;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        auto* check = qobject_cast<QCheckBox*>(m_table->cellWidget(row, 0));
        if (check && check->isChecked())
            names.append(m_table->item(row, 1)->text());
    }
    return names;
}

void LogMapSelectionDialog::setAllChecked(bool checked)
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (auto* check = qobject_cast<QCheckBox*>(m_table->cellWidget(row, 0)))
            check->setChecked(checked);
    }
}

void LogMapSelectionDialog::selectAll()
{
    setAllChecked(true);
}

void LogMapSelectionDialog::deselectAll()
{
    setAllChecked(false);
}
