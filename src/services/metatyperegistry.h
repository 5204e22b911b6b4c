#pragma once

// The value types that cross threads and queued connections, registered once at start-up
// under the names queued signals carry, and the converters that let a shared pointer of
// any configuration element be read as one of its base.
class MetaTypeRegistry
{
public:
    static void registerValueTypes();
    static void registerElementConverters();
    static void registerAll();
};
