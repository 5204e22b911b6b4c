/*
 * Offers the style and skin singletons to the page list's QML under fixed names, and shares the
 * project with the image provider.
 */
#include "touchpanel/workspace/tppagelistquickwidget.h"

#include "touchpanel/quick/touchpanelimageprovider.h"
#include "widgets/nvstyle.h"
#include "widgets/skincolors.h"

#include <QQmlContext>

TpPageListQuickWidget::TpPageListQuickWidget(QWidget* parent)
    : TpBaseQuickWidget(parent)
{
    rootContext()->setContextProperty(QStringLiteral("NvStyle"), NvStyle::getInstance());
    rootContext()->setContextProperty(QStringLiteral("Skin"), SkinColors::getInstance());
}

void TpPageListQuickWidget::setProject(Project* project)
{
    // Set together, so that the list and its images refer to the same project.
    m_project = project;
    m_imageProvider->setProject(project);
}
