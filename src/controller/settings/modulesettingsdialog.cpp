#include "controller/settings/modulesettingsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>

ModuleSettingsDialog::ModuleSettingsDialog(QWidget* parent)
    : QDialog(parent)
{
    resize(400, 300);
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout"));
    m_form = new QGridLayout;
    m_form->setObjectName(QStringLiteral("gridLayout_2"));
    outer->addLayout(m_form, 0, 0);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ModuleSettingsDialog::fillCombo(QComboBox* combo, const QList<QPair<QString, int>>& items)
{
    for (const auto& item : items)
        combo->addItem(item.first, item.second);
}

void ModuleSettingsDialog::selectValue(QComboBox* combo, int value, int fallback)
{
    const int index = combo->findData(value);
    combo->setCurrentIndex(index >= 0 ? index : fallback);
}

quint8 ModuleSettingsDialog::comboValue(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? 0 : quint8(combo->currentData().toInt());
}

void ModuleSettingsDialog::addRow(int row, QLabel* caption, QWidget* field)
{
    m_form->addWidget(caption, row, 0);
    m_form->addWidget(field, row, 1);
}

void ModuleSettingsDialog::addDarkMode(int row, quint8 darkMode, quint32 timeoutMs)
{
    m_darkMode = new QCheckBox(tr("Dark mode"), this);
    m_darkMode->setObjectName(QStringLiteral("darkModeCheckBox"));
    m_form->addWidget(m_darkMode, row, 0);
    m_timeoutLabel = new QLabel(tr("Timeout:"), this);
    m_timeoutLabel->setObjectName(QStringLiteral("timeoutLabel"));
    m_timeout = new QSpinBox(this);
    m_timeout->setObjectName(QStringLiteral("darkModeSpinBox"));
    m_timeout->setRange(0, 60);
    m_timeout->setSuffix(QStringLiteral(" s"));
    addRow(row + 1, m_timeoutLabel, m_timeout);

    m_darkMode->setChecked(darkMode != 0);
    m_timeout->setValue(int(qMin<quint32>(timeoutMs / 1000, 60)));
    m_timeout->setEnabled(m_darkMode->isChecked());
    connect(m_darkMode, &QCheckBox::toggled, m_timeout, &QSpinBox::setEnabled);
}

void ModuleSettingsDialog::finishLayout(int spacerHeight)
{
    auto* outer = static_cast<QGridLayout*>(layout());
    int row = 1;
    if (spacerHeight > 0)
        outer->addItem(new QSpacerItem(20, spacerHeight, QSizePolicy::Minimum, QSizePolicy::Expanding), row++, 0);
    outer->addWidget(m_buttons, row, 0);
}

quint8 ModuleSettingsDialog::darkModeValue() const
{
    return m_darkMode->isChecked() ? 1 : 0;
}

quint32 ModuleSettingsDialog::timeoutValue() const
{
    return quint32(m_timeout->value()) * 1000;
}
