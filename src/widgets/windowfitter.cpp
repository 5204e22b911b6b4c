#include "widgets/windowfitter.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QWindow>

namespace {
// The window manager's icon, buttons and margins beside the title.
constexpr int kTitleBarExtras = 150;
} // namespace

WindowFitter::WindowFitter(QObject* parent)
    : QObject(parent)
{
}

int WindowFitter::widthForTitle(const QString& title)
{
    // Title bars commonly draw a little larger and bold.
    QFont font = QApplication::font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.1);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarExtras;
}

void WindowFitter::fit(QWidget* window)
{
    if (!window)
        return;
    const int width = qMin(widthForTitle(window->windowTitle()), window->maximumWidth());
    if (!window->windowTitle().isEmpty() && window->width() < width)
        window->resize(width, window->height());
    keepOnScreen(window);
}

void WindowFitter::keepWithin(QWidget* window, const QRect& area, const QMargins& frame)
{
    if (!window || area.isEmpty())
        return;
    const QSize room = area.marginsRemoved(frame).size().expandedTo(QSize(1, 1));
    const QSize size = window->size().boundedTo(room).expandedTo(window->minimumSize());
    if (size != window->size())
        window->resize(size);
    // A dialog without a place of its own is placed by QDialog after this, within the screen.
    if (!window->testAttribute(Qt::WA_Moved))
        return;
    const QRect outer = QRect(window->geometry().topLeft(), size).marginsAdded(frame);
    QPoint shift;
    if (outer.right() > area.right())
        shift.rx() = area.right() - outer.right();
    if (outer.left() + shift.x() < area.left())
        shift.rx() = area.left() - outer.left();
    if (outer.bottom() > area.bottom())
        shift.ry() = area.bottom() - outer.bottom();
    if (outer.top() + shift.y() < area.top())
        shift.ry() = area.top() - outer.top();
    if (!shift.isNull())
        window->move(window->pos() + shift);
}

QMargins WindowFitter::frameMargins(const QWidget* window)
{
    if (!window)
        return {};
    // A window not yet mapped has no frame yet on most window managers.
    const QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    for (const QWidget* framed : {window, parent, static_cast<const QWidget*>(QApplication::activeWindow())}) {
        if (framed && framed->windowHandle()) {
            const QMargins margins = framed->windowHandle()->frameMargins();
            if (!margins.isNull())
                return margins;
        }
    }
    return {};
}

void WindowFitter::keepOnScreen(QWidget* window)
{
    if (!window)
        return;
    // The screen the window is placed on (a remembered geometry names it), else its own.
    QScreen* screen = window->testAttribute(Qt::WA_Moved) ? QGuiApplication::screenAt(window->geometry().center()) : nullptr;
    if (!screen)
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        keepWithin(window, screen->availableGeometry(), frameMargins(window));
}

void WindowFitter::widenFromInside(QMessageBox* box)
{
    // A message box fixes its own size from its layout as it shows, after this: a row as
    // wide as the title keeps it from cutting the title short.
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    if (!grid || box->windowTitle().isEmpty())
        return;
    const char* const spacerName = "nvTitleSpacer";
    auto* spacer = static_cast<QSpacerItem*>(box->property(spacerName).value<void*>());
    const QMargins margins = grid->contentsMargins();
    const int width = qMax(0, widthForTitle(box->windowTitle()) - margins.left() - margins.right());
    if (!spacer) {
        spacer = new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
        box->setProperty(spacerName, QVariant::fromValue<void*>(spacer));
    } else {
        spacer->changeSize(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        grid->invalidate();
    }
}

bool WindowFitter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (auto* box = qobject_cast<QMessageBox*>(widget))
            widenFromInside(box);
        else if (widget->isWindow() && qobject_cast<QDialog*>(widget))
            fit(widget);
    }
    return QObject::eventFilter(watched, event);
}
