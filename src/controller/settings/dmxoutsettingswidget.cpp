/*
 * Edits one DMX output line and the channels selected in it. The line list feeds the combo box,
 * whose choice goes through dmxUniverseIndexChanged() to setDmxUniverse(), which ties the MTBF and
 * count boxes straight to the line's DMXoutConfig. The channel half works on a selection model
 * handed in from outside: selectionChanged() shows a summary of the selected rows with signals
 * blocked, and an edit goes back through writeSelected() to each of those rows. Without a selected
 * row the channel editors are disabled.
 */
#include "controller/settings/dmxoutsettingswidget.h"

#include "controller/settings/dmxchannelsconfigmodel.h"
#include "controller/settings/dmxuniverselistmodel.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectdetails.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Puts the widgets side by side in a new row that the parent layout then owns. With `stretch`
// false the row is left open, so the caller can add a widget that takes the remaining width, as
// the two combo boxes do.
QHBoxLayout* row(QVBoxLayout* parent, std::initializer_list<QWidget*> widgets, bool stretch = true)
{
    auto* layout = new QHBoxLayout;
    for (QWidget* w : widgets)
        layout->addWidget(w);
    if (stretch)
        layout->addStretch();
    parent->addLayout(layout);
    return layout;
}

} // namespace

DmxOutSettingsWidget::DmxOutSettingsWidget(QWidget* parent)
    : QWidget(parent)
    , m_lines(new DmxUniverseListModel(this))
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(this);

    m_title = new QLabel(this);
    layout->addWidget(m_title);

    m_mtbfLabel = new QLabel(this);
    m_mtbf = new QSpinBox(this);
    row(layout, {m_mtbfLabel, m_mtbf});

    m_lineLabel = new QLabel(this);
    m_lineCombo = new QComboBox(this);
    // Combo positions are rows of m_lines, which is why dmxUniverseIndexChanged() can use its
    // index on the model directly.
    m_lineCombo->setModel(m_lines);
    QHBoxLayout* lineRow = row(layout, {m_lineLabel}, false);
    lineRow->addWidget(m_lineCombo, 1);

    m_countLabel = new QLabel(this);
    m_count = new QSpinBox(this);
    // Widest limits until setProject() sets those of the driver type.
    m_count->setRange(1, DMXoutConfig::kChannelsPerLine);
    m_count->setValue(DMXoutConfig::kChannelsPerLine);
    row(layout, {m_countLabel, m_count});

    m_setMinimum = new QPushButton(this);
    m_reset = new QPushButton(this);
    row(layout, {m_setMinimum, m_reset});

    m_fps = new QLabel(this);
    layout->addWidget(m_fps);

    auto* separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("separator"));
    separator->setFrameShape(QFrame::HLine);
    separator->setMaximumHeight(1);
    layout->addWidget(separator);

    m_selectedHeading = new QLabel(this);
    layout->addWidget(m_selectedHeading);
    m_outputHeading = new QLabel(this);
    layout->addWidget(m_outputHeading);

    m_minLabel = new QLabel(this);
    m_min = new QSpinBox(this);
    m_min->setRange(0, 255);
    row(layout, {m_minLabel, m_min});
    m_maxLabel = new QLabel(this);
    m_max = new QSpinBox(this);
    m_max->setRange(0, 255);
    row(layout, {m_maxLabel, m_max});

    m_functionBox = new QGroupBox(this);
    m_functionBox->setAlignment(Qt::AlignLeft);
    auto* functionLayout = new QVBoxLayout(m_functionBox);
    m_linear = new QRadioButton(m_functionBox);
    m_nonLinear = new QRadioButton(m_functionBox);
    functionLayout->addWidget(m_linear);
    functionLayout->addWidget(m_nonLinear);
    m_functionGroup = new QButtonGroup(this);
    m_functionGroup->setExclusive(true);
    // The button ids are the mode values themselves, so button(mode) and checkedId() translate
    // between the two without a table.
    m_functionGroup->addButton(m_linear, DMXchannelConfig::Linear);
    m_functionGroup->addButton(m_nonLinear, DMXchannelConfig::NonLinear);
    layout->addWidget(m_functionBox);

    m_masterableLabel = new QLabel(this);
    m_masterable = new QComboBox(this);
    // The items start without text and carry their value as data; retranslate() finds them by that
    // value and fills in the words.
    for (int value : {DMXchannelConfig::DeviceDependant, DMXchannelConfig::AlwaysMasterable,
                      DMXchannelConfig::NeverMasterable})
        m_masterable->addItem(QString(), value);
    QHBoxLayout* masterableRow = row(layout, {m_masterableLabel}, false);
    masterableRow->addWidget(m_masterable, 1);

    m_smooth = new QCheckBox(this);
    layout->addWidget(m_smooth);
    layout->addStretch();

    retranslate();
    // The frame rate holds a number, so retranslate() leaves it out and it gets its first text
    // here.
    m_fps->setText(tr("FPS: %1").arg(0));

    connect(m_lineCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DmxOutSettingsWidget::dmxUniverseIndexChanged);
    connect(m_min, qOverload<int>(&QSpinBox::valueChanged), this, &DmxOutSettingsWidget::minimalValueChanged);
    connect(m_max, qOverload<int>(&QSpinBox::valueChanged), this, &DmxOutSettingsWidget::maximalValueChanged);
    connect(m_masterable, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DmxOutSettingsWidget::masterableComboBoxIndexChanged);
    connect(m_functionGroup, qOverload<QAbstractButton*, bool>(&QButtonGroup::buttonToggled), this,
            &DmxOutSettingsWidget::channelFunctionChanged);
    connect(m_smooth, &QCheckBox::toggled, this, &DmxOutSettingsWidget::useMasterSmoothChanged);
    connect(m_setMinimum, &QPushButton::clicked, this, &DmxOutSettingsWidget::setMinimum);
    connect(m_reset, &QPushButton::clicked, this, &DmxOutSettingsWidget::resetConfig);
    // The label has its own connections to the two boxes, so it follows them even while no line is
    // tied to them.
    connect(m_mtbf, qOverload<int>(&QSpinBox::valueChanged), this, &DmxOutSettingsWidget::recalculateDmxPerSecond);
    connect(m_count, qOverload<int>(&QSpinBox::valueChanged), this, &DmxOutSettingsWidget::recalculateDmxPerSecond);
    // A rebuilt line list shows its first line.
    connect(m_lines, &QAbstractItemModel::modelReset, this, [this] {
        // setCurrentIndex() reports only a real change of position. If the box already stands at 0
        // the slot is called directly, as the line behind that position may be a new one. An empty
        // list unties the previous line.
        if (m_lineCombo->count() == 0)
            setDmxUniverse({});
        else if (m_lineCombo->currentIndex() != 0)
            m_lineCombo->setCurrentIndex(0);
        else
            dmxUniverseIndexChanged(0);
    });

    // Nothing can be selected yet, so the channel half starts disabled.
    setChannelEditorsEnabled(false);
}

void DmxOutSettingsWidget::retranslate()
{
    m_title->setText(tr("DMX OUTPUT"));
    m_mtbfLabel->setText(tr("MTBF:"));
    m_mtbf->setSuffix(tr(" µs"));
    m_lineLabel->setText(tr("Line:"));
    m_countLabel->setText(tr("Channels number:"));
    m_setMinimum->setText(tr("Set minimum"));
    m_reset->setText(tr("Reset"));
    m_selectedHeading->setText(tr("SELECTED CHANNELS"));
    m_outputHeading->setText(tr("Output value:"));
    m_minLabel->setText(tr("Minimal:"));
    m_maxLabel->setText(tr("Maximal:"));
    m_functionBox->setTitle(tr("Function:"));
    m_linear->setText(tr("linear"));
    m_nonLinear->setText(tr("nonlinear"));
    m_masterableLabel->setText(tr("Masterable:"));
    // A text's place in this list is the value it stands for, so the order has to follow the
    // DMXchannelConfig values 0, 1 and 2.
    const QStringList masterableTexts{tr("Device dependent"), tr("Always masterable"), tr("Never masterable")};
    for (int value = 0; value < masterableTexts.size(); ++value) {
        const int index = m_masterable->findData(value);
        if (index >= 0)
            m_masterable->setItemText(index, masterableTexts.at(value));
    }
    m_smooth->setText(tr("Use master smooth"));
}

void DmxOutSettingsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Rebuilds the frame rate label in the new language, which retranslate() does not touch.
        recalculateDmxPerSecond();
    }
}

void DmxOutSettingsWidget::setProject(Project* newProject)
{
    m_project = newProject;
    if (m_project) {
        // These two families get no choice of line, so the label and the combo box are hidden.
        const bool oneLine = m_project->isNV515() || m_project->isNV517();
        m_lineLabel->setVisible(!oneLine);
        m_lineCombo->setVisible(!oneLine);
        const QString type = m_project->getDriverType();
        // The limits may clamp what the box shows; the line keeps its own count.
        const QSignalBlocker blocker(m_count);
        m_count->setRange(ProjectDetails::getMinDMXoutCount(type), DMXoutConfig::maxChannelCount(type));
    }
    // The blocked count box told nobody about a clamped value, so the rate is worked out by hand.
    recalculateDmxPerSecond();
    // Comes last: when this rebuilds the line list, the first line is shown at once, and its count
    // has to meet the new limits.
    m_lines->setProject(m_project);
}

// A row that yields no configuration gives an empty pointer, and setDmxUniverse() then leaves the
// boxes untied.
void DmxOutSettingsWidget::dmxUniverseIndexChanged(int index)
{
    setDmxUniverse(m_lines->index(index, 0).data(DmxUniverseListModel::DmxOutConfigRole)
                       .value<QSharedPointer<DMXoutConfig>>());
}

void DmxOutSettingsWidget::setDmxUniverse(QSharedPointer<DMXoutConfig> newDmxUniverse)
{
    // Choosing the same line again keeps the connections and emits no signal.
    if (newDmxUniverse == m_dmxUniverse)
        return;
    if (m_dmxUniverse) {
        DMXoutConfig* old = m_dmxUniverse.data();
        disconnect(old, nullptr, this, nullptr);
        disconnect(this, nullptr, old, nullptr);
        // The boxes are connected to the line directly, not through this widget, so they need
        // disconnects of their own. Otherwise an edit meant for the new line would also be written
        // to the old one.
        disconnect(old, nullptr, m_mtbf, nullptr);
        disconnect(m_mtbf, nullptr, old, nullptr);
        disconnect(old, nullptr, m_count, nullptr);
        disconnect(m_count, nullptr, old, nullptr);
    }
    m_dmxUniverse = newDmxUniverse;
    if (m_dmxUniverse) {
        // Shown before the boxes are tied to the line, so showing writes nothing.
        m_mtbf->setValue(m_dmxUniverse->mtbf());
        m_count->setValue(m_dmxUniverse->dmxChannelCount());
        connect(m_mtbf, qOverload<int>(&QSpinBox::valueChanged), m_dmxUniverse.data(), &DMXoutConfig::setMtbf,
                Qt::UniqueConnection);
        connect(m_count, qOverload<int>(&QSpinBox::valueChanged), m_dmxUniverse.data(),
                &DMXoutConfig::setDmxChannelCount, Qt::UniqueConnection);
        connect(m_dmxUniverse.data(), &DMXoutConfig::dmxChannelCountChanged, this,
                &DmxOutSettingsWidget::dmxChannelCountEdited, Qt::UniqueConnection);
    }
    // Needed when the boxes already showed the new line's values, as no valueChanged comes then.
    recalculateDmxPerSecond();
    // Announced before the channel editors are refreshed, so that the refresh reads the selection
    // as directly connected receivers have left it.
    emit dmxUniverseChanged(m_dmxUniverse);
    // Both arguments are unused by the slot, which reads the selected rows itself, so empty ones
    // will do.
    selectionChanged(QItemSelection(), QItemSelection());
}

// The previous selection model is untied first, so a selection in it no longer changes the editors
// here. The widget does not take ownership of the new one.
void DmxOutSettingsWidget::setSelectionModel(QItemSelectionModel* newSelectionModel)
{
    if (newSelectionModel == m_selectionModel)
        return;
    if (m_selectionModel) {
        disconnect(m_selectionModel, nullptr, this, nullptr);
        disconnect(this, nullptr, m_selectionModel, nullptr);
    }
    m_selectionModel = newSelectionModel;
    if (m_selectionModel)
        connect(m_selectionModel, &QItemSelectionModel::selectionChanged, this, &DmxOutSettingsWidget::selectionChanged,
                Qt::UniqueConnection);
}

// Reads the boxes and not the line, so the label matches what is on screen even without a line.
void DmxOutSettingsWidget::recalculateDmxPerSecond()
{
    m_fps->setText(tr("FPS: %1").arg(DMXoutConfig::frameRate(m_count->value(), m_mtbf->value())));
}

void DmxOutSettingsWidget::setChannelEditorsEnabled(bool enabled)
{
    // The casts give the list one element type, which a braced list in a range-for needs.
    // Disabling the group box disables its two radio buttons with it.
    for (QWidget* editor : {static_cast<QWidget*>(m_min), static_cast<QWidget*>(m_max),
                            static_cast<QWidget*>(m_functionBox), static_cast<QWidget*>(m_masterable),
                            static_cast<QWidget*>(m_smooth)})
        editor->setEnabled(enabled);
}

QModelIndexList DmxOutSettingsWidget::selectedRows() const
{
    // Gives column 0 of each fully selected row, so a channel appears once. Without a selection
    // model the list is empty, which callers treat as nothing selected.
    return m_selectionModel ? m_selectionModel->selectedRows(0) : QModelIndexList();
}

void DmxOutSettingsWidget::selectionChanged(const QItemSelection&, const QItemSelection&)
{
    const QModelIndexList rows = selectedRows();
    if (rows.isEmpty()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted while both are cleared. The other editors keep their last values and are just
        // disabled.
        m_functionGroup->setExclusive(false);
        const QSignalBlocker blocker(m_functionGroup);
        for (QAbstractButton* button : m_functionGroup->buttons())
            button->setChecked(false);
        m_functionGroup->setExclusive(true);
        setChannelEditorsEnabled(false);
        return;
    }
    setChannelEditorsEnabled(true);

    // The first row sets the values that the loop compares the others with.
    const QModelIndex& first = rows.first();
    const std::pair<int, int> firstRange = first.data(DmxChannelsConfigModel::RangeRole).value<std::pair<int, int>>();
    int minimum = firstRange.first;
    int maximum = firstRange.second;
    const int mode = first.data(DmxChannelsConfigModel::ModeRole).toInt();
    const int masterable = first.data(DmxChannelsConfigModel::MasterableRole).toInt();
    const bool smooth = first.data(DmxChannelsConfigModel::UseMasterSmoothRole).toBool();
    bool sameMode = true;
    bool sameMasterable = true;
    bool sameSmooth = true;
    for (int i = 1; i < rows.size(); ++i) {
        const QModelIndex& index = rows.at(i);
        const std::pair<int, int> range = index.data(DmxChannelsConfigModel::RangeRole).value<std::pair<int, int>>();
        // The boxes show the span over all selected channels: [10, 200] and [0, 100] give 0 and
        // 200.
        minimum = qMin(minimum, range.first);
        maximum = qMax(maximum, range.second);
        sameMode = sameMode && index.data(DmxChannelsConfigModel::ModeRole).toInt() == mode;
        sameMasterable = sameMasterable && index.data(DmxChannelsConfigModel::MasterableRole).toInt() == masterable;
        sameSmooth = sameSmooth && index.data(DmxChannelsConfigModel::UseMasterSmoothRole).toBool() == smooth;
    }

    // Showing the summary must not count as an edit, or the combined values would be written back
    // to each selected channel. The blockers last to the end of the method.
    const QSignalBlocker minBlocker(m_min);
    const QSignalBlocker maxBlocker(m_max);
    const QSignalBlocker masterableBlocker(m_masterable);
    const QSignalBlocker groupBlocker(m_functionGroup);
    const QSignalBlocker smoothBlocker(m_smooth);
    m_min->setValue(minimum);
    m_max->setValue(maximum);
    // Position -1 leaves the box blank for a mixed selection, and masterableComboBoxIndexChanged()
    // ignores it.
    m_masterable->setCurrentIndex(sameMasterable ? m_masterable->findData(masterable) : -1);
    // No button is found for a mode without one, such as Hysteresis; that ends like a mixed
    // selection, with both buttons unchecked.
    QAbstractButton* modeButton = sameMode ? m_functionGroup->button(mode) : nullptr;
    if (modeButton) {
        modeButton->setChecked(true);
    } else {
        m_functionGroup->setExclusive(false);
        for (QAbstractButton* button : m_functionGroup->buttons())
            button->setChecked(false);
        m_functionGroup->setExclusive(true);
    }
    // A mixed selection shows as unchecked, so the next click turns the option on for all selected
    // channels.
    m_smooth->setChecked(sameSmooth && smooth);
}

// Writes one value to the same role of each selected row, through the model's setData(). The list
// of rows is taken once, before the first write.
void DmxOutSettingsWidget::writeSelected(int role, const QVariant& value)
{
    if (!m_selectionModel || !m_selectionModel->model())
        return;
    QAbstractItemModel* model = m_selectionModel->model();
    for (const QModelIndex& index : selectedRows())
        model->setData(index, value, role);
}

// Sets the same minimum on all selected channels, even where they differed: for [10, 200] and [0,
// 100] the box shows 0, and entering 5 writes the minimum 5 to both.
void DmxOutSettingsWidget::minimalValueChanged(int value)
{
    writeSelected(DmxChannelsConfigModel::MinValueRole, value);
}

void DmxOutSettingsWidget::maximalValueChanged(int value)
{
    writeSelected(DmxChannelsConfigModel::MaxValueRole, value);
}

void DmxOutSettingsWidget::channelFunctionChanged(QAbstractButton*, bool checked)
{
    // Changing the function toggles two buttons, one off and one on. Acting on the checked one
    // alone writes the mode once.
    if (checked && !selectedRows().isEmpty())
        writeSelected(DmxChannelsConfigModel::ModeRole, m_functionGroup->checkedId());
}

void DmxOutSettingsWidget::masterableComboBoxIndexChanged(int index)
{
    // Position -1 stands for a mixed selection and is no value to write.
    if (index != -1 && !selectedRows().isEmpty())
        writeSelected(DmxChannelsConfigModel::MasterableRole, m_masterable->currentData().toInt());
}

void DmxOutSettingsWidget::useMasterSmoothChanged(bool checked)
{
    if (!selectedRows().isEmpty())
        writeSelected(DmxChannelsConfigModel::UseMasterSmoothRole, checked);
}

// Finds the last slot that the project's elements occupy in one universe, counted from 0, or -1 if
// there is none. Channels with a negative address are passed over.
int DmxOutSettingsWidget::highestUsedSlot(int universe) const
{
    int highest = -1;
    if (!m_project || universe < 0)
        return highest;
    for (int e = 0; e < m_project->getProjectElementsCount(); ++e) {
        const QSharedPointer<ProjectElement> element = m_project->getProjectElementAt(e);
        if (!element)
            continue;
        for (int c = 0; c < element->getChannelCount(); ++c) {
            const QSharedPointer<ChannelItem> channel = element->getChannelAt(c);
            // A channel can span several slots: address 10 with size 2 covers 10 and 11, so the
            // highest is 11.
            if (channel && channel->getUniverseIndex() == universe && channel->getAddress() >= 0)
                highest = qMax(highest, channel->getAddress() + channel->dmxSize() - 1);
        }
    }
    return highest;
}

void DmxOutSettingsWidget::setMinimum()
{
    if (!m_project)
        return;
    const QSharedPointer<DMXoutConfig> line =
        m_lineCombo->currentData(DmxUniverseListModel::DmxOutConfigRole).value<QSharedPointer<DMXoutConfig>>();
    if (!line)
        return;
    const int universe = m_project->getSystemSettings()->getDmxUniverseIndex(line);
    // Slots count from 0, so the count is one more: a highest slot of 11 needs 12 channels. With
    // no slot used this asks for 0, which the box raises to its lower limit if that is higher. The
    // box's valueChanged carries the new count to the line.
    m_count->setValue(highestUsedSlot(universe) + 1);
}

// Writes the defaults straight to the line and its channels, past both the boxes and the table
// model, and then brings those two up to date by hand.
void DmxOutSettingsWidget::resetConfig()
{
    if (!m_dmxUniverse || !m_project)
        return;
    const int count = DMXoutConfig::maxChannelCount(m_project->getDriverType());
    m_dmxUniverse->setDmxChannelCount(count);
    m_dmxUniverse->setMtbf(20);
    // Covers the full count just set, not only the selected channels; positions without a
    // configuration are skipped.
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<DMXchannelConfig> channel = m_dmxUniverse->getOutputConfig(i);
        if (!channel)
            continue;
        channel->setRange(0, 255);
        channel->setMasterable(DMXchannelConfig::DeviceDependant);
        channel->setMode(DMXchannelConfig::Linear);
        channel->setUseMasterSmooth(true);
    }
    if (m_selectionModel) {
        // The model did not see the changes made above, so it is told to start afresh.
        if (auto* model = qobject_cast<DmxChannelsConfigModel*>(m_selectionModel->model()))
            model->resetModel();
    }
    {
        // The values come from the line, so sending them back to it would be pointless; with the
        // signals blocked the boxes only display them.
        const QSignalBlocker mtbfBlocker(m_mtbf);
        const QSignalBlocker countBlocker(m_count);
        m_mtbf->setValue(m_dmxUniverse->mtbf());
        m_count->setValue(m_dmxUniverse->dmxChannelCount());
    }
    // The blocked boxes did not trigger this either.
    recalculateDmxPerSecond();
    // Called directly because a selection model that is emptied by a model reset emits no
    // selectionChanged(), and the editors would go on showing the old channels.
    selectionChanged(QItemSelection(), QItemSelection());
}

Project* DmxOutSettingsWidget::project() const
{
    return m_project;
}
