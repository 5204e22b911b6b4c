/*
 * Dialog that creates a project event or edits an existing one. The form works as a cascade: the
 * chosen event type sets the range of the input number, and the input's stored configuration
 * decides which conditions can be picked. Loading an event therefore has to fill the fields in
 * that same order. Writing goes the other way, from the widgets into an event: accept() fills a
 * throwaway one to look for duplicates, and getEvent() fills the real one. Inputs are numbered
 * from 1 on screen and from 0 in the model.
 */
#include "configuration/events/newprojecteventwidget.h"

#include "core/userprompts.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analogmodule.h"
#include "model/hardware/digitalinputconfig.h"
#include "model/hardware/digitalmodule.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "widgets/widgetutils.h"
#include "widgets/nvstyle.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>

#include <algorithm>

namespace {
// Where an input range can live, in the order a loaded range event is searched for.
struct RangeModule
{
    // The type to select in the type list when the range is found in this module.
    ProjectEvent::EventType type;
    // May be null, for example without a Modbus configuration; the search skips such entries.
    QSharedPointer<DMXModbusModule> module;
};

// The numbers of the inputs a module holds a configuration for, ascending, without
// creating any.
QList<int> storedInputs(const QSharedPointer<DMXModbusModule>& module)
{
    // Analog modules are keyed by address and the others by input number, so the two kinds are
    // asked differently. Both results can be passed to storedInput() together with the same
    // module.
    if (const auto analog = module.dynamicCast<AnalogModule>()) {
        QList<int> addresses = analog->addresses();
        std::sort(addresses.begin(), addresses.end());
        return addresses;
    }
    QList<int> numbers;
    for (int number : module->storedInputNumbers()) {
        // Drops stored numbers the module has no input for: with 8 inputs, 0 to 7 pass and 8 is
        // left out.
        if (number >= 0 && number < module->getInputsCount())
            numbers << number;
    }
    return numbers;
}

// Takes a number as storedInputs() returns it: an address for an analog module, an input number
// otherwise. The result is checked for null by the caller.
QSharedPointer<AnalogInputConfig> storedInput(const QSharedPointer<DMXModbusModule>& module, int number)
{
    if (const auto analog = module.dynamicCast<AnalogModule>())
        return analog->getInputAtAddress(number);
    return module->storedInputConfig(number);
}
} // namespace

NewProjectEventWidget::NewProjectEventWidget(Project* project, QWidget* parent)
    : QDialog(parent)
{
    // Has to come first, since everything below works on the widgets created here.
    buildForm();
    m_descriptionEdit->hide();
    m_configErrorLabel->hide();
    m_configErrorLabel->setStyleSheet(WidgetUtils::errorLabelStyleSheet());

    // Runs before the signals are connected, so filling the type list does not lay out the form
    // once per selection change; setProject() does it once at its end.
    setProject(project);

    QPalette palette = m_nameEdit->palette();
    const QBrush placeholder(NvStyle::getInstance()->mainColor(3), Qt::SolidPattern);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::PlaceholderText, placeholder);
    m_nameEdit->setPalette(palette);
    // Without a project the layout step returns before it sets a placeholder, and this line
    // supplies "New event 1". With a project, it repeats the suggestion for the preselected
    // Internal type.
    m_nameEdit->setPlaceholderText(defaultName(ProjectEvent::Internal));

    // Type, input number and condition are linked by these signals: a new type resets the number
    // range, and a new number refills the conditions.
    connect(m_eventTypeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NewProjectEventWidget::eventTypeComboIndexChanged);
    connect(m_inputSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &NewProjectEventWidget::inputSpinBoxValueChanged);
    connect(m_functionComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NewProjectEventWidget::functionComboIndexChanged);
}

NewProjectEventWidget::~NewProjectEventWidget() = default;

// Creates the widgets and their fixed grid. Which rows are visible is decided later by
// eventTypeComboIndexChanged() and inputSpinBoxValueChanged(), so a new row that depends on the
// type must be hidden and shown there as well.
void NewProjectEventWidget::buildForm()
{
    setObjectName(QStringLiteral("NewProjectEventWidget"));
    setWindowTitle(tr("New event"));
    resize(372, 344);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    const auto label = [this](const QString& text, const char* name) {
        auto* result = new QLabel(text, this);
        result->setObjectName(QLatin1String(name));
        result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return result;
    };
    // Returns a plain QWidget pointer, so the typed members are assigned first and named in a
    // second step. Only the range container, itself a plain QWidget, takes the result directly.
    const auto named = [](QWidget* widget, const char* name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };

    m_nameLabel = label(tr("Name:"), "nameLabel");
    m_nameEdit = new QLineEdit(this);
    named(m_nameEdit, "nameEdit");
    m_eventTypeLabel = label(tr("Event type:"), "eventTypeLabel");
    m_eventTypeCombo = new QComboBox(this);
    named(m_eventTypeCombo, "eventTypeCombo");
    m_sourceLabel = label(tr("Source:"), "sourceLabel");
    m_sourceComboBox = new QComboBox(this);
    named(m_sourceComboBox, "sourceComboBox");
    m_inputLabel = label(tr("Input number:"), "inputLabel");
    m_inputSpinBox = new QSpinBox(this);
    named(m_inputSpinBox, "inputSpinBox");
    m_functionLabel = label(tr("When:"), "functionLabel");
    m_functionComboBox = new QComboBox(this);
    named(m_functionComboBox, "functionComboBox");

    // Container for both range buttons, so that one hide() or show() covers them.
    m_multizoneWidget = named(new QWidget(this), "multizoneWidget");
    auto* rangeRow = new QHBoxLayout(m_multizoneWidget);
    rangeRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    rangeRow->setContentsMargins(0, 0, 0, 0);
    m_multizoneInRadioButton = new QRadioButton(tr("In"), m_multizoneWidget);
    named(m_multizoneInRadioButton, "multizoneInRadioButton");
    m_multizoneOutRadioButton = new QRadioButton(tr("Out"), m_multizoneWidget);
    named(m_multizoneOutRadioButton, "multizoneOutRadioButton");
    m_multizoneRadioButtonGroup = new QButtonGroup(this);
    m_multizoneRadioButtonGroup->setObjectName(QStringLiteral("multizoneRadioButtonGroup"));
    m_multizoneRadioButtonGroup->setExclusive(true);
    m_multizoneRadioButtonGroup->addButton(m_multizoneInRadioButton);
    m_multizoneRadioButtonGroup->addButton(m_multizoneOutRadioButton);
    // One button of the exclusive group is checked from the start, so writeTrigger() can read "not
    // In" as "Out".
    m_multizoneInRadioButton->setChecked(true);
    rangeRow->addWidget(m_multizoneInRadioButton);
    rangeRow->addWidget(m_multizoneOutRadioButton);
    rangeRow->addStretch(1);

    m_configErrorLabel = new QLabel(tr("Config error"), this);
    named(m_configErrorLabel, "configErrorLabel");
    m_descriptionButton = new QPushButton(tr("Description:"), this);
    named(m_descriptionButton, "descriptionButton");
    // The checked state stands for "description shown". It starts unchecked, which matches the
    // editor being hidden in the constructor.
    m_descriptionButton->setCheckable(true);
    m_descriptionEdit = new QPlainTextEdit(this);
    named(m_descriptionEdit, "descriptionEdit");
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    named(m_buttonBox, "buttonBox");

    grid->addWidget(m_nameLabel, 0, 0);
    grid->addWidget(m_nameEdit, 0, 1);
    grid->addWidget(m_eventTypeLabel, 1, 0);
    grid->addWidget(m_eventTypeCombo, 1, 1);
    grid->addWidget(m_sourceLabel, 2, 0);
    grid->addWidget(m_sourceComboBox, 2, 1);
    grid->addWidget(m_inputLabel, 3, 0);
    grid->addWidget(m_inputSpinBox, 3, 1);
    grid->addWidget(m_functionLabel, 4, 0);
    grid->addWidget(m_functionComboBox, 4, 1);
    grid->addWidget(m_multizoneWidget, 5, 1);
    grid->addWidget(m_configErrorLabel, 6, 1);
    grid->addWidget(m_descriptionButton, 7, 0);
    grid->addWidget(m_descriptionEdit, 8, 0, 1, 2);
    // Sits beside the description editor in row 8, so that this row can still take up spare height
    // while the editor is hidden.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 8, 2);
    grid->addWidget(m_buttonBox, 9, 0, 1, 2);

    // The source row belongs to a choice the controllers no longer offer.
    m_sourceLabel->hide();
    m_sourceComboBox->hide();

    connect(m_descriptionButton, &QPushButton::toggled, m_descriptionEdit, &QWidget::setVisible);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &NewProjectEventWidget::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &NewProjectEventWidget::reject);
}

// Null when there is no project, no system settings or no master driver, so callers test the
// result before using it.
QSharedPointer<Driver> NewProjectEventWidget::masterDriver() const
{
    if (!m_project || !m_project->getSystemSettings())
        return {};
    return m_project->getSystemSettings()->getMasterDriver();
}

bool NewProjectEventWidget::isDmxInputUsed() const
{
    const QSharedPointer<Driver> driver = masterDriver();
    return driver && driver->isDMXinputUsed();
}

// To be checked before currentType(): with nothing selected, QVariant::value() would still return
// a default-built type that looks like a real choice.
bool NewProjectEventWidget::hasCurrentType() const
{
    return m_eventTypeCombo->currentIndex() >= 0
           && m_eventTypeCombo->currentData().canConvert<ProjectEvent::EventType>();
}

ProjectEvent::EventType NewProjectEventWidget::currentType() const
{
    return m_eventTypeCombo->currentData().value<ProjectEvent::EventType>();
}

// Rebuilds the type list for the project's driver family. The entries differ between families, so
// a type is found by its item data and not by its row.
void NewProjectEventWidget::setProject(Project* project)
{
    m_project = project;
    m_eventTypeCombo->clear();
    if (m_project) {
        const QString family = m_project->getDriverType();
        const auto add = [this](const QString& text, ProjectEvent::EventType type) {
            m_eventTypeCombo->addItem(text, QVariant::fromValue(type));
        };
        add(tr("Power on"), ProjectEvent::PowerOn);
        add(tr("Internal"), ProjectEvent::Internal);
        add(tr("Time event"), ProjectEvent::TimeEvent);
        add(tr("Digital input"), ProjectEvent::DigitalInput);
        if (family != ProjectDetails::sNV517)
            add(tr("External digital input"), ProjectEvent::ExternalDigitalInput);
        if (ProjectDetails::getBuildinAnalogInputsCount(family) > 0)
            add(tr("Analog input"), ProjectEvent::AnalogInput);
        if (ProjectDetails::getMaxExternalAnalogInputsCount(family) > 0)
            add(tr("External analog input"), ProjectEvent::ExternalAnalogInput);
        // Offered only while the driver uses its DMX input. A stored DMX event can thus lack an
        // entry here, which the loading code reports as a faulty configuration.
        if (ProjectDetails::getMaxDMXinCount(family) > 0 && isDmxInputUsed())
            add(tr("DMX input"), ProjectEvent::DMXinput);
        if (ProjectDetails::hasModbus(family))
            add(tr("Modbus"), ProjectEvent::ModbusInput);
        if (!m_project->isNV517())
            add(tr("Controller"), ProjectEvent::ControllerOutput);
        // QComboBox selects the first entry added, which is "Power on"; a new event is moved to
        // "Internal" instead. With an event already loaded, this default is not applied.
        if (!m_event) {
            const int internal = m_eventTypeCombo->findData(QVariant::fromValue(ProjectEvent::Internal));
            if (internal >= 0)
                m_eventTypeCombo->setCurrentIndex(internal);
        }
    }
    // Called directly because during construction the signal is not connected yet. It also covers
    // a null project, where the index is -1 and the input rows just get hidden.
    eventTypeComboIndexChanged(m_eventTypeCombo->currentIndex());
}

void NewProjectEventWidget::setConditionVisible(bool visible)
{
    m_functionLabel->setVisible(visible);
    m_functionComboBox->setVisible(visible);
}

// The visible label doubles as the dialog's error state: accept() asks for confirmation as long as
// it is shown. Hiding it therefore also clears the error.
void NewProjectEventWidget::showError(const QString& text)
{
    m_configErrorLabel->setText(text);
    m_configErrorLabel->show();
}

// Lays out the form for the selected type. It hides the optional rows first and then shows those
// the type needs, so nothing is left over from the type chosen before.
void NewProjectEventWidget::eventTypeComboIndexChanged(int index)
{
    m_sourceLabel->hide();
    m_sourceComboBox->hide();
    m_inputLabel->hide();
    m_inputSpinBox->hide();
    setConditionVisible(false);
    m_multizoneWidget->hide();

    // Reached for an empty list and when selectType() does not find a type. For a DMX event whose
    // input is switched off, the reason is shown; this reads m_event, so setProjectEvent() has to
    // store the event before it selects the type.
    if (index < 0) {
        m_sourceComboBox->clear();
        if (m_event && m_project && m_event->getEventType() == ProjectEvent::DMXinput && !isDmxInputUsed()) {
            showError(tr("DMX input not used"));
            m_nameEdit->setPlaceholderText(defaultName(m_event->getEventType()));
        }
        return;
    }

    // Clears the message of the previous type; the input check further down sets a new one if
    // needed.
    m_configErrorLabel->hide();
    m_sourceComboBox->clear();
    if (!m_project || !hasCurrentType())
        return;

    const ProjectEvent::EventType type = currentType();
    const QString family = m_project->getDriverType();
    const QSharedPointer<Driver> driver = masterDriver();
    // A count of 0 still shows the input row, while -1 leaves it hidden.
    int count = -1; // -1: no input number
    bool known = true;
    switch (type) {
    case ProjectEvent::PowerOn:
    case ProjectEvent::Internal:
    case ProjectEvent::TimeEvent:
        break;
    case ProjectEvent::DigitalInput:
        // The inputs the built-in module holds (what getDigitalInput reads); the by-number
        // table behind getDigitalInputsCount() stays empty, which offered input 1 only.
        count = driver ? driver->getDigitalInputs()->inputsCount() : 0;
        break;
    case ProjectEvent::AnalogInput:
        count = driver ? driver->getAnalogInputsCount() : 0;
        break;
    case ProjectEvent::DMXinput:
        count = driver ? driver->getDMXinputsCount() : 0;
        break;
    case ProjectEvent::ModbusInput: {
        const QSharedPointer<DMXModbusModule> modbus = m_project->getSystemSettings()->getModbusConfig();
        count = modbus ? modbus->getInputsCount() : 0;
        break;
    }
    case ProjectEvent::ExternalDigitalInput:
        count = ProjectDetails::getMaxExternalDigitalInputsCount(family);
        break;
    case ProjectEvent::ExternalAnalogInput:
        count = ProjectDetails::getMaxExternalAnalogInputsCount(family);
        // Turns "no such inputs" into -1, so that the number row stays hidden.
        if (count <= 0)
            count = -1;
        break;
    case ProjectEvent::ControllerOutput:
        count = m_project->getPIDControllerCount();
        break;
    default:
        known = false;
        break;
    }
    if (!known)
        return;
    if (count >= 0) {
        m_inputLabel->show();
        m_inputSpinBox->show();
        // The range needs at least one number: a count of 8 gives 1 to 8, and a count of 0 gives 1
        // to 1.
        m_inputSpinBox->setRange(1, qMax(1, count));
        // Called directly because setRange() emits valueChanged only when it has to clamp the
        // value. Going from digital input 1 to analog input 1 changes no number, yet the
        // conditions must be rebuilt.
        inputSpinBoxValueChanged(m_inputSpinBox->value());
    }
    // Follows the type, because writeEvent() uses the placeholder as the name when the name field
    // is empty.
    m_nameEdit->setPlaceholderText(defaultName(type));
}

// Looks up the configuration of an input that can have ranges; the number counts from 0, and
// m_project must be set. For analog types, an address without a configuration gives exists = false
// and a null config. A DMX or Modbus input without a stored configuration gives exists = true, a
// null stored and the module's default as config. Callers that only read the mode use config;
// those that need an object held by the project use stored.
NewProjectEventWidget::LevelInput NewProjectEventWidget::levelInput(ProjectEvent::EventType type, int number) const
{
    LevelInput input;
    const QString family = m_project->getDriverType();
    const QSharedPointer<Driver> driver = masterDriver();
    QSharedPointer<DMXModbusModule> module;
    switch (type) {
    case ProjectEvent::AnalogInput:
        if (driver && ProjectDetails::getBuildinAnalogInputsCount(family) > 0)
            input.stored = driver->getAnalogInputs()->getInputAtAddress(number);
        input.exists = !input.stored.isNull();
        // A borrowed pointer: it stays valid through the stored pointer next to it, so the two
        // should be kept together.
        input.config = input.stored.data();
        return input;
    case ProjectEvent::ExternalAnalogInput:
        if (driver && ProjectDetails::getMaxExternalAnalogInputsCount(family) > 0)
            input.stored = driver->getExternalAnalogInputs()->getInputAtAddress(number);
        input.exists = !input.stored.isNull();
        input.config = input.stored.data();
        return input;
    case ProjectEvent::DMXinput:
        if (driver)
            module = driver->getDMXinputs();
        break;
    case ProjectEvent::ModbusInput:
        module = m_project->getSystemSettings()->getModbusConfig();
        break;
    default:
        return input;
    }
    if (!module)
        return input;
    // These inputs always have a configuration: the stored one or the module's default.
    input.exists = true;
    input.stored = module->storedInputConfig(number);
    // The default belongs to the module and is shared by inputs without a configuration of their
    // own, so it is meant for reading only.
    input.config = input.stored ? input.stored.data() : &module->defaultInputConfig();
    return input;
}

// Rebuilds the condition list for one input. The parameter is the number as shown, from 1.
void NewProjectEventWidget::inputSpinBoxValueChanged(int input)
{
    // Keeps the clearing and refilling from being reported as choices of the user. QSignalBlocker
    // restores the earlier state, so a block set by setProjectEvent() outlasts this call.
    const QSignalBlocker blocker(m_functionComboBox);
    m_functionComboBox->clear();
    m_multizoneWidget->hide();
    if (!m_project || !hasCurrentType())
        return;

    const int number = input - 1;
    const ProjectEvent::EventType type = currentType();
    const QSharedPointer<Driver> driver = masterDriver();
    // Collects the cases where the input cannot trigger anything; they are reported together after
    // the switch.
    bool ignored = false;
    switch (type) {
    case ProjectEvent::DigitalInput:
    case ProjectEvent::ExternalDigitalInput: {
        QSharedPointer<DigitalInputConfig> config;
        if (driver) {
            config = type == ProjectEvent::DigitalInput ? driver->getDigitalInput(number)
                                                        : driver->getExternalDigitalInput(number);
        }
        // A missing configuration counts the same as one set to Ignore.
        if (!config || config->getConfig() == DigitalInputConfig::Ignore) {
            ignored = true;
            break;
        }
        m_functionComboBox->addItem(tr("On"), QVariant::fromValue(ProjectEvent::On));
        m_functionComboBox->addItem(tr("Off"), QVariant::fromValue(ProjectEvent::Off));
        setConditionVisible(true);
        m_configErrorLabel->hide();
        break;
    }
    case ProjectEvent::AnalogInput:
    case ProjectEvent::ExternalAnalogInput:
    case ProjectEvent::DMXinput:
    case ProjectEvent::ModbusInput: {
        const LevelInput level = levelInput(type, number);
        // Must precede the mode check, since config can be null when the input does not exist.
        if (!level.exists) {
            ignored = true;
            break;
        }
        // The mode decides the choices: On/Off, a single "Value change", one row per range, or
        // none at all.
        switch (level.config->getMode()) {
        case AnalogInputConfig::Ignore:
            ignored = true;
            break;
        case AnalogInputConfig::OnOff:
            m_functionComboBox->addItem(tr("On"), QVariant::fromValue(ProjectEvent::On));
            m_functionComboBox->addItem(tr("Off"), QVariant::fromValue(ProjectEvent::Off));
            setConditionVisible(true);
            m_configErrorLabel->hide();
            break;
        case AnalogInputConfig::Value:
            // The list stays empty here. If the user accepts despite the error, writeTrigger()
            // finds no condition and falls back to On.
            setConditionVisible(false);
            showError(tr("Value inputs have no events"));
            break;
        case AnalogInputConfig::Control:
            m_functionComboBox->addItem(tr("Value change"), QVariant::fromValue(ProjectEvent::ValueChange));
            setConditionVisible(true);
            m_configErrorLabel->hide();
            break;
        case AnalogInputConfig::Multirange:
            // Row i stands for range i, and chosenRange() relies on it. A null range therefore
            // still gets a blank row, as skipping it would shift the later ones. The rows carry no
            // item data, so they are never read as an input state.
            for (int i = 0; i < level.config->getMultizonesCount(); ++i) {
                const QSharedPointer<AnalogInputZoneConfig> range = level.config->getMultizone(i);
                m_functionComboBox->addItem(range ? range->getName() : QString());
            }
            setConditionVisible(true);
            // Without ranges there is nothing to be in or out of, so the In/Out buttons stay
            // hidden and an error is shown.
            if (level.config->getMultizonesCount() == 0) {
                showError(tr("Input does not have any ranges"));
            } else {
                m_multizoneWidget->show();
                m_configErrorLabel->hide();
            }
            break;
        }
        break;
    }
    default:
        // Controller outputs have no condition; other types have no input.
        break;
    }
    // Hides the condition row, which may still be visible from the input shown before.
    if (ignored) {
        showError(tr("Input ignored"));
        setConditionVisible(false);
    }
}

void NewProjectEventWidget::functionComboIndexChanged(int index)
{
    Q_UNUSED(index)
}

QString NewProjectEventWidget::defaultName() const
{
    return tr("New event 1");
}

// Suggests a name for a new event of this type. With "Internal", "Internal 1" and "Internal 4" in
// the project, the result is "Internal 5": it goes one above the highest number and does not fill
// gaps.
QString NewProjectEventWidget::defaultName(ProjectEvent::EventType type) const
{
    if (!m_project)
        return defaultName();

    QString base;
    switch (type) {
    case ProjectEvent::PowerOn: base = tr("Power on"); break;
    case ProjectEvent::Internal: base = tr("Internal"); break;
    case ProjectEvent::Sunrise: base = tr("Sunrise"); break;
    case ProjectEvent::Sunset: base = tr("Sunset"); break;
    case ProjectEvent::TimeEvent: base = tr("Time"); break;
    case ProjectEvent::KeyboardKey: base = tr("Keyboard key"); break;
    case ProjectEvent::KeyboardSlider: base = tr("Keyboard slider"); break;
    case ProjectEvent::DigitalInput: base = tr("Digital input"); break;
    case ProjectEvent::AnalogInput: base = tr("Analog input"); break;
    case ProjectEvent::DMXinput: base = tr("DMX input"); break;
    case ProjectEvent::RemoteKey: base = tr("Remote key"); break;
    case ProjectEvent::Multizone: base = tr("Multizone"); break;
    case ProjectEvent::ModbusInput: base = tr("Modbus input"); break;
    case ProjectEvent::TimerDelay: base = tr("Delay"); break;
    case ProjectEvent::ExternalDigitalInput: base = tr("External digital input"); break;
    case ProjectEvent::ExternalAnalogInput: base = tr("External analog input"); break;
    case ProjectEvent::ControllerOutput: base = tr("Controller output"); break;
    default: base = tr("New event"); break;
    }

    // Names of all existing events, whatever their type, because the suggestion should not repeat
    // any of them.
    QStringList names;
    for (int i = 0; i < m_project->getProjectEventsCount(); ++i) {
        if (const QSharedPointer<ProjectEvent> event = m_project->getProjectEventAt(i))
            names << event->getName();
    }
    // The bare base name while no event bears it.
    if (!names.contains(base, Qt::CaseSensitive))
        return base;

    // A translated base name may hold pattern characters: match it literally.
    const QRegularExpression numbered(QRegularExpression::escape(base) + QStringLiteral("\\s*(\\d+)"));
    // The space before the number is optional and the match may start anywhere in the name, so
    // "Internal7" and "My Internal 7" both count as 7.
    QList<int> numbers;
    for (const QString& name : names) {
        const QRegularExpressionMatch match = numbered.match(name);
        if (match.hasMatch())
            numbers << match.captured(1).toInt();
    }
    // The bare name is taken but no numbered one exists yet, so counting starts at 1.
    if (numbers.isEmpty())
        return QStringLiteral("%1 1").arg(base);
    // Sorted only to have the highest number last.
    std::sort(numbers.begin(), numbers.end());
    return QStringLiteral("%1 %2").arg(base).arg(numbers.last() + 1);
}

// Selects the type by its item data. A changed selection runs eventTypeComboIndexChanged() before
// this returns, so the number range and conditions are ready for the caller. A type that is not
// offered clears the selection and gives false.
bool NewProjectEventWidget::selectType(ProjectEvent::EventType type)
{
    const int index = m_eventTypeCombo->findData(QVariant::fromValue(type));
    m_eventTypeCombo->setCurrentIndex(index);
    return index >= 0;
}

// Loads an event triggered by an input range. The event refers to the range and not to its input,
// so the input is found by searching the modules for that range. Returns false when something
// could not be restored; the caller then warns.
bool NewProjectEventWidget::loadRangeEvent(const QSharedPointer<ProjectEvent>& event)
{
    bool faulty = false;
    const QSharedPointer<AnalogInputZoneConfig> range = event->getMultizone();
    if (!range) {
        faulty = true;
    } else {
        // The driver's modules are added only if there is a driver; Modbus comes from the system
        // settings and is searched either way.
        QList<RangeModule> modules;
        if (const QSharedPointer<Driver> driver = masterDriver()) {
            modules << RangeModule{ProjectEvent::DMXinput, driver->getDMXinputs()}
                    << RangeModule{ProjectEvent::AnalogInput, driver->getAnalogInputs()}
                    << RangeModule{ProjectEvent::ExternalAnalogInput, driver->getExternalAnalogInputs()};
        }
        modules << RangeModule{ProjectEvent::ModbusInput, m_project->getSystemSettings()->getModbusConfig()};

        bool found = false;
        ProjectEvent::EventType foundType = ProjectEvent::None;
        int foundInput = -1;
        int foundRow = -1;
        // Only inputs that hold a configuration can hold the range; nothing is created.
        for (const RangeModule& candidate : modules) {
            if (!candidate.module)
                continue;
            for (int number : storedInputs(candidate.module)) {
                const QSharedPointer<AnalogInputConfig> input = storedInput(candidate.module, number);
                // The position of the range within this input, or -1 if the input does not hold
                // it. It is also the row in the condition list.
                const int row = input ? input->getMultizoneIndex(range) : -1;
                if (row != -1) {
                    found = true;
                    foundType = candidate.type;
                    foundInput = number;
                    foundRow = row;
                    break;
                }
            }
        }
        // Reported here because the event's own type is Multizone, so the DMX check in
        // eventTypeComboIndexChanged() does not apply to it.
        if (found && foundType == ProjectEvent::DMXinput && !isDmxInputUsed()) {
            showError(tr("DMX input not used"));
            faulty = true;
        }
        if (!found) {
            faulty = true;
        } else if (selectType(foundType)) {
            // The order matters: the type has set the number range, the number now fills the list
            // of ranges, and only then does the row exist. Index 4 is shown as input 5.
            m_inputSpinBox->setValue(foundInput + 1);
            m_functionComboBox->setCurrentIndex(foundRow);
        } else {
            faulty = true;
        }
    }
    // Restored even if the range was not found. With any other state the buttons keep their
    // current setting.
    if (event->getInputState() == ProjectEvent::MultizoneIn)
        m_multizoneInRadioButton->setChecked(true);
    else if (event->getInputState() == ProjectEvent::MultizoneOut)
        m_multizoneOutRadioButton->setChecked(true);
    return !faulty;
}

// Loads an event that names its input by number, or has no input at all. Returns false if the
// type, number or condition no longer fits the project, after filling in what it can.
bool NewProjectEventWidget::loadInputEvent(const QSharedPointer<ProjectEvent>& event)
{
    if (!selectType(event->getEventType()))
        return false;
    bool faulty = false;
    switch (event->getEventType()) {
    // An unused DMX input is faulty, but its number and condition are still loaded by the shared
    // code below.
    case ProjectEvent::DMXinput:
        if (!isDmxInputUsed())
            faulty = true;
        Q_FALLTHROUGH();
    case ProjectEvent::DigitalInput:
    case ProjectEvent::ExternalDigitalInput:
    case ProjectEvent::AnalogInput:
    case ProjectEvent::ExternalAnalogInput:
    case ProjectEvent::ModbusInput: {
        const int shown = event->getInputNumber() + 1;
        // Compared before setValue(), because the spin box clamps silently: stored index 9 is
        // shown as 10, and with 8 inputs it would turn into 8 without notice.
        if (shown < m_inputSpinBox->minimum() || shown > m_inputSpinBox->maximum())
            faulty = true;
        m_inputSpinBox->setValue(shown);
        // Looked up only after the number is set, as that refills the list. An input since
        // switched to Control offers just "Value change", so a stored On is not found and the
        // event counts as faulty.
        const int condition = m_functionComboBox->findData(QVariant::fromValue(event->getInputState()));
        if (condition < 0)
            faulty = true;
        else
            m_functionComboBox->setCurrentIndex(condition);
        break;
    }
    // A controller output has no condition to restore, so only its number is set.
    case ProjectEvent::ControllerOutput:
        m_inputSpinBox->setValue(event->getInputNumber() + 1);
        break;
    default:
        break;
    }
    return !faulty;
}

// Switches the dialog to editing the given event. Nothing is written to the event here; the
// widgets only take over its values.
void NewProjectEventWidget::setProjectEvent(const QSharedPointer<ProjectEvent>& event)
{
    const QSignalBlocker blocker(m_functionComboBox);
    // Stored before the fields are filled, because the type handler reads it. It also makes
    // getEvent() write into this event and the duplicate search leave it out.
    m_event = event;
    if (!m_event) {
        UserPrompts::instance()->critical(this, tr("Config error"), tr("Event does not exist!"), UserPrompts::Ok);
        return;
    }
    m_nameEdit->setText(m_event->getName());
    m_descriptionEdit->setPlainText(m_event->getDescription());

    const bool loaded = m_event->getEventType() == ProjectEvent::Multizone ? loadRangeEvent(m_event)
                                                                          : loadInputEvent(m_event);
    // Only a warning: the dialog stays open with whatever could be loaded, and the user can
    // correct the rest.
    if (!loaded) {
        UserPrompts::instance()->warning(this, tr("Config error"),
                                         tr("Some configuration in this event is wrong"), UserPrompts::Ok);
    }
}

// The range selected in the condition list, or null if the input is not a range input or no row is
// selected. Works only while the list still shows the given input, since the row is used as the
// range's index.
QSharedPointer<AnalogInputZoneConfig> NewProjectEventWidget::chosenRange(ProjectEvent::EventType type, int number) const
{
    const LevelInput level = levelInput(type, number);
    // A range must be one the project holds: the default configuration holds none.
    if (!level.stored || level.stored->getMode() != AnalogInputConfig::Multirange)
        return {};
    const int row = m_functionComboBox->currentIndex();
    if (row < 0)
        return {};
    return level.stored->getMultizone(row);
}

// Copies type, input and condition from the widgets into the target. If linkRange is false, the
// range setters get a null event in place of the target, which accept() uses for its trial event.
void NewProjectEventWidget::writeTrigger(const QSharedPointer<ProjectEvent>& target, bool linkRange) const
{
    if (!hasCurrentType())
        return;
    const ProjectEvent::EventType type = currentType();
    const int number = m_inputSpinBox->value() - 1;
    const QVariant condition = m_functionComboBox->currentData();
    // Range rows and an empty list carry no state, so On stands in. For a chosen range it is not
    // used, because In or Out comes from the radio buttons.
    const ProjectEvent::InputState state = condition.canConvert<ProjectEvent::InputState>()
                                               ? condition.value<ProjectEvent::InputState>()
                                               : ProjectEvent::On;
    // Shared by the four input types that can have ranges. A chosen range is written as the
    // trigger; otherwise writeInput stores the plain input number and state.
    const auto rangeOr = [&](auto writeInput) {
        const QSharedPointer<AnalogInputZoneConfig> range = chosenRange(type, number);
        if (range) {
            const QSharedPointer<ProjectEvent> back = linkRange ? target : QSharedPointer<ProjectEvent>();
            if (m_multizoneInRadioButton->isChecked())
                target->setMultizoneIn(range, back);
            else
                target->setMultizoneOut(range, back);
            return;
        }
        const LevelInput level = levelInput(type, number);
        // A range input without a chosen range leaves the trigger as it was.
        if (level.exists && level.config->getMode() == AnalogInputConfig::Multirange)
            return;
        writeInput();
    };
    switch (type) {
    case ProjectEvent::PowerOn:
        target->setPowerOn();
        break;
    case ProjectEvent::Internal:
        target->setInternal();
        break;
    case ProjectEvent::Sunrise:
        target->setSunrise();
        break;
    case ProjectEvent::Sunset:
        target->setSunset();
        break;
    case ProjectEvent::TimeEvent:
        target->setTimeEvent(-1, -1, -1, -1, -1, -1);
        break;
    case ProjectEvent::DigitalInput:
        // The source row is hidden, so the source is always written as Driver with number 0.
        target->setDigitalInput(number, state, ProjectEvent::Driver, 0);
        break;
    case ProjectEvent::ExternalDigitalInput:
        target->setExternalDigitalInput(number, state, ProjectEvent::Driver, 0);
        break;
    case ProjectEvent::AnalogInput:
        rangeOr([&] { target->setAnalogInput(number, state, ProjectEvent::Driver, 0); });
        break;
    case ProjectEvent::ExternalAnalogInput:
        rangeOr([&] { target->setExternalAnalogInput(number, state, ProjectEvent::Driver, 0); });
        break;
    case ProjectEvent::DMXinput:
        rangeOr([&] { target->setDMXinput(number, state); });
        break;
    case ProjectEvent::ModbusInput:
        rangeOr([&] { target->setModbusInput(number, state); });
        break;
    case ProjectEvent::ControllerOutput:
        // Only the controller's number matters; no input state is passed.
        target->setController(number);
        break;
    default:
        break;
    }
}

// Fills name, description and trigger. An empty name field takes the placeholder, so the event
// gets the suggested name; a field holding only spaces is not empty and is kept as typed.
void NewProjectEventWidget::writeEvent(const QSharedPointer<ProjectEvent>& target, bool linkRange) const
{
    const QString name = m_nameEdit->text().isEmpty() ? m_nameEdit->placeholderText() : m_nameEdit->text();
    target->setName(name);
    target->setDescription(m_descriptionEdit->toPlainText());
    writeTrigger(target, linkRange);
}

// Returns the event with the form's values. When editing, this is the same object that was passed
// in, changed in place; otherwise it is a new one, which is not added to the project here. Calling
// it has an effect even if the dialog was cancelled, so the result of the dialog should be checked
// first.
QSharedPointer<ProjectEvent> NewProjectEventWidget::getEvent()
{
    const QSharedPointer<ProjectEvent> target = m_event ? m_event : QSharedPointer<ProjectEvent>(new ProjectEvent(nullptr));
    writeEvent(target, true);
    return target;
}

// Tells whether another event of the project has the same trigger; name and description are not
// compared. Needs a project, which accept() makes sure of.
bool NewProjectEventWidget::findEqualEvent(const QSharedPointer<ProjectEvent>& candidate) const
{
    const ProjectEvent::EventType type = candidate->getEventType();
    for (int i = 0; i < m_project->getProjectEventsCount(); ++i) {
        const QSharedPointer<ProjectEvent> other = m_project->getProjectEventAt(i);
        // An event being edited is skipped, otherwise saving it unchanged would report it as its
        // own duplicate.
        if (!other || other == m_event || other->getEventType() != type)
            continue;
        bool same = false;
        switch (type) {
        case ProjectEvent::PowerOn:
        case ProjectEvent::Sunrise:
        case ProjectEvent::Sunset:
            // These types have no further settings, so the same type already means the same
            // trigger.
            same = true;
            break;
        case ProjectEvent::KeyboardKey:
        case ProjectEvent::KeyboardSlider:
        case ProjectEvent::DigitalInput:
        case ProjectEvent::AnalogInput:
            // For these types the source is part of the identity: the same number and state from
            // different sources are two triggers.
            same = other->getInputNumber() == candidate->getInputNumber()
                   && other->getInputState() == candidate->getInputState()
                   && other->getSourceType() == candidate->getSourceType()
                   && other->getSourceNumber() == candidate->getSourceNumber();
            break;
        case ProjectEvent::DMXinput:
        case ProjectEvent::RemoteKey:
        case ProjectEvent::ModbusInput:
        case ProjectEvent::ExternalDigitalInput:
        case ProjectEvent::ExternalAnalogInput:
            same = other->getInputNumber() == candidate->getInputNumber()
                   && other->getInputState() == candidate->getInputState();
            break;
        case ProjectEvent::ControllerOutput:
            // No state is compared, since controller events are written without one.
            same = other->getInputNumber() == candidate->getInputNumber();
            break;
        case ProjectEvent::Multizone:
        case ProjectEvent::TimerDelay:
        case ProjectEvent::None:
            // Compares the pointers, so it must be the same range object; two ranges with equal
            // settings are still different.
            same = other->getMultizone() == candidate->getMultizone()
                   && other->getInputState() == candidate->getInputState();
            break;
        // Never duplicates: a project may hold several of these without a question being asked.
        case ProjectEvent::Internal:
        case ProjectEvent::TimeEvent:
            break;
        }
        if (same)
            return true;
    }
    return false;
}

// Asks up to two questions before closing, first about a duplicate and then about a visible error.
// Returning early keeps the dialog open with its input intact.
void NewProjectEventWidget::accept()
{
    if (m_project) {
        // The check builds its own event and leaves every event and range as it was.
        const QSharedPointer<ProjectEvent> candidate(new ProjectEvent(nullptr));
        // Passes false so that no range is handed the trial event, which is gone when this block
        // ends.
        writeEvent(candidate, false);
        if (findEqualEvent(candidate)) {
            const UserPrompts::Button answer = UserPrompts::instance()->critical(
                this, tr("Config error"), tr("Event already exists! Continue anyway?"), UserPrompts::Yes | UserPrompts::No,
                UserPrompts::No);
            if (answer != UserPrompts::Yes)
                return;
        }
    }
    // isVisibleTo() asks whether the label itself is shown within the dialog, so the answer does
    // not depend on the dialog being on screen.
    if (m_configErrorLabel->isVisibleTo(this)) {
        const UserPrompts::Button answer = UserPrompts::instance()->warning(
            this, tr("Config error"), tr("Some configuration in this window is wrong. Continue anyway?"),
            UserPrompts::Yes | UserPrompts::No, UserPrompts::No);
        if (answer != UserPrompts::Yes)
            return;
    }
    QDialog::accept();
}
