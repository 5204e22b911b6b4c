#pragma once

#include <QList>
#include <QWidget>

// Digital inputs as numbered squares, green when active and red when not, in as many
// columns as the width holds.
class DigitalInputsView : public QWidget
{
    Q_OBJECT

public:
    explicit DigitalInputsView(QWidget* parent = nullptr);

    QList<bool> values() const { return m_values; }
    bool hasHeightForWidth() const override { return true; }
    // For the view's current width; the argument is not used.
    int heightForWidth(int width) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Never fewer than one: a view narrower than a cell still shows one column.
    int columnCount() const;
    int cellSize() const { return m_cellSize; }

public slots:
    void setValues(QList<bool> values);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int heightForCurrentWidth() const;

    QList<bool> m_values;
    int m_columnCount = -1;
    int m_cellSize = 50;
};
