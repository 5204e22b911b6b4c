#pragma once

#include "model/hardware/smartphonezoneconfigitem.h"

#include <QSharedPointer>
#include <QWidget>

class Project;
class ProjectZone;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class SmartphoneElementComboBox;
class SmartphoneElementModel;
class SmartphoneStateElementComboBox;
class SmartphoneStateElementModel;

// The form of one control of a zone's phone page: its kind, the element it operates, the
// name the phone shows, what the phone may change, and for an event the element whose
// state it shows. The name and the master and speed flags go into the working item as
// they are edited; the rest only with updateItem().
class SmartphoneZoneConfigItemWidget : public QWidget
{
    Q_OBJECT

public:
    // `item` chooses the initial selections and the candidates; it is not edited.
    SmartphoneZoneConfigItemWidget(QSharedPointer<SmartphoneZoneConfigItem> item, Project* project,
                                   QSharedPointer<ProjectZone> zone, bool customName, QWidget* parent = nullptr);
    ~SmartphoneZoneConfigItemWidget() override;

    bool isSceneEditable() const;
    // Writes the type, the element, the state element and, unless the name is the user's
    // own, the element's name into the working item.
    void updateItem();

    SmartphoneZoneConfigItem::Type type() const;
    SmartphoneZoneConfigItem::Type stateItemType() const;
    QSharedPointer<ProjectConfigElement> configItem() const;
    QSharedPointer<ProjectConfigElement> stateItem() const;
    QSharedPointer<SmartphoneZoneConfigItem> item() const { return m_item; }

    QLineEdit* nameEdit() const { return m_nameEdit; }
    QComboBox* typeComboBox() const { return m_typeCombo; }
    SmartphoneElementComboBox* elementComboBox() const { return m_elementCombo; }
    QComboBox* stateTypeComboBox() const { return m_stateTypeCombo; }
    SmartphoneStateElementComboBox* stateElementComboBox() const { return m_stateElementCombo; }
    QCheckBox* masterCheckBox() const { return m_masterCheck; }
    QCheckBox* speedCheckBox() const { return m_speedCheck; }
    QCheckBox* editableCheckBox() const { return m_editableCheck; }

public slots:
    void setItem(QSharedPointer<SmartphoneZoneConfigItem> item);
    void setEditableScene(bool editable);

protected slots:
    void nameEdited(const QString& text);
    void typeComboChanged();
    void elementComboChanged();
    void stateItemTypeComboChanged();
    void stateItemComboChanged();

private:
    void updateWidgetsVisibility();
    // The box shows the chosen scene's own flag, so accepting never changes a scene the
    // user did not touch.
    void reloadSceneEditable();

    Project* m_project = nullptr;
    QSharedPointer<ProjectZone> m_zone;
    QSharedPointer<SmartphoneZoneConfigItem> m_item;
    bool m_customName = false;

    SmartphoneElementModel* m_elementModel = nullptr;
    SmartphoneStateElementModel* m_stateElementModel = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QComboBox* m_typeCombo = nullptr;
    SmartphoneElementComboBox* m_elementCombo = nullptr;
    QCheckBox* m_masterCheck = nullptr;
    QCheckBox* m_speedCheck = nullptr;
    QCheckBox* m_editableCheck = nullptr;
    QLabel* m_stateLabel = nullptr;
    QComboBox* m_stateTypeCombo = nullptr;
    SmartphoneStateElementComboBox* m_stateElementCombo = nullptr;
};
