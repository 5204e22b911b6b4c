#pragma once

#include <QMargins>
#include <QObject>
#include <QString>

class QMessageBox;
class QRect;
class QWidget;

// Fits each dialog as it is shown: widened so the window manager does not cut its title,
// and kept on its screen, whatever size it gave itself or was given back (a remembered
// geometry included), so that OK and Cancel stay in reach. Installed on the application,
// it serves every dialog.
class WindowFitter : public QObject
{
    Q_OBJECT

public:
    explicit WindowFitter(QObject* parent = nullptr);

    // The width a window needs for the title bar to hold the whole title.
    static int widthForTitle(const QString& title);
    // Widens the window for its title, then keeps it on its screen.
    static void fit(QWidget* window);
    // The same for a message box, which sets its own fixed size as it shows.
    static void widenFromInside(QMessageBox* box);
    // Makes the window, with a frame of `frame` around it, no larger than `area` (its
    // minimum size permitting) and, where it was given a place, moves it into the area;
    // where more does not fit, its top left corner stays in it, so the title bar is in
    // reach. A dialog given no place is centred over its parent within the screen as it
    // shows.
    static void keepWithin(QWidget* window, const QRect& area, const QMargins& frame);
    // The frame the window manager puts around the window: its own once it has one, else
    // that of the window it opens over or of the active one.
    static QMargins frameMargins(const QWidget* window);
    // keepWithin the available area of the window's screen.
    static void keepOnScreen(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
