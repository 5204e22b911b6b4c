#include "widgets/windowtitlefitter.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>

namespace {
// The window manager's icon, buttons and margins beside the title.
constexpr int kTitleBarExtras = 150;
} // namespace

WindowTitleFitter::WindowTitleFitter(QObject* parent)
    : QObject(parent)
{
}

int WindowTitleFitter::widthForTitle(const QString& title)
{
    // Title bars commonly draw a little larger and bold.
    QFont font = QApplication::font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.1);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarExtras;
}

void WindowTitleFitter::fit(QWidget* window)
{
    if (!window || window->windowTitle().isEmpty())
        return;
    const int width = qMin(widthForTitle(window->windowTitle()), window->maximumWidth());
    if (window->width() < width)
        window->resize(width, window->height());
}

bool WindowTitleFitter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && qobject_cast<QDialog*>(widget))
            fit(widget);
    }
    return QObject::eventFilter(watched, event);
}
