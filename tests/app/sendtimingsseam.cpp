// Linked only into the send tests' build of the program (NvDesignerSendTest): the protocol
// waits come from NV_SEND_TIMINGS, so a test can make a send it starts quick and patient.
// The shipped program is built without this file and reads no such variable.

#include "app/consoleconfigsender.h"

#include <QtGlobal>

namespace {

[[maybe_unused]] const bool sendTimingsFromEnvironment = [] {
    const QString text = qEnvironmentVariable("NV_SEND_TIMINGS");
    if (!text.isEmpty())
        ConsoleConfigSender::setDefaultTimings(ConsoleConfigSender::parseTimings(text));
    return true;
}();

} // namespace
