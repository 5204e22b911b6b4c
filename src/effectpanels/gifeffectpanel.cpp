/*
 * Builds the picture effect's panel from a file button, a name label, channel settings and a
 * player. A click asks the effect for a file, and the label changes when the effect answers with
 * fileLoaded.
 */
#include "effectpanels/gifeffectpanel.h"

#include "effectpanels/channelselectorgroupbox.h"
#include "effectpanels/effectplayerwidget.h"
#include "effects/gifeffect.h"
#include "widgets/nvbutton.h"

#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

GifEffectPanel::GifEffectPanel(GifEffect* effect, QWidget* parent)
    : QWidget(parent)
{
    auto* channels = ChannelSelectorGroupBox::boundTo(effect->channelSettings());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_fileButton = new NvButton(GifEffect::tr("File"));
    m_fileButton->setObjectName(QStringLiteral("fileButton"));
    m_fileLabel = new QLabel;
    m_fileLabel->setObjectName(QStringLiteral("fileLabel"));
    m_playerWidget = new EffectPlayerWidget;
    m_playerWidget->setPlayer(effect->getPlayer());
    // Adding the widgets to the layout makes this panel their parent, which is why they are
    // created without one.
    layout->addWidget(m_fileButton);
    layout->addWidget(m_fileLabel);
    layout->addWidget(channels);
    layout->addWidget(m_playerWidget);

    // Shows a file that was loaded before the panel existed; later ones arrive by fileLoaded.
    showFile(effect->getLoadedFile());
    connect(m_fileButton, &QPushButton::clicked, effect, &GifEffect::requestFilename);
    connect(effect, &GifEffect::fileLoaded, this, &GifEffectPanel::showFile);
}

void GifEffectPanel::showFile(const QString& fileName)
{
    m_fileLabel->setText(fileName.isEmpty() ? QString() : QFileInfo(fileName).fileName());
}
