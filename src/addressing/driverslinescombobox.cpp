/*
 * Keeps two entries for each controller, the master's first and then the slaves', so that an
 * entry's index encodes both choices: index / 2 picks the controller and index % 2 its line.
 * setProject builds the list and connects to the settings and the drivers; later additions,
 * removals and renames arrive through the slots, which patch only the pair concerned. m_slaves
 * mirrors the slave entries in order, so slave i owns entries 2i + 2 and 2i + 3, and the slots
 * depend on that match. getDriver and getLine look their results up in the project's settings at
 * each call.
 */
#include "addressing/driverslinescombobox.h"

#include "core/apppaths.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "widgets/iconloader.h"

#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

QIcon lineIcon(int line)
{
    return QIcon(AppPaths::installationDir() + QLatin1Char('/') + IconLoader::folderPath +
                 QStringLiteral("/16px/normal/line_%1.png").arg(line));
}

} // namespace

DriversLinesComboBox::DriversLinesComboBox(QWidget* parent)
    : QComboBox(parent)
{
    retranslateUi();
}

DriversLinesComboBox::~DriversLinesComboBox() = default;

void DriversLinesComboBox::retranslateUi() { setStatusTip(tr("Select DMX driver and line")); }

// The master is plainly "DMX" when the project's driver type allows no slaves. A null driver gives
// an empty name, which leaves just the line suffix in the entry.
QString DriversLinesComboBox::entryName(const QSharedPointer<Driver>& driver, bool master) const
{
    if (master && m_project && ProjectDetails::getMaxSlavesCount(m_project->getDriverType()) == 0)
        return tr("DMX");
    return driver ? driver->getName() : QString();
}

// Changes the texts only, so the icons, the tooltips and the current entry survive a rename.
void DriversLinesComboBox::setEntries(int first, const QString& name)
{
    setItemText(first, name + tr(" - line 1"));
    setItemText(first + 1, name + tr(" - line 2"));
}

void DriversLinesComboBox::follow(const QSharedPointer<Driver>& driver)
{
    if (!driver)
        return;
    // One driver can be followed both as master and as slave; the unique connection keeps a single
    // signal from running the slot twice.
    connect(driver.data(), &Driver::nameChanged, this, &DriversLinesComboBox::slotDriverNameChanged,
            Qt::UniqueConnection);
    connect(driver.data(), &Driver::descriptionChanged, this, &DriversLinesComboBox::slotDriverDescriptionChanged,
            Qt::UniqueConnection);
}

// Cuts all connections from this driver to the box at once, so a caller must first know that no
// other entry still needs them.
void DriversLinesComboBox::unfollow(const QSharedPointer<Driver>& driver)
{
    if (driver)
        disconnect(driver.data(), nullptr, this, nullptr);
}

void DriversLinesComboBox::setProject(Project* project)
{
    // Removing and adding entries moves the current index. Listeners are not told of these
    // intermediate states, so whoever calls this must read the new choice afterwards.
    const QSignalBlocker blocker(this);
    if (m_project) {
        // Taken from the back, so the positions of the remaining slaves stay valid. m_master must
        // still be set here, because the slot compares each slave with it before cutting
        // connections.
        while (!m_slaves.isEmpty())
            slotSlaveDriverRemoved(m_slaves.size() - 1);
        unfollow(m_master);
        if (m_project->getSystemSettings())
            disconnect(m_project->getSystemSettings().data(), nullptr, this, nullptr);
    }
    m_master.clear();
    m_project = project;
    if (!m_project)
        return;
    const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
    if (!settings)
        return;
    connect(settings.data(), &SystemSettings::slaveDriverAdded, this, &DriversLinesComboBox::slotSlaveDriverAdded);
    connect(settings.data(), &SystemSettings::slaveDriverRemoved, this,
            &DriversLinesComboBox::slotSlaveDriverRemoved);

    clear();
    m_master = settings->getMasterDriver();
    const QString name = entryName(m_master, true);
    addItem(lineIcon(1), name + tr(" - line 1"));
    addItem(lineIcon(2), name + tr(" - line 2"));
    const QString description = m_master ? m_master->getDescription() : QString();
    setItemData(0, description, Qt::ToolTipRole);
    setItemData(1, description, Qt::ToolTipRole);
    follow(m_master);
    // The slot places each slave behind the master's pair, which therefore has to be in the list
    // already.
    for (int i = 0; i < settings->getSlaveDriverCount(); ++i)
        slotSlaveDriverAdded(i);
}

QSharedPointer<Driver> DriversLinesComboBox::getDriver() const
{
    if (!m_project || !m_project->getSystemSettings() || currentIndex() < 0)
        return {};
    const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
    const int controller = currentIndex() / 2;
    // Entry 5 gives 5 / 2 = 2, which is the slave at index 1; entries 0 and 1 give 0, the master.
    return controller == 0 ? settings->getMasterDriver() : settings->getSlaveDriverAt(controller - 1);
}

QSharedPointer<DMXoutConfig> DriversLinesComboBox::getLine() const
{
    const QSharedPointer<Driver> driver = getDriver();
    if (!driver)
        return {};
    return driver->getDmxLine(currentIndex() % 2);
}

void DriversLinesComboBox::slotSlaveDriverAdded(int index)
{
    if (!m_project || !m_project->getSystemSettings())
        return;
    const QSharedPointer<Driver> slave = m_project->getSystemSettings()->getSlaveDriverAt(index);
    const QString name = entryName(slave, false);
    // Slave 1 goes to entries 4 and 5; the pairs behind it move up by two.
    insertItem(2 * index + 2, lineIcon(1), name + tr(" - line 1"));
    insertItem(2 * index + 3, lineIcon(2), name + tr(" - line 2"));
    // The list must mirror the entries, since firstEntryOfSender turns a position in it back into
    // an entry.
    m_slaves.insert(qBound(0, index, m_slaves.size()), slave);
    follow(slave);
}

void DriversLinesComboBox::slotSlaveDriverRemoved(int index)
{
    if (index < 0 || index >= m_slaves.size())
        return;
    removeItem(2 * index + 2);
    // The second entry has slid into the place of the first, so the same index is removed again.
    removeItem(2 * index + 2);
    const QSharedPointer<Driver> slave = m_slaves.takeAt(index);
    // The same controller may still be followed as the master or at another place.
    if (slave && slave != m_master && !m_slaves.contains(slave))
        unfollow(slave);
}

// Relies on QObject::sender(), so it gives a result only while a slot runs in answer to a signal.
// The slave at position 2 yields entry 6.
int DriversLinesComboBox::firstEntryOfSender() const
{
    const QObject* source = sender();
    if (!source)
        return -1;
    if (m_master && source == m_master.data())
        return 0;
    for (int i = 0; i < m_slaves.size(); ++i) {
        if (m_slaves.at(i) && source == m_slaves.at(i).data())
            return 2 * i + 2;
    }
    return -1;
}

void DriversLinesComboBox::slotDriverNameChanged(QString name)
{
    const int first = firstEntryOfSender();
    if (first >= 0)
        setEntries(first, name);
}

void DriversLinesComboBox::slotDriverDescriptionChanged(QString description)
{
    const int first = firstEntryOfSender();
    if (first < 0)
        return;
    setItemData(first, description, Qt::ToolTipRole);
    setItemData(first + 1, description, Qt::ToolTipRole);
}

// Draws the control by hand to show a badge with the line number in place of the entry's icon:
// entry 3 gives 3 % 2 + 1 = 2.
void DriversLinesComboBox::paintEvent(QPaintEvent*)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QPalette& palette = option.palette;

    QPixmap badge(16, 16);
    badge.fill(palette.color(QPalette::Window));
    {
        // This painter has its own block so that it has finished with the pixmap before an icon is
        // made from it.
        QPainter painter(&badge);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette.color(QPalette::WindowText));
        painter.drawRoundedRect(QRectF(0, 0, 16, 16), 2, 2);
        painter.setBrush(palette.color(QPalette::Window));
        // The second rectangle, inset by one pixel, covers the inside of the first and leaves a
        // thin frame.
        painter.drawRoundedRect(QRectF(1, 1, 14, 14), 2, 2);
        QFont font = painter.font();
        font.setWeight(QFont::Bold);
        font.setPixelSize(10);
        painter.setFont(font);
        painter.setPen(palette.color(QPalette::WindowText));
        // With no current entry the index is -1: the badge reads "0".
        painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::number(currentIndex() % 2 + 1));
    }
    option.currentIcon = QIcon(badge);
    option.iconSize = QSize(16, 16);
    option.currentText = currentText();

    QStylePainter painter(this);
    // The frame and arrow come first; the label with the badge and text goes on top.
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void DriversLinesComboBox::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        if (!m_project)
            return;
        // setProject adds no entries when the project has no settings, so the master's pair may be
        // missing.
        if (count() >= 2)
            setEntries(0, entryName(m_master, true));
        // Item texts are stored already translated, so each pair has to be written again in the
        // new language.
        for (int i = 0; i < m_slaves.size(); ++i)
            setEntries(2 * i + 2, entryName(m_slaves.at(i), false));
    }
}
