/*
 * Moves the name-filter preferences into the page's widgets and back: refresh() reads them,
 * accept() stores them. The pattern syntax passes through syntaxesOfRows in both directions, so
 * that table and the combo box's entries must keep the same order and length.
 */
#include "app/namedentitysearchsettings.h"

#include "core/preferences.h"
#include "ui_namedentitysearchsettings.h"

#include <QRegExp>

namespace {

// Row of the syntax combo box -> pattern syntax; the rows do not follow the enum's order.
const QRegExp::PatternSyntax syntaxesOfRows[] = {QRegExp::RegExp,       QRegExp::RegExp2,     QRegExp::Wildcard,
                                                 QRegExp::WildcardUnix, QRegExp::FixedString, QRegExp::W3CXmlSchema11};

} // namespace

NamedEntitySearchSettings::NamedEntitySearchSettings(QWidget* parent)
    : ApplicationSettingsPage(parent)
    , m_ui(std::make_unique<Ui_NamedEntitySearchSettings>())
{
    m_ui->setupUi(this);
    // Same order as syntaxesOfRows.
    m_ui->syntaxCombo->addItems({tr("RegExp"), tr("RegExp2"), tr("Wildcard"), tr("WildcardUnix"), tr("FixedString"),
                                 tr("W3CXmlSchema11")});
    // Needs the combo box filled first, since setCurrentIndex has no row to select in an empty
    // one.
    refresh();
}

NamedEntitySearchSettings::~NamedEntitySearchSettings() = default;

void NamedEntitySearchSettings::refresh()
{
    Preferences* preferences = Preferences::getInstance();
    m_ui->caseSensitiveCheckBox->setChecked(preferences->getNamedEntityFilterCaseSensitivity() == Qt::CaseSensitive);
    // The stored syntax is looked up in the table: QRegExp::Wildcard stands third there, so it
    // selects row 2.
    m_ui->syntaxCombo->setCurrentIndex(
        settingsRowOfValue(syntaxesOfRows, preferences->getNamedEntityFilterPatternSyntax(), -1));
    m_ui->exactMatchCheckBox->setChecked(preferences->getNamedEntityFilterExactMatch());
    m_ui->autonameCheckBox->setChecked(preferences->autonameNamedEntities());
}

void NamedEntitySearchSettings::accept()
{
    Preferences* preferences = Preferences::getInstance();
    // The row turns back into its syntax here; row 4, for instance, stores FixedString.
    preferences->setNamedEntityFilter(
        m_ui->caseSensitiveCheckBox->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive,
        settingsValueOfRow(syntaxesOfRows, m_ui->syntaxCombo->currentIndex(), QRegExp::RegExp),
        m_ui->exactMatchCheckBox->isChecked());
    preferences->setAutonameNamedEntities(m_ui->autonameCheckBox->isChecked());
}
