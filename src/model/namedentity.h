#pragma once

#include <QObject>
#include <QString>

// Base of everything the user names: the project, configuration elements, actions and
// most of the hardware model.
class NamedEntity : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName WRITE setName NOTIFY nameChanged)

public:
    explicit NamedEntity(QObject* parent = nullptr);
    // The copy becomes a sibling of the source; it never carries a default name.
    NamedEntity(const NamedEntity& other);
    NamedEntity& operator=(const NamedEntity& other);
    ~NamedEntity() override = default;

    QString getName() const { return m_name; }
    QString getDescription() const { return m_description; }
    // True while the entity still has the name its constructor gave it.
    bool isDefaultName() const { return m_defaultName; }

public slots:
    virtual void setName(const QString& name);
    virtual void setDescription(const QString& description);

signals:
    void nameChanged(QString name);
    void descriptionChanged(QString description);

protected:
    // Store without comparing and without touching the default-name flag, for
    // subclasses whose setters always announce.
    void storeName(const QString& name) { m_name = name; }
    void storeDescription(const QString& description) { m_description = description; }

private:
    QString m_name;
    QString m_description;
    bool m_defaultName = true;
};

// The name proposed for the next item made from `name`: a trailing number plus one,
// else " 1" appended.
QString suggestName(const QString& name);
