#include "link/upgrader_nv296_s.h"

Upgrader_NV296_S::Upgrader_NV296_S(QObject* parent)
    : Upgrader_NV296(parent)
{
}
