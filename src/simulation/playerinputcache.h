#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <vector>

class ProjectScene;
class ProjectZone;

// What a player computed its output from on its last tick: the values of the scenes it
// read, the channels of their zones, its levels and the channel table's generation, in
// the universes played. A tick whose inputs read the same keeps the output it has
// instead of working through every channel again. Reading the inputs costs a copy and a
// comparison of a few kilobytes; the values of a scene can change without a signal
// (blocks written in place), so they are compared rather than watched.
class PlayerInputCache
{
public:
    // Starts recording this tick's inputs.
    void begin(int universes, quint64 tableGeneration);
    void addLevel(float level);
    void addFlag(bool flag);
    // The scene's values (zeroes for no scene) and its zone's channels.
    void addScene(ProjectScene* scene);
    // The zone's channels; a null zone holds every channel.
    void addZone(ProjectZone* zone);
    void addBytes(const std::uint8_t* data, std::size_t size);
    // True when this tick's inputs equal the last tick's; they become the last ones.
    bool unchanged();
    // The next tick computes, whatever it reads (the output was cleared or changed).
    void invalidate() { m_valid = false; }

private:
    void add(const void* data, std::size_t size);

    std::vector<std::uint8_t> m_record;
    std::size_t m_position = 0;
    int m_universes = 0;
    bool m_same = false;
    bool m_valid = false;
};
