#pragma once

#include "model/project.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

namespace Ui {
class DownloadRecordedShowsDialog;
}
class QCheckBox;

// Asks which shows' recorded content to fetch with a downloaded configuration.
class DownloadRecordedShowsDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged)

public:
    // (show name, show index) pairs, in the order they are offered.
    explicit DownloadRecordedShowsDialog(QList<QPair<QString, int>> shows, QWidget* parent = nullptr);
    ~DownloadRecordedShowsDialog() override;

    Project* project() const { return m_project; }
    // The indexes of the checked shows, in the order offered.
    QList<int> movieIndexes() const;
    QList<QCheckBox*> checkBoxes() const;

public slots:
    void selectAll();
    void deselectAll();
    void setProject(Project* project);

signals:
    void projectChanged(Project* project);

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::DownloadRecordedShowsDialog* m_ui;
    QList<QPair<QCheckBox*, int>> m_shows;
    Project* m_project = nullptr;
};
