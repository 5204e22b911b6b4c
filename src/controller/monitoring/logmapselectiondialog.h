#pragma once

#include <QDialog>
#include <QStringList>

class QIODevice;
class QPushButton;
class QTableWidget;

// Offers the controller's log files of its log map, all ticked, the main log first.
class LogMapSelectionDialog : public QDialog
{
    Q_OBJECT

public:
    LogMapSelectionDialog();

    void setLogMapFile(QIODevice* device);
    QStringList selectedFileNames() const;
    QTableWidget* table() const { return m_table; }
    QPushButton* downloadButton() const { return m_downloadButton; }

public slots:
    void selectAll();
    void deselectAll();

private:
    void setAllChecked(bool checked);

    QTableWidget* m_table;
    QPushButton* m_downloadButton;
};
