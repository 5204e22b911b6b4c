#pragma once

// Drives the program's own modal dialogs from a test: the given function runs on the
// dialog once it is the active modal widget, inside its exec().

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace nvtest {

// Runs `handle` on the next modal dialog of type T that opens. The check runs from the
// event loop, so it sees the dialog as soon as its exec() starts processing events.
template <typename T = QDialog>
void onNextModal(std::function<void(T*)> handle)
{
    auto* timer = new QTimer(qApp);
    timer->setObjectName(QStringLiteral("nvtest modal handler"));
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, handle]() {
        T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        handle(dialog);
    });
    timer->start();
}

// Accepts (or rejects) the next modal dialog of type T after `prepare` has run on it.
template <typename T = QDialog>
void answerNextModal(bool accept, std::function<void(T*)> prepare = {})
{
    onNextModal<T>([accept, prepare](T* dialog) {
        if (prepare)
            prepare(dialog);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}

// Forgets the handlers whose dialog never opened, so that they cannot answer a dialog of
// a later test. Call it from cleanup().
inline void clearModalHandlers()
{
    for (QTimer* timer : qApp->findChildren<QTimer*>(QStringLiteral("nvtest modal handler"), Qt::FindDirectChildrenOnly))
        delete timer;
}

} // namespace nvtest
