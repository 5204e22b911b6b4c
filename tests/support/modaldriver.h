#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace nvtest {

// Drives a modal dialog that the code under test opens with exec(): once the next modal
// window is shown, `act` runs inside its event loop with that window (clicking its
// buttons, filling its fields, accepting or rejecting it). Call again from `act` to
// handle a dialog that follows. The handler goes away after its one dialog.
void whenModalShown(std::function<void(QWidget*)> act);

// The same for a dialog of a given class; other modal windows are passed over.
template <typename Dialog>
void whenModalShown(std::function<void(Dialog*)> act)
{
    whenModalShown([act](QWidget* window) { act(qobject_cast<Dialog*>(window)); });
}

// True once a handler set with whenModalShown has run.
bool modalHandled();

} // namespace nvtest
