#pragma once

#include <QMap>

// What kind of light or water a DMX channel drives, for the channel-type merge modes.
struct MovieChannelType
{
    bool color = false;
    bool light = false;
    bool water = false;
    bool brightness = false;
    bool whiteBalance = false;
};

// Universe -> channel address -> flags.
using MovieChannelTypeMap = QMap<int, QMap<int, MovieChannelType>>;
