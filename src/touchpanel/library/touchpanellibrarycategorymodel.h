/*
 * Declares the list model behind one category of the library. The type given to the constructor
 * says which category it is, but addWidget() does not compare it with the entry's widget, so the
 * caller has to pick the right category, as the library model does by widget type.
 */
#pragma once

#include "touchpanel/library/tplibwidget.h"
#include "model/touchpanel/tpwidget.h"

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>

// One category of the widget library: the entries of one widget type.
class TouchpanelLibraryCategoryModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    enum Roles {
        // Starts above Qt::UserRole to keep clear of Qt's own roles. A new role needs both a name
        // in roleNames() and a case in data().
        WidgetModelRole = Qt::UserRole + 1,
        EditableRole,
        WidgetOrientationRole,
        WidgetNameRole,
        LibWidgetRole,
        WidgetTypeRole
    };
    Q_ENUM(Roles)

    TouchpanelLibraryCategoryModel(TpWidget::WidgetType type, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE int widgetType() const { return int(m_type); }
    // Returns a copy of the list, so a caller may add or remove entries while walking it; the
    // entries themselves are shared.
    QList<QSharedPointer<TpLibWidget>> widgets() const { return m_widgets; }
    QString name() const { return m_name; }

    void addWidget(QSharedPointer<TpLibWidget> entry);
    void addWidget(QSharedPointer<TpWidget> widget, bool editable, const QString& name);
    void removeWidget(QSharedPointer<TpLibWidget> entry);
    void sortWidgets();

    // The translated name of a type's category; empty for a type without one.
    static QString defaultName(TpWidget::WidgetType type);

public slots:
    void setName(const QString& name);
    void setDefaultName();

signals:
    void nameChanged(const QString& name);

private:
    TpWidget::WidgetType m_type;
    QList<QSharedPointer<TpLibWidget>> m_widgets;
    QString m_name;
};
