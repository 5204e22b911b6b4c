#pragma once

#include <QColor>
#include <QQuickItem>
#include <QVector4D>

class TpWidgetItem;

// The root of an item editor view: holds the editor's copy of a look and writes it back
// into the edited look when the dialog is accepted.
class TpEditItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(TpWidgetItem* editedItem READ editedItem WRITE setEditedItem NOTIFY editedItemChanged)

public:
    explicit TpEditItem(QQuickItem* parent = nullptr);

    TpWidgetItem* editedItem() const { return m_editedItem; }

    // `src` over `dst` with the alpha of `src`; opaque.
    Q_INVOKABLE QColor mixColors(QColor src, QColor dst) const;
    Q_INVOKABLE QVector4D colorToVector(QColor color) const;
    Q_INVOKABLE QColor vectorToColor(QVector4D vector) const;

public slots:
    void setEditedItem(TpWidgetItem* editedItem);
    void updateSourceItem(TpWidgetItem* item);
    // Starts the edited look as a copy of `item`, so that what no editor shows keeps its
    // value; the editors' bindings stay in place.
    void copyFromSourceItem(TpWidgetItem* item);

signals:
    void editedItemChanged(TpWidgetItem* editedItem);

private:
    TpWidgetItem* m_editedItem = nullptr;
};
