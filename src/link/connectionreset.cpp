/*
 * Drops a socket by setting a zero linger time on its descriptor and then aborting it, and tells
 * whether the system took that setting.
 */
#include "link/connectionreset.h"

#include <QAbstractSocket>
#include <QLoggingCategory>

#if defined(Q_OS_WIN)
#include <winsock2.h>
#elif defined(Q_OS_UNIX)
#include <sys/socket.h>
#endif

Q_LOGGING_CATEGORY(lcConnectionReset, "connectionreset")

bool ConnectionReset::reset(QAbstractSocket& socket)
{
    const qintptr descriptor = socket.socketDescriptor();
    bool armed = descriptor == -1; // nothing the system holds
    if (!armed) {
        // Lingering for no time makes the close a reset.
#if defined(Q_OS_WIN)
        const LINGER immediate = {1, 0};
        armed = ::setsockopt(SOCKET(descriptor), SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&immediate),
                             int(sizeof immediate))
            == 0;
#elif defined(Q_OS_UNIX)
        const struct linger immediate = {1, 0};
        armed = ::setsockopt(int(descriptor), SOL_SOCKET, SO_LINGER, &immediate, socklen_t(sizeof immediate)) == 0;
#endif
        // Also reached on a platform with neither branch above, where armed stays false.
        if (!armed)
            qCWarning(lcConnectionReset) << "The connection closes without a reset: SO_LINGER was not taken";
    }
    // Must come after the option is set, since aborting gives the descriptor up.
    socket.abort();
    return armed;
}
