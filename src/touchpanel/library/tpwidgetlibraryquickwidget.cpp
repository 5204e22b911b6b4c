/*
 * Prepares the QML host of the library view: background, resizing and the objects the scene reads
 * by name. The context properties are set in the constructor, so they exist before the QML source
 * is loaded.
 */
#include "touchpanel/library/tpwidgetlibraryquickwidget.h"

#include "touchpanel/library/touchpanellibraryproxymodel.h"
#include "touchpanel/library/tpwidgetlibraryview.h"
#include "widgets/nvstyle.h"
#include "widgets/skincolors.h"
#include "widgets/widgetutils.h"

#include <QQmlContext>

TpWidgetLibraryQuickWidget::TpWidgetLibraryQuickWidget(QWidget* parent)
    : TpBaseQuickWidget(parent)
{
    setClearColor(WidgetUtils::skinSurface(QColor(64, 64, 64)));
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    rootContext()->setContextProperty(QStringLiteral("touchpanelLibraryModel"), TouchpanelLibraryProxyModel::getInstance());
    rootContext()->setContextProperty(QStringLiteral("NvStyle"), NvStyle::getInstance());
    rootContext()->setContextProperty(QStringLiteral("Skin"), SkinColors::getInstance());
}

TpWidgetLibraryView* TpWidgetLibraryQuickWidget::libraryItem() const
{
    // Null while no root object is loaded or when it has another type.
    return qobject_cast<TpWidgetLibraryView*>(rootObject());
}
