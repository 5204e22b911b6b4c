/*
 * Declares a dialog built round one PanelConfigSelectionModel and one table, which configModel()
 * and tableView() expose. The outcome is read through selectedConfigs(), selectedItemCount() and
 * fileName(), the last handing out a copy of m_fileName.
 */
#pragma once

#include "connection/linktypes.h"
#include "controller/monitoring/panelconfigselectionmodel.h"

#include <QDialog>
#include <QList>
#include <QString>

// Only pointers to these two appear here, so forward declarations are enough; the model's header
// is included whole because selectedConfigs() names its nested Item.
class QPushButton;
class QTableView;

// Lets the user tick the configurations a touch panel holds and choose the file they are
// downloaded into.
class PanelConfigDownloadDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PanelConfigDownloadDialog(QWidget* parent = nullptr);

    QList<PanelConfigSelectionModel::Item> selectedConfigs() const;
    int selectedItemCount() const;
    PanelConfigSelectionModel* configModel() const { return m_model; }
    QTableView* tableView() const { return m_tableView; }
    QString fileName() const { return m_fileName; }

public slots:
    void setConfigInfo(const QList<Nv268::msgConfigInfo>& configList);
    void selectAll();
    void deselectAll();
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QTableView* m_tableView;
    QPushButton* m_selectButton;
    QPushButton* m_deselectButton;
    QPushButton* m_cancelButton;
    QPushButton* m_downloadSelectedButton;
    PanelConfigSelectionModel* m_model;
    QString m_fileName;
};
