/*
 * Holds one library entry whose setters emit their signal only when the value differs, so repeated
 * assignments cause no QML updates. Copying fills a fresh entry through the same setters and
 * clones the widget, so the two entries share no widget object.
 */
#include "touchpanel/library/tplibwidget.h"

#include "model/touchpanel/tpwidget.h"

#include <QQmlEngine>

TpLibWidget::TpLibWidget(QObject* parent)
    : QObject(parent)
{
    // Entries are owned by shared pointers; QML only looks at them.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

void TpLibWidget::setWidget(QSharedPointer<TpWidget> widget)
{
    if (m_widget == widget)
        return;
    m_widget = widget;
    emit widgetChanged();
}

void TpLibWidget::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void TpLibWidget::setEditable(bool editable)
{
    if (m_editable == editable)
        return;
    m_editable = editable;
    emit editableChanged();
}

QSharedPointer<TpLibWidget> TpLibWidget::copySharedPtr() const
{
    QSharedPointer<TpLibWidget> copy(new TpLibWidget);
    copy->setName(m_name);
    copy->setEditable(m_editable);
    // An entry without a widget gives a copy without one.
    if (m_widget)
        copy->setWidget(QSharedPointer<TpWidget>(m_widget->clone(true)));
    return copy;
}
