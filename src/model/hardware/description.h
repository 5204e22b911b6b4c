#pragma once

#include <QList>
#include <QMap>
#include <QString>

// A text in several languages, keyed by language code. Keys stay once set.
class Description
{
public:
    Description() = default;

    // Exactly that key, no fallback; empty when absent.
    QString get(const QString& lang) const { return m_texts.value(lang); }
    void set(const QString& lang, const QString& text) { m_texts.insert(lang, text); }
    // Ascending.
    QList<QString> getLanguages() const { return m_texts.keys(); }

    bool operator==(const Description& other) const { return m_texts == other.m_texts; }
    bool operator!=(const Description& other) const { return !(*this == other); }

private:
    QMap<QString, QString> m_texts;
};
