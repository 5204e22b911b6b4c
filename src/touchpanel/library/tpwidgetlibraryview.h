#pragma once

#include "touchpanel/library/tplibwidget.h"

#include <QPointF>
#include <QQuickItem>
#include <QVariant>
#include <QWeakPointer>

class TouchpanelLibraryCategoryModel;

// The root item of the library view: the selected library widget, watched weakly, and the
// tiles' context menu with copy and paste.
class TpWidgetLibraryView : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QWeakPointer<TpLibWidget> selectedWidget READ selectedWidget WRITE setSelectedWidget NOTIFY selectedWidgetChanged)
    Q_PROPERTY(bool isWidgetSelected READ isWidgetSelected NOTIFY isWidgetSelectedChanged)

public:
    explicit TpWidgetLibraryView(QQuickItem* parent = nullptr);

    QWeakPointer<TpLibWidget> selectedWidget() const { return m_selectedWidget; }
    void setSelectedWidget(QWeakPointer<TpLibWidget> widget);
    bool isWidgetSelected() const { return !m_selectedWidget.isNull(); }
    // QML hands over the tile's entry as a variant.
    Q_INVOKABLE void selectLibWidget(const QVariant& libWidget);
    Q_INVOKABLE bool isSelected(const QVariant& libWidget) const;

    // What the menu offers and does, apart from showing it.
    static QSharedPointer<TpLibWidget> libWidgetFrom(const QVariant& value);
    static bool canPaste(const TouchpanelLibraryCategoryModel* category);
    static void copy(const QSharedPointer<TpLibWidget>& libWidget);
    static void paste(TouchpanelLibraryCategoryModel* category);

public slots:
    void openMenu(QPointF pos, TouchpanelLibraryCategoryModel* category, QVariant libWidget);

signals:
    void selectedWidgetChanged();
    void isWidgetSelectedChanged();

private slots:
    void onWidgetDestroyed();

private:
    QWeakPointer<TpLibWidget> m_selectedWidget;
};

Q_DECLARE_METATYPE(QWeakPointer<TpLibWidget>)
