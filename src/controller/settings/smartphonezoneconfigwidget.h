#pragma once

#include <QSharedPointer>
#include <QSplitter>

class Project;
class ProjectZone;
class QLineEdit;
class QUndoStack;
class SmartphonePreviewWidget;
class SmartphoneZone;
class SmartphoneZoneConfigItemsListWidget;

// The editor of one zone's phone page: its displayed name and its controls beside a
// preview of the page as the phone shows it.
class SmartphoneZoneConfigWidget : public QSplitter
{
    Q_OBJECT

public:
    explicit SmartphoneZoneConfigWidget(QWidget* parent = nullptr);

    QSharedPointer<ProjectZone> zone() const { return m_zone; }
    Project* project() const { return m_project; }

    SmartphoneZoneConfigItemsListWidget* itemsList() const { return m_itemsList; }
    SmartphonePreviewWidget* preview() const { return m_preview; }
    QLineEdit* nameEdit() const { return m_nameEdit; }

public slots:
    void setProject(Project* project);
    void setUndoStack(QUndoStack* undoStack);
    // A null zone empties the editor.
    void setZone(QSharedPointer<ProjectZone> zone);

signals:
    void ZoneConfigSelected(SmartphoneZone* page);

protected slots:
    void nameEditChanged(const QString& text);
    void nameChanged(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    SmartphoneZoneConfigItemsListWidget* m_itemsList = nullptr;
    SmartphonePreviewWidget* m_preview = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    class QLabel* m_nameLabel = nullptr;
    class QLabel* m_listLabel = nullptr;
    Project* m_project = nullptr;
    QSharedPointer<ProjectZone> m_zone;
    QUndoStack* m_undoStack = nullptr;
};
