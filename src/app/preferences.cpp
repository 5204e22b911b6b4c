#include "app/preferences.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QSettings>

namespace {

const char* const kPatternSyntaxNames[] = {"RegExp", "Wildcard", "FixedString", "RegExp2", "WildcardUnix",
                                           "W3CXmlSchema11"};

QString patternSyntaxName(QRegExp::PatternSyntax syntax)
{
    const int index = int(syntax);
    if (index < 0 || index > 5)
        return QString();
    return QLatin1String(kPatternSyntaxNames[index]);
}

QRegExp::PatternSyntax patternSyntaxFromName(const QString& name)
{
    for (int i = 0; i < 6; ++i) {
        if (name == QLatin1String(kPatternSyntaxNames[i]))
            return QRegExp::PatternSyntax(i);
    }
    return QRegExp::RegExp;
}

} // namespace

Preferences* Preferences::getInstance()
{
    static Preferences instance;
    return &instance;
}

Preferences::Preferences()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Nolvex"));
    QCoreApplication::setApplicationName(QStringLiteral("NvDesigner"));
    initParameters();
}

void Preferences::initParameters()
{
    const QMetaEnum caseEnum = QMetaEnum::fromType<Qt::CaseSensitivity>();
    {
        QSettings settings;
        const QString name = settings.value(QStringLiteral("namedEntityFilterCaseSensitivity"),
                                            QLatin1String(caseEnum.valueToKey(Qt::CaseSensitive)))
                                 .toString();
        bool ok = false;
        const int value = caseEnum.keyToValue(name.toLatin1().constData(), &ok);
        m_filterCaseSensitivity = ok ? Qt::CaseSensitivity(value) : Qt::CaseSensitive;
    }
    {
        QSettings settings;
        m_filterPatternSyntax =
            patternSyntaxFromName(settings.value(QStringLiteral("namedEntityFilterPatternSyntax")).toString());
    }
}

bool Preferences::getNamedEntityFilterExactMatch() const
{
    QSettings settings;
    return settings.value(QStringLiteral("namedEntityFilterExactMatch"), false).toBool();
}

void Preferences::setNamedEntityFilter(Qt::CaseSensitivity caseSensitivity, QRegExp::PatternSyntax syntax,
                                       bool exactMatch)
{
    QSettings settings;
    m_filterCaseSensitivity = caseSensitivity;
    settings.setValue(QStringLiteral("namedEntityFilterCaseSensitivity"),
                      QLatin1String(QMetaEnum::fromType<Qt::CaseSensitivity>().valueToKey(caseSensitivity)));
    m_filterPatternSyntax = syntax;
    settings.setValue(QStringLiteral("namedEntityFilterPatternSyntax"), patternSyntaxName(syntax));
    settings.setValue(QStringLiteral("namedEntityFilterExactMatch"), exactMatch);
    emit namedEntityFilterChanged();
}

QString Preferences::getSkin() const
{
    QSettings settings;
    return settings.value(QStringLiteral("Skins/currentSkin"), QStringLiteral("default")).toString();
}

void Preferences::setSkinName(const QString& skin)
{
    QSettings settings;
    settings.setValue(QStringLiteral("Skins/currentSkin"), skin);
}
