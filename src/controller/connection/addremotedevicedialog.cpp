/*
 * Builds the form, fills it from a table item and turns its fields back into a DriverInfo. The
 * constructor creates the fields, then the texts and the type list, and lets updateFromDriver()
 * load the item. Reading goes the other way: fillDriverInfo() collects the values through the
 * small getters and writes them into a record of the caller, so the table item is not changed
 * here. The chosen type also decides whether the second port is on view. basicChecking() is a
 * separate step that the caller runs before using the values.
 */
#include "controller/connection/addremotedevicedialog.h"

#include "connection/driverinfomodel.h"
#include "connection/driverinfotableitem.h"
#include "model/hardware/nvserialnumber.h"
#include "core/controllerfamily.h"
#include "core/userprompts.h"
#include "model/projectmanager.h"
#include "widgets/widgetutils.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpacerItem>
#include <QSpinBox>

#include <algorithm>

namespace {

// The login and command ports of a controller.
const int kDefaultPorts[] = {50000, 50001};

QLabel* rightAlignedLabel(QWidget* parent, const char* objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

// Both pointers must be set; the constructor fills them before the pair enters m_ports.
void AddRemoteDeviceDialog::RemotePortWidget::setVisible(bool visible)
{
    label->setVisible(visible);
    spinBox->setVisible(visible);
}

AddRemoteDeviceDialog::AddRemoteDeviceDialog(DriverInfoTableItem* item, DriverInfoModel* model, QWidget* parent)
    : QDialog(parent), m_item(item), m_model(model)
{
    Q_ASSERT(item);
    setObjectName(QStringLiteral("AddRemoteDeviceDialog"));
    resize(299, 201);
    m_nameLabel = rightAlignedLabel(this, "nameLabel");
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_ipLabel = rightAlignedLabel(this, "ipLabel");
    m_ipEdit = new QLineEdit(this);
    m_ipEdit->setObjectName(QStringLiteral("ipEdit"));
    m_serialNumberLabel = rightAlignedLabel(this, "serialNumberLabel");
    m_serialNumberEdit = new QLineEdit(this);
    m_serialNumberEdit->setObjectName(QStringLiteral("serialNumberEdit"));
    m_typeLabel = rightAlignedLabel(this, "typeLabel");
    m_typeComboBox = new QComboBox(this);
    m_typeComboBox->setObjectName(QStringLiteral("typeComboBox"));
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));

    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->addWidget(m_nameLabel, 0, 0);
    grid->addWidget(m_nameEdit, 0, 1);
    grid->addWidget(m_ipLabel, 1, 0);
    grid->addWidget(m_ipEdit, 1, 1);
    int row = 2;
    // The two ports take grid rows 2 and 3, and row goes on counting: serial number in 4, type in
    // 5, the stretching spacer in 6 and the buttons in 7.
    for (int i = 0; i < 2; ++i, ++row) {
        RemotePortWidget port;
        port.label = new QLabel(this);
        port.label->setObjectName(QStringLiteral("portLabel%1").arg(i + 1));
        port.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        port.spinBox = new QSpinBox(this);
        port.spinBox->setObjectName(QStringLiteral("portSpinBox%1").arg(i + 1));
        // A TCP port; a larger number would be cut to another port by the socket.
        port.spinBox->setRange(1, 65535);
        port.spinBox->setValue(kDefaultPorts[i]);
        grid->addWidget(port.label, row, 0);
        grid->addWidget(port.spinBox, row, 1);
        m_ports.append(port);
    }
    grid->addWidget(m_serialNumberLabel, row, 0);
    grid->addWidget(m_serialNumberEdit, row++, 1);
    grid->addWidget(m_typeLabel, row, 0);
    grid->addWidget(m_typeComboBox, row++, 1);
    grid->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), row++, 0);
    grid->addWidget(m_buttonBox, row, 0, 1, 2);

    QVector<QWidget*> chain{m_nameEdit, m_ipEdit};
    for (const RemotePortWidget& port : qAsConst(m_ports))
        chain.append(port.spinBox);
    chain << m_serialNumberEdit << m_typeComboBox << m_buttonBox;
    WidgetUtils::setTabOrder(this, chain);

    // The port captions are set by walking m_ports, so this has to come after the loop that fills
    // it.
    retranslateUi();
    // The list is filled before currentIndexChanged is connected, so clearing and adding entries
    // does not run onTypeIndexChanged() on a half-filled list.
    fillTypes();
    // OK goes straight to the virtual accept() without basicChecking(), so a derived form's
    // override runs here.
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, [this] { accept(); });
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_typeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &AddRemoteDeviceDialog::onTypeIndexChanged);
    // The validator limits typing to at most eight digits but lets shorter and empty text stand,
    // and setText() is not held to it. checkSerialNumber() is therefore still needed to tell
    // whether the number is complete.
    m_serialNumberEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,8}")), m_serialNumberEdit));
    updateFromDriver();
}

void AddRemoteDeviceDialog::fillTypes()
{
    // The family's controllers, each followed by its plus variant, then the touch panel.
    QList<device_type_e> types;
    // With no family for the project type the list holds the touch panel alone.
    if (const ControllerFamily* family = ControllerFamily::find(ProjectManager::getInstance()->projectType())) {
        types = family->deviceTypes;
        // Sorting by the shown name gives that order, as a name sorts before a longer one that
        // begins with it. It works on a copy, so the family's own list keeps its order.
        std::stable_sort(types.begin(), types.end(), [](device_type_e a, device_type_e b) {
            return ProjectManager::driverString(a, BRAND_NOLVEX) < ProjectManager::driverString(b, BRAND_NOLVEX);
        });
    }
    // Added after the sort so that it stays last whatever its name is.
    types.append(DEVICE_NV268);
    m_typeComboBox->clear();
    for (device_type_e type : qAsConst(types))
        m_typeComboBox->addItem(ProjectManager::driverString(type, BRAND_NOLVEX), int(type));
}

// Selects the entry that carries the type as its item data. When there is none, findData() gives
// -1: with firstWhenMissing the first entry is taken instead, otherwise -1 is passed on and the
// box shows no choice.
void AddRemoteDeviceDialog::selectType(device_type_e type, bool firstWhenMissing)
{
    const int index = m_typeComboBox->findData(int(type));
    m_typeComboBox->setCurrentIndex(index >= 0 || !firstWhenMissing ? index : 0);
}

namespace {

// The serial number a controller row shows in the form. Serial 0 stands for none: its text
// "11000000" is no serial the form accepts, so the field is left empty to be typed.
QString serialText(const DriverInfo& info)
{
    return info.getSerialNumber() == 0 ? QString() : info.getSerialNumberStr();
}

} // namespace

// Loads the item the form was opened for. This may be called again to drop what the user typed in
// the fields it sets.
void AddRemoteDeviceDialog::updateFromDriver()
{
    const DriverInfo& info = m_item->getInfo();
    m_nameEdit->setText(info.getName());
    m_ipEdit->setText(info.address());
    m_serialNumberEdit->setText(serialText(info));
    const QList<int> remotePorts = info.getRemotePorts();
    // The shorter of the two lists sets the limit. If the item stores only the port 40000, the
    // first field becomes 40000 and the second keeps its value, 50001 in a new form. The spin box
    // pulls a value outside 1 to 65535 to the nearer end, so a stored 0 shows as 1.
    for (int i = 0; i < m_ports.size() && i < remotePorts.size(); ++i)
        m_ports.at(i).spinBox->setValue(remotePorts.at(i));
    selectType(info.getDeviceType(), true);
    // Called by hand because the combo box emits nothing when the index stays the same, and during
    // construction the signal may not have fired for the entry that is already current.
    onTypeIndexChanged(m_typeComboBox->currentIndex());
}

// Takes over another controller's data while the ports stay as typed. Unlike updateFromDriver(), a
// type missing from the list leaves the choice empty instead of falling back to the first entry.
void AddRemoteDeviceDialog::setDriverInfo(const DriverInfo& info)
{
    m_nameEdit->setText(info.getName());
    m_ipEdit->setText(info.address());
    m_serialNumberEdit->setText(serialText(info));
    selectType(info.getDeviceType(), false);
}

// Starts from a default DriverInfo, so whatever the form has no field for keeps its default. Use
// fillDriverInfo() to keep such values of an existing record.
DriverInfo AddRemoteDeviceDialog::driver() const
{
    DriverInfo info;
    fillDriverInfo(info);
    return info;
}

void AddRemoteDeviceDialog::fillDriverInfo(DriverInfo& info) const
{
    info.setName(name());
    // The address is stored twice: parsed, and as typed. Text that is no IP literal, such as a
    // host name, gives a null QHostAddress, and then only the typed text carries it.
    info.setIp(ipAddress());
    info.setAddress(m_ipEdit->text());
    info.setSerialNumber(serialNumber());
    info.setRemotePorts(ports());
    info.setDeviceType(device_type_e(m_typeComboBox->currentData().toInt()));
}

QString AddRemoteDeviceDialog::name() const
{
    return m_nameEdit->text();
}

QHostAddress AddRemoteDeviceDialog::ipAddress() const
{
    return QHostAddress(m_ipEdit->text());
}

quint32 AddRemoteDeviceDialog::serialNumber() const
{
    return NvSerialNumber::packedFromString(m_serialNumberEdit->text());
}

QString AddRemoteDeviceDialog::serialNumberString() const
{
    return m_serialNumberEdit->text();
}

// Gives both ports in field order, the hidden second one of a touch panel included.
QList<int> AddRemoteDeviceDialog::ports() const
{
    QList<int> values;
    for (const RemotePortWidget& port : m_ports)
        values.append(port.spinBox->value());
    return values;
}

// Relies on packedFromString() giving 0 for text that is no serial number, so 0 can never count as
// a valid one.
bool AddRemoteDeviceDialog::checkSerialNumber(const QString& text)
{
    return NvSerialNumber::packedFromString(text) != 0;
}

// Stops at the first problem, so the user sees one message at a time: first an empty name, then a
// bad serial number.
bool AddRemoteDeviceDialog::basicChecking()
{
    if (m_nameEdit->text().isEmpty()) {
        UserPrompts::instance()->critical(this, tr("Error"), tr("Name cannot be empty."));
        return false;
    }
    if (!checkSerialNumber(m_serialNumberEdit->text())) {
        UserPrompts::instance()->critical(this, tr("Error"), tr("Incorrect serial number."));
        return false;
    }
    return true;
}

// Reads the type from the combo box and not from the index, which lets updateFromDriver() call it
// directly as well as the signal.
void AddRemoteDeviceDialog::onTypeIndexChanged(int index)
{
    Q_UNUSED(index)
    // A touch panel listens on one port only; the second stays stored all the same.
    const bool panel = m_typeComboBox->currentData().toInt() == DEVICE_NV268;
    if (!m_ports.isEmpty())
        m_ports.last().setVisible(!panel);
}

void AddRemoteDeviceDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void AddRemoteDeviceDialog::retranslateUi()
{
    setWindowTitle(tr("Remote driver"));
    m_nameLabel->setText(tr("Name:"));
    m_ipLabel->setText(tr("IP:"));
    m_serialNumberLabel->setText(tr("Serial number:"));
    m_typeLabel->setText(tr("Type:"));
    // Captions count from 1 while the list counts from 0, giving "Port 1:" and "Port 2:".
    for (int i = 0; i < m_ports.size(); ++i)
        m_ports.at(i).label->setText(tr("Port %1:").arg(i + 1));
}
