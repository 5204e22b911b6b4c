#pragma once

#include "link/controllerregistry.h"

#include <QString>

class Upgrader;

// A session's login as the computer's registry holds it, from the moment its frame leaves
// until the controller has ended it: its logoff answered, a request refused for want of a
// login, or a restart of it. A cut, a silence or a refused connection ends nothing: the
// login's logoff is then owed, and the registry keeps it. It is the one writer of that entry: every login, login again and logoff of its
// session goes through it, so the entry never leaves early (a send would then log in beside a
// logoff on its way) nor stays behind (every later send would wait for it). Made and used on
// the session's thread, its destructor on any.
class LoginPlace
{
public:
    explicit LoginPlace(Upgrader* session);
    ~LoginPlace();
    LoginPlace(const LoginPlace&) = delete;
    LoginPlace& operator=(const LoginPlace&) = delete;

    enum class State { None, UnderWay, Held, Ending };
    State state() const;

    // The login's frame is about to leave: from here the login is the controller's, also when
    // the session counts as logged in already (a login again). One that is no `job`'s (the
    // window's, a login asked of a session nothing holds) is refused while a send of its kind
    // runs, looked at and entered in one step with a send's holds: the refusal, or empty.
    // Before it goes, the logoffs of ours that may go are decided, and it waits (on the
    // session's thread, within the logoffs' deadline) while one of ours on its way may reach
    // its controller, which it could not tell from its own: a logoff of ours never ends a
    // login of ours that is starting. None is made once the program is asked to end.
    QString claim(bool job);
    // Every answer of the login has come: it holds the controller.
    void answered();
    // The session takes over a login another session made (a copy of it).
    void takeOver();
    // The session leaves its controller. LogOff: the logoff goes from the session now, and the
    // login counts as under way until ended(). LeftToOther: another login of ours there ends
    // it, and the place is given up. Waits: a job of ours may run there; the registry sends the
    // logoff once none can, also if the session has gone by then. A touch panel's login ends
    // with its connection: it always logs off. `panel` is the session's kind, given by the
    // caller: a session being destroyed answers no virtual call. `waitsFor` says, for Waits,
    // what the logoff waits for, and for LeftToOther, which login keeps the controller.
    ControllerRegistry::Leave leave(bool panel, QString* waitsFor = nullptr);
    // The login has ended, by the controller's word: its logoff answered, a request refused for
    // want of a login, the controller restarted, or a whole refusal of the login. Nothing of
    // it is left on the controller.
    void ended();
    // The logoff the session sent was not answered: the controller may still hold the login,
    // so the registry keeps its logoff, which goes again later.
    void unanswered();
    // The session gives the controller up without its word (its connection cut, refused or
    // silent): the controller may still hold the login, so its logoff is owed, and the
    // registry sends it, once it has found that controller at its address.
    void owed();
    // Whether a login of ours has ended at a controller since this login's frame was about to
    // leave: a refusal for a login of this computer may have been for that one.
    bool anotherEndedSinceClaim() const;

private:
    // Hands the login's logoff to the registry, which keeps it owed (`tries`: how often it
    // went unanswered already) and sends it once it finds the controller at its address.
    void handOver(int tries);
    // The session's entry in `phase`, made when there is none; under the registry's lock.
    void placeIn(ControllerRegistry& registry, ControllerRegistry::Entry::Login phase, bool panel);

    Upgrader* m_session;
    quint64 m_endedAtClaim = 0;
};
