/*
 * Table editor for the zones of one analog input, where the channel object holds the data and the
 * table mirrors it. An index received from the channel is used directly as a row number. The
 * accessors hand out the widgets themselves, which stay owned by the editor.
 */
#pragma once

#include "model/hardware/analoginputconfig.h"

#include <QList>
#include <QSharedPointer>
#include <QSignalMapper>
#include <QWidget>

class QAction;
class QLabel;
class QTableWidget;
class QToolBar;

// The value ranges of one multirange input: named, bounded, added and deleted, with a
// red warning while ranges overlap.
class MultirangeAnalogInputWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MultirangeAnalogInputWidget(bool voltageColumn, QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }
    QLabel* warning() const { return m_warning; }
    bool isWarningShown() const;
    QAction* addAction() const { return m_addAction; }
    QAction* removeAction() const { return m_removeAction; }

public slots:
    void setChannels(QList<QSharedPointer<AnalogInputConfig>> channels);

protected slots:
    void channelModeChanged(AnalogInputConfig::Mode mode);
    void channelMultizoneAdded(int index);
    void channelMultizoneRemoved(int index);
    void checkMultizonesRanges();
    void slotAddMultizone();
    void slotRemoveMultizone();
    void focusIn(int column);

private:
    void generateNewMultizoneName(QSharedPointer<AnalogInputZoneConfig> range, int index);

    QSharedPointer<AnalogInputConfig> m_channel;
    QTableWidget* m_table = nullptr;
    QLabel* m_warning = nullptr;
    // Switches the visibility of m_warning, which sits in a tool bar.
    QAction* m_warningAction = nullptr;
    QAction* m_addAction = nullptr;
    QAction* m_removeAction = nullptr;
    // Fixed at construction, as it decides the number of table columns.
    bool m_voltageColumn;
    // Carries the column of a focused editor to focusIn.
    QSignalMapper m_mapper;
};
