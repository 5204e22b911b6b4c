#pragma once

// The value types that cross threads, queued connections and QML, registered once at
// start-up under the names queued signals carry, and the converters that let a shared
// pointer of any configuration element be read as one of its base. The touch-panel
// views' QML module is registered by the views (TouchpanelQmlTypes).
class MetaTypeRegistry
{
public:
    static void registerValueTypes();
    static void registerElementConverters();
    static void registerAll();
};
