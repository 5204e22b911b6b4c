#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

// The configurations a touch panel holds, each with a tick saying whether to download it.
class PanelConfigSelectionModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Item
    {
        bool selected = true;
        QString serialNumber;
        QString configType;
    };

    explicit PanelConfigSelectionModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Appends a ticked configuration.
    void addConfig(const QString& serialNumber, const QString& configType);
    int selectedItemCount() const;
    QList<Item> selectedItems() const;
    // In the panel's order, whatever order they were ticked in.
    QStringList selectedSerialNumbers() const;

public slots:
    void selectAll();
    void deselectAll();

private:
    void setAll(bool selected);

    QList<Item> m_items;
};
