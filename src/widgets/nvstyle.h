#pragma once

#include <QColor>
#include <QList>
#include <QObject>

// The application's fixed colours, read by list and index. Custom-painted controls take
// their colours from here rather than naming them, so the look stays consistent.
class NvStyle : public QObject
{
    Q_OBJECT

public:
    static NvStyle* getInstance();

    // Each returns an invalid QColor for an index outside its list.
    Q_INVOKABLE QColor mainColor(int index) const;
    Q_INVOKABLE QColor auxColor(int index) const;
    Q_INVOKABLE QColor grayColor(int index) const;
    Q_INVOKABLE QColor primaryColor(int index) const;
    Q_INVOKABLE QColor darkColor(int index) const;
    Q_INVOKABLE QColor lightColor(int index) const;

private:
    NvStyle();
    static QColor entry(const QList<QColor>& list, int index);

    static NvStyle* m_instance;

    QList<QColor> m_main;
    QList<QColor> m_aux;
    QList<QColor> m_gray;
    QList<QColor> m_primary;
    QList<QColor> m_dark;
    QList<QColor> m_light;
};
