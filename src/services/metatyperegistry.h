#pragma once

// The value types that cross threads, queued connections and QML, registered once at
// start-up under the names queued signals carry; the classes behind the touch-panel views
// as the QML module "Touchpanel" 1.0; and the converters that let a shared pointer of any
// configuration element be read as one of its base.
class MetaTypeRegistry
{
public:
    static void registerValueTypes();
    static void registerQmlTypes();
    static void registerElementConverters();
    static void registerAll();
};
