/*
 * Declares the widget that a list places on each row. It works directly on a shared setting
 * object: setLogSettingsItem exchanges the object, and choices in the boxes change it at once,
 * with no separate step to apply them.
 */
#pragma once

#include <QSharedPointer>
#include <QWidget>

class Project;
class ProjectConfigElement;
class QAbstractItemModel;
class QComboBox;
class QPushButton;
class TpLogSettingsItem;

// One row of a log book action: the element's kind and the element, "Configure" and
// "Remove".
class LogBookActionDelegateWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<TpLogSettingsItem> logSettingsItem READ logSettingsItem WRITE setLogSettingsItem NOTIFY
                   logSettingsItemChanged)

public:
    explicit LogBookActionDelegateWidget(QWidget* parent = nullptr);

    QSharedPointer<TpLogSettingsItem> logSettingsItem() const { return m_item; }
    QComboBox* kindComboBox() const { return m_kindCombo; }
    QComboBox* elementComboBox() const { return m_elementCombo; }
    QPushButton* configureButton() const { return m_configureButton; }
    QPushButton* removeButton() const { return m_removeButton; }

    // Reads the element from the setting again. Call it when the element was changed elsewhere,
    // since the widget does not refill its boxes on that signal.
    void updateComboBoxes();

public slots:
    void setLogSettingsItem(QSharedPointer<TpLogSettingsItem> newLogSettingsItem);

signals:
    void configureItem(QSharedPointer<TpLogSettingsItem> item);
    void removeItem(QSharedPointer<TpLogSettingsItem> item);
    void logSettingsItemChanged(QSharedPointer<TpLogSettingsItem> logSettingsItem);
    // Also emitted while a setting is being shown, so it does not prove that the user did
    // something.
    void edited();
    // The user picked a kind or an element (not a change made while showing a setting).
    void userChoseElement();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void elementTypeIndexChanged(int index);
    void elementIndexChanged(int index);
    void onConfigurationClicked();
    void onRemoveClicked();
    void onConfigElementChanged(QSharedPointer<ProjectConfigElement> element);

private:
    // Shared with whoever supplied it; null after setLogSettingsItem was given a null pointer.
    QSharedPointer<TpLogSettingsItem> m_item;
    // Read once in the constructor. When null, the element box stays empty.
    Project* m_project = nullptr;
    QComboBox* m_kindCombo = nullptr;
    QComboBox* m_elementCombo = nullptr;
    QPushButton* m_configureButton = nullptr;
    QPushButton* m_removeButton = nullptr;
    // An empty model for the element box, used when there is no list to show.
    QAbstractItemModel* m_noElements = nullptr;
};
