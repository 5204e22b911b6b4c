#pragma once

#include "controller/connection/configsendwidget.h"

#include <QList>
#include <QPair>
#include <QSharedPointer>

#include <vector>

class Project;

// Fetches the recorded content of chosen shows from the controller once it is shown,
// writes it into the project's shows and closes itself.
class MovieDownloadWidget : public ConfigSendWidget
{
    Q_OBJECT

public:
    MovieDownloadWidget(Project* project, QWidget* parent = nullptr);

    void setUpgrader(Upgrader* upgrader) override;
    QList<int> movieIndexes() const { return m_movieIndexes; }
    void setMovieIndexes(const QList<int>& indexes) { m_movieIndexes = indexes; }

protected slots:
    void moviesDownloaded(QList<QPair<int, QSharedPointer<std::vector<quint8>>>> result);
    // The shows did not come: the window says why and closes, so the download ends.
    void moviesNotDownloaded();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Project* m_project;
    QList<int> m_movieIndexes;
};
