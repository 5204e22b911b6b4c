/*
 * Lays out the transport buttons, the preview speed slider and the generating actions, and turns
 * their input into signals of this widget. setPlayer() then ties those signals to a player, so the
 * widget can be built and shown before it has one. Texts are set in one place, retranslate(),
 * which runs at the end of construction and again on a language change.
 */
#include "effectpanels/effectplayerwidget.h"

#include "effects/dynamiceffectplayer.h"

#include "widgets/labelsliderdefaulttooltip.h"
#include "widgets/nvbutton.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

EffectPlayerWidget::EffectPlayerWidget(QWidget* parent)
    : QGroupBox(parent)
{
    auto* layout = new QVBoxLayout(this);

    auto* transport = new QHBoxLayout;
    transport->setSpacing(4);
    transport->setAlignment(Qt::AlignLeft);
    // The buttons get no text here; retranslate() fills them in once they all exist.
    m_playButton = new NvButton(this);
    m_pauseButton = new NvButton(this);
    m_stopButton = new NvButton(this);
    transport->addWidget(m_playButton);
    transport->addWidget(m_pauseButton);
    transport->addWidget(m_stopButton);
    layout->addLayout(transport);

    m_speedSlider = new LabelSliderDefaultToolTip(Qt::Horizontal, this);
    m_speedSlider->setValues(1, 500, 1000);
    // The slider has its own values and a scaled set given in the same order, so 500 goes with
    // 100. The scaled value is the one sent on as the speed.
    m_speedSlider->setScaledValues(10, 100, 1000);
    m_speedSlider->setValue(500);
    layout->addWidget(m_speedSlider);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(4);
    actions->setAlignment(Qt::AlignLeft);
    m_programButton = new NvButton(this);
    m_sceneButton = new NvButton(this);
    m_movieButton = new NvButton(this);
    actions->addWidget(m_programButton);
    actions->addWidget(m_sceneButton);
    actions->addWidget(m_movieButton);
    layout->addLayout(actions);

    m_stopAtEndBox = new QCheckBox(this);
    layout->addWidget(m_stopAtEndBox, 0, Qt::AlignLeft);

    // Signals are chained to signals, so nothing here needs to know the player.
    connect(m_playButton, &QAbstractButton::clicked, this, &EffectPlayerWidget::playClicked);
    connect(m_pauseButton, &QAbstractButton::clicked, this, &EffectPlayerWidget::pauseClicked);
    connect(m_stopButton, &QAbstractButton::clicked, this, &EffectPlayerWidget::stopClicked);
    connect(m_programButton, &QAbstractButton::clicked, this, &EffectPlayerWidget::generateProgramClicked);
    connect(m_sceneButton, &QAbstractButton::clicked, this, &EffectPlayerWidget::generateSceneClicked);
    connect(m_movieButton, &QAbstractButton::clicked, this, &EffectPlayerWidget::generateMovieClicked);
    // clicked, unlike toggled, is not emitted by setChecked(), so only a user's action on the box
    // is passed on.
    connect(m_stopAtEndBox, &QAbstractButton::clicked, this, &EffectPlayerWidget::stopCheckBoxToggled);
    connect(m_speedSlider, &LabelSliderDefault::scaledValueChanged, this, &EffectPlayerWidget::speedChanged);
    // Has to come last, as it uses every control created above.
    retranslate();
}

void EffectPlayerWidget::retranslate()
{
    m_playButton->setText(tr("Play"));
    m_pauseButton->setText(tr("Pause/Resume"));
    m_stopButton->setText(tr("Stop"));
    m_speedSlider->setLabel(tr("Preview speed:"));
    m_speedSlider->setDefaultToolTip(tr("1x"));
    m_programButton->setText(tr("Program"));
    m_sceneButton->setText(tr("Scene"));
    m_movieButton->setText(tr("Show"));
    m_stopAtEndBox->setText(tr("Stop at end"));
    // Fitted after the texts are set, because the length of a label changes with the language.
    for (QPushButton* button : {m_playButton, m_pauseButton, m_stopButton, m_programButton, m_sceneButton, m_movieButton})
        NvButton::fitToText(button);
}

// Qt sends LanguageChange when a translator is installed or removed; the texts were copied into
// the controls, so they must be set again.
void EffectPlayerWidget::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Hiding a button only takes it out of its row; its connections stay.
void EffectPlayerWidget::showSceneButton(bool show) { m_sceneButton->setVisible(show); }

void EffectPlayerWidget::showProgramButton(bool show) { m_programButton->setVisible(show); }

void EffectPlayerWidget::showMovieButton(bool show) { m_movieButton->setVisible(show); }

// Only connects: the slider's position and the state of the box are not sent to the player here,
// but when the user next changes them. The player must not be null.
void EffectPlayerWidget::setPlayer(DynamicEffectPlayer* player)
{
    connect(this, &EffectPlayerWidget::playClicked, player, &DynamicEffectPlayer::play);
    connect(this, &EffectPlayerWidget::pauseClicked, player, &DynamicEffectPlayer::pauseResume);
    connect(this, &EffectPlayerWidget::stopClicked, player, &DynamicEffectPlayer::stop);
    // The player takes a whole number, so the fraction is dropped: 99.6 becomes 99. Naming the
    // player as context removes the lambda along with it, so the captured pointer is not used
    // after its end.
    connect(this, &EffectPlayerWidget::speedChanged, player, [player](float speed) { player->setAccel(int(speed)); });
    connect(this, &EffectPlayerWidget::stopCheckBoxToggled, player, &DynamicEffectPlayer::setStopEnd);
    connect(this, &EffectPlayerWidget::generateSceneClicked, player, &DynamicEffectPlayer::captureScene);
    // A repeated call with the same player adds no second connection, so one click generates one
    // program; the show action below is connected the same way.
    connect(this, &EffectPlayerWidget::generateProgramClicked, player, &DynamicEffectPlayer::generateProgram,
            Qt::UniqueConnection);
    connect(this, &EffectPlayerWidget::generateMovieClicked, player, &DynamicEffectPlayer::generateMovie,
            Qt::UniqueConnection);
}
