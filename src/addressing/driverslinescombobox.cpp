#include "addressing/driverslinescombobox.h"

#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"

#include <QEvent>

DriversLinesComboBox::DriversLinesComboBox(QWidget* parent) : QComboBox(parent)
{
    setStatusTip(tr("Select DMX driver and line"));
}

QSharedPointer<DMXoutConfig> DriversLinesComboBox::getLine() const
{
    if (!m_project || currentIndex() < 0)
        return nullptr;
    const QSharedPointer<Driver> driver = m_project->getSystemSettings()->getDriverByNumber(currentIndex() / 2);
    return driver ? driver->getDmxLine(currentIndex() % 2) : nullptr;
}

void DriversLinesComboBox::setProject(Project* project)
{
    for (const QMetaObject::Connection& link : qAsConst(m_links))
        disconnect(link);
    m_links.clear();
    m_project = project;
    if (m_project) {
        SystemSettings* settings = m_project->getSystemSettings().data();
        m_links << connect(settings, &SystemSettings::slaveDriverAdded, this, &DriversLinesComboBox::refill);
        m_links << connect(settings, &SystemSettings::slaveDriverRemoved, this, &DriversLinesComboBox::refill);
    }
    refill();
}

void DriversLinesComboBox::refill()
{
    const int previous = currentIndex();
    clear();
    if (!m_project)
        return;
    const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
    for (int i = 0; i < settings->getDriverCount(); ++i) {
        const QSharedPointer<Driver> driver = settings->getDriverByNumber(i);
        if (!driver)
            continue;
        addItem(QString());
        addItem(QString());
        // Names follow renames; a unique connection survives the refills.
        connect(driver.data(), &NamedEntity::nameChanged, this, &DriversLinesComboBox::updateTexts,
                Qt::UniqueConnection);
    }
    updateTexts();
    if (previous >= 0 && previous < count())
        setCurrentIndex(previous);
}

void DriversLinesComboBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setStatusTip(tr("Select DMX driver and line"));
        updateTexts();
    }
    QComboBox::changeEvent(event);
}

void DriversLinesComboBox::updateTexts()
{
    if (!m_project)
        return;
    const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
    for (int i = 0; i < settings->getDriverCount() && 2 * i + 1 < count(); ++i) {
        const QSharedPointer<Driver> driver = settings->getDriverByNumber(i);
        const QString name = driver ? driver->getName() : QString();
        setItemText(2 * i, name + tr(" - line 1"));
        setItemText(2 * i + 1, name + tr(" - line 2"));
    }
}
