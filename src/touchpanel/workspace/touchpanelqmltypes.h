#pragma once

// The "Touchpanel" 1.0 QML module of the touch-panel views: its types, the enums its
// documents use, and the resources that hold the documents and their pictures.
// Registered once at start-up, after the value types; the views' tests call it too.
class TouchpanelQmlTypes
{
public:
    static void registerTypes();
};
