#pragma once

#include <QAbstractListModel>
#include <QPointer>

class Project;

// The current project's touch-panel configurations by name, after a leading "None".
class PanelConfigListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit PanelConfigListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

public slots:
    void updateModel();

private:
    QPointer<Project> m_project;
};
