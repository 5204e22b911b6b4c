#include "link/loginkeychain.h"

#include "core/seam.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#ifdef NV_HAVE_KEYCHAIN
#include <qt5keychain/keychain.h>
#endif

LoginKeychain* LoginKeychain::instance() { return Seam<LoginKeychain>::get(); }
void LoginKeychain::install(LoginKeychain* keychain) { Seam<LoginKeychain>::install(keychain); }
LoginKeychain* LoginKeychain::createDefault() { return new SystemLoginKeychain; }

#ifdef NV_HAVE_KEYCHAIN

namespace {

const QString kLoginKeychainService = QStringLiteral("NvDesigner");

// Runs a keychain job to its end; false when it failed or did not answer in time.
bool runKeychainJob(QKeychain::Job* job, int timeoutMs)
{
    job->setAutoDelete(false);
    // Never fall back to a plain-text file: without a keychain nothing is stored.
    job->setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished && job->error() == QKeychain::NoError;
}

} // namespace

bool SystemLoginKeychain::writeSecret(const QString& key, const QString& secret)
{
    QKeychain::WritePasswordJob job(kLoginKeychainService);
    job.setKey(key);
    job.setTextData(secret);
    return runKeychainJob(&job, m_timeoutMs);
}

bool SystemLoginKeychain::readSecret(const QString& key, QString* secret)
{
    QKeychain::ReadPasswordJob job(kLoginKeychainService);
    job.setKey(key);
    if (!runKeychainJob(&job, m_timeoutMs))
        return false;
    *secret = job.textData();
    return true;
}

void SystemLoginKeychain::removeSecret(const QString& key)
{
    QKeychain::DeletePasswordJob job(kLoginKeychainService);
    job.setKey(key);
    runKeychainJob(&job, m_timeoutMs);
}

#else

// Built without QtKeychain: there is no keychain, so nothing is remembered.
bool SystemLoginKeychain::writeSecret(const QString&, const QString&) { return false; }
bool SystemLoginKeychain::readSecret(const QString&, QString*) { return false; }
void SystemLoginKeychain::removeSecret(const QString&) {}

#endif
