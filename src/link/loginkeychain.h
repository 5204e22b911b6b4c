#pragma once

#include <QHash>
#include <QString>

// Where remembered controller passwords are kept: the operating system's keychain,
// never the settings file. Tests install an in-memory keychain or one that is missing.
class LoginKeychain
{
public:
    virtual ~LoginKeychain() = default;

    // False when the secret could not be stored (no keychain, locked, refused).
    virtual bool writeSecret(const QString& key, const QString& secret) = 0;
    // False when there is no such secret or the keychain cannot be read.
    virtual bool readSecret(const QString& key, QString* secret) = 0;
    virtual void removeSecret(const QString& key) = 0;

    static LoginKeychain* instance();
    // Takes ownership; nullptr restores the system keychain on next use.
    static void install(LoginKeychain* keychain);
    static LoginKeychain* createDefault();
};

// The system keychain (Secret Service, KWallet, macOS Keychain, Windows Credential Store).
// Calls wait for the keychain's answer with a bounded local event loop.
class SystemLoginKeychain : public LoginKeychain
{
public:
    explicit SystemLoginKeychain(int timeoutMs = 10000) : m_timeoutMs(timeoutMs) {}

    bool writeSecret(const QString& key, const QString& secret) override;
    bool readSecret(const QString& key, QString* secret) override;
    void removeSecret(const QString& key) override;

private:
    int m_timeoutMs;
};

// Keeps secrets in memory for one run; `available` false behaves like a machine without
// any keychain.
class MemoryLoginKeychain : public LoginKeychain
{
public:
    explicit MemoryLoginKeychain(bool available = true) : m_available(available) {}

    bool writeSecret(const QString& key, const QString& secret) override
    {
        if (!m_available)
            return false;
        m_secrets.insert(key, secret);
        return true;
    }
    bool readSecret(const QString& key, QString* secret) override
    {
        if (!m_available || !m_secrets.contains(key))
            return false;
        *secret = m_secrets.value(key);
        return true;
    }
    void removeSecret(const QString& key) override { m_secrets.remove(key); }

    QHash<QString, QString> secrets() const { return m_secrets; }

private:
    bool m_available;
    QHash<QString, QString> m_secrets;
};
