/*
 * Edits the place, time zone, sun offsets and synchronisation role in a project's settings, and
 * shows the year's sunrise and sunset times and the controller's clock. An edit ends in saveData,
 * which writes all the fields at once. readData goes the other way and refills the page, with
 * m_reading raised so that its own changes are not saved. Picking a city fills in the coordinates
 * and the zone. Calculating stores a UTC table, which readData then shows in UTC or in local time.
 */
#include "controller/settings/systemtimesubtab.h"

#include "ui_systemtimesubtab.h"

#include "services/driverdatetimeupdater.h"
#include "core/preferences.h"
#include "connection/linktypes.h"
#include "controller/settings/timezonecombo.h"
#include "core/clock.h"
#include "core/citytable.h"
#include "model/hardware/driver.h"
#include "model/hardware/suntimes.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"

#include <QEvent>
#include <QFont>
#include <QTimeZone>

#include <cmath>

namespace {

// Marks a city item that is not one of the built-in cities.
constexpr int UnknownCityRole = Qt::UserRole + 1;
// Dynamic property of the two hemisphere buttons, true for south or west. The state is kept here
// and not read from the button's letter, because the letter is translated.
const char* const negativeProperty = "negativeHemisphere";

QString timeText(const QTime& time)
{
    // An invalid time gives an empty text, so its table cell stays blank.
    return time.isValid() ? time.toString(QStringLiteral("hh:mm")) : QString();
}

} // namespace

SystemTimeSubTab::SystemTimeSubTab(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SystemTimeSubTab)
{
    ui->setupUi(this);

    // Hidden, but still in use: readData selects an entry by its data, and saveData writes that
    // entry back to the master driver.
    ui->timingSyncLabel->hide();
    ui->timingSyncCombo->hide();
    ui->timingSyncCombo->addItem(tr("Ignore"), int(Driver::SynchroNone));
    ui->timingSyncCombo->addItem(tr("Send"), int(Driver::SynchroMaster));
    ui->timingSyncCombo->addItem(tr("Receive"), int(Driver::SynchroSlave));

    const QStringList months{tr("January"), tr("February"), tr("March"),     tr("April"),   tr("May"),      tr("June"),
                             tr("July"),    tr("August"),   tr("September"), tr("October"), tr("November"), tr("December")};
    // Keys run from 1 to 12 to match QDate::month().
    for (int m = 0; m < months.size(); ++m)
        m_months.insert(m + 1, months.at(m));

    TimeZoneCombo::fill(ui->timezoneCombo);

    // These three connections must come before the saveData ones below. Qt calls slots in the
    // order they were connected, so a click flips the hemisphere, and a city fills its fields,
    // before saveData reads them.
    connect(ui->latHemisphereButton, &QPushButton::clicked, this, &SystemTimeSubTab::hemisphereLatChanged);
    connect(ui->lonHemisphereButton, &QPushButton::clicked, this, &SystemTimeSubTab::hemisphereLonChanged);
    connect(ui->cityCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &SystemTimeSubTab::slotCityChanged);

    // Index 0 means no city, and saveData stores an empty name for it.
    ui->cityCombo->addItem(tr("none"));
    for (const QString& city : CityTable::getCities())
        ui->cityCombo->addItem(city, QVariant::fromValue(CityTable::getCityCoords(city)));
    ui->cityCombo->setCurrentIndex(0);

    ui->timezoneCombo->setCurrentIndex(ui->timezoneCombo->findData(QTimeZone::utc().id()));
    // The letter needs the width of the narrow button; the skin pads buttons wider.
    for (QPushButton* button : {ui->latHemisphereButton, ui->lonHemisphereButton})
        button->setStyleSheet(QStringLiteral("padding-left: 0px; padding-right: 0px; min-width: 20px;"));
    setHemisphere(ui->latHemisphereButton, false);
    setHemisphere(ui->lonHemisphereButton, false);
    setTableHeader();

    connect(ui->calculateButton, &QPushButton::clicked, this, &SystemTimeSubTab::calculateSunTimes);
    connect(ui->timingSyncCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &SystemTimeSubTab::saveData);
    for (QSpinBox* box : {ui->latDegSpinBox, ui->latMinSpinBox, ui->lonDegSpinBox, ui->lonMinSpinBox})
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &SystemTimeSubTab::saveData);
    connect(ui->latHemisphereButton, &QPushButton::clicked, this, &SystemTimeSubTab::saveData);
    connect(ui->lonHemisphereButton, &QPushButton::clicked, this, &SystemTimeSubTab::saveData);
    connect(ui->timezoneCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &SystemTimeSubTab::saveData);
    connect(ui->cityCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &SystemTimeSubTab::saveData);
    connect(ui->sunriseOffsetSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, &SystemTimeSubTab::saveData);
    connect(ui->sunsetOffsetSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, &SystemTimeSubTab::saveData);

    ui->todayLabel->setText(todayText(Clock::instance()->currentDateTime().date()));

    // The setting affects both the headings and the times in the rows, so both are redone. Giving
    // `this` as the context ends the connection when the page is destroyed.
    connect(Preferences::getInstance(), &Preferences::includeSunOffsetChanged, this, [this] {
        setTableHeader();
        if (m_project)
            readData();
    });
    // The UTC choice shows the stored table as the controller receives it.
    connect(ui->utcRadio, &QRadioButton::toggled, this, [this] {
        if (m_project)
            readData();
    });
}

SystemTimeSubTab::~SystemTimeSubTab()
{
    delete ui;
}

void SystemTimeSubTab::setTableHeader()
{
    const QString header = Preferences::getInstance()->includeSunOffset() ? tr("Date;Sunrise + offset;Sunset + offset")
                                                                          : tr("Date;Sunrise;Sunset");
    // The text is split at its semicolons, so a translation must keep both of them to fill the
    // three columns.
    ui->sunTable->setHorizontalHeaderLabels(header.split(QLatin1Char(';')));
    ui->sunTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

QString SystemTimeSubTab::todayText(const QDate& today) const
{
    return tr("Today is %1 %2, %3 day of year.").arg(today.day()).arg(m_months.value(today.month())).arg(today.dayOfYear());
}

void SystemTimeSubTab::setProject(Project* project)
{
    m_project = project;
    if (m_project) {
        ui->sunriseOffsetSpinBox->setSingleStep(1);
        ui->sunsetOffsetSpinBox->setSingleStep(1);
    }
    // Also runs for a null project, which empties the table and sets the coordinates to 0.
    readData();
}

void SystemTimeSubTab::setTimeUpdater(DriverDateTimeUpdater* updater)
{
    if (!updater)
        return;
    // Connect an updater only once, as a second call with the same one would deliver each of its
    // signals twice.
    connect(updater, &DriverDateTimeUpdater::driverDateTime, this, &SystemTimeSubTab::driverDateTime);
    connect(updater, &DriverDateTimeUpdater::notConnected, this, &SystemTimeSubTab::notConnected);
}

void SystemTimeSubTab::setHemisphere(QPushButton* button, bool negative)
{
    button->setProperty(negativeProperty, negative);
    if (button == ui->latHemisphereButton)
        button->setText(negative ? tr("S") : tr("N"));
    else
        button->setText(negative ? tr("W") : tr("E"));
}

void SystemTimeSubTab::retranslateHemispheres()
{
    // Passing the stored state back in changes only the letter, to the one of the current
    // language.
    setHemisphere(ui->latHemisphereButton, ui->latHemisphereButton->property(negativeProperty).toBool());
    setHemisphere(ui->lonHemisphereButton, ui->lonHemisphereButton->property(negativeProperty).toBool());
}

void SystemTimeSubTab::hemisphereLatChanged()
{
    setHemisphere(ui->latHemisphereButton, !ui->latHemisphereButton->property(negativeProperty).toBool());
}

void SystemTimeSubTab::hemisphereLonChanged()
{
    setHemisphere(ui->lonHemisphereButton, !ui->lonHemisphereButton->property(negativeProperty).toBool());
}

QGeoCoordinate SystemTimeSubTab::fieldsCoordinate() const
{
    // Minutes are sixtieths of a degree, and the boxes hold the size without the sign: 48 degrees
    // 30 minutes is 48.5, or -48.5 when the button says south.
    double latitude = ui->latDegSpinBox->value() + ui->latMinSpinBox->value() / 60.0;
    if (ui->latHemisphereButton->property(negativeProperty).toBool())
        latitude = -latitude;
    double longitude = ui->lonDegSpinBox->value() + ui->lonMinSpinBox->value() / 60.0;
    if (ui->lonHemisphereButton->property(negativeProperty).toBool())
        longitude = -longitude;
    return QGeoCoordinate(latitude, longitude);
}

void SystemTimeSubTab::showCoordinate(double latitude, double longitude)
{
    const auto show = [](double value, QSpinBox* degrees, QSpinBox* minutes) {
        // The sign is left to the hemisphere button. 48.51 gives 48 degrees and 0.51 * 60 = 30.6,
        // shown as 30 minutes.
        const double a = std::fabs(value);
        const int whole = int(a);
        degrees->setValue(whole);
        minutes->setValue(int((a - whole) * 60.0));
    };
    // The buttons are set before the boxes because, outside readData, each change of a box runs
    // saveData, which takes the sign from the buttons. Saves made halfway through are replaced by
    // the later ones.
    setHemisphere(ui->latHemisphereButton, !(latitude > 0));
    setHemisphere(ui->lonHemisphereButton, !(longitude > 0));
    show(latitude, ui->latDegSpinBox, ui->latMinSpinBox);
    show(longitude, ui->lonDegSpinBox, ui->lonMinSpinBox);
}

void SystemTimeSubTab::slotCityChanged(int index)
{
    // The combo reports -1 when it has no current item.
    if (index < 0)
        return;
    const QString city = ui->cityCombo->itemText(index);
    const QGeoCoordinate coordinate = CityTable::getCityCoords(city);
    // An invalid coordinate leaves the fields as they are.
    if (coordinate.isValid())
        showCoordinate(coordinate.latitude(), coordinate.longitude());
    const QByteArray zone = CityTable::getCityTimeZone(city);
    if (!zone.isEmpty()) {
        // A zone this computer does not offer leaves the chosen one.
        const int zoneIndex = ui->timezoneCombo->findData(zone);
        if (zoneIndex >= 0)
            ui->timezoneCombo->setCurrentIndex(zoneIndex);
    }
}

void SystemTimeSubTab::selectCity(const QString& city)
{
    // Drops unknown cities added by earlier calls. The loop runs backwards because removeItem
    // shifts the items behind it, and it stops before index 0, the "none" entry.
    for (int i = ui->cityCombo->count() - 1; i >= 1; --i) {
        if (ui->cityCombo->itemData(i, UnknownCityRole).toBool())
            ui->cityCombo->removeItem(i);
    }
    int index = city.isEmpty() ? 0 : ui->cityCombo->findText(city, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Below 1 covers a name that was not found (-1) and also one that happens to equal the text of
    // the "none" entry at index 0.
    if (index < 1 && !city.isEmpty()) {
        // A stored city the list lacks is shown as it is and kept by the next save.
        ui->cityCombo->addItem(city);
        index = ui->cityCombo->count() - 1;
        QFont font = ui->cityCombo->font();
        font.setItalic(true);
        ui->cityCombo->setItemData(index, font, Qt::FontRole);
        ui->cityCombo->setItemData(index, tr("Not one of the built-in cities"), Qt::ToolTipRole);
        ui->cityCombo->setItemData(index, true, UnknownCityRole);
    }
    ui->cityCombo->setCurrentIndex(qMax(0, index));
}

void SystemTimeSubTab::saveData()
{
    // While readData fills the page, its changes arrive here too, and saving them would overwrite
    // settings it has not read yet.
    if (m_reading || !m_project)
        return;
    const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
    if (const QSharedPointer<Driver> master = settings->getMasterDriver()) {
        bool ok = false;
        const int role = ui->timingSyncCombo->currentData().toInt(&ok);
        // With no entry selected, the data does not convert to a number and the role falls back to
        // SynchroNone.
        master->setTimingSynchronisation(ok ? Driver::TimingSynchronisation(role) : Driver::SynchroNone);
    }
    const QGeoCoordinate coordinate = fieldsCoordinate();
    settings->setCoordinates(coordinate.latitude(), coordinate.longitude());
    settings->setTimezone(TimeZoneCombo::current(ui->timezoneCombo));
    settings->setSunriseOffset(ui->sunriseOffsetSpinBox->value());
    settings->setSunsetOffset(ui->sunsetOffsetSpinBox->value());
    settings->setCity(ui->cityCombo->currentIndex() < 1 ? QString() : ui->cityCombo->currentText());

    // sender() is the control whose signal led here. The rows contain the offsets only while the
    // preference is on, so only then does an offset edit need the table rebuilt.
    const QObject* cause = sender();
    if (Preferences::getInstance()->includeSunOffset()
        && (cause == ui->sunriseOffsetSpinBox || cause == ui->sunsetOffsetSpinBox))
        readData();
}

void SystemTimeSubTab::calculateSunTimes()
{
    // Uses the coordinates in the fields. Without a project the result is not stored, and readData
    // shows an empty table.
    const SystemSettings::SunTimesTable table =
        SunTimes::calculateSunTimesUTC(fieldsCoordinate(), Preferences::getInstance()->zenith());
    if (m_project)
        m_project->getSystemSettings()->setSunTimes(table);
    readData();
}

void SystemTimeSubTab::readData()
{
    // Must stay raised until the last line, so an early return added in between would have to
    // lower it or later edits would not be saved.
    m_reading = true;
    const QDate today = Clock::instance()->currentDateTime().date();
    double latitude = 0;
    double longitude = 0;
    SystemSettings::SunTimesTable table;
    int sunriseOffset = 0;
    int sunsetOffset = 0;
    if (m_project) {
        const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
        if (const QSharedPointer<Driver> master = settings->getMasterDriver())
            ui->timingSyncCombo->setCurrentIndex(
                ui->timingSyncCombo->findData(int(master->getTimingSynchronisation())));
        // The city comes first because selecting it can run slotCityChanged, which fills in the
        // city's own coordinates and zone. The stored zone and coordinates, set afterwards, then
        // replace them.
        selectCity(settings->getCity());
        latitude = settings->getLatitude();
        longitude = settings->getLongitude();
        TimeZoneCombo::removeUnknown(ui->timezoneCombo);
        TimeZoneCombo::select(ui->timezoneCombo, settings->getTimeZone());
        sunriseOffset = settings->getSunriseOffset();
        sunsetOffset = settings->getSunsetOffset();
        ui->sunriseOffsetSpinBox->setValue(sunriseOffset);
        ui->sunsetOffsetSpinBox->setValue(sunsetOffset);
        // The stored table is in UTC; the local one is worked out for the current year.
        table = ui->utcRadio->isChecked() ? settings->getSunTimes() : settings->getLocalSunTimes(today.year());
    }
    showCoordinate(latitude, longitude);

    ui->sunTable->clearContents();
    ui->sunTable->setRowCount(0);
    const bool withOffsets = Preferences::getInstance()->includeSunOffset();
    const QDate first(today.year(), 1, 1);
    const int days = first.daysInYear();
    // A table of 366 entries gives 365 rows in a common year.
    const int rows = qMin(table.size(), days);
    bool todayShown = false;
    for (int row = 0; row < rows; ++row) {
        const QDate date = first.addDays(row);
        // The table has a row for 29 February; other years skip it.
        const int entry = (!QDate::isLeapYear(today.year()) && row >= 59) ? row + 1 : row;
        // In a common year row 58 is 28 February and row 59 is 1 March, which reads entry 60. The
        // shift can run past a table that lacks the extra day, such as entry 365 of 365, so the
        // loop ends there.
        if (entry >= table.size())
            break;
        const QPair<QTime, QTime> times = table.at(entry);
        // Offsets are in minutes. addSecs wraps at midnight, so 23:50 plus 20 minutes is 00:10,
        // and an invalid time stays invalid and leaves a blank cell.
        const QTime sunrise = withOffsets ? times.first.addSecs(sunriseOffset * 60) : times.first;
        const QTime sunset = withOffsets ? times.second.addSecs(sunsetOffset * 60) : times.second;
        ui->sunTable->insertRow(row);
        const QStringList cells{QStringLiteral("%1 %2").arg(date.day()).arg(m_months.value(date.month())),
                                timeText(sunrise), timeText(sunset)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells.at(column));
            // Enabled alone means the cell can be neither selected nor edited.
            item->setFlags(Qt::ItemIsEnabled);
            ui->sunTable->setItem(row, column, item);
        }
        // dayOfYear() counts from 1 and rows from 0. The label takes the times without offsets,
        // even when the table includes them.
        if (row == today.dayOfYear() - 1) {
            todayShown = true;
            ui->todayLabel->setText(tr("Today is %1 %2, %3 day of year.\nSunrise: %4\nSunset: %5")
                                        .arg(today.day())
                                        .arg(m_months.value(today.month()))
                                        .arg(today.dayOfYear())
                                        .arg(timeText(times.first), timeText(times.second)));
        }
    }
    // Reached when the table is empty or too short to hold today; the label then gives only the
    // date.
    if (!todayShown)
        ui->todayLabel->setText(todayText(today));
    m_reading = false;
}

void SystemTimeSubTab::driverDateTime(QDateTime dateTime)
{
    // The controller's reply held no date a clock can show.
    if (!dateTime.isValid()) {
        const QString unknown = tr("unknown");
        ui->driverTimeLabel->setText(unknown);
        ui->driverDateLabel->setText(unknown);
        ui->dayOfWeekLabel->setText(unknown);
        return;
    }
    ui->driverTimeLabel->setText(dateTime.time().toString(QStringLiteral("HH:mm:ss")));
    ui->driverDateLabel->setText(dateTime.date().toString(QStringLiteral("yyyy-MM-dd")));
    // QDate numbers the days from Monday as 1 to Sunday as 7, and that number is what is passed
    // on.
    ui->dayOfWeekLabel->setText(Upgrader::dayOfWeekToText(uchar(dateTime.date().dayOfWeek())));
}

void SystemTimeSubTab::notConnected()
{
    const QString text = tr("Not connected");
    ui->driverDateLabel->setText(text);
    ui->driverTimeLabel->setText(text);
    ui->dayOfWeekLabel->setText(text);
}

void SystemTimeSubTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The values on show survive the form's new texts.
    const QString today = ui->todayLabel->text();
    const QString date = ui->driverDateLabel->text();
    const QString time = ui->driverTimeLabel->text();
    const QString day = ui->dayOfWeekLabel->text();
    ui->retranslateUi(this);
    ui->todayLabel->setText(today);
    ui->driverDateLabel->setText(date);
    ui->driverTimeLabel->setText(time);
    ui->dayOfWeekLabel->setText(day);
    // The letters and headings depend on the current state and not only on the language, so they
    // are set again after the form's texts: the letters from the buttons' property, the headings
    // from the preference.
    retranslateHemispheres();
    setTableHeader();
}

Project* SystemTimeSubTab::project() const
{
    return m_project;
}
