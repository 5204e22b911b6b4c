#pragma once

#include "widgets/selectiondialog.h"

#include <QItemSelectionModel>
#include <QList>
#include <QListWidget>
#include <QMap>
#include <QSharedPointer>

class NamedEntity;
class Project;

// A filterable list of the named entities of one source list, fed by position. Rows
// whose names fail the filter are hidden but kept; the active entity and the edited
// ones are marked by colour and weight. A concrete list decides which project list it
// mirrors.
class NamedEntityListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit NamedEntityListWidget(QWidget* parent = nullptr);
    ~NamedEntityListWidget() override = 0;

    QSharedPointer<NamedEntity> getActiveEntity() const { return m_activeEntity; }
    QList<QSharedPointer<NamedEntity>> getEditedEntities() const { return m_editedEntities; }
    QList<QSharedPointer<NamedEntity>> getSelectedEntities() const;
    // The selected entities less those open (active or edited).
    QList<QSharedPointer<NamedEntity>> getSelectedNotOpenedEntities(bool* anyOpened = nullptr) const;
    QListWidgetItem* getItemFromPointer(QObject* object) const;
    QString nameFilter() const { return m_nameFilter; }

    static bool checkFilter(QSharedPointer<NamedEntity> entity, QString filter);

    void colorItems();
    void invertSelection();
    void selectDeselectAll();

public slots:
    void setNameFilter(QString filter);
    void namedEntityAdded(int index, QSharedPointer<NamedEntity> entity);
    void namedEntityRemoved(int index);
    void setActiveEntity(QSharedPointer<NamedEntity> entity);
    void setEditedEntities(QList<QSharedPointer<NamedEntity>> entities);
    void activateEntity();
    void openSelectionDialog();
    virtual void setProject(Project* project) = 0;
    virtual void clearActiveEntities();

signals:
    void entityDoubleClicked(QSharedPointer<NamedEntity> entity);
    void filterResultChanged();
    void editRequested();

protected slots:
    virtual void nameChanged(QString name);
    virtual void descriptionChanged(QString description);
    void slotItemDoubleClicked(QListWidgetItem* item);
    void showFilteredEntities();
    // From the current row (or row 0) to the end, every interval-th shown row.
    void selectEveryNElement(uint32_t interval = 2, QItemSelectionModel::SelectionFlag op = QItemSelectionModel::Select);
    // Rows first (included) to last (excluded), every interval-th.
    void selectEveryNElement(uint32_t interval, int first, int last, SelectionDialog::SelectionMode command);

protected:
    virtual bool checkFilter(QSharedPointer<NamedEntity> entity);
    void keyPressEvent(QKeyEvent* event) override;

private:
    QMap<QListWidgetItem*, QSharedPointer<NamedEntity>> m_itemMap;
    QList<QListWidgetItem*> m_itemOrder;
    QString m_nameFilter;
    QSharedPointer<NamedEntity> m_activeEntity;
    QList<QSharedPointer<NamedEntity>> m_editedEntities;
};
