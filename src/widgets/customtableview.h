#pragma once

#include <QModelIndex>
#include <QTableView>

// A table exactly as large as its cells (no headers, grid, scroll bars or frame) that
// reports presses, quick clicks and drags over cells by modifier, so its owner can run
// a selection logic of its own.
class CustomTableView : public QTableView
{
    Q_OBJECT

public:
    // A release counts as a click when it comes sooner than this after the press.
    static constexpr qint64 clickIntervalMs = 750;

    explicit CustomTableView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    void setItemDelegate(QAbstractItemDelegate* delegate);
    void recalcSize();

signals:
    void Pressed(QModelIndex index);
    void CtrlPressed(QModelIndex index);
    void ShiftPressed(QModelIndex index);
    void Clicked(QModelIndex index);
    void CtrlClicked(QModelIndex index);
    void ShiftClicked(QModelIndex index);
    void released(QModelIndex index);
    void mousePressedEntered(QModelIndex index);
    void requestScrolling();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    virtual void dimensionsChanged(const QModelIndex& parent, int start, int end);

private:
    QModelIndex m_lastMoveIndex;
    bool m_hasPressTime = false;
    qint64 m_pressTimeMs = 0;
};
