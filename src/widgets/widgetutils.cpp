#include "widgets/widgetutils.h"

#include "core/colorcontrast.h"
#include "core/preferences.h"
#include "widgets/fittedstackedwidget.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QBrush>
#include <QEvent>
#include <QGridLayout>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolBar>

#include <algorithm>
#include <functional>
#include <cmath>

#include <QWidget>

void WidgetUtils::setTabOrder(QWidget*, const QVector<QWidget*>& widgets)
{
    for (int i = 0; i + 1 < widgets.size(); ++i)
        QWidget::setTabOrder(widgets.at(i), widgets.at(i + 1));
}

double WidgetUtils::contrastRatio(const QColor& a, const QColor& b)
{
    return ColorContrast::ratio(a, b);
}

QColor WidgetUtils::readableOn(const QColor& wanted, const QColor& background, double ratio)
{
    if (contrastRatio(wanted, background) >= ratio)
        return wanted;
    // Darkened or lightened step by step, so a mark keeps its hue where it can.
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor toward = contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
    for (int step = 1; step <= 10; ++step) {
        const double t = step / 10.0;
        const QColor mixed = ColorContrast::mix(wanted, toward, t);
        if (contrastRatio(mixed, background) >= ratio)
            return mixed;
    }
    return toward;
}

namespace {

// Runs `apply` whenever the watched widget's layout changes (a text set, a child shown),
// so that a size follows what the widget asks. It belongs to `owner`.
class MinimumFollower : public QObject
{
public:
    MinimumFollower(QObject* owner, QWidget* watched, std::function<void()> apply)
        : QObject(owner)
        , m_watched(watched)
        , m_apply(std::move(apply))
    {
        if (watched)
            watched->installEventFilter(this);
        m_apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a posted layout request (while the owner is torn down its children send
        // others), and the show: a widget changed while out of sight (an editor's form
        // filled for the next element) asks for its layout only after it shows, when the
        // window has already made room for what it measured before.
        if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) && watched == m_watched)
            m_apply();
        return false;
    }

private:
    QPointer<QWidget> m_watched;
    std::function<void()> m_apply;
};

} // namespace

void WidgetUtils::keepContentWidth(QScrollArea* area)
{
    // The area is as wide as its content asks, beside the vertical scroll bar.
    new MinimumFollower(area, area->widget(), [area] {
        const QWidget* content = area->widget();
        if (!content)
            return;
        const int least = FittedStackedWidget::leastRoomOf(content).width();
        area->setMinimumWidth(least + area->verticalScrollBar()->sizeHint().width() + 2 * area->frameWidth());
    });
}

void WidgetUtils::keepLeastWidth(QWidget* window, int least)
{
    new MinimumFollower(window, window, [window, least] {
        const QLayout* layout = window->layout();
        window->setMinimumWidth(qMax(least, layout ? layout->totalMinimumSize().width() : 0));
    });
}

int WidgetUtils::gridGap(const QGridLayout* grid, Qt::Orientation orientation, const QWidget* widget)
{
    int gap = orientation == Qt::Horizontal ? grid->horizontalSpacing() : grid->verticalSpacing();
    if (gap < 0)
        gap = widget->style()->layoutSpacing(QSizePolicy::DefaultType, QSizePolicy::DefaultType, orientation, nullptr,
                                             widget);
    return qMax(0, gap);
}

void WidgetUtils::keepToolsInSight(QToolBar* toolBar)
{
    new MinimumFollower(toolBar, toolBar, [toolBar] {
        if (toolBar->orientation() == Qt::Horizontal)
            toolBar->setMinimumWidth(toolBar->sizeHint().width());
        else
            toolBar->setMinimumHeight(toolBar->sizeHint().height());
    });
}

void WidgetUtils::keepCornerWidgetsPlaced(QMenuBar* bar)
{
    // The bar places its corner widgets only when it is resized or one is shown or hidden;
    // a corner whose size hint changes asks the bar for a layout, which the bar passes
    // over. It is laid out as on a resize to the size it has.
    new MinimumFollower(bar, bar, [bar] {
        QResizeEvent resized(bar->size(), bar->size());
        QCoreApplication::sendEvent(bar, &resized);
    });
}

QColor WidgetUtils::skinSurface(const QColor& darkSkinGrey)
{
    const QColor window = QApplication::palette().color(QPalette::Window);
    const int spread = std::max({darkSkinGrey.red(), darkSkinGrey.green(), darkSkinGrey.blue()})
                       - std::min({darkSkinGrey.red(), darkSkinGrey.green(), darkSkinGrey.blue()});
    if (!isLightSkin() || spread > 16)
        return darkSkinGrey;
    // The dark skin's window, which the greys were chosen against.
    const double darkWindow = ColorContrast::luminance(QColor(0x3e, 0x3e, 0x3e));
    const double ratio = (ColorContrast::luminance(darkSkinGrey) + 0.05) / (darkWindow + 0.05);
    const double wanted = std::clamp((ColorContrast::luminance(window) + 0.05) * ratio - 0.05, 0.0, 1.0);
    const double value = wanted <= 0.0031308 ? wanted * 12.92 : 1.055 * std::pow(wanted, 1 / 2.4) - 0.055;
    const int grey = int(std::lround(std::clamp(value, 0.0, 1.0) * 255));
    return QColor(grey, grey, grey, darkSkinGrey.alpha());
}

bool WidgetUtils::isLightSkin()
{
    // The default skin is the dark one the program's greys were chosen for.
    return Preferences::getInstance()->getSkin() != QLatin1String("default")
           && QApplication::palette().color(QPalette::Window).lightness() >= 128;
}

QPixmap WidgetUtils::readablePixmap(const QPixmap& pixmap, const QColor& background, double ratio)
{
    if (pixmap.isNull())
        return pixmap;
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= 200)
                ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb main = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            main = it.key();
        }
    }
    if (most == 0 || contrastRatio(QColor::fromRgb(main), background) >= ratio)
        return pixmap;
    QPixmap tinted(pixmap);
    QPainter painter(&tinted);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(tinted.rect(), readableOn(QColor::fromRgb(main), background, ratio));
    return tinted;
}

QIcon WidgetUtils::readableIcon(const QIcon& icon, const QSize& size, const QColor& background, double ratio,
                                QIcon::Mode mode)
{
    if (icon.isNull() || !size.isValid())
        return icon;
    const QPixmap drawn = icon.pixmap(size, mode);
    const QPixmap readable = readablePixmap(drawn, background, ratio);
    if (readable.cacheKey() == drawn.cacheKey())
        return icon;
    QIcon result(readable);
    result.addPixmap(readable, mode);
    result.addPixmap(icon.pixmap(size, QIcon::Disabled), QIcon::Disabled);
    return result;
}

QString WidgetUtils::errorLabelStyleSheet()
{
    const QColor red = readableOn(QColor(Qt::red), QApplication::palette().color(QPalette::Window), 4.5);
    return QStringLiteral("QLabel {color: %1;}").arg(red.name());
}

QColor WidgetUtils::surroundingColor(const QWidget* widget)
{
    for (const QWidget* up = widget ? widget->parentWidget() : nullptr; up; up = up->parentWidget()) {
        const QColor colour = up->palette().color(up->backgroundRole());
        if (colour.alpha() == 255)
            return colour;
    }
    return QApplication::palette().color(QPalette::Window);
}

QColor WidgetUtils::viewBackground(const QWidget* view, const QColor& fallback)
{
    const auto* scrolled = qobject_cast<const QAbstractScrollArea*>(view);
    if (!scrolled)
        return fallback;
    const QWidget* viewport = scrolled->viewport();
    const QColor colour = viewport->palette().color(viewport->backgroundRole());
    return colour.alpha() == 255 ? colour : fallback;
}

void WidgetUtils::makeItemTextReadable(QStyleOptionViewItem* option)
{
    QColor background = viewBackground(option->widget, option->palette.color(QPalette::Base));
    // Well above 4.5:1: a thin glyph's antialiased core falls short of its colour.
    const double ratio = 5.5;
    if (option->backgroundBrush.style() == Qt::SolidPattern) {
        background = option->backgroundBrush.color();
        // A cell colour that no text reads on (a mid green under white) is taken darker or
        // lighter itself.
        const QColor text = option->palette.color(QPalette::Text);
        const QColor best = readableOn(text, background, ratio);
        if (contrastRatio(best, background) < ratio) {
            background = readableOn(background, best, ratio);
            option->backgroundBrush = QBrush(background);
        }
    }
    // An icon on the row or on the selection reads there too.
    if (option->features & QStyleOptionViewItem::HasDecoration) {
        const bool selected = option->state & QStyle::State_Selected;
        const QColor ground = selected ? option->palette.color(QPalette::Highlight) : background;
        option->icon = readableIcon(option->icon, option->decorationSize, ground, 3.2,
                                    selected ? QIcon::Selected : QIcon::Normal);
    }
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        option->palette.setColor(group, QPalette::Text,
                                 readableOn(option->palette.color(group, QPalette::Text), background, ratio));
        option->palette.setColor(group, QPalette::HighlightedText,
                                 readableOn(option->palette.color(group, QPalette::HighlightedText),
                                            option->palette.color(group, QPalette::Highlight), ratio));
    }
}
