#pragma once

#include "model/projectscene.h"

#include <QBitArray>
#include <QHash>

// A scene that defines only the channels the user set; every other channel holds the
// default value of the mask type.
class ProjectMask : public ProjectScene
{
    Q_OBJECT

public:
    enum ProjectMaskType {
        Proportional = 0,
        Minimal = 1,
        Maximal = 2
    };
    Q_ENUM(ProjectMaskType)

    ProjectMask();
    ProjectMask(const ProjectMask& other);
    // The same, for a copy of the whole project: `zone` (the copy of other's zone) in place
    // of other's, and no group yet.
    ProjectMask(const ProjectMask& other, const QSharedPointer<ProjectZone>& zone);

    Type type() const override { return Mask; }

    ProjectMaskType getMaskType() const { return m_maskType; }

    // Writes the type's default value into every channel the mask does not define.
    void updateDefaultValues();
    bool isChannelModified(int universe, int channel) const;

    QList<int> definedDrivers() const override;
    // The universes it holds values for or defines channels in.
    QList<int> heldUniverses() const override;
    QList<short> definedChannels(int universe) const override;
    // Channels from 512 on run over into the following universes.
    void initValue(int universe, int channel, int value) override;
    // Gives the universe an entry of defined channels on first use.
    unsigned char* getDriverChannelsArray(int universe) const override;

    static int defaultValueOf(ProjectMaskType type) { return type == Minimal ? 0 : 255; }

public slots:
    void setMaskType(ProjectMask::ProjectMaskType maskType);
    // Marks the channel as defined, also when the write is refused or changes nothing.
    void setValue(int universe, int channel, int value, bool ignoreZone) override;
    void setValue(int universe, int channel, int value);
    // Makes a defined channel undefined again, holding the type's default value: how an
    // undone write leaves the mask.
    void undefineChannel(int universe, int channel);

signals:
    void maskTypeChanged(ProjectMask::ProjectMaskType maskType);

protected:
    void takeDefined(int first, int last, TakenUniverses& taken) override;
    void putBackDefined(const TakenUniverses& taken) override;

private:
    QBitArray& definedSet(int universe) const;

    mutable QHash<unsigned char, QBitArray> m_definedChannels;
    ProjectMaskType m_maskType = Proportional;
};

Q_DECLARE_METATYPE(ProjectMask::ProjectMaskType)
