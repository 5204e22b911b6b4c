/*
 * Paints the wiring of an input as a named field and edits it in a combo box. Picking an entry
 * runs currentIndexChanged(), which recolours the box and emits commitData; the view answers by
 * calling setModelData(), so the model changes while the editor stays open.
 */
#include "controller/settings/inputkeystypedelegate.h"

#include "controller/settings/inputkeyscell.h"

#include <QComboBox>
#include <QPainter>

InputKeysTypeDelegate::InputKeysTypeDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_down(InputKeysCell::downArrow())
{
}

void InputKeysTypeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant value = index.data(Qt::UserRole);
    QString text;
    bool isInt = false;
    const int wiring = value.toInt(&isInt);
    // Only a true int selects a name: the string "1" converts but still reads as Ignore, and an
    // int outside 0 to 2 leaves the text empty.
    if (!isInt || value.userType() != QMetaType::Int)
        text = tr("Ignore");
    else if (wiring == 0)
        text = tr("Ignore");
    else if (wiring == 1)
        text = tr("Normal open");
    else if (wiring == 2)
        text = tr("Normal close");
    painter->save();
    const QRect r = option.rect;
    const QRect strip = InputKeysCell::paintField(painter, r, InputKeysCell::border());
    InputKeysCell::paintCentred(painter, m_down, strip);
    painter->setPen(InputKeysCell::text());
    // The text starts 5 pixels in and stops 17 short of the right edge: a cell from 0 to 99 gives
    // 5 to 82.
    painter->drawText(QRect(QPoint(r.left() + 5, r.top()), QPoint(r.right() - 17, r.bottom())),
                      Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}

QWidget* InputKeysTypeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    auto* combo = new QComboBox(parent);
    // The position is the stored wiring: 0, 1 or 2. setModelData() writes currentIndex() as it is,
    // so reordering the entries would change what is saved.
    combo->addItems({tr("Ignore"), tr("Normal open"), tr("Normal close")});
    QPalette palette = option.palette;
    const QBrush button = index.data(Qt::BackgroundRole).value<QBrush>();
    palette.setBrush(QPalette::All, QPalette::Button, button);
    palette.setBrush(QPalette::All, QPalette::ButtonText, QBrush(Qt::black));
    combo->setPalette(palette);
    combo->setCurrentIndex(index.data(Qt::UserRole).toInt());
    return combo;
}

void InputKeysTypeDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
        return;
    // Setting the index before connecting keeps the first fill from being committed. The view can
    // call this again for an open editor, hence the unique connection.
    combo->setCurrentIndex(index.data(Qt::UserRole).toInt());
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &InputKeysTypeDelegate::currentIndexChanged,
            Qt::UniqueConnection);
}

void InputKeysTypeDelegate::currentIndexChanged(int index)
{
    // The combo box is known only as the sender of the signal, so a direct call of this slot does
    // nothing.
    auto* combo = qobject_cast<QComboBox*>(sender());
    if (!combo)
        return;
    static const QColor colours[3]{QColor(204, 204, 204), QColor(48, 128, 58), QColor(31, 121, 152)};
    if (index >= 0 && index < 3) {
        QPalette palette = combo->palette();
        palette.setBrush(QPalette::All, QPalette::Button, QBrush(colours[index]));
        combo->setPalette(palette);
    }
    emit commitData(combo);
}

void InputKeysTypeDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        model->setData(index, combo->currentIndex(), Qt::EditRole);
}
