/*
 * Builds the fixed list of six section models and passes schedules on to them. A row gives a view
 * the section's flags and the section model itself, from which the view reads the lines. A new
 * schedule goes from updateFromTimerData to each section and on to its lines, which signal their
 * own changes, so this outer model emits nothing for it.
 */
#include "model/touchpanel/tptimerdisplaymodel.h"

TpTimerDisplayModel::TpTimerDisplayModel(QObject* parent)
    : QAbstractListModel(parent)
{
    // Makes the pointer type known at run time, since SectionModelRole hands it out inside a
    // QVariant.
    qRegisterMetaType<TpTimerDisplaySectionModel*>();
    using Item = TpTimerDisplayModelItem;
    // Row order follows the Section bits: row r belongs to bit 1 << r, so row 3, the months,
    // matches 8.
    const QList<QList<Item>> sections = {
        { Item(tr("Hours:"), TpTimerDisplayItem::HoursSubsection), Item(tr("Minutes:"), TpTimerDisplayItem::MinutesSubsection) },
        { Item(tr("Days of week:"), TpTimerDisplayItem::WeekDaysSubsection) },
        { Item(tr("Days of month:"), TpTimerDisplayItem::MonthDaysSubsection) },
        { Item(tr("Months:"), TpTimerDisplayItem::MonthsSubsection) },
        { Item(tr("Year:"), TpTimerDisplayItem::YearSubsection) },
        { Item(tr("Next timer:"), TpTimerDisplayItem::NextEventSubsection) },
    };
    for (const QList<Item>& lines : sections)
        m_sections.append(new TpTimerDisplaySectionModel(lines, this));
    // Relies on the next-timer section being last. Its text isn't a schedule field, so it can't be
    // edited.
    m_sections.last()->setEditable(false);
}

int TpTimerDisplayModel::rowCount(const QModelIndex&) const
{
    return m_sections.size();
}

TpTimerDisplaySectionModel* TpTimerDisplayModel::sectionAt(int row) const
{
    // Null for a row out of range and also for a section that has been destroyed, so callers must
    // check.
    return row >= 0 && row < m_sections.size() ? m_sections.at(row).data() : nullptr;
}

QVariant TpTimerDisplayModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    TpTimerDisplaySectionModel* section = sectionAt(index.row());
    switch (role) {
    case EnabledRole: return section ? QVariant(section->enabled()) : QVariant();
    case SectionModelRole: return QVariant::fromValue(section);
    case EditableRole: return section ? QVariant(section->editable()) : QVariant();
    default: return {};
    }
}

bool TpTimerDisplayModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only a section's shown flag is stored here.
    TpTimerDisplaySectionModel* section = index.isValid() ? sectionAt(index.row()) : nullptr;
    // The default EditRole is refused, and so is an unchanged value: false also means nothing to
    // do.
    if (role != EnabledRole || !section || section->enabled() == value.toBool())
        return false;
    section->setEnabled(value.toBool());
    emit dataChanged(index, index, { role });
    return true;
}

QHash<int, QByteArray> TpTimerDisplayModel::roleNames() const
{
    return { { ActiveSectionRole, "activeSection" }, { EnabledRole, "enabled" },
             { SectionModelRole, "sectionModel" }, { EditableRole, "editable" } };
}

void TpTimerDisplayModel::setActiveSections(TpTimerDisplayItem::Section activeSections)
{
    if (m_activeSections == activeSections)
        return;
    // Stored before the signals, so slots read the new value.
    m_activeSections = activeSections;
    emit activeSectionsChanged(m_activeSections);
    emit dataChanged(index(0), index(m_sections.size() - 1), { EnabledRole });
}

void TpTimerDisplayModel::updateFromTimerData(TpTimerData schedule)
{
    for (const QPointer<TpTimerDisplaySectionModel>& section : qAsConst(m_sections)) {
        if (section)
            section->updateFromTimerData(schedule);
    }
}
