#pragma once

#include <QObject>
#include <QRegExp>
#include <QString>

// Settings of the application: kept in the per-user settings store (organisation
// "Nolvex", application "NvDesigner"), plus run-time flags from the command line.
class Preferences : public QObject
{
    Q_OBJECT

public:
    static Preferences* getInstance();

    // Run-time flags.
    bool isDeveloper() const { return m_developer; }
    void setDeveloper(bool developer) { m_developer = developer; }

    // Name filters of the element lists.
    Qt::CaseSensitivity getNamedEntityFilterCaseSensitivity() const { return m_filterCaseSensitivity; }
    QRegExp::PatternSyntax getNamedEntityFilterPatternSyntax() const { return m_filterPatternSyntax; }
    bool getNamedEntityFilterExactMatch() const;
    void setNamedEntityFilter(Qt::CaseSensitivity caseSensitivity, QRegExp::PatternSyntax syntax, bool exactMatch);

    QString getSkin() const;
    void setSkinName(const QString& skin);

    void initParameters();

signals:
    void namedEntityFilterChanged();

private:
    Preferences();

    bool m_developer = false;
    Qt::CaseSensitivity m_filterCaseSensitivity = Qt::CaseSensitive;
    QRegExp::PatternSyntax m_filterPatternSyntax = QRegExp::RegExp;
};
