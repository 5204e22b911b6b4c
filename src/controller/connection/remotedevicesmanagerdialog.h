#pragma once

#include <QDialog>

class DriverInfoModel;
class QPushButton;
class QTableView;
class RemoteDriverInfoModel;

// The remote controllers the program knows: listed from the known-controller table,
// added, edited and removed there and in the settings store at once.
class RemoteDevicesManagerDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RemoteDevicesManagerDialog(DriverInfoModel* model, QWidget* parent = nullptr);
    ~RemoteDevicesManagerDialog() override;

    QTableView* tableView() const { return m_tableView; }
    RemoteDriverInfoModel* remoteModel() const { return m_remoteModel; }

protected slots:
    void addDriver();
    void editDriver();
    void removeDriver();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    DriverInfoModel* m_model;
    RemoteDriverInfoModel* m_remoteModel;
    QTableView* m_tableView;
    QPushButton* m_addButton;
    QPushButton* m_editButton;
    QPushButton* m_removeButton;
    QPushButton* m_closeButton;
};
