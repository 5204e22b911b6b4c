/*
 * Keeps seven action editor pages in one grid cell and forwards load and store calls to the one
 * whose index is current. The index must be set before updateFromAction or updateAction, because
 * both go to that page alone; the hidden pages neither load nor write.
 */
#include "touchpanel/editors/tpactionwidget.h"

#include "touchpanel/editors/tpbistableactionwidget.h"
#include "touchpanel/editors/tpbuttonactionwidget.h"
#include "touchpanel/editors/tpcontrolactionwidget.h"
#include "touchpanel/editors/tpindicatoractionwidget.h"
#include "touchpanel/editors/tplogbookactionwidget.h"
#include "touchpanel/editors/tpslideractionwidget.h"
#include "touchpanel/editors/tptimeractionwidget.h"

#include <QGridLayout>

TpActionWidget::TpActionWidget(TpConfig* config, QWidget* parent)
    : QWidget(parent)
    , m_config(config)
{
    // The order must match the Page enum, since the index is used directly: SliderPage is 3 and
    // picks the fourth entry.
    m_pages = {new TpButtonActionWidget(config), new TpBistableActionWidget, new TpControlActionWidget,
               new TpSliderActionWidget, new TpIndicatorActionWidget, new TpTimerActionWidget,
               new TpLogBookActionWidget};
    auto* layout = new QGridLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    for (TpAbstractActionWidget* page : m_pages)
        layout->addWidget(page, 0, 0);
    setCurrentIndex(0);
    setLayout(layout);
}

void TpActionWidget::setCurrentIndex(int index)
{
    m_currentIndex = index;
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages.at(i)->setVisible(i == index);
}

void TpActionWidget::updateAction(QSharedPointer<TpAction> action)
{
    // value() gives null for an index outside the list, so the call then does nothing.
    if (TpAbstractActionWidget* current = m_pages.value(m_currentIndex))
        current->updateAction(action);
}

void TpActionWidget::updateFromAction(QSharedPointer<TpAction> action)
{
    if (TpAbstractActionWidget* current = m_pages.value(m_currentIndex))
        current->updateFromAction(action);
}
