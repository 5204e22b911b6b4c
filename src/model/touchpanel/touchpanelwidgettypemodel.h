/*
 * Declares a shared list model whose rows pair a widget type with its display name.
 */
#pragma once

#include "model/touchpanel/tpwidget.h"

#include <QAbstractListModel>
#include <QList>
#include <QPair>

// The widget types that the add-widget dialog offers, with their names.
class TouchpanelWidgetTypeModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        WidgetTypeRole = Qt::UserRole + 1
    };
    Q_ENUM(Roles)

    static TouchpanelWidgetTypeModel* getInstance();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    explicit TouchpanelWidgetTypeModel(QObject* parent = nullptr);

    // The position here is the row number; the list is filled in the constructor and not changed
    // afterwards.
    QList<QPair<TpWidget::WidgetType, QString>> m_types;
};
