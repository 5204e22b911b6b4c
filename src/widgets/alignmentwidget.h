/*
 * Declares the alignment grid, in which a flat index runs row by row (row * 3 + column) and static
 * helpers translate between grid positions and Qt alignment flags.
 */
#pragma once

#include <QVector>
#include <QWidget>

class AlignmentRadioButton;
class QAbstractButton;
class QButtonGroup;
class QGridLayout;

// A 3 x 3 grid of radio buttons that picks an alignment.
class AlignmentWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)

public:
    explicit AlignmentWidget(QWidget* parent = nullptr);

    Qt::Alignment alignment() const { return m_alignment; }
    AlignmentRadioButton* buttonAt(int row, int column) const;
    // Returns false for an index outside the grid as well as for a disabled button.
    bool isItemEnabledAt(int index) const;
    void setItemEnabledAt(int index, bool enabled);

    static Qt::Alignment horizontalAlignmentForIndex(int column);
    static Qt::Alignment VerticalAlignmentForIndex(int row);
    static int columnForHorizontalAlignment(Qt::Alignment alignment);
    static int rowForVerticalAlignment(Qt::Alignment alignment);

    bool hasHeightForWidth() const override { return true; }
    // Asks layouts that honour height-for-width for a square.
    int heightForWidth(int width) const override { return width; }

public slots:
    void setAlignment(Qt::Alignment alignment);
    void setButtonChecked(int row, int column, int value);

signals:
    void alignmentChanged(Qt::Alignment alignment);

protected slots:
    void onButtonToggled(QAbstractButton* button, bool value);

private:
    QGridLayout* m_layout = nullptr;
    QButtonGroup* m_group = nullptr;
    // Filled row by row in the constructor; buttonAt relies on that order.
    QVector<AlignmentRadioButton*> m_buttons;
    // AlignCenter combines AlignHCenter and AlignVCenter, the value of the middle button.
    Qt::Alignment m_alignment = Qt::AlignCenter;
};
