/*
 * Waits for the next modal window with an event filter on the application, then calls the given
 * function with it from a zero timer. whenModalShown() clears the flag that modalHandled() reads;
 * the watcher removes itself after its first match.
 */
#include "support/modaldriver.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

bool handled = false;

class ModalWatcher : public QObject
{
public:
    explicit ModalWatcher(std::function<void(QWidget*)> act)
        : m_act(std::move(act))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !window->isModal())
            return false;
        qApp->removeEventFilter(this);
        // After the show completes, inside the dialog's own loop.
        QPointer<QWidget> target(window);
        auto act = m_act;
        QTimer::singleShot(0, qApp, [target, act] {
            // Set before act runs: a whenModalShown() inside act clears it again for the dialog
            // that follows.
            handled = true;
            act(target.data());
        });
        deleteLater();
        return false;
    }

private:
    std::function<void(QWidget*)> m_act;
};

} // namespace

namespace nvtest {

void whenModalShown(std::function<void(QWidget*)> act)
{
    handled = false;
    new ModalWatcher(std::move(act));
}

bool modalHandled()
{
    return handled;
}

} // namespace nvtest
