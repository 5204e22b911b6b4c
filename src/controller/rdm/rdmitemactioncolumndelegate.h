/*
 * Declares a delegate that paints its buttons for idle cells and creates live ones only as an
 * editor, passing the clicked command through a member because setModelData has no parameter for
 * it.
 */
#pragma once

#include <QStyledItemDelegate>

class QBoxLayout;
class QStyleOptionButton;
class NvLayoutItem;

// The Actions column: "Identify" and "Edit" for each device row, sent to the tree model
// through the view's commit of the clicked editor.
class RdmItemActionColumnDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // NoneCommand marks a commit that no button caused.
    enum Command { NoneCommand = 0, IdentifyCommand = 1, EditCommand = 2 };
    Q_ENUM(Command)

    explicit RdmItemActionColumnDelegate(QObject* parent = nullptr);
    ~RdmItemActionColumnDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    static void drawButton(QPainter* painter, const QStyleOptionButton& option);

private slots:
    void onIdentifyClicked();
    void onEditClicked();

private:
    void commitWith(Command command);

    // Differs from NoneCommand only while commitWith is emitting commitData.
    Command m_command = NoneCommand;
    // Owned by the delegate; used only to compute button rectangles, never installed on a widget.
    QBoxLayout* m_layout;
    NvLayoutItem* m_first;
    NvLayoutItem* m_second;
};
