/*
 * Lets the user enter a zone's name, master value, colour and description, and touches a zone only
 * when updateZone() is called. The constructor gathers the project's zone names and shows the
 * suggested name as placeholder text, so an untouched name field still yields a name through
 * getName(). For an existing zone, initData() has to run after construction, replacing the random
 * colour and the full master value. OK and Cancel merely end the dialog with a result.
 */
#include "lists/newprojectzonedialog.h"

#include "core/randomsource.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/project.h"
#include "widgets/coloreditor.h"
#include "widgets/nvbutton.h"
#include "widgets/nvstyle.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSlider>
#include <QSpacerItem>
#include <QTextEdit>

#include <algorithm>

QString NewProjectZoneDialog::suggestName(const QStringList& zoneNames)
{
    // Pattern and proposals both go through tr(), so a translation has to use the same word in
    // both and keep the two capture groups. The match may start anywhere in a name: "Zone 2", "my
    // zone7" and "Zone 9b" give 2 and 7, because the "b" lands in the second group, and the
    // proposal is "Zone 8".
    const QRegularExpression pattern(tr("Zone\\s*(\\d+)([^\\s]*)"), QRegularExpression::CaseInsensitiveOption);
    QList<int> numbers;
    for (const QString& name : zoneNames) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch() && match.captured(2).isEmpty())
            numbers.append(match.captured(1).toInt());
    }
    if (numbers.isEmpty())
        return tr("Zone 1");
    // Widened before the addition, so that a zone numbered 2147483647 leads to 2147483648 instead
    // of overflowing an int.
    return tr("Zone %1").arg(qint64(*std::max_element(numbers.cbegin(), numbers.cend())) + 1);
}

NewProjectZoneDialog::NewProjectZoneDialog(Project* project, QWidget* parent)
    : QDialog(parent)
{
    QStringList names;
    // Without a project the list stays empty and the suggestion is "Zone 1".
    if (project) {
        for (int i = 0; i < project->getProjectZonesCount(); ++i) {
            if (const QSharedPointer<ProjectZone> zone = project->getProjectZoneAt(i))
                names.append(zone->getName());
        }
    }
    const QString suggestedName = suggestName(names);

    m_nameLabel = new QLabel(tr("Name:"), this);
    m_nameEdit = new QLineEdit(this);
    QPalette namePalette = m_nameEdit->palette();
    const QBrush placeholder(NvStyle::getInstance()->mainColor(3));
    // A palette keeps separate brushes for each group; setting just one would change the
    // placeholder's colour when the window loses focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        namePalette.setBrush(group, QPalette::PlaceholderText, placeholder);
    m_nameEdit->setPalette(namePalette);
    m_descriptionLabel = new QLabel(tr("Description:"), this);
    m_descriptionEdit = new QTextEdit(this);
    m_masterLabel = new QLabel(tr("Master value:"), this);
    m_masterValueLabel = new QLabel(this);
    m_masterSlider = new QSlider(Qt::Horizontal, this);
    m_masterSlider->setRange(0, 255);
    m_masterSlider->setValue(255);
    m_colorLabel = new QLabel(tr("Color:"), this);
    m_colorEditor = new ColorEditor(this);
    m_okButton = new NvButton(tr("OK"), this);
    m_cancelButton = new NvButton(tr("Cancel"), this);

    m_masterLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_masterValueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_nameEdit->setPlaceholderText(suggestedName);
    // The hue comes from the seam so that a seeded run draws the same colour.
    m_colorEditor->setColor(QColor::fromHsvF(RandomSource::instance()->generateDouble(), 1.0, 1.0, 1.0));
    // The slider got its 255 before the connection below exists, so the first text is set by hand.
    m_masterValueLabel->setText(QString::number(m_masterSlider->value()));

    connect(m_masterSlider, &QSlider::valueChanged, m_masterValueLabel,
            [this](int value) { m_masterValueLabel->setText(QString::number(value)); });
    connect(m_okButton, &NvButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &NvButton::clicked, this, &QDialog::reject);

    m_layout = new QGridLayout(this);
    m_layout->addWidget(m_nameLabel, 0, 0, 1, 3);
    m_layout->addWidget(m_nameEdit, 1, 0, 1, 3);
    m_layout->addWidget(m_masterLabel, 2, 0, 1, 2);
    m_layout->addWidget(m_masterValueLabel, 2, 2, 1, 1);
    m_layout->addWidget(m_masterSlider, 3, 0, 1, 3);
    m_layout->addWidget(m_colorLabel, 4, 0, 1, 3);
    m_layout->addWidget(m_colorEditor, 5, 0, 1, 3);
    m_layout->addWidget(m_descriptionLabel, 6, 0, 1, 3);
    m_layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 6, 1, 1, 1);
    m_layout->addWidget(m_descriptionEdit, 7, 0, 1, 3);
    m_layout->addWidget(m_okButton, 8, 0);
    m_layout->addWidget(m_cancelButton, 8, 2);

    m_okButton->setDefault(true);
}

void NewProjectZoneDialog::initData(QString name, QString description, QColor color, int masterValue)
{
    m_nameEdit->setText(name);
    m_descriptionEdit->setPlainText(description);
    m_colorEditor->setColor(color);
    m_masterSlider->setValue(masterValue);
    m_masterValueLabel->setText(QString::number(masterValue));
}

// A null zone leaves the fields as they are, which keeps the suggested name and random colour of a
// fresh dialog.
void NewProjectZoneDialog::initData(QSharedPointer<ProjectZone> zone)
{
    if (zone)
        initData(zone->getName(), zone->getDescription(), zone->getColor(), zone->getMasterValue());
}

QString NewProjectZoneDialog::getName() const
{
    const QString text = m_nameEdit->text();
    // Only a completely empty field falls back to the suggestion; spaces count as a typed name.
    return text.isEmpty() ? m_nameEdit->placeholderText() : text;
}

QString NewProjectZoneDialog::getDescription() const
{
    return m_descriptionEdit->toPlainText();
}

QColor NewProjectZoneDialog::getColor() const
{
    return m_colorEditor->getColor();
}

int NewProjectZoneDialog::getMasterValue() const
{
    return m_masterSlider->value();
}

// Does not look at the dialog's result, so the caller decides whether the user has to accept
// first. A null zone is ignored.
void NewProjectZoneDialog::updateZone(QSharedPointer<ProjectZone> zone)
{
    if (!zone)
        return;
    zone->setName(getName());
    zone->setColor(getColor());
    zone->setMasterValue(m_masterSlider->value());
    zone->setDescription(getDescription());
    zone->smartphoneZone()->setName(getName());
}
