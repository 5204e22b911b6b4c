/*
 * Keeps the size editors of a grid effect in step with the effect and stacks the channel selector,
 * the derived panel's controls and the player. An edit goes to the effect through slotSizeChanged,
 * and the effect's settingsChanged comes back through syncEditors, which writes with signals
 * blocked so that the circle ends there. A derived panel fetches the size editors with
 * sizeWidget(), adds its own to them and places the whole with setControls().
 */
#include "effectpanels/matrixdynamiceffectpanel.h"

#include "effectpanels/channelselectorgroupbox.h"
#include "effectpanels/effectplayerwidget.h"
#include "effects/matrixdynamiceffect.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

MatrixDynamicEffectPanel::MatrixDynamicEffectPanel(MatrixDynamicEffect* effect, QWidget* parent)
    : QWidget(parent)
    , m_effect(effect)
{
    m_sizeWidget = new QWidget(this);
    // Stays hidden until sizeWidget() hands it out, so a panel that never asks for it does not
    // show loose editors over its layout.
    m_sizeWidget->hide();
    m_sizeLayout = new QGridLayout(m_sizeWidget);
    m_sizeLayout->setContentsMargins(0, 0, 0, 0);
    m_sizeLayout->setHorizontalSpacing(0);
    m_widthLabel = new QLabel(MatrixDynamicEffect::tr("Width:"));
    m_heightLabel = new QLabel(MatrixDynamicEffect::tr("Height:"));
    m_widthSpinBox = new QSpinBox;
    m_heightSpinBox = new QSpinBox;
    m_widthSpinBox->setObjectName(QStringLiteral("widthSpinBox"));
    m_heightSpinBox->setObjectName(QStringLiteral("heightSpinBox"));
    // The range comes before the value, which would be cut to the spin box's default limits
    // otherwise, and both come before the connections, so construction does not resize the effect.
    for (QSpinBox* spin : {m_widthSpinBox, m_heightSpinBox})
        spin->setRange(effect->getMinimumSide(), MatrixDynamicEffect::kMaxSide);
    m_widthSpinBox->setValue(effect->getSize().width());
    m_heightSpinBox->setValue(effect->getSize().height());
    m_sizeLayout->addWidget(m_widthLabel, 0, 0);
    m_sizeLayout->addWidget(m_widthSpinBox, 0, 1);
    m_sizeLayout->addWidget(m_heightLabel, 1, 0);
    m_sizeLayout->addWidget(m_heightSpinBox, 1, 1);
    connect(m_widthSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MatrixDynamicEffectPanel::slotSizeChanged);
    connect(m_heightSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MatrixDynamicEffectPanel::slotSizeChanged);

    m_playerWidget = new EffectPlayerWidget;
    m_playerWidget->setPlayer(effect->getPlayer());
    m_playerWidget->showMovieButton(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ChannelSelectorGroupBox::boundTo(effect->channelSettings()));
    layout->addWidget(m_playerWidget);

    // syncEditors is virtual, so this one connection also reaches the override of a derived panel.
    connect(effect, &MatrixDynamicEffect::settingsChanged, this, &MatrixDynamicEffectPanel::syncEditors);
}

QWidget* MatrixDynamicEffectPanel::sizeWidget(const QString& widthLabel, const QString& heightLabel) const
{
    m_widthLabel->setText(widthLabel);
    m_heightLabel->setText(heightLabel);
    m_sizeWidget->show();
    return m_sizeWidget;
}

void MatrixDynamicEffectPanel::setControls(QWidget* controls)
{
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    // The constructor put the channel selector at index 0 and the player at index 1, so inserting
    // at 1 pushes the player down. The cast relies on that same QVBoxLayout.
    layout->insertWidget(1, controls);
}

void MatrixDynamicEffectPanel::syncEditors()
{
    // Unblocked, the first setValue would send a half-updated size back: on a change from 10x10 to
    // 20x30, the width box would call setSize with 20x10 before the height was written.
    const QSignalBlocker width(m_widthSpinBox);
    const QSignalBlocker height(m_heightSpinBox);
    m_widthSpinBox->setValue(m_effect->getSize().width());
    m_heightSpinBox->setValue(m_effect->getSize().height());
}

void MatrixDynamicEffectPanel::slotSizeChanged()
{
    m_effect->setSize(QSize(m_widthSpinBox->value(), m_heightSpinBox->value()));
}
