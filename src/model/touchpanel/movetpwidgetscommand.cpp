/*
 * Stores each widget's position before and after a move and writes one or the other through the
 * page. The constructor reads the later position from the widget itself, so it must run after the
 * move. A following command that ends at the same positions is merged into this one.
 */
#include "model/touchpanel/movetpwidgetscommand.h"

#include "model/touchpanel/tppage.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Qt's fuzzy equality of doubles, with an exact-zero case that the plain form lacks.
bool moveTpWidgetsSame(double a, double b)
{
    // The relative test below fails for any difference when one value is 0, so 0 and 1e-13 need
    // this absolute limit.
    if (a == 0.0 || b == 0.0)
        return std::abs(a - b) <= 1e-12;
    // The allowed difference grows with the values: around 100 it is 1e-10.
    return std::abs(a - b) * 1e12 <= qMin(std::abs(a), std::abs(b));
}

} // namespace

MoveTpWidgetsCommand::MoveTpWidgetsCommand(QSharedPointer<TpPage> page, const QList<QSharedPointer<TpWidget>>& widgets,
                                           const QList<QPointF>& positionsBefore, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_page(page)
{
    setText(QCoreApplication::translate("MoveTpWidgetsCommand", "Move widgets"));
    // Widgets and positions are paired by index; surplus entries of the longer list are ignored.
    const int n = qMin(widgets.size(), positionsBefore.size());
    for (int i = 0; i < n; ++i)
        m_widgets.append({ widgets.at(i), positionsBefore.at(i), widgets.at(i)->position() });
}

MoveTpWidgetsCommand::~MoveTpWidgetsCommand() = default;

void MoveTpWidgetsCommand::apply(bool after)
{
    for (const WidgetData& data : qAsConst(m_widgets)) {
        const QPointF& pos = after ? data.after : data.before;
        m_page->setWidgetX(m_page->widgetIndex(data.widget), pos.x());
        m_page->setWidgetY(m_page->widgetIndex(data.widget), pos.y());
    }
}

void MoveTpWidgetsCommand::undo()
{
    apply(false);
}

void MoveTpWidgetsCommand::redo()
{
    apply(true);
}

bool MoveTpWidgetsCommand::mergeWith(const QUndoCommand* other)
{
    const auto* move = dynamic_cast<const MoveTpWidgetsCommand*>(other);
    if (!move || move->m_widgets.size() != m_widgets.size())
        return false;
    // Sorting copies by pointer makes the comparison independent of the order in which the widgets
    // were listed.
    const auto byWidget = [](const WidgetData& a, const WidgetData& b) { return a.widget.data() < b.widget.data(); };
    QList<WidgetData> mine = m_widgets;
    QList<WidgetData> theirs = move->m_widgets;
    std::sort(mine.begin(), mine.end(), byWidget);
    std::sort(theirs.begin(), theirs.end(), byWidget);
    for (int i = 0; i < mine.size(); ++i) {
        if (mine.at(i).widget != theirs.at(i).widget || !moveTpWidgetsSame(mine.at(i).after.x(), theirs.at(i).after.x())
            || !moveTpWidgetsSame(mine.at(i).after.y(), theirs.at(i).after.y()))
            return false;
    }
    // Nothing needs copying: this command keeps its own earlier positions, and the end positions
    // already agree.
    return true;
}
