/*
 * Edits one channel of a fixture through a form of linked combo boxes and spin boxes, plus a zone
 * table on a separate panel. The item lists are built once at construction; after that the device
 * type picks the main list, the main type picks the second list, and both decide the functions on
 * offer. Loading a channel runs with the editors' signals blocked, while the user's changes go
 * through the handlers straight into the shared channel object, with no apply step. Types are
 * settled before functions, and functions before the channel, because each step reads what the
 * earlier one selected.
 */
#include "library/fixturechanneleditwidget.h"

#include "library/multizonerangedelegate.h"
#include "library/multizonetablemodel.h"
#include "library/multizonevaluedelegate.h"
#include "model/hardware/channelzone.h"
#include "widgets/descriptioneditwidget.h"
#include "widgets/iconloader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using C = ChannelItem;

// The channel types each device type lets its other channels keep.
const QList<C::channel_type_enum> channelsAllowedForLight = {
    C::ColorRed, C::ColorGreen, C::ColorBlue, C::ColorAmber, C::ColorWW, C::ColorNW,
    C::ColorCW,  C::Multicolor, C::WhiteBalance, C::Brightness, C::Dimmer};
// Holds just what a moving head adds; keptChannelTypes joins it with the light types, since such a
// device may carry both.
const QList<C::channel_type_enum> channelsAllowedForMovingHead = {C::HeadX, C::HeadY, C::Gobo};
const QList<C::channel_type_enum> channelsAllowedForMediaPlayer = {
    C::MediaControl, C::MediaTrack, C::MediaVolume, C::MediaMode, C::MediaBalance, C::MediaTreble, C::MediaBass};

QLabel* formLabel(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The range is set before the value because a spin box clips its value to the current range: with
// Qt's default limit of 99, a start value of 255 would end up as 99.
QSpinBox* formSpinBox(const QString& name, int value, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(0, 255);
    box->setValue(value);
    return box;
}

} // namespace

FixtureChannelEditWidget::FixtureChannelEditWidget(QWidget* parent)
    : QWidget(parent)
{
    // The builders come first because the lines below use their widgets and models. Filling the
    // combos before the connections are made keeps the first automatic selections from reaching
    // the handlers.
    buildForm();
    buildZonePanel();
    buildModels();
    m_mainTypeCombo->setModel(m_mainLists.value(Fixture::Light));
    m_auxTypeCombo->setModel(m_auxLists.value(Color));
    m_functionCombo->setModel(m_fullFunctions);

    connect(m_addZoneButton, &QPushButton::clicked, this, &FixtureChannelEditWidget::slotAddZone);
    connect(m_delZoneButton, &QPushButton::clicked, this, &FixtureChannelEditWidget::slotDelZone);
    connect(m_mainTypeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FixtureChannelEditWidget::mainTypeComboIndexChanged);
    connect(m_auxTypeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FixtureChannelEditWidget::auxTypeComboIndexChanged);
    connect(m_minSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &FixtureChannelEditWidget::minChanged);
    connect(m_maxSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &FixtureChannelEditWidget::maxChanged);
    connect(m_functionCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FixtureChannelEditWidget::functionComboIndexChanged);
    connect(m_lvlLoSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FixtureChannelEditWidget::lvlLoChanged);
    connect(m_lvlHiSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FixtureChannelEditWidget::lvlHiChanged);
    connect(m_doubleCheckBox, &QCheckBox::toggled, this, &FixtureChannelEditWidget::doubleChanged);
    connect(m_descriptionWidget, &DescriptionEditWidget::changed, this,
            &FixtureChannelEditWidget::descriptionChanged);
    // The form stays disabled until setChannel receives a channel.
    setEnabled(false);
}

FixtureChannelEditWidget::~FixtureChannelEditWidget()
{
    // The host takes the panel into its layout; one never taken is ours to free.
    if (m_zonePanel && !m_zonePanel->parent())
        delete m_zonePanel;
}

void FixtureChannelEditWidget::buildForm()
{
    setWindowTitle(tr("Form"));
    resize(487, 413);
    m_layout = new QGridLayout(this);
    m_layout->setObjectName(QStringLiteral("gridLayout"));
    m_mainTypeCombo = new QComboBox(this);
    m_mainTypeCombo->setObjectName(QStringLiteral("mainTypeCombo"));
    m_auxTypeCombo = new QComboBox(this);
    m_auxTypeCombo->setObjectName(QStringLiteral("auxTypeCombo"));
    m_minSpinBox = formSpinBox(QStringLiteral("minSpinBox"), 0, this);
    m_maxSpinBox = formSpinBox(QStringLiteral("maxSpinBox"), 255, this);
    m_functionCombo = new QComboBox(this);
    m_functionCombo->setObjectName(QStringLiteral("functionCombo"));
    m_lvlHiSpinBox = formSpinBox(QStringLiteral("lvlHiSpinBox"), 170, this);
    m_lvlLoSpinBox = formSpinBox(QStringLiteral("lvlLoSpinBox"), 85, this);
    m_doubleCheckBox = new QCheckBox(tr("Double precision"), this);
    m_doubleCheckBox->setObjectName(QStringLiteral("doubleCheckBox"));
    m_descriptionWidget = new DescriptionEditWidget(this);
    m_descriptionWidget->setObjectName(QStringLiteral("descriptionWidget"));

    m_layout->addWidget(formLabel(tr("Type:"), QStringLiteral("label_5"), this), 0, 0);
    m_layout->addWidget(m_mainTypeCombo, 0, 1);
    m_layout->addWidget(m_auxTypeCombo, 0, 3);
    m_layout->addWidget(formLabel(tr("Min:"), QStringLiteral("label"), this), 1, 0);
    m_layout->addWidget(m_minSpinBox, 1, 1);
    m_layout->addWidget(formLabel(tr("Max:"), QStringLiteral("label_2"), this), 1, 2);
    m_layout->addWidget(m_maxSpinBox, 1, 3);
    m_layout->addWidget(formLabel(tr("Function:"), QStringLiteral("label_6"), this), 2, 0);
    m_layout->addWidget(m_functionCombo, 2, 1);
    m_layout->addWidget(formLabel(tr("Lvl hi:"), QStringLiteral("label_3"), this), 3, 0);
    m_layout->addWidget(m_lvlHiSpinBox, 3, 1);
    m_layout->addWidget(formLabel(tr("Lvl lo:"), QStringLiteral("label_4"), this), 3, 2);
    m_layout->addWidget(m_lvlLoSpinBox, 3, 3);
    m_layout->addWidget(m_doubleCheckBox, 4, 1);
    m_layout->addWidget(m_descriptionWidget, 5, 0, 1, 4);

    setTabOrder(m_mainTypeCombo, m_auxTypeCombo);
    setTabOrder(m_auxTypeCombo, m_minSpinBox);
    setTabOrder(m_minSpinBox, m_maxSpinBox);
    setTabOrder(m_maxSpinBox, m_functionCombo);
    setTabOrder(m_functionCombo, m_lvlHiSpinBox);
    setTabOrder(m_lvlHiSpinBox, m_lvlLoSpinBox);
    setTabOrder(m_lvlLoSpinBox, m_doubleCheckBox);
}

void FixtureChannelEditWidget::buildZonePanel()
{
    m_zonePanel = new QWidget;
    m_zonePanel->setObjectName(QStringLiteral("channelZonesPanel"));
    auto* layout = new QVBoxLayout(m_zonePanel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_zoneTable = new QTableView(m_zonePanel);
    m_zoneTable->setObjectName(QStringLiteral("channelZonesTable"));
    m_zoneModel = new MultizoneTableModel(m_zoneTable);
    m_zoneTable->setModel(m_zoneModel);
    // slotDelZone asks for selectedRows, which reports a row only when all its columns are
    // selected, so a click has to select the whole row.
    m_zoneTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_zoneTable->horizontalHeader()->setStretchLastSection(true);
    // A view does not take ownership of its delegates, so the table is made their parent to free
    // them. One range delegate serves both limit columns.
    auto* rangeDelegate = new MultizoneRangeDelegate(m_zoneTable);
    m_zoneTable->setItemDelegateForColumn(0, rangeDelegate);
    m_zoneTable->setItemDelegateForColumn(1, rangeDelegate);
    m_zoneTable->setItemDelegateForColumn(2, new MultizoneValueDelegate(m_zoneTable));
    layout->addWidget(m_zoneTable);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    m_addZoneButton = new QPushButton(m_zonePanel);
    m_addZoneButton->setObjectName(QStringLiteral("addZoneButton"));
    m_delZoneButton = new QPushButton(m_zonePanel);
    m_delZoneButton->setObjectName(QStringLiteral("delZoneButton"));
    m_addZoneButton->setIcon(IconLoader::getInstance()->getIcon(QStringLiteral("Icon-16/nav_zoomin.svg")));
    m_delZoneButton->setIcon(IconLoader::getInstance()->getIcon(QStringLiteral("Icon-16/nav_zoomout.svg")));
    for (QPushButton* button : {m_addZoneButton, m_delZoneButton}) {
        button->setFixedSize(25, 25);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    // The panel starts hidden; showZones decides from the loaded channel whether it appears.
    m_zonePanel->hide();
}

// The text is for display and may be translated; the number stored under the role is what
// currentValue and selectData work with.
QStandardItem* FixtureChannelEditWidget::makeStandardItem(QString text, QVariant value, int role)
{
    auto* item = new QStandardItem(text);
    item->setData(value, role);
    return item;
}

// New items are made because a QStandardItem belongs to one model. The source stays intact, so it
// can go into several lists and be deleted afterwards. Just the text and the UserRole number of
// column 0 are carried over.
void FixtureChannelEditWidget::appendModel(QStandardItemModel* target, QStandardItemModel* source)
{
    for (int row = 0; row < source->rowCount(); ++row) {
        const QModelIndex index = source->index(row, 0);
        target->appendRow(makeStandardItem(index.data().toString(), index.data(Qt::UserRole), Qt::UserRole));
    }
}

void FixtureChannelEditWidget::buildModels()
{
    // These main types each stand for exactly one channel type, so the second combo is not needed.
    // Color, Position and Media are absent because they cover several types.
    m_directMap = {{Brightness, C::Brightness}, {Dimmer, C::Dimmer},   {DynamicWhite, C::WhiteBalance},
                   {Water, C::Water},           {Switch, C::Switch},   {Gobo, C::Gobo},
                   {NotDefined, C::NotDefined}, {Multilabel, C::Multilabel}};
    // Walks the enumerators by number, so the colour types must stay contiguous from ColorRed to
    // Multicolor. The media loop below relies on the same for MediaControl to MediaBass.
    for (int type = C::ColorRed; type <= C::Multicolor; ++type)
        m_reverseMap.insert(type, Color);
    m_reverseMap.insert(C::HeadX, Position);
    m_reverseMap.insert(C::HeadY, Position);
    for (int type = C::MediaControl; type <= C::MediaBass; ++type)
        m_reverseMap.insert(type, Media);

    const auto list = [this](std::initializer_list<QPair<QString, int>> entries) {
        auto* model = new QStandardItemModel(this);
        for (const auto& entry : entries)
            model->appendRow(makeStandardItem(entry.first, entry.second, Qt::UserRole));
        return model;
    };
    // These short lists are building blocks: they are copied into the list of each device type
    // that needs them and then deleted.
    QStandardItemModel* light = list({{tr("color"), Color},
                                      {tr("brightness"), Brightness},
                                      {tr("dimmer"), Dimmer},
                                      {tr("white balance"), DynamicWhite}});
    QStandardItemModel* water = list({{tr("water"), Water}});
    QStandardItemModel* switches = list({{tr("switch"), Switch}});
    QStandardItemModel* media = list({{tr("media player"), Media}});
    QStandardItemModel* head = list({{tr("position"), Position}, {tr("gobo"), Gobo}});
    QStandardItemModel* multilabel = list({{tr("multilabel"), Multilabel}});
    QStandardItemModel* undefined = list({{tr("undefined"), NotDefined}});
    // Has to agree with keptChannelTypes: this table says what the user may choose for a device
    // type, that one what its other channels may keep. A moving head, for example, gets four light
    // entries, position, gobo and the closing undefined, seven rows in all.
    const QList<QPair<int, QList<QStandardItemModel*>>> compositions = {
        {Fixture::Light, {light}},
        {Fixture::Water, {water}},
        {Fixture::LightWater, {light, water}},
        {Fixture::LightWaterSwitch, {light, water, switches}},
        {Fixture::WaterSwitch, {water, switches}},
        {Fixture::Switch, {switches}},
        {Fixture::Multimedia, {media}},
        {Fixture::MovingHead, {light, head}},
        {Fixture::NotDefined, {light, water, switches, media, head, multilabel}},
    };
    for (const auto& composition : compositions) {
        auto* model = new QStandardItemModel(this);
        for (QStandardItemModel* part : composition.second)
            appendModel(model, part);
        // Undefined goes last, so row 0, which updateMainCombo falls back to, is a real type of
        // the device.
        appendModel(model, undefined);
        m_mainLists.insert(composition.first, model);
    }
    // The copies are complete, so the parts can go now; otherwise they would live as long as the
    // widget that is their parent.
    for (QStandardItemModel* part : {light, water, switches, media, head, multilabel, undefined})
        delete part;

    // Keyed by main type. A main type without an entry here makes updateAuxCombo hide the second
    // combo.
    m_auxLists.insert(Color, list({{tr("color red"), C::ColorRed},
                                   {tr("color green"), C::ColorGreen},
                                   {tr("color blue"), C::ColorBlue},
                                   {tr("color amber"), C::ColorAmber},
                                   {tr("color warm white"), C::ColorWW},
                                   {tr("color neutral white"), C::ColorNW},
                                   {tr("color cold white"), C::ColorCW},
                                   {tr("multicolor"), C::Multicolor}}));
    m_auxLists.insert(Media, list({{tr("media control"), C::MediaControl},
                                   {tr("media track"), C::MediaTrack},
                                   {tr("media volume"), C::MediaVolume},
                                   {tr("media mode"), C::MediaMode},
                                   {tr("media balance"), C::MediaBalance},
                                   {tr("media treble"), C::MediaTreble},
                                   {tr("media bass"), C::MediaBass}}));
    m_auxLists.insert(Position, list({{tr("head position x"), C::HeadX}, {tr("head position y"), C::HeadY}}));

    const auto functions = [&list](std::initializer_list<C::function_enum> values) {
        QStandardItemModel* model = list({});
        for (C::function_enum value : values)
            model->appendRow(makeStandardItem(C::getFunctionString(value), value, Qt::UserRole));
        return model;
    };
    // The order within each list matters, because row 0 is the fallback when the earlier function
    // is not offered: Linear in the full and proportional lists, Hysteresis in the switch list.
    m_fullFunctions = functions({C::Linear, C::Reversed, C::Hysteresis, C::ReversedHysteresis, C::Multizone});
    m_hysteresisFunctions = functions({C::Hysteresis, C::ReversedHysteresis});
    m_proportionalFunctions = functions({C::Linear, C::Reversed});
    m_zoneFunctions = functions({C::Multizone});
}

// Reading and selecting

int FixtureChannelEditWidget::currentValue(const QComboBox* box)
{
    // Without a selection, or with data that is no number, the result is 0, which callers cast to
    // their enum like any other value.
    bool ok = false;
    const int value = box->currentData(Qt::UserRole).toInt(&ok);
    return ok ? value : 0;
}

void FixtureChannelEditWidget::selectData(QComboBox* box, int value)
{
    // A value that is not in the list gives index -1, which clears the selection, so the fitting
    // model must be installed before this call.
    box->setCurrentIndex(box->findData(value, Qt::UserRole));
}

FixtureChannelEditWidget::MainChannelTypes FixtureChannelEditWidget::getCurrentMainType()
{
    return MainChannelTypes(currentValue(m_mainTypeCombo));
}

ChannelItem::channel_type_enum FixtureChannelEditWidget::getCurrentAuxType()
{
    return ChannelItem::channel_type_enum(currentValue(m_auxTypeCombo));
}

ChannelItem::function_enum FixtureChannelEditWidget::getFunctionFromCombo()
{
    return ChannelItem::function_enum(currentValue(m_functionCombo));
}

// Dimmer, for example, is found in the direct map and the second combo is ignored; with Color the
// second combo decides. After a change of main type updateAuxCombo must therefore run first, or a
// type from the previous list would be read.
ChannelItem::channel_type_enum FixtureChannelEditWidget::getTypeFromCombos()
{
    const auto direct = m_directMap.constFind(getCurrentMainType());
    return direct != m_directMap.constEnd() ? direct.value() : getCurrentAuxType();
}

QStandardItemModel* FixtureChannelEditWidget::functionListOf(MainChannelTypes mainType)
{
    switch (mainType) {
    case Color:
    case Brightness:
    case Dimmer:
    case DynamicWhite:
    case Water:
    case NotDefined:
        return m_fullFunctions;
    case Media: {
        // Media is the one main type whose functions depend on the second combo: MediaVolume
        // offers Linear and Reversed, MediaTrack just Multizone.
        const C::channel_type_enum type = getTypeFromCombos();
        const bool proportional =
            type == C::MediaVolume || type == C::MediaBalance || type == C::MediaTreble || type == C::MediaBass;
        return proportional ? m_proportionalFunctions : m_zoneFunctions;
    }
    case Position:
        return m_proportionalFunctions;
    case Switch:
        return m_hysteresisFunctions;
    // Of the main types the lists offer, Gobo and Multilabel end here.
    default:
        return m_zoneFunctions;
    }
}

void FixtureChannelEditWidget::updateMainCombo(Fixture::Type type, bool keep)
{
    // Read before setModel, which replaces the selection.
    const MainChannelTypes current = getCurrentMainType();
    // A device type without a list of its own gets the one for NotDefined, which holds all the
    // main types.
    QStandardItemModel* model = m_mainLists.value(type, m_mainLists.value(Fixture::NotDefined));
    m_mainTypeCombo->setModel(model);
    // Keeps the chosen main type where the new list has it. With Switch selected and a change to a
    // light device, findData gives -1 and row 0, color, is taken. When keep is false, setChannel
    // selects the entry itself.
    if (keep) {
        const int row = m_mainTypeCombo->findData(current, Qt::UserRole);
        m_mainTypeCombo->setCurrentIndex(row >= 0 ? row : 0);
    }
}

void FixtureChannelEditWidget::updateAuxCombo()
{
    const MainChannelTypes mainType = getCurrentMainType();
    if (QStandardItemModel* list = m_auxLists.value(mainType)) {
        m_auxTypeCombo->setModel(list);
        m_auxTypeCombo->show();
    } else {
        m_auxTypeCombo->hide();
    }
}

void FixtureChannelEditWidget::updateFunctionCombo(bool keep)
{
    // Refilling the combo must not run functionComboIndexChanged; the caller writes the resulting
    // function to the channel when it is meant to change.
    const QSignalBlocker blocker(m_functionCombo);
    const ChannelItem::function_enum current = getFunctionFromCombo();
    m_functionCombo->setModel(functionListOf(getCurrentMainType()));
    // Going from Color with Hysteresis to Position, for example, the new list holds Linear and
    // Reversed, so the search fails and row 0 gives Linear.
    if (keep) {
        const int row = m_functionCombo->findData(current, Qt::UserRole);
        m_functionCombo->setCurrentIndex(row >= 0 ? row : 0);
    }
    // showZones looks at the channel, not at the combos, so handlers that update the channel after
    // this call showZones once more.
    showZones();
}

// Copies the combos into the channel, so all three must already agree with each other when this
// runs.
void FixtureChannelEditWidget::updateChannel()
{
    if (!m_channel)
        return;
    m_channel->setType(getTypeFromCombos());
    m_channel->setFunction(getFunctionFromCombo());
}

void FixtureChannelEditWidget::setTypeCombos(ChannelItem::channel_type_enum type)
{
    // A QSignalBlocker restores the state it found, so when setChannel has already blocked the
    // editors they stay blocked after this returns.
    const QSignalBlocker mainBlocker(m_mainTypeCombo);
    const QSignalBlocker auxBlocker(m_auxTypeCombo);
    for (auto it = m_directMap.cbegin(); it != m_directMap.cend(); ++it) {
        if (it.value() == type) {
            selectData(m_mainTypeCombo, it.key());
            updateAuxCombo();
            m_auxTypeCombo->hide();
            return;
        }
    }
    // HeadY, for example, has no direct entry; the reverse map gives Position, updateAuxCombo
    // installs the head list, and only then can the second combo find HeadY. A type in neither map
    // is shown under Color.
    selectData(m_mainTypeCombo, m_reverseMap.value(type, Color));
    updateAuxCombo();
    selectData(m_auxTypeCombo, type);
    m_auxTypeCombo->show();
}

// A first choice from the direct map alone: types that need the second combo are put under Color
// here. setChannel calls setTypeCombos afterwards, which settles the final pair.
void FixtureChannelEditWidget::setMainTypeCombo(QSharedPointer<ChannelItem> channel)
{
    if (!channel)
        return;
    MainChannelTypes mainType = Color;
    for (auto it = m_directMap.cbegin(); it != m_directMap.cend(); ++it) {
        if (it.value() == channel->getType())
            mainType = MainChannelTypes(it.key());
    }
    selectData(m_mainTypeCombo, mainType);
}

void FixtureChannelEditWidget::setFunctionCombo(ChannelItem::function_enum function)
{
    // Showing the channel's function must not count as a choice by the user, which would write it
    // back.
    const QSignalBlocker blocker(m_functionCombo);
    selectData(m_functionCombo, function);
}

// Either reason is enough: the Multizone function, or a type from the list whatever its function.
// Gobo with Linear gives true, Brightness with Linear false, and no channel false.
bool FixtureChannelEditWidget::requiresZones() const
{
    if (!m_channel)
        return false;
    if (m_channel->getFunction() == C::Multizone)
        return true;
    static const QList<C::channel_type_enum> zoned = {C::Multicolor,  C::Gobo,         C::MediaControl,
                                                      C::MediaTrack,  C::MediaMode,    C::MediaBalance,
                                                      C::MediaTreble, C::MediaBass,    C::Multilabel};
    return zoned.contains(m_channel->getType());
}

void FixtureChannelEditWidget::showZones()
{
    if (m_zonePanel)
        m_zonePanel->setVisible(requiresZones());
}

// Mixes two sources: the main type comes from the combo, the function from the channel, so the
// channel has to be up to date before the call. A switch channel with Hysteresis gets its levels
// enabled and the 16-bit box disabled; an undefined type leaves just the main type and the
// description open.
void FixtureChannelEditWidget::enableControls()
{
    const bool defined = getCurrentMainType() != NotDefined;
    for (QWidget* control : {static_cast<QWidget*>(m_auxTypeCombo), static_cast<QWidget*>(m_functionCombo),
                             static_cast<QWidget*>(m_minSpinBox), static_cast<QWidget*>(m_maxSpinBox)})
        control->setEnabled(defined);
    // The 16-bit flag and the levels follow the function, as its choice sets them.
    const C::function_enum function = m_channel ? m_channel->getFunction() : C::Linear;
    const bool proportional = function == C::Linear || function == C::Reversed;
    const bool hysteresis = function == C::Hysteresis || function == C::ReversedHysteresis;
    m_doubleCheckBox->setEnabled(defined && proportional);
    m_lvlLoSpinBox->setEnabled(defined && hysteresis);
    m_lvlHiSpinBox->setEnabled(defined && hysteresis);
}

// Sets the state outright and does not count nested calls, so a call with true must be followed by
// one with false on every path, or the form stops reacting to the user.
void FixtureChannelEditWidget::blockEditors(bool block)
{
    for (QObject* object : {static_cast<QObject*>(m_mainTypeCombo), static_cast<QObject*>(m_auxTypeCombo),
                            static_cast<QObject*>(m_functionCombo), static_cast<QObject*>(m_minSpinBox),
                            static_cast<QObject*>(m_maxSpinBox), static_cast<QObject*>(m_lvlLoSpinBox),
                            static_cast<QObject*>(m_lvlHiSpinBox), static_cast<QObject*>(m_doubleCheckBox),
                            static_cast<QObject*>(m_descriptionWidget)})
        object->blockSignals(block);
}

// Loading

void FixtureChannelEditWidget::setChannel(QSharedPointer<ChannelItem> channel)
{
    // Connections in both directions are cut so that the channel being left no longer reaches this
    // widget.
    if (m_channel) {
        disconnect(m_channel.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_channel.data(), nullptr);
    }
    m_channel = channel;
    // The table model is switched for a null channel too, so it does not stay on the old one.
    m_zoneModel->setChannelItem(channel);
    if (channel) {
        // With signals on, the first setValue would run a handler that writes the new minimum
        // together with the previous channel's maximum into the new channel.
        blockEditors(true);
        if (m_fixture) {
            updateMainCombo(m_fixture->getType(), false);
            setMainTypeCombo(channel);
            updateAuxCombo();
        }
        setTypeCombos(channel->getType());
        // Must follow setTypeCombos, because the type decides which functions are listed, and
        // precede setFunctionCombo, which searches that list.
        updateFunctionCombo(false);
        setFunctionCombo(channel->getFunction());
        // The limits first, from this channel, so that none of its values is clipped.
        const int top = channel->isDouble() ? 65535 : 255;
        const int low = channel->minValue();
        const int high = channel->maxValue();
        // Each box is bounded by its partner's value, as minChanged and maxChanged keep it later;
        // they do not run while signals are blocked. An 8-bit channel from 10 to 200 gives 0 to
        // 200 for the lower box and 10 to 255 for the upper. A stored maximum of 300 would widen
        // the upper box to 300.
        m_minSpinBox->setRange(qMin(0, low), qMax(low, high));
        m_maxSpinBox->setRange(qMin(low, high), qMax(top, high));
        m_minSpinBox->setValue(low);
        m_maxSpinBox->setValue(high);
        const int levelLow = channel->hystLvlLo();
        const int levelHigh = channel->hystLvlHi();
        // The levels follow the same scheme: 85 and 170 on an 8-bit channel allow 0 to 170 for the
        // low level and 85 to 255 for the high one.
        m_lvlLoSpinBox->setRange(qMin(0, levelLow), qMax(levelLow, levelHigh));
        m_lvlHiSpinBox->setRange(qMin(levelLow, levelHigh), qMax(top, levelHigh));
        m_lvlLoSpinBox->setValue(levelLow);
        m_lvlHiSpinBox->setValue(levelHigh);
        m_doubleCheckBox->setChecked(channel->isDouble());
        m_descriptionWidget->setDescription(channel->getDescription());
        showZones();
        // Comes last because it reads both the combos and the channel's function.
        enableControls();
        blockEditors(false);
    }
    setEnabled(bool(channel));
}

void FixtureChannelEditWidget::setFixture(Fixture* fixture)
{
    // Setting the same pointer again does nothing, so a type change within the current fixture has
    // to come through setType. The widget keeps the plain pointer and does not delete the fixture.
    if (fixture == m_fixture)
        return;
    m_fixture = fixture;
    // This can change the new fixture itself, as setType resets channels that do not fit its type.
    // Listeners of fixtureChanged hear of it after that.
    if (fixture)
        setType(fixture->getType());
    emit fixtureChanged(fixture);
}

QList<ChannelItem::channel_type_enum> FixtureChannelEditWidget::keptChannelTypes(Fixture::Type type)
{
    switch (type) {
    case Fixture::Light:
        return channelsAllowedForLight;
    case Fixture::Water:
        return {C::Water};
    case Fixture::LightWater:
        return channelsAllowedForLight + QList<C::channel_type_enum>{C::Water};
    case Fixture::LightWaterSwitch:
        // As its neighbours: the light types, water and switch.
        return channelsAllowedForLight + QList<C::channel_type_enum>{C::Water, C::Switch};
    case Fixture::WaterSwitch:
        return {C::Switch, C::Water};
    case Fixture::Switch:
        return {C::Switch};
    case Fixture::Multimedia:
        return channelsAllowedForMediaPlayer;
    case Fixture::MovingHead:
        return channelsAllowedForMovingHead + channelsAllowedForLight;
    case Fixture::NotDefined:
        break;
    }
    QList<C::channel_type_enum> every;
    // Counts through the enumerators, so it relies on the channel types being numbered without
    // gaps from ColorRed to NotDefined.
    for (int value = C::ColorRed; value <= C::NotDefined; ++value)
        every.append(C::channel_type_enum(value));
    return every;
}

// The channel being edited takes whatever the refilled combos now show; the fixture's other
// channels are checked against the kept types. After a change to Water, a dimmer channel elsewhere
// becomes NotDefined with Linear, while a water channel is left as it is.
void FixtureChannelEditWidget::setType(Fixture::Type type)
{
    updateMainCombo(type, true);
    updateAuxCombo();
    updateFunctionCombo(false);
    updateChannel();
    if (!m_fixture)
        return;
    const QList<C::channel_type_enum> kept = keptChannelTypes(type);
    for (const QSharedPointer<ChannelItem>& channel : m_fixture->getChannels()) {
        // The edited channel is skipped because updateChannel has just given it its type and
        // function.
        if (!channel || channel == m_channel || kept.contains(channel->getType()))
            continue;
        channel->setType(C::NotDefined);
        channel->setFunction(C::Linear);
    }
}

// The user's changes

void FixtureChannelEditWidget::mainTypeComboIndexChanged(int)
{
    if (!m_channel)
        return;
    {
        // Both combos are refilled below; their handlers would otherwise write half-changed pairs
        // of type and function to the channel.
        const QSignalBlocker auxBlocker(m_auxTypeCombo);
        const QSignalBlocker functionBlocker(m_functionCombo);
        // The second list goes first because the functions for Media depend on its selection.
        updateAuxCombo();
        updateFunctionCombo(true);
        updateChannel();
        // The call inside updateFunctionCombo still saw the channel's old type and function.
        showZones();
    }
    enableControls();
}

// Changing from MediaTrack to MediaVolume, for example, replaces the Multizone list by the
// proportional one, so the function falls to Linear and is written along with the type.
void FixtureChannelEditWidget::auxTypeComboIndexChanged(int)
{
    {
        const QSignalBlocker blocker(m_functionCombo);
        updateFunctionCombo(true);
    }
    if (!m_channel) {
        if (m_zonePanel)
            m_zonePanel->hide();
        return;
    }
    m_channel->setType(getTypeFromCombos());
    m_channel->setFunction(getFunctionFromCombo());
    showZones();
}

void FixtureChannelEditWidget::functionComboIndexChanged(int index)
{
    // The index is -1 when the combo loses its selection, which is no choice to store.
    if (index < 0 || !m_channel)
        return;
    const C::function_enum function = getFunctionFromCombo();
    if (function == C::Linear || function == C::Reversed) {
        m_doubleCheckBox->setEnabled(true);
        m_doubleCheckBox->setChecked(m_channel->isDouble());
    } else {
        // Unchecking a checked box runs doubleChanged, which clears the channel's 16-bit flag and
        // lowers the limits to 255. A maximum of 40000 is thereby cut to 255 when the user picks
        // Hysteresis.
        m_doubleCheckBox->setChecked(false);
        m_doubleCheckBox->setEnabled(false);
    }
    const bool hysteresis = function == C::Hysteresis || function == C::ReversedHysteresis;
    m_lvlLoSpinBox->setEnabled(hysteresis);
    m_lvlHiSpinBox->setEnabled(hysteresis);
    m_channel->setFunction(function);
    showZones();
}

void FixtureChannelEditWidget::minChanged(int value)
{
    // Keeps the maximum from going below the new minimum; maxChanged does the reverse.
    m_maxSpinBox->setMinimum(value);
    if (!m_channel)
        return;
    m_channel->setRange(m_minSpinBox->value(), m_maxSpinBox->value());
    for (const QSharedPointer<ChannelZone>& zone : m_channel->getChannelZones()) {
        if (!zone)
            continue;
        // Zones are squeezed, not removed. With the minimum raised to 50, a zone from 10 to 90
        // becomes 50 to 90, and one from 10 to 40 collapses to 50 to 50. Lowering the minimum
        // again does not widen them.
        if (zone->getStart() < value)
            zone->setStart(value);
        if (zone->getEnd() <= zone->getStart())
            zone->setEnd(zone->getStart());
    }
}

void FixtureChannelEditWidget::maxChanged(int value)
{
    m_minSpinBox->setMaximum(value);
    if (!m_channel)
        return;
    m_channel->setRange(m_minSpinBox->value(), m_maxSpinBox->value());
    for (const QSharedPointer<ChannelZone>& zone : m_channel->getChannelZones()) {
        if (!zone)
            continue;
        // The mirror case: with the maximum lowered to 100, a zone from 80 to 200 becomes 80 to
        // 100, and one from 120 to 200 becomes 100 to 100.
        if (zone->getEnd() > value)
            zone->setEnd(value);
        if (zone->getStart() >= zone->getEnd())
            zone->setStart(zone->getEnd());
    }
}

void FixtureChannelEditWidget::lvlLoChanged(int value)
{
    // The two level boxes bound each other, so the low level cannot pass the high one: at a low
    // level of 100, the high box stops at 100.
    m_lvlHiSpinBox->setMinimum(value);
    if (!m_channel)
        return;
    m_channel->setHysteresis(m_lvlLoSpinBox->value(), m_lvlHiSpinBox->value());
    emit changed();
}

void FixtureChannelEditWidget::lvlHiChanged(int value)
{
    m_lvlLoSpinBox->setMaximum(value);
    if (!m_channel)
        return;
    m_channel->setHysteresis(m_lvlLoSpinBox->value(), m_lvlHiSpinBox->value());
    emit changed();
}

void FixtureChannelEditWidget::doubleChanged(bool on)
{
    // The flag is stored before the limits move, because lowering a maximum can clip the value and
    // run maxChanged or lvlHiChanged, which write to the channel at once.
    if (m_channel) {
        m_channel->setDouble(on);
        emit changed();
    }
    const int top = on ? 65535 : 255;
    // Just the upper boxes need the new limit, as the lower ones are bounded by their partners'
    // values. Switching on raises the limit to 65535 but leaves the values alone.
    m_maxSpinBox->setMaximum(top);
    m_lvlHiSpinBox->setMaximum(top);
}

void FixtureChannelEditWidget::descriptionChanged()
{
    if (!m_channel)
        return;
    m_channel->setDescription(m_descriptionWidget->getDescription());
    emit changed();
}

void FixtureChannelEditWidget::slotAddZone()
{
    if (!m_channel)
        return;
    auto zone = QSharedPointer<ChannelZone>::create();
    // A new zone spans 0 to 255 with the value 1 until it is edited in the table; a later change
    // of a channel limit trims it on that side.
    zone->setStart(0);
    zone->setEnd(255);
    zone->setIntegerValue(1);
    m_channel->addChannelZone(zone);
}

void FixtureChannelEditWidget::slotDelZone()
{
    if (!m_channel)
        return;
    // Table rows serve as zone indexes. They are copied out as plain numbers because the model
    // indexes may not survive the removals.
    QList<int> rows;
    for (const QModelIndex& index : m_zoneTable->selectionModel()->selectedRows())
        rows.append(index.row());
    // With no row selected, the button takes away the last zone.
    if (rows.isEmpty()) {
        m_channel->removeLastZone();
        return;
    }
    // Removal goes from the highest row down, since taking out a zone shifts those after it. With
    // rows 1 and 3, removing 1 first would move the other zone to 2, and index 3 would then miss
    // it.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        m_channel->removeChannelZone(row);
}
