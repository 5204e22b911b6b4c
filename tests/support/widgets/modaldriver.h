#pragma once

// Drives the modal dialogs that views open with exec(), for view tests.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace nvtest {

namespace detail {

inline bool& modalHandledFlag()
{
    static bool handled = false;
    return handled;
}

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
            modalHandledFlag() = true;
            act(target.data());
        });
        deleteLater();
        return false;
    }

private:
    std::function<void(QWidget*)> m_act;
};

} // namespace detail

// Drives a modal dialog that the code under test opens with exec(): once the next modal
// window is shown, `act` runs inside its event loop with that window (clicking its
// buttons, filling its fields, accepting or rejecting it). Call again from `act` to
// handle a dialog that follows. The handler goes away after its one dialog.
inline void whenModalShown(std::function<void(QWidget*)> act)
{
    detail::modalHandledFlag() = false;
    new detail::ModalWatcher(std::move(act));
}

// True once a handler set with whenModalShown has run.
inline bool modalHandled()
{
    return detail::modalHandledFlag();
}

// The same for a dialog of a given class; other modal windows are passed over.
template <typename Dialog>
void whenModalShown(std::function<void(Dialog*)> act)
{
    whenModalShown([act](QWidget* window) { act(qobject_cast<Dialog*>(window)); });
}

} // namespace nvtest
