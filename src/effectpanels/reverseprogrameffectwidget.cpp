/*
 * Shows the choices of a reverse effect and passes changes on through the panel's own signals. The
 * first constructor builds the controls and their internal links and needs no effect; the second
 * delegates to it, loads the effect's stored choices and then connects the panel's signals to the
 * effect's slots. Loading before connecting keeps the stored values from being written back while
 * they are being shown. Picking a program also proposes a new name, so one user action can send
 * both a name and a program.
 */
#include "effectpanels/reverseprogrameffectwidget.h"

#include "effectpanels/effectplayerwidget.h"
#include "effects/reverseprogrameffect.h"
#include "lists/projectprogramcombobox.h"
#include "model/projectprogram.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

// playerWidget may be null, which gives a panel without a player; otherwise the layout makes it a
// child of the panel.
ReverseProgramEffectWidget::ReverseProgramEffectWidget(QWidget* playerWidget, QWidget* parent)
    : QWidget(parent)
{
    m_programComboBox = new ProjectProgramComboBox;
    m_programComboBox->setObjectName(QStringLiteral("programComboBox"));
    m_duplicateProgramCheckBox = new QCheckBox;
    m_duplicateProgramCheckBox->setObjectName(QStringLiteral("duplicateProgramCheckBox"));
    m_duplicateScenesCheckBox = new QCheckBox;
    m_duplicateScenesCheckBox->setObjectName(QStringLiteral("duplicateScenesCheckBox"));
    m_nameEdit = new QLineEdit;
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_programLabel = new QLabel;
    m_nameLabel = new QLabel;
    m_nameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_programLabel, 0, 0);
    grid->addWidget(m_programComboBox, 0, 1);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    grid->addWidget(m_duplicateProgramCheckBox, 1, 0, 1, 2);
    grid->addWidget(m_nameLabel, 2, 0);
    grid->addWidget(m_nameEdit, 2, 1);
    grid->addWidget(m_duplicateScenesCheckBox, 3, 0, 1, 2);
    if (playerWidget)
        grid->addWidget(playerWidget, 4, 0, 1, 3);
    // Hidden to match the unchecked duplicate box. toggled fires only on a change, so the box and
    // these three widgets must start out in agreement.
    m_duplicateScenesCheckBox->hide();
    m_nameLabel->hide();
    m_nameEdit->hide();
    retranslate();

    // Slots run in the order they were connected: the name is rewritten, and ProgramNameChanged
    // sent, before ProjectProgramChanged is passed on.
    connect(m_programComboBox, &ProjectProgramComboBox::ProjectProgramChanged, this,
            &ReverseProgramEffectWidget::slotProjectProgramChanged);
    connect(m_programComboBox, &ProjectProgramComboBox::ProjectProgramChanged, this,
            &ReverseProgramEffectWidget::ProjectProgramChanged);
    for (QWidget* widget : {static_cast<QWidget*>(m_duplicateScenesCheckBox), static_cast<QWidget*>(m_nameLabel),
                            static_cast<QWidget*>(m_nameEdit)})
        connect(m_duplicateProgramCheckBox, &QCheckBox::toggled, widget, &QWidget::setVisible);
    connect(m_duplicateProgramCheckBox, &QCheckBox::toggled, this,
            &ReverseProgramEffectWidget::DuplicateProgramChanged);
    connect(m_duplicateScenesCheckBox, &QCheckBox::toggled, this,
            &ReverseProgramEffectWidget::DuplicateScenesChanged);
    connect(m_nameEdit, &QLineEdit::textChanged, this, &ReverseProgramEffectWidget::ProgramNameChanged);
}

ReverseProgramEffectWidget::ReverseProgramEffectWidget(ReverseProgramEffect* effect, QWidget* parent)
    : ReverseProgramEffectWidget(new EffectPlayerWidget, parent)
{
    // The delegated constructor has finished by now, so the player created in the initialiser is
    // already a child and can be found.
    auto* player = findChild<EffectPlayerWidget*>();
    player->setPlayer(effect->getPlayer());
    player->showSceneButton(false);
    // Nothing here makes a show.
    player->showMovieButton(false);

    {
        // While blocked, filling the combo box triggers neither the name proposal nor the
        // forwarded signal.
        const QSignalBlocker blocker(m_programComboBox);
        setProject(effect->getProject());
        m_programComboBox->setCurrentProjectProgram(effect->projectProgram());
    }
    m_nameEdit->setText(effect->dupName());
    // Checking the box fires toggled, which reveals the name and scenes rows; a stored false
    // changes nothing and leaves them hidden.
    m_duplicateProgramCheckBox->setChecked(effect->isDupProgram());
    m_duplicateScenesCheckBox->setChecked(effect->isDupScenes());

    using E = ReverseProgramEffect;
    connect(this, &ReverseProgramEffectWidget::ProjectProgramChanged, effect, &E::setProjectProgram);
    connect(this, &ReverseProgramEffectWidget::DuplicateProgramChanged, effect, &E::setDupProgram);
    connect(this, &ReverseProgramEffectWidget::DuplicateScenesChanged, effect, &E::setDupScenes);
    connect(this, &ReverseProgramEffectWidget::ProgramNameChanged, effect, &E::setDupName);
    // A later project reset reaches the combo box unblocked, so a selection change it reports goes
    // on to the effect.
    connect(effect, &E::projectReset, this, &ReverseProgramEffectWidget::setProject);
}

void ReverseProgramEffectWidget::retranslate()
{
    m_programLabel->setText(tr("Program:"));
    m_nameLabel->setText(tr("New name:"));
    m_duplicateProgramCheckBox->setText(tr("duplicate program"));
    m_duplicateScenesCheckBox->setText(tr("duplicate scenes"));
}

void ReverseProgramEffectWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

QString ReverseProgramEffectWidget::getDuplicateName() const { return m_nameEdit->text(); }

void ReverseProgramEffectWidget::setProject(Project* project) { m_programComboBox->setProject(project); }

// A null program leaves the name as it stands. A program called Waltz gives "Waltz - reversed" in
// untranslated text, replacing whatever was typed before.
void ReverseProgramEffectWidget::slotProjectProgramChanged(QSharedPointer<ProjectProgram> program)
{
    if (program)
        m_nameEdit->setText(program->getName() + tr(" - reversed"));
}
