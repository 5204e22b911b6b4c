#include "controller/settings/dmxouttab.h"

#include "controller/settings/dmxchannelsconfigmodel.h"
#include "controller/settings/dmxlinedelegate.h"
#include "controller/settings/dmxoutsettingswidget.h"

#include <QHBoxLayout>
#include <QListView>
#include <QSplitter>

DMXoutTab::DMXoutTab(QWidget* parent)
    : QWidget(parent)
    , m_model(new DmxChannelsConfigModel(this))
{
    auto* layout = new QHBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(splitter);

    m_grid = new QListView(splitter);
    m_grid->setViewMode(QListView::IconMode);
    m_grid->setFlow(QListView::LeftToRight);
    m_grid->setLayoutMode(QListView::SinglePass);
    m_grid->setResizeMode(QListView::Adjust);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setSelectionRectVisible(false);
    m_grid->setMovement(QListView::Static);
    m_grid->setSpacing(1);
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(new DMXlineDelegate(m_grid));

    m_settings = new DmxOutSettingsWidget(splitter);
    splitter->addWidget(m_grid);
    splitter->addWidget(m_settings);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);

    connect(m_settings, &DmxOutSettingsWidget::dmxUniverseChanged, m_model, &DmxChannelsConfigModel::setDmxOutConfig,
            Qt::UniqueConnection);
    connect(m_settings, &DmxOutSettingsWidget::dmxChannelCountEdited, this, &DMXoutTab::dmxChannelNoChanged);
    m_settings->setSelectionModel(m_grid->selectionModel());
}

void DMXoutTab::setProject(Project* project)
{
    m_settings->setProject(project);
}
