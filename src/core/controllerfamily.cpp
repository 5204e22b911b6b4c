#include "core/controllerfamily.h"

#include <QRegularExpression>

const QList<ControllerFamily>& ControllerFamily::all()
{
    static const QList<ControllerFamily> families = {
        {QStringLiteral("NV515"), PROJECT_NV515},
        {QStringLiteral("NV517"), PROJECT_NV517},
        {QStringLiteral("NV296"), PROJECT_NV296},
    };
    return families;
}

QStringList ControllerFamily::names()
{
    QStringList result;
    for (const ControllerFamily& family : all())
        result.append(family.name);
    return result;
}

const ControllerFamily* ControllerFamily::find(const QString& name)
{
    for (const ControllerFamily& family : all()) {
        if (family.name == name)
            return &family;
    }
    return nullptr;
}

const ControllerFamily* ControllerFamily::fromSuffix(const QString& suffix)
{
    static const QRegularExpression pattern(QStringLiteral("(cfg|yk)(.+)"));
    const QRegularExpressionMatch match = pattern.match(suffix);
    if (!match.hasMatch())
        return nullptr;
    return find(QStringLiteral("NV") + match.captured(2));
}
