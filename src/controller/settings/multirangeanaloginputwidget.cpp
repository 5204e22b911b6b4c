/*
 * Shows the zones of one analog input channel as table rows and writes edits straight back into
 * them. New and Delete change only the channel; its multizoneAdded and multizoneRemoved signals,
 * connected in setChannels, then insert or drop the matching row. Row number and zone index have
 * to stay equal, because rows are used as zone indexes throughout. Changes of a bound or of the
 * rows end in checkMultizonesRanges, which refreshes the voltage texts and the overlap warning.
 */
#include "controller/settings/multirangeanaloginputwidget.h"

#include "controller/settings/inputlevel.h"
#include "controller/settings/tableitemlineedit.h"
#include "controller/settings/tableitemspinbox.h"
#include "widgets/iconloader.h"
#include "widgets/iconmessagebox.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

MultirangeAnalogInputWidget::MultirangeAnalogInputWidget(bool voltageColumn, QWidget* parent)
    : QWidget(parent)
    , m_voltageColumn(voltageColumn)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_table = new QTableWidget(this);
    // One translated string holds all headings, so a translation has to keep the semicolons: the
    // number of parts becomes the column count, and the voltage text goes into column 3.
    const QStringList headers =
        (m_voltageColumn ? tr("Name;From;To;Voltage") : tr("Name;From;To")).split(QLatin1Char(';'));
    m_table->setColumnCount(headers.size());
    m_table->setHorizontalHeaderLabels(headers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_table);

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("Multirange analog input tool bar"));
    m_addAction = toolBar->addAction(IconLoader::getInstance()->getIcon(QStringLiteral("tool_add")), tr("New"));
    m_removeAction = toolBar->addAction(IconLoader::getInstance()->getIcon(QStringLiteral("tool_rem")), tr("Delete"));
    for (QAction* action : {m_addAction, m_removeAction}) {
        action->setToolTip(action->text());
        action->setStatusTip(action->text());
    }
    m_warning = new QLabel(toolBar);
    m_warning->setStyleSheet(QStringLiteral("QLabel {color: red;}"));
    // A widget in a tool bar is shown and hidden through the action that addWidget returns, not
    // through the label itself.
    m_warningAction = toolBar->addWidget(m_warning);
    m_warningAction->setVisible(false);
    layout->addWidget(toolBar);

    connect(m_addAction, &QAction::triggered, this, &MultirangeAnalogInputWidget::slotAddMultizone);
    connect(m_removeAction, &QAction::triggered, this, &MultirangeAnalogInputWidget::slotRemoveMultizone);
    connect(&m_mapper, &QSignalMapper::mappedInt, this, &MultirangeAnalogInputWidget::focusIn, Qt::UniqueConnection);
}

bool MultirangeAnalogInputWidget::isWarningShown() const
{
    return m_warningAction->isVisible();
}

// Binds the table only when the list holds exactly one non-null channel; an empty list, several
// channels or a null one leave the table empty and the widget disabled.
void MultirangeAnalogInputWidget::setChannels(QList<QSharedPointer<AnalogInputConfig>> channels)
{
    if (m_channel) {
        disconnect(m_channel.data(), nullptr, this, nullptr);
        // Rows go from last to first, so those still present keep the zone index by which
        // checkMultizonesRanges reads them.
        for (int row = m_table->rowCount() - 1; row >= 0; --row) {
            m_table->removeRow(row);
            checkMultizonesRanges();
        }
        m_channel.reset();
    }
    m_table->setRowCount(0);
    if (channels.size() == 1 && channels.first()) {
        m_channel = channels.first();
        setEnabled(m_channel->getMode() == AnalogInputConfig::Multirange);
        connect(m_channel.data(), &AnalogInputConfig::modeChanged, this,
                &MultirangeAnalogInputWidget::channelModeChanged);
        if (m_channel->getMode() == AnalogInputConfig::Multirange) {
            // Zones that exist already send no signal, so their rows are built by calling the slot
            // directly.
            for (int i = 0; i < m_channel->getMultizonesCount(); ++i)
                channelMultizoneAdded(i);
            connect(m_channel.data(), &AnalogInputConfig::multizoneAdded, this,
                    &MultirangeAnalogInputWidget::channelMultizoneAdded);
            connect(m_channel.data(), &AnalogInputConfig::multizoneRemoved, this,
                    &MultirangeAnalogInputWidget::channelMultizoneRemoved);
        }
    }
    checkMultizonesRanges();
    if (!m_channel)
        setEnabled(false);
}

void MultirangeAnalogInputWidget::channelModeChanged(AnalogInputConfig::Mode mode)
{
    setEnabled(m_channel && mode == AnalogInputConfig::Multirange);
}

void MultirangeAnalogInputWidget::channelMultizoneAdded(int index)
{
    if (!m_channel)
        return;
    const QSharedPointer<AnalogInputZoneConfig> range = m_channel->getMultizone(index);
    if (!range)
        return;
    m_table->insertRow(index);
    // A default name is replaced before the editor reads it, so the cell shows the generated name.
    if (range->isDefaultName())
        generateNewMultizoneName(range, index);

    auto* name = new TableItemLineEdit;
    auto* from = new TableItemSpinBox;
    auto* to = new TableItemSpinBox;
    from->setRange(0, 255);
    to->setRange(0, 255);
    connect(from, qOverload<int>(&QSpinBox::valueChanged), to, &TableItemSpinBox::setMinimum_1);
    connect(to, qOverload<int>(&QSpinBox::valueChanged), from, &TableItemSpinBox::setMaximum_1);
    // The editors are filled before they are connected to the zone, so showing a zone does not
    // write into it.
    name->setText(range->getName());
    from->setValue(range->getFrom());
    to->setValue(range->getTo());

    // A raw pointer in the connections does not keep the zone alive; Qt drops them when the zone
    // is destroyed.
    AnalogInputZoneConfig* target = range.data();
    connect(name, &QLineEdit::textChanged, target, &NamedEntity::setName);
    connect(from, qOverload<int>(&QSpinBox::valueChanged), target, &AnalogInputZoneConfig::setFrom);
    connect(to, qOverload<int>(&QSpinBox::valueChanged), target, &AnalogInputZoneConfig::setTo);
    m_table->setCellWidget(index, 0, name);
    m_table->setCellWidget(index, 1, from);
    m_table->setCellWidget(index, 2, to);
    const QList<QWidget*> editors{name, from, to};
    for (int column = 0; column < editors.size(); ++column) {
        QWidget* editor = editors.at(column);
        if (column == 0)
            connect(name, &TableItemLineEdit::focusIn, &m_mapper, qOverload<>(&QSignalMapper::map), Qt::UniqueConnection);
        else
            connect(static_cast<TableItemSpinBox*>(editor), &TableItemSpinBox::focusIn, &m_mapper,
                    qOverload<>(&QSignalMapper::map), Qt::UniqueConnection);
        // The mapped number is the column, because a row number would go stale once rows are
        // inserted or removed above it.
        m_mapper.setMapping(editor, column);
    }
    // Connected after setFrom and setTo: Qt calls slots in the order of connection, so the check
    // already sees the new bound in the zone.
    connect(from, qOverload<int>(&QSpinBox::valueChanged), this, &MultirangeAnalogInputWidget::checkMultizonesRanges);
    connect(to, qOverload<int>(&QSpinBox::valueChanged), this, &MultirangeAnalogInputWidget::checkMultizonesRanges);
    if (m_voltageColumn) {
        auto* item = new QTableWidgetItem;
        // Without ItemIsEditable the voltage is read-only; it is derived from the bounds.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        m_table->setItem(index, 3, item);
    }
    checkMultizonesRanges();
}

void MultirangeAnalogInputWidget::channelMultizoneRemoved(int index)
{
    if (!m_channel)
        return;
    if (index >= 0 && index < m_table->rowCount())
        m_table->removeRow(index);
    checkMultizonesRanges();
}

// Finds overlaps by asking the channel for the zones at each value from 0 to 255. If zones 0 and 1
// both come back for value 90, both indexes are collected and the warning names 1, 2, counted from
// one.
void MultirangeAnalogInputWidget::checkMultizonesRanges()
{
    if (m_voltageColumn && m_channel) {
        for (int row = 0; row < m_table->rowCount(); ++row) {
            const QSharedPointer<AnalogInputZoneConfig> range = m_channel->getMultizone(row);
            QTableWidgetItem* item = m_table->item(row, 3);
            if (range && item)
                item->setText(QStringLiteral("%1 - %2 V").arg(inputLevelVolts(range->getFrom()),
                                                              inputLevelVolts(range->getTo())));
        }
    }
    QList<int> rows;
    if (m_channel) {
        QSet<int> found;
        for (int value = 0; value <= 255; ++value) {
            const QList<QSharedPointer<AnalogInputZoneConfig>> ranges = m_channel->getMultizonesAtValue(value);
            if (ranges.size() < 2)
                continue;
            for (const auto& range : ranges) {
                const int index = m_channel->getMultizoneIndex(range);
                if (index != -1)
                    found.insert(index);
            }
        }
        rows = found.values();
        // A set has no order, and the text below takes the first and last entries as lowest and
        // highest.
        std::sort(rows.begin(), rows.end());
    }
    if (rows.isEmpty()) {
        m_warningAction->setVisible(false);
        return;
    }
    QString list;
    // More than five rows are shortened to the two ends: 0, 1, 2, 3, 4 and 7 give 1-8, while 1 and
    // 2 alone give 2, 3.
    if (rows.size() > 5) {
        list = QStringLiteral("%1-%2").arg(rows.first() + 1).arg(rows.last() + 1);
    } else {
        QStringList numbers;
        for (int row : qAsConst(rows))
            numbers.append(QString::number(row + 1));
        list = numbers.join(QStringLiteral(", "));
    }
    m_warning->setText(tr("Ranges %1 are overlapping!").arg(list));
    m_warningAction->setVisible(true);
}

// Expects the range to be in the channel already, so a count of one means it is the only zone.
// Otherwise the number is one above the highest in use: Range 1 and Range 4 lead to Range 5.
void MultirangeAnalogInputWidget::generateNewMultizoneName(QSharedPointer<AnalogInputZoneConfig> range, int)
{
    if (m_channel->getMultizonesCount() == 1) {
        range->setName(tr("Range 1"));
        return;
    }
    // The translated pattern has to keep the capture group, from which the number is read. It is
    // not anchored, so a name that merely contains such text counts too.
    const QRegularExpression pattern(tr("Range (\\d+)"));
    int highest = 0;
    for (int i = 0; i < m_channel->getMultizonesCount(); ++i) {
        const QSharedPointer<AnalogInputZoneConfig> other = m_channel->getMultizone(i);
        if (!other)
            continue;
        // The name being replaced is the default one; only given names count.
        if (other == range && other->isDefaultName())
            continue;
        const QRegularExpressionMatch match = pattern.match(other->getName());
        if (match.hasMatch())
            highest = qMax(highest, match.captured(1).toInt());
    }
    range->setName(tr("Range %1").arg(highest + 1));
}

// Fits the new zone between its neighbours, in front of the last entry of the selection or at the
// end without one. Between 0-99 and 150-255 it gets 100-149; between 0-99 and 100-255 it gets
// 100-100.
void MultirangeAnalogInputWidget::slotAddMultizone()
{
    if (!m_channel)
        return;
    QSharedPointer<AnalogInputZoneConfig> range(new AnalogInputZoneConfig);
    const QModelIndexList selected = m_table->selectionModel()->selectedRows();
    const int position = selected.isEmpty() ? m_channel->getMultizonesCount() : selected.last().row();
    int from = 0;
    int to = 255;
    if (const QSharedPointer<AnalogInputZoneConfig> before = m_channel->getMultizone(position - 1)) {
        if (before->getTo() <= 254)
            from = before->getTo() + 1;
    }
    if (const QSharedPointer<AnalogInputZoneConfig> after = m_channel->getMultizone(position)) {
        if (after->getFrom() > 0)
            to = after->getFrom() - 1;
    }
    // Touching neighbours leave no gap: the new range keeps one value rather than end
    // before it starts.
    if (to < from)
        to = from;
    range->setFrom(from);
    range->setTo(to);
    // Only the channel is changed here; the table row follows from its multizoneAdded signal.
    m_channel->insertMultizone(position, range);
}

void MultirangeAnalogInputWidget::slotRemoveMultizone()
{
    if (!m_channel || m_table->rowCount() == 0)
        return;
    // Holds the zones rather than their rows, because a removal shifts the indexes of the zones
    // behind it; each index is looked up again just before removing.
    QList<QSharedPointer<AnalogInputZoneConfig>> chosen;
    const QModelIndexList selected = m_table->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        chosen.append(m_channel->getMultizone(m_table->rowCount() - 1));
    } else {
        for (const QModelIndex& index : selected)
            chosen.append(m_channel->getMultizone(index.row()));
    }
    const int answer = IconMessageBox::question(this, tr("Confirm delete ranges"),
                                                tr("Do you want to delete selected ranges?"),
                                                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    for (const auto& range : qAsConst(chosen)) {
        const int index = m_channel->getMultizoneIndex(range);
        if (index >= 0)
            m_channel->removeMultizone(index);
    }
}

// The mapper tells only the column, so the row is found by looking for the editor that has the
// focus. Making its cell current selects the row, so New and Delete act on the row being edited.
void MultirangeAnalogInputWidget::focusIn(int column)
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QWidget* editor = m_table->cellWidget(row, column);
        if (editor && editor->hasFocus()) {
            m_table->setCurrentCell(row, column);
            return;
        }
    }
}
