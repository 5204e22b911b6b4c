/*
 * Builds a form with a range list, a curve list and an invert box, loads the stored values into it
 * and reads them back in settings(). Unlike a form with dark mode, it places the box and a
 * stretching spacer in the grid itself.
 */
#include "controller/settings/nv482settingsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

NV482SettingsDialog::NV482SettingsDialog(nv482_settings_t& settings, QWidget* parent)
    : ModuleSettingsDialog(parent)
    , m_settings(settings)
{
    setWindowTitle(tr("NV482 Settings"));
    m_range = new QComboBox(this);
    m_range->setObjectName(QStringLiteral("rangeComboBox"));
    fillCombo(m_range, {{tr("Low"), 0}, {tr("Medium"), 1}, {tr("High"), 2}});
    m_curve = new QComboBox(this);
    m_curve->setObjectName(QStringLiteral("curveComboBox"));
    fillCombo(m_curve, {{tr("Linear"), 0}, {tr("sqrt 1"), 1}, {tr("sqrt 2"), 2}, {tr("sqrt 3"), 3}});
    m_invert = new QCheckBox(tr("Invert"), this);
    m_invert->setObjectName(QStringLiteral("invertCheckBox"));
    auto* range = new QLabel(tr("Range:"), this);
    range->setObjectName(QStringLiteral("rangeLabel"));
    auto* curve = new QLabel(tr("Curve:"), this);
    curve->setObjectName(QStringLiteral("curveLabel"));
    addRow(0, range, m_range);
    addRow(1, curve, m_curve);
    m_form->addWidget(m_invert, 2, 0);
    m_form->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    finishLayout(0);

    selectValue(m_range, m_settings.range, -1);
    selectValue(m_curve, m_settings.curve, -1);
    // Only a stored 1 ticks the box. As settings() writes just 0 or 1, any other stored number
    // comes back as 0 if the box is left alone.
    m_invert->setChecked(m_settings.invert == 1);
}

nv482_settings_t NV482SettingsDialog::settings() const
{
    nv482_settings_t result;
    result.range = comboValue(m_range);
    result.curve = comboValue(m_curve);
    result.invert = m_invert->isChecked() ? 1 : 0;
    return result;
}
