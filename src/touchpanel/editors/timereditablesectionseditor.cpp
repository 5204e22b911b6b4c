/*
 * Shows one check box per timer display section and converts between the boxes and a flag set.
 * Each box carries its section as a dynamic property, so reading and writing can walk the same
 * list without a separate index table. User toggles and calls to setSections() both end in
 * sectionsChanged, with the set read back from the boxes.
 */
#include "touchpanel/editors/timereditablesectionseditor.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QVariant>
#include <QVBoxLayout>

namespace {

const char* sectionProperty = "section";

} // namespace

TimerEditableSectionsEditor::TimerEditableSectionsEditor(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    const QList<QPair<QString, TpTimerDisplayItem::Section>> rows = {
        {tr("Hours & minutes"), TpTimerDisplayItem::HoursAndMinutesSection},
        {tr("Week days"), TpTimerDisplayItem::WeekDaysSection},
        {tr("Month days"), TpTimerDisplayItem::MonthDaysSection},
        {tr("Months"), TpTimerDisplayItem::MonthsSection},
        {tr("Year"), TpTimerDisplayItem::YearSection},
        {tr("Next timer"), TpTimerDisplayItem::NextEventSection}};
    for (const auto& row : rows) {
        // A lone '&' would be taken as the shortcut marker.
        auto* box = new QCheckBox(QString(row.first).replace(QLatin1Char('&'), QLatin1String("&&")), this);
        // Stored as an int because sections() and setSections() read it back with toInt().
        box->setProperty(sectionProperty, int(row.second));
        layout->addWidget(box);
        m_checkBoxes.append(box);
        connect(box, &QCheckBox::toggled, this, &TimerEditableSectionsEditor::onCheckBoxToggled, Qt::UniqueConnection);
    }
}

TimerEditableSectionsEditor::~TimerEditableSectionsEditor()
{
    // A deleted child leaves its parent's child list, so QWidget's destructor does not delete the
    // boxes a second time.
    qDeleteAll(m_checkBoxes);
}

TpTimerDisplayItem::Sections TimerEditableSectionsEditor::sections() const
{
    TpTimerDisplayItem::Sections result;
    for (const QCheckBox* box : m_checkBoxes) {
        if (box->isChecked())
            result |= TpTimerDisplayItem::Section(box->property(sectionProperty).toInt());
    }
    return result;
}

void TimerEditableSectionsEditor::setSections(TpTimerDisplayItem::Sections sections)
{
    for (QCheckBox* box : qAsConst(m_checkBoxes)) {
        // Without the blocker, each box that flips would emit sectionsChanged with a half-applied
        // set.
        const QSignalBlocker blocker(box);
        box->setChecked(sections.testFlag(TpTimerDisplayItem::Section(box->property(sectionProperty).toInt())));
    }
    // Emitted once per call, even if no box changed. The this-> reaches the method that the
    // parameter hides; reading back also drops flags that have no box.
    emit sectionsChanged(this->sections());
}

void TimerEditableSectionsEditor::onCheckBoxToggled()
{
    emit sectionsChanged(sections());
}
