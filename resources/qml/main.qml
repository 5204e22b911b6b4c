import QtQuick 2.12

Workspace {
    id: workspaceId
    objectName: "Workspace item"
}
