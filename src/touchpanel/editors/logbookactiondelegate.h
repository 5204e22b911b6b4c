/*
 * Declares the link between a list view and its row editors. The buttons and combo boxes of a row
 * end up as signals here that carry the setting itself, so a listener needs no row number or
 * index.
 */
#pragma once

#include <QSharedPointer>
#include <QStyledItemDelegate>

class TpLogSettingsItem;

// Gives every log setting row its row editor.
class LogBookActionDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit LogBookActionDelegate(QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    void configItem(QSharedPointer<TpLogSettingsItem> item);
    void removeItem(QSharedPointer<TpLogSettingsItem> item);
    // The user picked another kind or element in a row.
    void elementChosen();

private slots:
    // These slots pass on the pointer the row editor holds, which can be null; a listener has to
    // check it.
    void configClicked(QSharedPointer<TpLogSettingsItem> item);
    void removeClicked(QSharedPointer<TpLogSettingsItem> item);
    void onEdited();
};
