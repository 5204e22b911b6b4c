/*
 * Edits one or several analog inputs at once through one set of boxes. setChannels() loads the
 * inputs into the boxes, and the change slots write a new value back to the inputs and emit
 * changed(). m_updating tells the two directions apart: while it is set, changes of the boxes come
 * from loading and are not written back. setProject() adapts the boxes to the driver type and
 * reloads the inputs. Inputs hold output addresses and lines counted from 0, while the boxes show
 * them from 1.
 */
#include "controller/settings/analoginputwidget.h"

#include "controller/settings/inputlevel.h"
#include "controller/settings/multirangeanaloginputwidget.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectdetails.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTimeEdit>

#include <algorithm>

namespace {

QLabel* caption(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Selects the item carrying `value`; -1 when none does.
void selectData(QComboBox* combo, int value)
{
    combo->setCurrentIndex(combo->findData(value));
}

} // namespace

AnalogInputWidget::AnalogInputWidget(bool analog, bool external, QWidget* parent)
    : QWidget(parent)
    , m_analog(analog)
    , m_external(external)
{
    m_layout = new QGridLayout(this);

    if (m_external) {
        m_addressLabel = caption(this);
        m_address = new QSpinBox(this);
        m_address->setMinimum(1);
        m_address->setValue(1);
        m_layout->addWidget(m_addressLabel, 0, 0);
        m_layout->addWidget(m_address, 0, 1);
    }

    m_functionLabel = caption(this);
    m_function = new QComboBox(this);
    // The items get only their values here; retranslateUi() finds them by value and sets the
    // texts. Multirange is left out because setProject() adds it only for driver types that have
    // it.
    for (int mode : {AnalogInputConfig::Ignore, AnalogInputConfig::OnOff, AnalogInputConfig::Value,
                     AnalogInputConfig::Control})
        m_function->addItem(QString(), mode);
    m_layout->addWidget(m_functionLabel, 1, 0);
    m_layout->addWidget(m_function, 1, 1);

    if (m_analog) {
        m_filterLabel = caption(this);
        m_filter = new QComboBox(this);
        for (int function = AnalogInputConfig::NoFilter; function <= AnalogInputConfig::Dominant; ++function)
            m_filter->addItem(QString(), function);
        selectData(m_filter, AnalogInputConfig::Average);
        m_layout->addWidget(m_filterLabel, 1, 2);
        m_layout->addWidget(m_filter, 1, 3);
    }

    m_mergeLabel = caption(this);
    m_merge = new QComboBox(this);
    for (int merge = AnalogInputConfig::NoMerge; merge <= AnalogInputConfig::AverageMerge; ++merge)
        m_merge->addItem(QString(), merge);
    m_layout->addWidget(m_mergeLabel, 2, 0);
    m_layout->addWidget(m_merge, 2, 1);

    if (m_analog) {
        m_samplesLabel = caption(this);
        m_samples = new QSpinBox(this);
        m_samples->setRange(1, 1024);
        m_layout->addWidget(m_samplesLabel, 2, 2);
        m_layout->addWidget(m_samples, 2, 3);
    }

    m_outputLabel = caption(this);
    m_line = new QComboBox(this);
    m_line->addItem(QString(), 1);
    m_line->addItem(QString(), 2);
    m_line->setMinimumWidth(45);
    m_channel = new QSpinBox(this);
    m_channel->setRange(1, DMXoutConfig::kChannelsPerLine);
    m_inc = new QCheckBox(this);
    auto* outputRow = new QHBoxLayout;
    outputRow->setContentsMargins(0, 0, 0, 0);
    outputRow->addWidget(m_line);
    outputRow->addWidget(m_channel);
    outputRow->addWidget(m_inc);
    m_layout->addWidget(m_outputLabel, 3, 0);
    m_layout->addLayout(outputRow, 3, 1);

    if (m_analog) {
        m_periodLabel = caption(this);
        m_period = new QTimeEdit(this);
        m_period->setDisplayFormat(QStringLiteral("hh:mm:ss.zzz"));
        m_period->setMinimumTime(QTime(0, 0, 0, 10));
        m_period->setMaximumTime(QTime(0, 1, 0, 0));
        m_period->setTime(QTime(0, 0, 0, 10));
        m_layout->addWidget(m_periodLabel, 3, 2);
        m_layout->addWidget(m_period, 3, 3);
    }

    m_direct = new QCheckBox(this);
    m_layout->addWidget(m_direct, 4, 1);
    // Says when "inc." ran out of output channels.
    m_overflow = new QLabel(this);
    m_overflow->setWordWrap(true);
    m_overflow->setStyleSheet(QStringLiteral("QLabel {color: red;}"));
    m_overflow->hide();
    m_layout->addWidget(m_overflow, 4, 2, 1, 2);

    m_hystHiLabel = caption(this);
    m_hystLoLabel = caption(this);
    m_hystHi = new QSpinBox(this);
    m_hystLo = new QSpinBox(this);
    m_hystHi->setRange(0, 255);
    m_hystLo->setRange(0, 255);
    // 85 and 170 split the range 0 to 255 into equal thirds.
    m_hystLo->setValue(85);
    m_hystHi->setValue(170);
    m_layout->addWidget(m_hystHiLabel, 5, 0);
    m_layout->addWidget(m_hystLoLabel, 6, 0);
    if (m_analog) {
        auto* levels = new QGridLayout;
        m_voltHi = new QLabel(this);
        m_voltLo = new QLabel(this);
        levels->addWidget(m_hystHi, 0, 0);
        levels->addWidget(m_hystLo, 1, 0);
        levels->addWidget(m_voltHi, 0, 1);
        levels->addWidget(m_voltLo, 1, 1);
        m_layout->addLayout(levels, 5, 1, 2, 1);
        // The low level stays below the high one.
        m_hystLo->setRange(0, 254);
        m_hystHi->setRange(1, 255);
        // With the starting values, low may rise to 169 and high may fall to 86. Since low is at
        // most high - 1, the bound moved by either connection below never pushes the other box's
        // value.
        m_hystLo->setMaximum(m_hystHi->value() - 1);
        m_hystHi->setMinimum(m_hystLo->value() + 1);
        // The two bounds follow the values: low set to 100 raises the minimum of high to 101, and
        // high set to 150 lowers the maximum of low to 149.
        connect(m_hystLo, qOverload<int>(&QSpinBox::valueChanged), this,
                [this](int value) { m_hystHi->setMinimum(value + 1); });
        connect(m_hystHi, qOverload<int>(&QSpinBox::valueChanged), this,
                [this](int value) { m_hystLo->setMaximum(value - 1); });
        const auto showVolts = [](QLabel* label, int level) {
            label->setText(QStringLiteral("%1 V").arg(inputLevelVolts(level)));
        };
        connect(m_hystHi, qOverload<int>(&QSpinBox::valueChanged), m_voltHi,
                [this, showVolts](int value) { showVolts(m_voltHi, value); });
        connect(m_hystLo, qOverload<int>(&QSpinBox::valueChanged), m_voltLo,
                [this, showVolts](int value) { showVolts(m_voltLo, value); });
        // Both values were set before the connections existed, so the labels need their first text
        // by hand.
        showVolts(m_voltHi, m_hystHi->value());
        showVolts(m_voltLo, m_hystLo->value());
    } else {
        m_layout->addWidget(m_hystHi, 5, 1);
        m_layout->addWidget(m_hystLo, 6, 1);
    }

    m_startHigh = new QCheckBox(this);
    m_layout->addWidget(m_startHigh, 7, 1);

    m_ranges = new MultirangeAnalogInputWidget(m_analog, this);
    m_layout->addWidget(m_ranges, 8, 0, 1, m_analog ? 4 : 2);
    m_layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 9, 0);

    // Start with the smallest set of boxes: "inc." waits for setAllowMultiple(), the levels for
    // setProject() and the ranges for inputs in Multirange mode.
    m_inc->hide();
    for (QWidget* w : {static_cast<QWidget*>(m_hystHi), static_cast<QWidget*>(m_hystLo),
                       static_cast<QWidget*>(m_hystHiLabel), static_cast<QWidget*>(m_hystLoLabel),
                       static_cast<QWidget*>(m_ranges)})
        w->hide();
    if (m_analog) {
        m_voltHi->hide();
        m_voltLo->hide();
        // External inputs have the filter boxes too, so the slots can use them after checking
        // m_analog alone, but they stay hidden: setProject() shows them only for built-in inputs.
        if (m_external) {
            for (QWidget* w : {static_cast<QWidget*>(m_filterLabel), static_cast<QWidget*>(m_filter),
                               static_cast<QWidget*>(m_samplesLabel), static_cast<QWidget*>(m_samples),
                               static_cast<QWidget*>(m_periodLabel), static_cast<QWidget*>(m_period)})
                w->hide();
        }
    }

    connect(m_function, qOverload<int>(&QComboBox::currentIndexChanged), this, &AnalogInputWidget::functionChanged);
    connect(m_merge, qOverload<int>(&QComboBox::currentIndexChanged), this, &AnalogInputWidget::mergeChanged);
    connect(m_line, qOverload<int>(&QComboBox::currentIndexChanged), this, &AnalogInputWidget::dmxLineChanged);
    connect(m_channel, qOverload<int>(&QSpinBox::valueChanged), this, &AnalogInputWidget::outChannelChanged);
    connect(m_inc, &QCheckBox::toggled, this, &AnalogInputWidget::outChannelChanged);
    connect(m_direct, &QCheckBox::toggled, this, &AnalogInputWidget::directChanged);
    connect(m_startHigh, &QCheckBox::toggled, this, &AnalogInputWidget::onStartHighChanged);
    connect(m_hystLo, qOverload<int>(&QSpinBox::valueChanged), this, &AnalogInputWidget::hystLoChanged);
    connect(m_hystHi, qOverload<int>(&QSpinBox::valueChanged), this, &AnalogInputWidget::hystHiChanged);
    if (m_analog) {
        connect(m_samples, qOverload<int>(&QSpinBox::valueChanged), this,
                &AnalogInputWidget::filterSamplesCountChanged);
        connect(m_period, &QTimeEdit::timeChanged, this, &AnalogInputWidget::filterSamplingPeriodChanged);
        connect(m_filter, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &AnalogInputWidget::filterFunctionChanged);
    }
    // editingFinished is used instead of valueChanged so that typing 12 asks for address 12 once
    // and does not try 1 on the way.
    if (m_external)
        connect(m_address, &QSpinBox::editingFinished, this, &AnalogInputWidget::slotAddressChanged);

    const QList<QPair<QWidget*, const char*>> names{
        {m_address, "addressSpinBox"}, {m_function, "functionCombo"},   {m_filter, "filterCombo"},
        {m_merge, "mergeCombo"},       {m_samples, "samplesSpinBox"},   {m_line, "lineCombo"},
        {m_channel, "channelSpinBox"}, {m_inc, "incCheckBox"},          {m_overflow, "overflowLabel"},
        {m_period, "periodEdit"},      {m_direct, "directCheckBox"},    {m_hystHi, "hystHiSpinBox"},
        {m_hystLo, "hystLoSpinBox"},   {m_voltHi, "voltHiLabel"},       {m_voltLo, "voltLoLabel"},
        {m_startHigh, "startHighCheckBox"}};
    // Boxes that this kind of input lacks are null and skipped. The names let findChild() reach
    // the boxes from outside.
    for (const auto& name : names) {
        if (name.first)
            name.first->setObjectName(QLatin1String(name.second));
    }

    // From here on retranslateUi() may touch the labels; before this point some of them do not
    // exist yet.
    m_constructed = true;
    retranslateUi();
    // Nothing to edit yet; setChannels() enables the widget once it holds an input.
    setEnabled(false);
}

AnalogInputWidget::~AnalogInputWidget()
{
    // The address box finishes its editing when it loses the focus on the way out.
    if (m_address)
        disconnect(m_address, nullptr, this, nullptr);
}

void AnalogInputWidget::retranslateUi()
{
    if (!m_constructed)
        return;
    if (m_external)
        m_addressLabel->setText(tr("Address:"));
    m_functionLabel->setText(tr("Function:"));
    const QList<QPair<int, QString>> modes{{AnalogInputConfig::Ignore, tr("Ignore")},
                                           {AnalogInputConfig::OnOff, tr("On/Off")},
                                           {AnalogInputConfig::Value, tr("Value")},
                                           {AnalogInputConfig::Control, tr("Control")},
                                           {AnalogInputConfig::Multirange, tr("Multirange")}};
    for (const auto& mode : modes) {
        // Multirange is absent for some driver types, so its item may not be found.
        const int index = m_function->findData(mode.first);
        if (index >= 0)
            m_function->setItemText(index, mode.second);
    }
    m_mergeLabel->setText(tr("Merge mode:"));
    // A text's place in the list is the enum value it belongs to: the fourth, "Multiply", goes to
    // the item with value 3. The order must therefore follow the enum, and the filter texts below
    // work the same way.
    const QStringList merges{tr("No merge"), tr("Big wins (HTP)"), tr("Last wins (LTP)"), tr("Multiply"), tr("Average")};
    for (int merge = 0; merge < merges.size(); ++merge)
        m_merge->setItemText(m_merge->findData(merge), merges.at(merge));
    if (m_analog) {
        m_filterLabel->setText(tr("Filter function:"));
        const QStringList filters{tr("None"),    tr("Average"), tr("Average no extremes"), tr("Minimum"),
                                  tr("Maximum"), tr("Median"),  tr("Dominant")};
        for (int filter = 0; filter < filters.size(); ++filter)
            m_filter->setItemText(m_filter->findData(filter), filters.at(filter));
        m_samplesLabel->setText(tr("Filter samples count:"));
        m_periodLabel->setText(tr("Filter sampling period:"));
    }
    m_outputLabel->setText(tr("Output channel:"));
    m_line->setItemText(m_line->findData(1), tr("L1"));
    m_line->setItemText(m_line->findData(2), tr("L2"));
    m_inc->setText(tr("inc."));
    m_direct->setText(tr("Direct value"));
    m_hystHiLabel->setText(tr("Hyst. Hi:"));
    m_hystLoLabel->setText(tr("Hyst. Lo:"));
    m_startHigh->setText(tr("On start high"));
}

void AnalogInputWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

// Fits ranges, functions and visible boxes to the project's driver type, then loads the inputs
// again. With null only the old connections are dropped; the boxes and their inputs stay as they
// are.
void AnalogInputWidget::setProject(Project* project)
{
    if (m_project) {
        disconnect(m_project, nullptr, this, nullptr);
        if (m_master)
            disconnect(m_master, nullptr, this, nullptr);
        m_master = nullptr;
    }
    m_project = project;
    if (!m_project)
        return;
    const QString type = m_project->getDriverType();
    // Adapting the boxes to the family writes nothing into the inputs on show.
    const bool wasUpdating = m_updating;
    m_updating = true;
    if (m_external) {
        const QSignalBlocker blocker(m_address);
        m_address->setRange(1, qMax(1, ProjectDetails::getMaxExternalAnalogInputsCount(type)));
    }
    const int multirange = m_function->findData(int(AnalogInputConfig::Multirange));
    if (ProjectDetails::hasAnalogDMXMultirangeInputs(type)) {
        if (multirange < 0) {
            m_function->addItem(QString(), int(AnalogInputConfig::Multirange));
            retranslateUi();
        }
    } else if (multirange >= 0) {
        // Removing the selected item moves the selection to another one, and without m_updating
        // functionChanged() would write that mode to the inputs.
        m_function->removeItem(multirange);
    }
    // functionChanged() shows the ranges again during reshow() if the inputs are in Multirange
    // mode.
    m_ranges->hide();
    const bool hysteresis = ProjectDetails::hasAnalogDMXHysteresisInputs(type);
    for (QWidget* w : {static_cast<QWidget*>(m_hystHi), static_cast<QWidget*>(m_hystLo),
                       static_cast<QWidget*>(m_hystHiLabel), static_cast<QWidget*>(m_hystLoLabel)})
        w->setVisible(hysteresis);
    if (m_analog && !m_external) {
        m_voltHi->setVisible(hysteresis);
        m_voltLo->setVisible(hysteresis);
        const bool filter = ProjectDetails::hasAnalogInputFilter(type);
        for (QWidget* w : {static_cast<QWidget*>(m_filterLabel), static_cast<QWidget*>(m_filter),
                           static_cast<QWidget*>(m_samplesLabel), static_cast<QWidget*>(m_samples),
                           static_cast<QWidget*>(m_periodLabel), static_cast<QWidget*>(m_period)})
            w->setVisible(filter);
    }
    m_master = m_project->getSystemSettings()->getMasterDriver().data();
    if (m_master) {
        setChannelLimit(m_master->getDMXoutputsCount());
        connect(m_master, &Driver::DMXoutputsCountChanged, this, &AnalogInputWidget::dmxOutputsCountChanged);
    }
    // The same test decides in outChannelChanged() whether counting may run on to the second line.
    m_line->setVisible(m_project->isNV296());
    // Restored rather than cleared, in case the call came while loading was already under way.
    m_updating = wasUpdating;
    reshow();
}

void AnalogInputWidget::setChannelLimit(int outputs)
{
    // One line's channels: the line is chosen beside the box.
    const QSignalBlocker blocker(m_channel);
    // With 100 outputs the box ends at 100; more outputs than one line holds end at the line's
    // last channel, and 0 still gives a valid range of 1 to 1. Shrinking can pull the value down,
    // and the blocked signal keeps that from being written to the inputs.
    m_channel->setRange(1, qBound(1, outputs, int(DMXoutConfig::kChannelsPerLine)));
}

void AnalogInputWidget::dmxOutputsCountChanged(int count)
{
    setChannelLimit(count);
    // The range change may have cut the number on show; loading again brings back the stored
    // address if it now fits.
    reshow();
}

void AnalogInputWidget::setAllowMultiple(bool allow)
{
    m_inc->setVisible(allow);
}

int AnalogInputWidget::inputAddress() const
{
    return m_external ? m_address->value() : 0;
}

void AnalogInputWidget::setInputAddress(int address)
{
    if (!m_external)
        return;
    const QSignalBlocker blocker(m_address);
    m_address->setValue(address);
}

void AnalogInputWidget::setAnalogInput(QSharedPointer<AnalogInputConfig> config, int address)
{
    // The address arrives counted from 0 and the box counts from 1. A null config ends as an empty
    // list in setChannels(), which disables the editor.
    setChannels({config});
    setInputAddress(address + 1);
}

void AnalogInputWidget::clearChannels()
{
    setChannels({});
}

// Replaces what the boxes show by what the inputs hold; a slot that wrote nothing thereby undoes
// the user's change.
void AnalogInputWidget::reshow()
{
    setChannels(m_channels);
}

// Goes through the inputs, skipping nulls, and reports a mode only if they all share it. The first
// mismatch sets found back to false and returns Ignore, so the result alone cannot tell a real
// Ignore from mixed modes or no inputs; callers must check found. The next three finders follow
// the same pattern.
AnalogInputConfig::Mode AnalogInputWidget::findFunction(bool* found) const
{
    *found = false;
    AnalogInputConfig::Mode mode = AnalogInputConfig::Ignore;
    for (const auto& channel : m_channels) {
        if (!channel)
            continue;
        if (!*found) {
            mode = channel->getMode();
            *found = true;
        } else if (channel->getMode() != mode) {
            *found = false;
            return AnalogInputConfig::Ignore;
        }
    }
    return mode;
}

AnalogInputConfig::MergeMode AnalogInputWidget::findMerge(bool* found) const
{
    *found = false;
    AnalogInputConfig::MergeMode merge = AnalogInputConfig::NoMerge;
    for (const auto& channel : m_channels) {
        if (!channel)
            continue;
        if (!*found) {
            merge = channel->getMergeMode();
            *found = true;
        } else if (channel->getMergeMode() != merge) {
            *found = false;
            return AnalogInputConfig::NoMerge;
        }
    }
    return merge;
}

int AnalogInputWidget::findHystLo(bool* found) const
{
    *found = false;
    int level = -1;
    for (const auto& channel : m_channels) {
        if (!channel)
            continue;
        if (!*found) {
            level = channel->hystLvlLo();
            *found = true;
        } else if (channel->hystLvlLo() != level) {
            *found = false;
            return -1;
        }
    }
    return level;
}

int AnalogInputWidget::findHystHi(bool* found) const
{
    *found = false;
    int level = -1;
    for (const auto& channel : m_channels) {
        if (!channel)
            continue;
        if (!*found) {
            level = channel->hystLvlHi();
            *found = true;
        } else if (channel->hystLvlHi() != level) {
            *found = false;
            return -1;
        }
    }
    return level;
}

QPair<int, int> AnalogInputWidget::findOutputChannel(bool* inc) const
{
    QList<QSharedPointer<AnalogInputConfig>> sorted;
    for (const auto& channel : m_channels) {
        if (channel)
            sorted.append(channel);
    }
    // Sorting puts equal outputs next to each other, so comparing neighbours is enough to find
    // duplicates.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (a->outDmxLine() != b->outDmxLine())
            return a->outDmxLine() < b->outDmxLine();
        return a->getOutAddress() < b->getOutAddress();
    });
    if (sorted.isEmpty())
        return {-1, -1};
    bool distinct = true;
    bool oneLine = true;
    for (int i = 1; i < sorted.size(); ++i) {
        if (sorted.at(i)->outDmxLine() != sorted.at(i - 1)->outDmxLine())
            oneLine = false;
        if (sorted.at(i)->outDmxLine() != sorted.at(i - 1)->outDmxLine()
            || sorted.at(i)->getOutAddress() == sorted.at(i - 1)->getOutAddress())
            distinct = false;
    }
    if (inc)
        *inc = distinct;
    const int line = (sorted.size() > 1 && !oneLine) ? -1 : sorted.first()->outDmxLine();
    return {line, sorted.first()->getOutAddress()};
}

// The list is taken by value, so reshow() can pass m_channels itself and the nulls can be removed
// here without touching the caller's list.
void AnalogInputWidget::setChannels(QList<QSharedPointer<AnalogInputConfig>> channels)
{
    m_ranges->setChannels(channels);
    const bool wasUpdating = m_updating;
    m_updating = true;
    channels.removeAll(QSharedPointer<AnalogInputConfig>());
    // Set before the boxes change, since filterFunctionChanged() looks at m_channels even while
    // loading.
    m_channels = channels;

    // Filter settings are loaded for a single input only; with several, the boxes keep what they
    // showed.
    if (m_analog && m_channels.size() == 1) {
        const QSharedPointer<AnalogInputConfig>& only = m_channels.first();
        m_samples->setValue(only->getFilterSamplesCount());
        m_period->setTime(only->getFilterSamplingPeriod());
        selectData(m_filter, only->getFilterFunction());
    }

    bool common = false;
    const AnalogInputConfig::Mode mode = findFunction(&common);
    if (common) {
        selectData(m_function, mode);
        // Called directly because the combo emits nothing when its index stays the same, and the
        // enabled boxes must match the new inputs even then. A second run after a real change does
        // no harm while m_updating is set.
        functionChanged(m_function->currentIndex());
        if (mode == AnalogInputConfig::Value) {
            bool sameMerge = false;
            const AnalogInputConfig::MergeMode merge = findMerge(&sameMerge);
            m_merge->setCurrentIndex(sameMerge ? m_merge->findData(int(merge)) : -1);
            bool inc = false;
            const QPair<int, int> output = findOutputChannel(&inc);
            m_inc->setChecked(inc);
            // The row is the line itself, 0 for L1 and 1 for L2; different lines leave the box
            // blank, and a line beyond the last row shows as the last.
            m_line->setCurrentIndex(output.first < 0 ? -1 : qMin(output.first, m_line->count() - 1));
            m_channel->setValue(output.second + 1);
            // Ticked only if every input has it, so a mixed selection shows unticked.
            bool allDirect = true;
            for (const auto& channel : qAsConst(m_channels))
                allDirect = allDirect && channel->getDirectValue();
            m_direct->setChecked(allDirect);
        } else if (mode == AnalogInputConfig::OnOff) {
            bool sameLow = false;
            bool sameHigh = false;
            const int low = findHystLo(&sameLow);
            const int high = findHystHi(&sameHigh);
            // Different levels are shown as an empty box rather than as one input's value.
            if (sameLow)
                m_hystLo->setValue(low);
            else
                m_hystLo->clear();
            if (sameHigh)
                m_hystHi->setValue(high);
            else
                m_hystHi->clear();
            bool allHigh = true;
            for (const auto& channel : qAsConst(m_channels))
                allHigh = allHigh && channel->getStartValue();
            m_startHigh->setChecked(allHigh);
        }
    } else {
        // Mixed modes or no inputs leave the function blank. The combo runs functionChanged()
        // through its signal only if the index really changes, so otherwise it is called directly.
        if (m_function->currentIndex() != -1)
            m_function->setCurrentIndex(-1);
        else
            functionChanged(-1);
    }
    m_updating = wasUpdating;
    setEnabled(!m_channels.isEmpty());
}

void AnalogInputWidget::updateFilterEnabling(AnalogInputConfig::Mode mode)
{
    if (!m_analog)
        return;
    const bool filtered = m_filter->currentData().toInt() != AnalogInputConfig::NoFilter;
    m_filter->setEnabled(mode != AnalogInputConfig::Ignore);
    m_samples->setEnabled(mode != AnalogInputConfig::Ignore && filtered);
    m_period->setEnabled(mode != AnalogInputConfig::Ignore && filtered);
}

// Works in two halves: enabling and showing the boxes for the mode also runs while loading, but
// the mode is written to the inputs only when m_updating is clear. Index -1 counts as Ignore for
// the boxes and is never written.
void AnalogInputWidget::functionChanged(int index)
{
    const AnalogInputConfig::Mode mode =
        index == -1 ? AnalogInputConfig::Ignore : AnalogInputConfig::Mode(m_function->itemData(index).toInt());
    updateFilterEnabling(mode);
    const bool value = mode == AnalogInputConfig::Value;
    for (QWidget* w : {static_cast<QWidget*>(m_merge), static_cast<QWidget*>(m_line),
                       static_cast<QWidget*>(m_channel), static_cast<QWidget*>(m_inc),
                       static_cast<QWidget*>(m_direct)})
        w->setEnabled(value);
    const bool onOff = mode == AnalogInputConfig::OnOff;
    m_hystHi->setEnabled(onOff);
    m_hystLo->setEnabled(onOff);
    m_startHigh->setEnabled(onOff);
    if (m_analog) {
        m_voltHi->setEnabled(onOff);
        m_voltLo->setEnabled(onOff);
    }
    m_ranges->setVisible(mode == AnalogInputConfig::Multirange);
    if (!value)
        m_overflow->hide();
    if (m_updating)
        return;
    if (index != -1) {
        for (const auto& channel : qAsConst(m_channels))
            channel->setMode(mode);
        emit changed();
    }
    // Loads the boxes that belong to the new mode, such as the output of inputs just set to Value.
    reshow();
}

bool AnalogInputWidget::commonModeIs(AnalogInputConfig::Mode mode) const
{
    bool common = false;
    // Both parts are needed: for mixed inputs findFunction() returns Ignore, which alone would
    // pass as a match for Ignore.
    return findFunction(&common) == mode && common;
}

// Writes only if all inputs are in Value mode; otherwise reshow() puts the stored state back. The
// slots for line, direct value, start level and hysteresis keep the same order: leave while
// loading, check the mode, write, emit, reload.
void AnalogInputWidget::mergeChanged(int index)
{
    if (m_updating)
        return;
    if (index != -1 && commonModeIs(AnalogInputConfig::Value)) {
        const auto merge = AnalogInputConfig::MergeMode(m_merge->itemData(index).toInt());
        for (const auto& channel : qAsConst(m_channels))
            channel->setMergeMode(merge);
        emit changed();
    }
    reshow();
}

void AnalogInputWidget::dmxLineChanged()
{
    if (m_updating)
        return;
    // The row number is what the inputs store, 0 for L1; the item data 1 and 2 serve only to find
    // the texts.
    const int line = m_line->currentIndex();
    if (line == -1)
        return;
    if (commonModeIs(AnalogInputConfig::Value)) {
        for (const auto& channel : qAsConst(m_channels))
            channel->setOutDmxLine(line);
        emit changed();
    }
    reshow();
}

void AnalogInputWidget::outChannelChanged()
{
    if (m_updating)
        return;
    if (!commonModeIs(AnalogInputConfig::Value)) {
        reshow();
        return;
    }
    int line = qMax(0, m_line->currentIndex());
    int address = m_channel->value() - 1;
    // An emptied box still has a value, which must not be written as an address.
    const bool writeAddress = !m_channel->text().isEmpty();
    const bool inc = m_inc->isChecked();
    const bool spills = m_project && m_project->isNV296();
    bool switched = false;
    bool wrote = false;
    int left = 0;
    for (const auto& channel : qAsConst(m_channels)) {
        if (address > DMXoutConfig::kChannelsPerLine - 1) {
            // Past the last channel of the last line: these inputs keep their output.
            ++left;
            continue;
        }
        // Only inputs after the switch to the second line get a line written; the ones before it
        // keep their own.
        if (switched) {
            channel->setOutDmxLine(line);
            wrote = true;
        }
        if (writeAddress) {
            channel->setOutAddress(address);
            wrote = true;
        }
        if (inc) {
            ++address;
            if (address > DMXoutConfig::kChannelsPerLine - 1 && spills && line == 0) {
                line = 1;
                address = 0;
                switched = true;
            }
        }
    }
    if (wrote)
        emit changed();
    reshow();
    if (left > 0) {
        m_overflow->setText(
            tr("%n input(s) past the last output channel were left unchanged.", nullptr, left));
        m_overflow->show();
    } else {
        m_overflow->hide();
    }
}

void AnalogInputWidget::directChanged(bool checked)
{
    if (m_updating)
        return;
    if (commonModeIs(AnalogInputConfig::Value)) {
        for (const auto& channel : qAsConst(m_channels))
            channel->setDirectValue(checked);
        emit changed();
    }
    reshow();
}

void AnalogInputWidget::onStartHighChanged(bool checked)
{
    if (m_updating)
        return;
    if (commonModeIs(AnalogInputConfig::OnOff)) {
        for (const auto& channel : qAsConst(m_channels))
            channel->setStartValue(checked);
        emit changed();
    }
    reshow();
}

// For analog inputs the bound of the high box has already moved when this runs, because that
// connection was made first in the constructor.
void AnalogInputWidget::hystLoChanged(int value)
{
    if (m_updating)
        return;
    if (commonModeIs(AnalogInputConfig::OnOff)) {
        for (const auto& channel : qAsConst(m_channels))
            channel->setHystLo(value);
        emit changed();
    }
    reshow();
}

void AnalogInputWidget::hystHiChanged(int value)
{
    if (m_updating)
        return;
    if (commonModeIs(AnalogInputConfig::OnOff)) {
        for (const auto& channel : qAsConst(m_channels))
            channel->setHystHi(value);
        emit changed();
    }
    reshow();
}

// The count is written whatever the mode, and no other box depends on it, so there is no reload.
void AnalogInputWidget::filterSamplesCountChanged(int value)
{
    if (m_updating)
        return;
    for (const auto& channel : qAsConst(m_channels))
        channel->setFilterSamplesCount(value);
    emit changed();
}

void AnalogInputWidget::filterSamplingPeriodChanged(QTime time)
{
    if (m_updating)
        return;
    for (const auto& channel : qAsConst(m_channels))
        channel->setFilterSamplingPeriod(time);
    emit changed();
}

void AnalogInputWidget::filterFunctionChanged(int index)
{
    // Enabling comes before the m_updating check because count and period depend on the chosen
    // filter also while loading. Mixed modes count as Ignore and disable all three boxes.
    bool common = false;
    const AnalogInputConfig::Mode mode = findFunction(&common);
    updateFilterEnabling(common ? mode : AnalogInputConfig::Ignore);
    if (m_updating || index == -1)
        return;
    const auto function = AnalogInputConfig::FilterFunction(m_filter->itemData(index).toInt());
    for (const auto& channel : qAsConst(m_channels))
        channel->setFilterFunction(function);
    emit changed();
}

void AnalogInputWidget::slotAddressChanged()
{
    if (m_channels.isEmpty() || !m_external)
        return;
    // The first input stands for the editor, and 12 in the box goes out as 11.
    // AnalogInputsConfigWidget may put another address back through setAnalogInput() during this
    // signal, so changed() follows once that has settled.
    emit addressChanged(m_channels.first(), m_address->value() - 1);
    emit changed();
}
