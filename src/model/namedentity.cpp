/*
 * Holds a name and description that announce real changes, and tracks whether the name is still
 * the initial one. Assignment goes through the setters, while copy construction fills the fields
 * directly. suggestName() stands apart and derives the next numbered name from a string.
 */
#include "model/namedentity.h"

NamedEntity::NamedEntity(QObject* parent)
    : QObject(parent)
    , m_name(tr("unnamed"))
    , m_description(tr(""))
{
    m_defaultName = true;
}

NamedEntity::NamedEntity(const NamedEntity& other)
    : QObject(other.parent())
    , m_name(other.m_name)
    , m_description(other.m_description)
    , m_defaultName(false)
{
}

// Uses the virtual setters, so subclass overrides run and signals fire for changed values; the
// parent stays as it is.
NamedEntity& NamedEntity::operator=(const NamedEntity& other)
{
    if (this != &other) {
        setName(other.getName());
        setDescription(other.getDescription());
    }
    return *this;
}

void NamedEntity::setName(const QString& name)
{
    // Cleared before the comparison, so explicitly setting the same text also ends the default
    // state.
    m_defaultName = false;
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged(name);
}

void NamedEntity::setDescription(const QString& description)
{
    if (description == m_description)
        return;
    m_description = description;
    emit descriptionChanged(description);
}

QString suggestName(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral(" 1");

    int run = 0;
    for (int i = name.size() - 1; i >= 0; --i) {
        const QChar c = name.at(i);
        // Beyond ASCII digits this accepts other number characters, such as a superscript two,
        // which the conversion below may not parse.
        const bool digit = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c.unicode() >= 128 && c.isNumber());
        if (!digit)
            break;
        ++run;
    }
    if (run == 0)
        return name + QStringLiteral(" 1");

    bool ok = false;
    const qlonglong number = name.right(run).toLongLong(&ok);
    // Leading zeros are lost: "Cue 007" becomes "Cue 8". A run too large for 64 bits counts as 0,
    // so its digits are replaced by 1.
    return name.left(name.size() - run) + QString::number((ok ? number : 0) + 1);
}
