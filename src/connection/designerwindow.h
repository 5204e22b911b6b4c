#pragma once

#include <QString>
#include <QTimer>
#include <QtGlobal>

#include <functional>

class Project;
class Upgrader;

// What the views and the connection front-end may ask of the main window. The window
// implements it and registers itself while it exists; code below the window reaches it
// only through here, never by including the window.
class DesignerWindow
{
public:
    virtual ~DesignerWindow();

    // A new controller session for a family name ("NV515", "NV517", "NV296"), without
    // parent; the caller owns it. Null for any other name.
    virtual Upgrader* createUpgrader(const QString& driverType) const = 0;
    // Asks to save unsaved changes of the open project. True when the caller may go on
    // (saved, discarded or nothing to save); false when the user turned back.
    virtual bool saveCurrentProjectReminder() = 0;
    // A download asked for now that starts later (it waits for an upload): the number the
    // window gives the request at once, so that what the user chooses meanwhile wins over
    // it. 0 when the window keeps no order of requests.
    virtual quint64 downloadAsked() { return 0; }
    // The save reminder of a download when it starts, asked for earlier as `request`
    // (downloadAsked): false without a question when the user has chosen something else
    // since. A request of 0 is asked for now.
    virtual bool remindForDownload(quint64 request)
    {
        Q_UNUSED(request);
        return saveCurrentProjectReminder();
    }
    // Runs `job` once nothing holds the window's project (no job of the window's running, no
    // box or dialog open, the program's own included), unless `context` has gone by then;
    // `what` says meanwhile what waits ("The download … starts when it closes."). By
    // default at the next turn of the event loop.
    virtual void whenFree(QObject* context, const QString& what, std::function<void()> job)
    {
        Q_UNUSED(what);
        QTimer::singleShot(0, context, std::move(job));
    }
    // Takes over a project read elsewhere (a download, a recovery) and makes it current
    // when it is of the run's family; otherwise reports it and deletes it. An empty path
    // leaves the project without a file.
    virtual void projectReadOk(Project* project, QString path) = 0;

    // The window of the run; null before it is built and after it is gone.
    static DesignerWindow* instance();

protected:
    // The window registers itself when built and unregisters when destroyed.
    static void setInstance(DesignerWindow* window);

private:
    static DesignerWindow* s_instance;
};
