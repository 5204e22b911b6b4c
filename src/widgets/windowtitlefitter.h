#pragma once

#include <QObject>
#include <QString>

class QMessageBox;
class QWidget;

// Widens a dialog whose content is narrower than its title as it is shown, so the window
// manager does not cut the title. Installed on the application, it serves every dialog.
class WindowTitleFitter : public QObject
{
    Q_OBJECT

public:
    explicit WindowTitleFitter(QObject* parent = nullptr);

    // The width a window needs for the title bar to hold the whole title.
    static int widthForTitle(const QString& title);
    static void fit(QWidget* window);
    // The same for a message box, which sets its own fixed size as it shows.
    static void widenFromInside(QMessageBox* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
