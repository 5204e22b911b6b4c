#pragma once

#include <QQuickImageProvider>

class Project;

// "panel_image": the picture of a registered touch-panel image resource, by its id.
class TouchpanelImageProvider : public QQuickImageProvider
{
public:
    TouchpanelImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    Project* project() const { return m_project; }
    void setProject(Project* project) { m_project = project; }

private:
    Project* m_project = nullptr;
};
