#include "widgets/windowtitlefitter.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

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

void WindowTitleFitter::widenFromInside(QMessageBox* box)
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

bool WindowTitleFitter::eventFilter(QObject* watched, QEvent* event)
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
