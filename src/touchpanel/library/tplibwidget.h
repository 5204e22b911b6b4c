#pragma once

#include "model/touchpanel/tpwidget.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>


// One entry of the widget library: a widget with its name, editable when it belongs to
// the user's own library.
class TpLibWidget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<TpWidget> widget READ widget WRITE setWidget NOTIFY widgetChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool editable READ editable WRITE setEditable NOTIFY editableChanged)

public:
    explicit TpLibWidget(QObject* parent = nullptr);

    QSharedPointer<TpWidget> widget() const { return m_widget; }
    QString name() const { return m_name; }
    bool editable() const { return m_editable; }

    void setWidget(QSharedPointer<TpWidget> widget);
    void setName(const QString& name);
    void setEditable(bool editable);

    // A new entry with the same name and flag and a deep copy of the widget.
    QSharedPointer<TpLibWidget> copySharedPtr() const;

signals:
    void widgetChanged();
    void nameChanged();
    void editableChanged();

private:
    QSharedPointer<TpWidget> m_widget;
    QString m_name;
    bool m_editable = false;
};

Q_DECLARE_METATYPE(QSharedPointer<TpLibWidget>)
