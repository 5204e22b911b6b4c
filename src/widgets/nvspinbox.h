#pragma once

#include <QPixmap>
#include <QSpinBox>

class QSpacerItem;
class QVBoxLayout;

// The application's spin box: a flat frame and two small arrows in a column at its right.
class NvSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit NvSpinBox(QWidget* parent = nullptr);
    ~NvSpinBox() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Only splits the arrow column into an upper and a lower half; never installed.
    QVBoxLayout* m_arrowLayout = nullptr;
    QSpacerItem* m_topSpacer = nullptr;
    QSpacerItem* m_bottomSpacer = nullptr;
    QPixmap m_upArrow;
    QPixmap m_downArrow;
};
