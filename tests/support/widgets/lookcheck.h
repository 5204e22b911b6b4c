#pragma once

// Walks the visible widgets of a shown window and reads each as drawn: a text must stand
// out from what it is drawn on by 4.5:1, a control (button, field, box, slider, switch)
// from what surrounds it by 3:1, by its edge or by its face. Everything is measured on one
// picture of the whole window, so a style sheet or palette that does not reach a widget
// shows as it is. Disabled widgets are left out, as they ask for nothing.

#include "support/widgets/contrast.h"
#include "widgets/tabwidget.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QList>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>

namespace nvtest {

namespace lookdetail {

// How often each colour shows on a one-pixel ring along the rectangle's inside, where a
// frame is drawn: the sides without the corners, which rounded frames leave to the
// background.
inline QHash<QRgb, int> ringCounts(const QImage& image, const QRect& ring)
{
    QHash<QRgb, int> counts;
    const auto add = [&](int x, int y) {
        if (image.rect().contains(x, y))
            ++counts[image.pixel(x, y) | 0xff000000u];
    };
    for (int x = ring.left() + 3; x <= ring.right() - 3; ++x) {
        add(x, ring.top());
        add(x, ring.bottom());
    }
    for (int y = ring.top() + 3; y <= ring.bottom() - 3; ++y) {
        add(ring.left(), y);
        add(ring.right(), y);
    }
    return counts;
}

// The colours that cover a fifth of the ring each (a round control's edge meets its box
// only mid-side).
inline QList<QColor> ringColours(const QImage& image, const QRect& ring)
{
    const QHash<QRgb, int> counts = ringCounts(image, ring);
    int total = 0;
    for (int count : counts)
        total += count;
    QList<QColor> colours;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() * 5 >= total)
            colours << QColor::fromRgb(it.key());
    return colours;
}

// The colour most of the ring shows: what surrounds a control. Invalid for an empty ring.
inline QColor ringColour(const QImage& image, const QRect& ring)
{
    return mostFrequent(ringCounts(image, ring));
}

// The text's colour against its background in the area: the background is the colour most
// of the area shows, the text the pixel that stands out most from it (a glyph's core, which
// antialiasing does not blend). Where a second colour covers a quarter of the area (a badge
// drawn in the cell), the text may stand on that one instead.
inline double textRatio(const QImage& image, const QRect& area, QColor* text, QColor* background)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb first = 0;
    QRgb second = 0;
    int firstCount = -1;
    int secondCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > firstCount) {
            second = first;
            secondCount = firstCount;
            first = it.key();
            firstCount = it.value();
        } else if (it.value() > secondCount) {
            second = it.key();
            secondCount = it.value();
        }
    }
    QList<QRgb> grounds{first};
    if (secondCount * 4 >= area.width() * area.height())
        grounds << second;
    double best = 1;
    *background = QColor::fromRgb(first);
    *text = *background;
    for (QRgb ground : grounds) {
        const QColor groundColour = QColor::fromRgb(ground);
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (grounds.contains(it.key()))
                continue;
            const double ratio = contrast(QColor::fromRgb(it.key()), groundColour);
            if (ratio > best) {
                best = ratio;
                *text = QColor::fromRgb(it.key());
                *background = groundColour;
            }
        }
    }
    return best;
}

inline QString describe(QWidget* widget)
{
    QString name = QLatin1String(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(widget->objectName());
    QString said;
    if (auto* label = qobject_cast<QLabel*>(widget))
        said = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        said = button->text().isEmpty() ? button->toolTip() : button->text();
    else if (auto* header = qobject_cast<TabWidget*>(widget))
        said = header->getText();
    if (!said.isEmpty())
        name += QStringLiteral(" (%1)").arg(said.left(40));
    return name;
}

inline bool insideOpenGL(QWidget* widget)
{
    for (QWidget* up = widget; up; up = up->parentWidget())
        if (qobject_cast<QOpenGLWidget*>(up) || up->inherits("QQuickWidget"))
            return true;
    return false;
}

class Walker
{
public:
    Walker(QWidget* window, const QString& view)
        : m_window(window)
        , m_view(view)
        , m_shot(window->grab().toImage().convertToFormat(QImage::Format_RGB32))
    {
    }

    QStringList faults() const { return m_faults; }

    void walk()
    {
        visit(m_window);
        for (QWidget* widget : m_window->findChildren<QWidget*>())
            visit(widget);
    }

private:
    QWidget* m_window;
    QString m_view;
    QImage m_shot;
    QStringList m_faults;

    // The part of the widget's rectangle (in its own coordinates) that shows in the window.
    QRect shownPart(QWidget* widget, const QRect& local) const
    {
        QRect rect(widget->mapTo(m_window, local.topLeft()), local.size());
        for (QWidget* up = widget->parentWidget(); up && up != m_window; up = up->parentWidget())
            rect &= QRect(up->mapTo(m_window, QPoint()), up->size());
        return rect & m_shot.rect();
    }

    void fault(QWidget* widget, const QString& what)
    {
        m_faults << QStringLiteral("%1: %2: %3").arg(m_view, describe(widget), what);
    }

    // `named` is the widget the fault names, when the text is drawn in a part of it (an
    // item view's viewport).
    void checkText(QWidget* widget, const QRect& local, const QString& what, QWidget* named = nullptr)
    {
        const QRect wanted = local.adjusted(1, 1, -1, -1);
        const QRect area = shownPart(widget, wanted);
        // A text scrolled partly out of sight is read once it is scrolled in.
        if (area.width() < 4 || area.height() < 6 || area.height() < wanted.height())
            return;
        QColor text, background;
        const double ratio = textRatio(m_shot, area, &text, &background);
        if (ratio < 4.5)
            fault(named ? named : widget, QStringLiteral("%1 %2 on %3 is %4:1 (4.5 wanted)")
                              .arg(what, text.name(), background.name())
                              .arg(ratio, 0, 'f', 2));
    }

    // Edge or face against the pixels just outside the control.
    void checkControl(QWidget* widget, const QRect& local)
    {
        const QRect outer = shownPart(widget, local.adjusted(-3, -3, 3, 3));
        const QRect inner = shownPart(widget, local);
        if (inner.width() < 8 || inner.height() < 8 || outer.width() - inner.width() < 4
            || outer.height() - inner.height() < 4)
            return;
        const QColor surround = ringColour(m_shot, outer.adjusted(1, 1, -1, -1));
        if (!surround.isValid())
            return;
        // The face: every colour that covers a tenth of the inside (a switch's knob as much
        // as its track), not the text or the icon on it.
        double best = 1;
        QColor strongest = surround;
        const QRect face = inner.adjusted(3, 3, -3, -3);
        QHash<QRgb, int> counts;
        for (int y = face.top(); y <= face.bottom(); ++y)
            for (int x = face.left(); x <= face.right(); ++x)
                ++counts[m_shot.pixel(x, y) | 0xff000000u];
        const int tenth = qMax(1, face.width() * face.height() / 10);
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() >= tenth && contrast(QColor::fromRgb(it.key()), surround) > best) {
                best = contrast(QColor::fromRgb(it.key()), surround);
                strongest = QColor::fromRgb(it.key());
            }
        }
        for (int inset = 0; inset < 3; ++inset) {
            for (const QColor& edge : ringColours(m_shot, inner.adjusted(inset, inset, -inset, -inset))) {
                if (contrast(edge, surround) > best) {
                    best = contrast(edge, surround);
                    strongest = edge;
                }
            }
        }
        if (best < 3)
            fault(widget, QStringLiteral("edge or face %1 around %2 is %3:1 (3 wanted)")
                              .arg(strongest.name(), surround.name())
                              .arg(best, 0, 'f', 2));
    }

    // A button that shows only its icon on the bar's face: the icon is what shows it. A
    // swatch (an icon of one colour, a colour the user chose) shows content, not a mark.
    void checkIcon(QWidget* widget, const QIcon& icon, const QSize& iconSize)
    {
        QSet<QRgb> colours;
        const QImage image = icon.pixmap(iconSize).toImage();
        for (int y = 0; y < image.height() && colours.size() < 2; ++y)
            for (int x = 0; x < image.width() && colours.size() < 2; ++x)
                if (qAlpha(image.pixel(x, y)) == 255)
                    colours.insert(image.pixel(x, y));
        if (colours.size() < 2)
            return;
        const QRect area = shownPart(widget, widget->rect().adjusted(2, 2, -2, -2));
        if (area.width() < 6 || area.height() < 6)
            return;
        QColor mark, face;
        const double ratio = textRatio(m_shot, area, &mark, &face);
        if (ratio < 3)
            fault(widget, QStringLiteral("icon %1 on %2 is %3:1 (3 wanted)")
                              .arg(mark.name(), face.name())
                              .arg(ratio, 0, 'f', 2));
    }

    void checkItemView(QAbstractItemView* view)
    {
        QAbstractItemModel* model = view->model();
        QWidget* viewport = view->viewport();
        if (!model || !viewport->isVisible())
            return;
        int checked = 0;
        // A row every few pixels down the viewport: each index met once, at most a screenful.
        QSet<QPersistentModelIndex> seen;
        for (int y = 2; y < viewport->height() && checked < 60; y += 6) {
            for (int x = 2; x < viewport->width() && checked < 60; x += 12) {
                const QModelIndex index = view->indexAt(QPoint(x, y));
                if (!index.isValid() || seen.contains(index))
                    continue;
                seen.insert(index);
                // A flag is shown as a check box, not as the word "true"; a cell with an
                // editor open shows the editor, which is walked as a widget of its own.
                if (index.data(Qt::DisplayRole).userType() == QMetaType::Bool || view->isPersistentEditorOpen(index)
                    || view->indexWidget(index))
                    continue;
                const QString text = index.data(Qt::DisplayRole).toString().trimmed();
                if (text.isEmpty() || !(index.flags() & Qt::ItemIsEnabled))
                    continue;
                QRect cell = view->visualRect(index) & viewport->rect();
                // Off the icon and the check box before the text.
                int left = 0;
                if (!index.data(Qt::DecorationRole).isNull())
                    left += view->iconSize().isValid() ? view->iconSize().width() + 4 : 20;
                if (index.data(Qt::CheckStateRole).isValid())
                    left += 20;
                cell.setLeft(cell.left() + left);
                checkText(viewport, cell, QStringLiteral("item \"%1\"").arg(text.left(30)), view);
                ++checked;
            }
        }
    }

    void checkHeader(QHeaderView* header)
    {
        if (!header->model())
            return;
        const int count = header->count();
        for (int visual = 0; visual < count; ++visual) {
            const int logical = header->logicalIndex(visual);
            if (header->isSectionHidden(logical) || header->sectionSize(logical) < 8)
                continue;
            const QString text =
                header->model()->headerData(logical, header->orientation(), Qt::DisplayRole).toString().trimmed();
            if (text.isEmpty())
                continue;
            const int position = header->sectionViewportPosition(logical);
            const QRect section = header->orientation() == Qt::Horizontal
                                      ? QRect(position, 0, header->sectionSize(logical), header->height())
                                      : QRect(0, position, header->width(), header->sectionSize(logical));
            checkText(header->viewport(), section & header->viewport()->rect(),
                      QStringLiteral("header \"%1\"").arg(text.left(30)), header);
        }
    }

    void visit(QWidget* widget)
    {
        // A window of its own (a popup, a dialog the view owns) is not drawn in this one.
        if (!widget->isVisible() || !widget->isEnabled() || widget->window() != m_window || insideOpenGL(widget))
            return;
        QStyle* style = widget->style();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (!label->text().trimmed().isEmpty() && label->pixmap(Qt::ReturnByValue).isNull())
                checkText(label, label->contentsRect(), QStringLiteral("text"));
        } else if (auto* header = qobject_cast<TabWidget*>(widget)) {
            if (!header->getText().isEmpty())
                checkText(header, header->rect().adjusted(2, 2, -2, -2), QStringLiteral("title"));
        } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
            QStyleOptionButton option;
            option.initFrom(check);
            if (!check->text().isEmpty())
                checkText(check, style->subElementRect(QStyle::SE_CheckBoxContents, &option, check),
                          QStringLiteral("text"));
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            QStyleOptionButton option;
            option.initFrom(radio);
            if (!radio->text().isEmpty())
                checkText(radio, style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio),
                          QStringLiteral("text"));
        } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
            if (!push->isFlat())
                checkControl(push, push->rect());
            if (!push->text().isEmpty())
                checkText(push, push->rect().adjusted(4, 3, -4, -3), QStringLiteral("text"));
            else if (!push->icon().isNull())
                checkIcon(push, push->icon(), push->iconSize());
        } else if (auto* tool = qobject_cast<QToolButton*>(widget)) {
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly || tool->text().isEmpty()) {
                if (!tool->icon().isNull())
                    checkIcon(tool, tool->icon(), tool->iconSize());
            } else {
                checkText(tool, tool->rect().adjusted(2, 2, -2, -2), QStringLiteral("text"));
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            const bool inBox = qobject_cast<QAbstractSpinBox*>(edit->parentWidget())
                               || qobject_cast<QComboBox*>(edit->parentWidget());
            if (edit->hasFrame() && !inBox)
                checkControl(edit, edit->rect());
            if (!edit->text().trimmed().isEmpty() && edit->echoMode() == QLineEdit::Normal)
                checkText(edit, edit->rect().adjusted(3, 3, -3, -3), QStringLiteral("text"));
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
            if (spin->hasFrame())
                checkControl(spin, spin->rect());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            checkControl(combo, combo->rect());
            if (!combo->isEditable() && !combo->currentText().trimmed().isEmpty()) {
                QStyleOptionComboBox option;
                option.initFrom(combo);
                option.editable = false;
                const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, combo);
                checkText(combo, field, QStringLiteral("text"));
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            if (!group->title().isEmpty()) {
                QStyleOptionGroupBox option;
                option.initFrom(group);
                option.text = group->title();
                option.subControls = QStyle::SC_GroupBoxLabel;
                option.lineWidth = 1;
                const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option,
                                                          QStyle::SC_GroupBoxLabel, group);
                checkText(group, title, QStringLiteral("title"));
            }
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i) && tabs->isTabEnabled(i) && !tabs->tabText(i).isEmpty())
                    checkText(tabs, tabs->tabRect(i).adjusted(4, 3, -4, -3),
                              QStringLiteral("tab \"%1\"").arg(tabs->tabText(i)));
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            checkHeader(header);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            checkItemView(view);
        }
    }
};

} // namespace lookdetail

// Every fault of the window as "view: widget: what", empty when it reads well.
inline QStringList lookFaults(QWidget* window, const QString& view)
{
    lookdetail::Walker walker(window, view);
    walker.walk();
    return walker.faults();
}

} // namespace nvtest
