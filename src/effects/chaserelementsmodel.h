#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>

class ProjectElement;

// The ordered plan elements a chaser runs along; an element may stand in it several
// times. Rows move by drag and drop within the list, elements and element groups drop in
// from the other views.
class ChaserElementsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static const QString m_moveMimeType;

    explicit ChaserElementsModel(QObject* parent = nullptr);

    QList<QSharedPointer<ProjectElement>> elements() const { return m_elements; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

public slots:
    void slotClear();
    void slotAppendElement(QSharedPointer<ProjectElement> element);
    void slotRemoveIndexes(QList<int> indexes);

signals:
    void elementsChanged(QList<QSharedPointer<ProjectElement>> elements);

private:
    void refuseDrop(const QString& reason) const;

    QList<QSharedPointer<ProjectElement>> m_elements;
};
