/*
 * Builds a two-button question and keeps the answer in m_updateMethod, which later decides where
 * updateFilePathDialog() gets its path: from the file chooser, or from a search of the firmware
 * folder by name. Subclasses call setContent() to fill in the icon and text left empty here. A
 * caller has to check that the dialog was accepted before asking for a path, because the method
 * starts as automatic and cancelling does not change it.
 */
#include "controller/monitoring/upgradefirmwarefiledialogbase.h"

#include "core/apppaths.h"
#include "core/userprompts.h"
#include "widgets/iconloader.h"
#include "widgets/nvbutton.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QtMath>

UpgradeFirmwareFileDialogBase::UpgradeFirmwareFileDialogBase(QWidget* parent)
    : QDialog(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(20);
    m_iconLabel = new QLabel(this);
    m_textLabel = new QLabel(this);
    grid->addWidget(m_iconLabel, 0, 0);
    grid->addWidget(m_textLabel, 0, 1);
    // An expanding row between the text and the buttons takes the spare height and keeps the
    // buttons at the bottom.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* autoButton = new NvButton(tr("Auto update"), this);
    autoButton->setObjectName(QStringLiteral("autoUpdateButton"));
    auto* fileButton = new NvButton(tr("Update form file"), this);
    fileButton->setObjectName(QStringLiteral("updateFromFileButton"));
    buttons->addWidget(autoButton);
    buttons->addWidget(fileButton);
    grid->addLayout(buttons, 2, 1);

    connect(autoButton, &QPushButton::clicked, this, &UpgradeFirmwareFileDialogBase::autoUpdate);
    connect(fileButton, &QPushButton::clicked, this, &UpgradeFirmwareFileDialogBase::updateFromFile);
}

void UpgradeFirmwareFileDialogBase::setContent(const QString& title, const QString& iconName, const QString& text)
{
    setWindowTitle(title);
    m_iconLabel->setPixmap(IconLoader::getInstance()->getIcon(iconName).pixmap(32, 32, QIcon::Normal, QIcon::Off));
    m_textLabel->setText(text);
    // Needs the texts set first: adjustSize() fits the dialog to them, and the width then grows by
    // a fifth, 400 pixels becoming 480.
    adjustSize();
    resize(qRound(width() * 1.2), height());
}

QString UpgradeFirmwareFileDialogBase::firmwareFolder()
{
    return AppPaths::installationDir() + QStringLiteral("/firmware");
}

QString UpgradeFirmwareFileDialogBase::chooseFirmwareFile() const
{
    return UserPrompts::instance()->getOpenFileName(nullptr, QString(), firmwareFolder(), QStringLiteral("*.upg"));
}

QString UpgradeFirmwareFileDialogBase::updateFilePathDialog(const QString& driverType) const
{
    if (m_updateMethod == UpdateFromFile)
        return chooseFirmwareFile();
    return updateFilePath(driverType);
}

QString UpgradeFirmwareFileDialogBase::updateFilePathDialog(device_type_e deviceType) const
{
    if (m_updateMethod == UpdateFromFile)
        return chooseFirmwareFile();
    return updateFilePath(deviceType);
}

// Picks by prefix: a driverType of "Nv515_" looks for "Nv515_*.upg" and takes the first name in
// case-blind order, or gives a null path if there is none.
QString UpgradeFirmwareFileDialogBase::updateFilePath(QString driverType) const
{
    QDir dir(firmwareFolder());
    const QFileInfoList entries = dir.entryInfoList({driverType + QStringLiteral("*.upg")}, QDir::NoFilter,
                                                    QDir::Name | QDir::IgnoreCase);
    if (entries.isEmpty())
        return QString();
    return entries.first().absoluteFilePath();
}

// Matches names against a pattern, since a plain prefix cannot tell a base model from its PLUS
// variant. A device type outside the switch, a folder that does not exist or a search without a
// match gives a null path.
QString UpgradeFirmwareFileDialogBase::updateFilePath(device_type_e deviceType) const
{
    QString pattern;
    switch (deviceType) {
    // The look-ahead tests what follows the underscore: "Nv515_PLUS_2.upg" fails (?!PLUS) and
    // passes (?=PLUS), while "Nv515_2.upg" does the reverse. Case matters in these patterns.
    case DEVICE_NV515: pattern = QStringLiteral("Nv515_(?!PLUS)"); break;
    case DEVICE_NV517: pattern = QStringLiteral("Nv517_(?!PLUS)"); break;
    case DEVICE_NV296_MASTER: pattern = QStringLiteral("Nv296_Master_(?!PLUS)"); break;
    case DEVICE_NV296_SLAVE: pattern = QStringLiteral("Nv296_Slave_(?!PLUS)"); break;
    case DEVICE_NV515_PLUS: pattern = QStringLiteral("Nv515_(?=PLUS)"); break;
    case DEVICE_NV517_PLUS: pattern = QStringLiteral("Nv517_(?=PLUS)"); break;
    case DEVICE_NV296_MASTER_PLUS: pattern = QStringLiteral("Nv296_Master_(?=PLUS)"); break;
    case DEVICE_NV296_SLAVE_PLUS: pattern = QStringLiteral("Nv296_Slave_(?=PLUS)"); break;
    default: return QString();
    }
    const QRegularExpression expression(pattern);
    QDir dir(firmwareFolder());
    if (!dir.exists())
        return QString();
    // The first name in case-blind order wins, not the highest version.
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot,
                                                    QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        if (expression.match(entry.fileName()).hasMatch())
            return entry.exists() ? entry.absoluteFilePath() : QString();
    }
    return QString();
}

void UpgradeFirmwareFileDialogBase::autoUpdate()
{
    // Stored before accept(), which emits accepted() at once; a slot that asks for a path there
    // must already see the choice.
    m_updateMethod = UpdateAutomaically;
    accept();
}

void UpgradeFirmwareFileDialogBase::updateFromFile()
{
    m_updateMethod = UpdateFromFile;
    accept();
}
