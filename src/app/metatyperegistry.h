#pragma once

// The value types that cross threads and queued connections, registered once at start-up
// under the names queued signals carry, the converters that let a shared pointer of
// any configuration element be read as one of its base, and the "Touchpanel" 1.0 QML
// module of the touch-panel views.
class MetaTypeRegistry
{
public:
    static void registerValueTypes();
    static void registerElementConverters();
    static void registerQmlTypes();
    static void registerAll();
};
