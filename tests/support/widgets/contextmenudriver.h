#pragma once

// Runs a widget's context menu as a right click does and picks one of its entries.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace nvtest {

// Opens the context menu of `widget` at `pos` and triggers the entry with the text `entry`
// when it is enabled; returns whether it was. The menu is closed either way.
inline bool runContextMenuEntry(QWidget* widget, const QString& entry, QPoint pos = QPoint(5, 5))
{
    bool enabled = false;
    QTimer::singleShot(0, widget, [&enabled, entry] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (action->text() == entry) {
                enabled = action->isEnabled();
                if (enabled)
                    action->trigger();
            }
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
    return enabled;
}

} // namespace nvtest
