#pragma once

#include <QSGGeometryNode>

// A geometry node that can be hidden while it stays in the tree.
class NvGeometryNode : public QSGGeometryNode
{
public:
    bool isSubtreeBlocked() const override { return m_blocked; }
    bool blocked() const { return m_blocked; }
    // The caller marks the node with DirtySubtreeBlocked.
    void setBlocked(bool blocked) { m_blocked = blocked; }

private:
    bool m_blocked = false;
};
