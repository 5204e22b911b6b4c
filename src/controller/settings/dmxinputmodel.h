#pragma once

#include "model/hardware/dmxmodbusmodule.h"

#include <QPointer>
#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QSharedPointer>

class Project;

// The inputs of a DMX input or Modbus module as a grid, left to right and then top to
// bottom, with the inputs the user selected.
class DMXinputModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Roles {
        NumberRole = Qt::UserRole,
        ModeRole = Qt::UserRole + 1,
        MergeRole = Qt::UserRole + 2,
        OutputRole = Qt::UserRole + 3,
        InputRole = Qt::UserRole + 4
    };

    explicit DMXinputModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void setModule(QSharedPointer<DMXModbusModule> module);
    QSharedPointer<DMXModbusModule> module() const { return m_module; }
    // The project whose family decides how an output line is shown.
    void setProject(Project* project);
    void setColumnsCount(int columns);
    int calcRows(int columns) const;

    QList<int> getSelectedIndexes() const { return m_selection; }
    void selectIndex(int n);
    void deselectIndex(int n);
    void clearSelection();

public slots:
    void notifyChange();
    void selectAll();
    void selectIndexes(QList<int> inputs);
    void selectRectangle(int beginRow, int endRow, int beginColumn, int endColumn);

signals:
    void selectionChanged();

private:
    int inputCount() const { return m_module ? m_module->getInputsCount() : 0; }
    QModelIndex cellOf(int n) const;
    void announceAll();
    // The stored configuration, or the module's default for one never stored; reading
    // the grid creates nothing.
    const AnalogInputConfig* configOf(int n) const;

    QSharedPointer<DMXModbusModule> m_module;
    QPointer<Project> m_project;
    int m_columns = 0;
    int m_rows = 0;
    QList<int> m_selection;
    QColor m_colours[2][5];
    QColor m_emptyColour;
    QColor m_ignoreText;
    QColor m_text;
};
