/*
 * Declares a timer widget that presents its display item and its editor through two model roles
 * and two properties. It also listens to its own action and to the event behind it, and remembers
 * those event connections so that they can be cut when the action changes or the widget goes away.
 */
#pragma once

#include "model/touchpanel/tpwidget.h"

#include <QList>
#include <QMetaObject>

class TpTimerDisplayItem;
class TpTimerEditItem;

// A timer: how its time event is shown, and its editor.
class TpTimer : public TpWidget
{
    Q_OBJECT
    Q_PROPERTY(TpTimerDisplayItem* displayItem READ displayItem WRITE setDisplayItem NOTIFY displayItemChanged)
    Q_PROPERTY(TpTimerEditItem* editItem READ editItem WRITE setEditItem NOTIFY editItemChanged)

public:
    enum Roles {
        // Custom roles start above Qt::UserRole to stay clear of Qt's own; TimerEditRole follows
        // as the next number.
        TimerDisplayRole = Qt::UserRole + 1,
        TimerEditRole
    };
    Q_ENUM(Roles)

    explicit TpTimer(QObject* parent = nullptr);
    ~TpTimer() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    TpWidget* create() const override;
    QList<TpWidgetItem*> widgetItems() const override;
    WidgetType widgetType() const override;

    TpTimerDisplayItem* displayItem() const { return m_displayItem; }
    TpTimerEditItem* editItem() const { return m_editItem; }

public slots:
    void setDisplayItem(TpTimerDisplayItem* look);
    void setEditItem(TpTimerEditItem* look);

signals:
    void displayItemChanged(TpTimerDisplayItem* look);
    void editItemChanged(TpTimerEditItem* look);

private slots:
    // Runs from the event loop, not inside the call that changed the action, so the display may
    // lag by one turn.
    void onActionChanged();
    void onEventNameChanged(const QString& name);

private:
    void dropConnections();

    TpTimerDisplayItem* m_displayItem = nullptr;
    TpTimerEditItem* m_editItem = nullptr;
    // Filled only by onActionChanged, which empties it first, so it holds at most one connection.
    QList<QMetaObject::Connection> m_connections;
};
