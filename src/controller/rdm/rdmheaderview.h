#pragma once

#include <QHeaderView>
#include <QIcon>

class QVBoxLayout;
class NvLayoutItem;

// The RDM tree's header: grid lines, the arrow pair and the centred title.
class RdmHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    RdmHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~RdmHeaderView() override;

    // Where a section draws its title (wrapped over up to three lines).
    QRect titleRect(const QRect& section) const;
    // The narrowest a section may be: its title's longest word whole.
    Q_INVOKABLE int leastSectionWidth(int logicalIndex) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    // The view decides the widths; a title takes up to three lines where it needs them.
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    QIcon m_down;
    QIcon m_up;
    QVBoxLayout* m_arrows;
    NvLayoutItem* m_downItem;
    NvLayoutItem* m_upItem;
};
