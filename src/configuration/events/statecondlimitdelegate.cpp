/*
 * Draws a row's condition as a line of radio buttons and writes a new one when a circle is
 * clicked, without needing an editor. Painting and hit testing compute the same rectangles from
 * the same texts, and a button's place in the list plus the first condition gives the condition it
 * stands for. An editor widget offers the same choice: its changes are committed at once through
 * editorUpdated, and setModelData stores them under ConditionRole, the role that a click uses too.
 */
#include "configuration/events/statecondlimitdelegate.h"

#include "configuration/events/statecondlimitwidget.h"
#include "configuration/events/statecondstyle.h"
#include "configuration/events/statecondtablemodel.h"
#include "widgets/widgetutils.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

// The order carries meaning: text i stands for condition 0 + i, so it must follow the values of
// EventAction::StateCond.
QStringList conditionTexts()
{
    return {StateCondLimitDelegate::tr("ignore"), StateCondLimitDelegate::tr("when set"),
            StateCondLimitDelegate::tr("when unset")};
}

} // namespace

StateCondLimitDelegate::StateCondLimitDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_style(new StateCondStyle(nullptr))
{
}

StateCondLimitDelegate::~StateCondLimitDelegate() = default;

// Measures the label without its mnemonic marks, then lets the style add the room for the circle,
// whose size comes from StateCondStyle::pixelMetric.
QSize StateCondLimitDelegate::radioButtonSizeFromContents(const QStyleOptionButton& option,
                                                          const QFontMetrics& metrics) const
{
    const QRect text = m_style->itemTextRect(metrics, QRect(), Qt::TextShowMnemonic, false, option.text);
    return m_style->sizeFromContents(QStyle::CT_RadioButton, &option, text.size(), nullptr);
}

// Lays the buttons out from left to right, each centred vertically in the cell. In a cell starting
// at x 0, a first button 60 wide covers 10 to 69, and the second starts at 79. The cell's width
// does not limit the row of buttons.
QList<QRect> StateCondLimitDelegate::radioButtonRects(const QRect& rect, const QFontMetrics& metrics,
                                                      const QStringList& texts) const
{
    QList<QRect> rects;
    QStyleOptionButton option;
    option.state = QStyle::State_Enabled | QStyle::State_On;
    QRect available = rect.translated(10, 0);
    for (const QString& text : texts) {
        option.text = text;
        const QSize size = radioButtonSizeFromContents(option, metrics);
        const QRect button = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter, size, available);
        rects.append(button);
        available = rect;
        available.moveLeft(button.right() + 10);
    }
    return rects;
}

void StateCondLimitDelegate::paintButtons(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index, const QStringList& texts,
                                          int firstCondition) const
{
    const QList<QRect> rects = radioButtonRects(option.rect, option.fontMetrics, texts);
    const int condition = index.data(StateCondTableModel::ConditionRole).toInt();
    // The labels read on the row, or on the selection.
    const QColor ground = (option.state & QStyle::State_Selected)
                              ? option.palette.color(QPalette::Highlight)
                              : WidgetUtils::viewBackground(option.widget, option.palette.color(QPalette::Base));
    QPalette palette = option.palette;
    // The style draws a radio button's label in the WindowText colour, so that is the one to adapt
    // to the ground.
    palette.setColor(QPalette::WindowText, WidgetUtils::readableOn(palette.color(QPalette::WindowText), ground, 5.0));
    for (int i = 0; i < texts.size(); ++i) {
        QStyleOptionButton button;
        button.palette = palette;
        button.text = texts.at(i);
        button.rect = rects.at(i);
        button.state = QStyle::State_Enabled;
        // A condition outside the range of the texts leaves all buttons unchecked.
        if (firstCondition + i == condition)
            button.state |= QStyle::State_On;
        m_style->drawControl(QStyle::CE_RadioButton, &button, painter, nullptr);
    }
}

// Sets the condition of the button whose circle holds the release point; a release on a label or
// between buttons changes nothing. The texts and first condition must be those given to
// paintButtons, or the circles tested would not be the ones drawn.
void StateCondLimitDelegate::releaseOnButtons(QEvent* event, QAbstractItemModel* model,
                                              const QStyleOptionViewItem& option, const QModelIndex& index,
                                              const QStringList& texts, int firstCondition)
{
    // The event type must be checked before the cast below, which is valid for mouse events only.
    if (event->type() != QEvent::MouseButtonRelease || !model)
        return;
    const QPoint pos = static_cast<QMouseEvent*>(event)->localPos().toPoint();
    const QList<QRect> rects = radioButtonRects(option.rect, option.fontMetrics, texts);
    for (int i = 0; i < rects.size(); ++i) {
        QStyleOptionButton button;
        button.rect = rects.at(i);
        const QRect indicator = m_style->subElementRect(QStyle::SE_RadioButtonIndicator, &button, nullptr);
        if (indicator.contains(pos)) {
            model->setData(index, firstCondition + i, StateCondTableModel::ConditionRole);
            return;
        }
    }
}

void StateCondLimitDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    paintButtons(painter, option, index, conditionTexts(), 0);
}

QSize StateCondLimitDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}

bool StateCondLimitDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                         const QModelIndex& index)
{
    releaseOnButtons(event, model, option, index, conditionTexts(), 0);
    // Returning false even after a hit lets the view go on with its own handling of the event.
    return false;
}

QWidget* StateCondLimitDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new StateCondLimitWidget(true, parent);
    // Each toggle in the editor commits straight away, without waiting for the editor to close.
    connect(editor, &StateCondLimitWidget::statusChanged, this, &StateCondLimitDelegate::editorUpdated);
    return editor;
}

void StateCondLimitDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // Checking another button emits statusChanged and so may write the value back; the table model
    // ignores a condition the row already has, which ends the echo.
    if (auto* widget = qobject_cast<StateCondLimitWidget*>(editor))
        widget->setStatus(EventAction::StateCond(index.data(StateCondTableModel::ConditionRole).toInt()));
}

void StateCondLimitDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* widget = qobject_cast<StateCondLimitWidget*>(editor))
        model->setData(index, int(widget->status()), StateCondTableModel::ConditionRole);
}

// Finds the editor through sender(), so it works only as a slot: a direct call from outside a
// signal commits nothing. The editor is left open.
void StateCondLimitDelegate::editorUpdated()
{
    if (auto* editor = qobject_cast<QWidget*>(sender()))
        emit commitData(editor);
}
