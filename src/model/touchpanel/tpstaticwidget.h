/*
 * Declares a widget whose whole appearance is one rectangle item, offered both as a model row and
 * as the normalState property.
 */
#pragma once

#include "model/touchpanel/tpwidget.h"

// A forward declaration is enough here, because the header only handles pointers to the type.
class TpItemRectangle;

// A widget that only shows one rectangle look.
class TpStaticWidget : public TpWidget
{
    Q_OBJECT
    Q_PROPERTY(TpItemRectangle* normalState READ normalState WRITE setNormalState NOTIFY normalStateChanged)

public:
    explicit TpStaticWidget(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    TpWidget* create() const override;
    QList<TpWidgetItem*> widgetItems() const override;
    WidgetType widgetType() const override;
    // Lets code that asks for a look by state treat this widget like one with several states.
    TpItemRectangle* itemRectangleAt(int state) const override;

    TpItemRectangle* normalState() const { return m_normalState; }

public slots:
    void setNormalState(TpItemRectangle* look);

signals:
    void normalStateChanged(TpItemRectangle* look);

private:
    // Created by the constructor with the widget as parent, so it is set from the start.
    TpItemRectangle* m_normalState = nullptr;
};
