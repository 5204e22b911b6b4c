/*
 * Maps a flat list onto a two-column grid and hands out whole records through ControllerRole,
 * leaving the drawing to a delegate. setControllers() swaps the list: with a reset when the row
 * count changes, otherwise with one dataChanged() over the grid.
 */
#pragma once

#include "connection/linktypes.h"

#include <QAbstractTableModel>
#include <QList>

// The controller's PID loops, two per row: loop k sits in row (k - 1) / 2, column (k - 1) % 2.
class PIDControllerTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QList<PidControllerInfo> controllers READ controllers WRITE setControllers NOTIFY controllersChanged)

public:
    static constexpr int ControllerRole = Qt::UserRole + 5;

    explicit PIDControllerTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QList<PidControllerInfo> controllers() const { return m_controllers; }

public slots:
    void setControllers(QList<PidControllerInfo> controllers);

signals:
    void controllersChanged(QList<PidControllerInfo> controllers);

private:
    // Rounds up so that an odd last loop still gets a row: 15 and 16 entries both need 8 rows, 0
    // needs none.
    static int rowsFor(int entries) { return (entries + 1) / 2; }

    QList<PidControllerInfo> m_controllers;
};
