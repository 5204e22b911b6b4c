// Linked only into the send tests' build of the program (NvDesignerSendTest): the protocol
// waits come from NV_SEND_TIMINGS, so a test can make a send it starts quick and patient, and
// the folder of the login sessions' runtime folders from NV_SESSION_RUNTIME_ROOT, so a test
// can play the session's folder of a program started without XDG_RUNTIME_DIR.
// The shipped program is built without this file and reads no such variable.

#include "app/consoleconfigsender.h"
#include "core/apppaths.h"

#include <QtGlobal>

namespace {

[[maybe_unused]] const bool sendTimingsFromEnvironment = [] {
    const QString text = qEnvironmentVariable("NV_SEND_TIMINGS");
    if (!text.isEmpty())
        ConsoleConfigSender::setDefaultTimings(ConsoleConfigSender::parseTimings(text));
    return true;
}();

[[maybe_unused]] const bool sessionRuntimeRootFromEnvironment = [] {
    const QString root = qEnvironmentVariable("NV_SESSION_RUNTIME_ROOT");
    if (!root.isEmpty())
        AppPaths::setSessionRuntimeRoot(root);
    return true;
}();

} // namespace
