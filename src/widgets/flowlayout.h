/*
 * Declares a layout that owns its items and derives its height from its width, so its parent
 * learns the room needed for the rows from heightForWidth.
 */
#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

// Places items left to right and wraps them into new rows, like words in a paragraph.
class FlowLayout : public QLayout
{
    Q_OBJECT

public:
    explicit FlowLayout(QWidget* parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit FlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    void insertItem(int index, QLayoutItem* item);
    void insertWidget(int index, QWidget* widget);
    int horizontalSpacing() const;
    int verticalSpacing() const;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QLayoutItem* takeAt(int index) override;

private:
    int doLayout(const QRect& rect, bool testOnly) const;
    int smartSpacing(QStyle::PixelMetric metric) const;

    // Owned: addItem and insertItem take items over, and takeAt hands one back to the caller.
    QList<QLayoutItem*> m_items;
    // A negative gap means not set; the lookup then goes on to the parent and the item's style.
    int m_hSpace;
    int m_vSpace;
};
