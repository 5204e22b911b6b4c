#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QTreeView;

// Chooses the visible columns of the RDM tree; the choice lives in the view only.
class RdmViewSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RdmViewSettingsDialog(QTreeView* view, QWidget* parent = nullptr);

    QList<QCheckBox*> checkBoxes() const { return m_checkBoxes; }

public slots:
    void accept() override;

private:
    QTreeView* m_view;
    QList<QCheckBox*> m_checkBoxes;
};
