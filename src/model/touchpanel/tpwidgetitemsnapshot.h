#pragma once

#include <QList>

class TpWidgetItem;

// Owned copies of widget looks, kept by the undo commands that restore looks.
class TpWidgetItemSnapshot
{
public:
    explicit TpWidgetItemSnapshot(const QList<TpWidgetItem*>& items = {});
    ~TpWidgetItemSnapshot();
    TpWidgetItemSnapshot(const TpWidgetItemSnapshot&) = delete;
    TpWidgetItemSnapshot& operator=(const TpWidgetItemSnapshot&) = delete;

    const QList<TpWidgetItem*>& items() const { return m_items; }

private:
    QList<TpWidgetItem*> m_items;
};
