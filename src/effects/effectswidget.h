#pragma once

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class AbstractEffect;
class ConfigTab;
class Project;
class ProjectElement;
class ProjectScene;
class QComboBox;
class QPushButton;
class QUndoStack;
class QVBoxLayout;

// The effects panel: every effect once, one chosen in the combo box, its parameters
// below, the chosen one shown on the plan and the others stopped.
class EffectsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EffectsWidget(QWidget* parent = nullptr);
    ~EffectsWidget() override;

    void setConfigTab(ConfigTab* configTab);
    void setUndoStack(QUndoStack* undoStack);
    void setProject(Project* project);
    void stopAllEffects();

    // The effects, made on first use.
    QList<QSharedPointer<AbstractEffect>> effects() const;
    QComboBox* effectsCombo() const;
    QPushButton* resetButton() const { return m_resetButton; }
    QWidget* paramsWidget() const;

public slots:
    void setProjectElements(QList<QSharedPointer<ProjectElement>> elements);

signals:
    void refresh();
    void activeScene(QSharedPointer<ProjectScene> scene);
    void activeListScene(QList<QSharedPointer<ProjectScene>> scenes);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void slotEffectsComboIndexChanged(int index);
    void slotReset();

private:
    void retranslate();
    void ensureEffects() const;
    void makeEffects();
    void linkToTab(AbstractEffect* effect);
    static QIcon iconOf(const AbstractEffect& effect);

    QList<QSharedPointer<AbstractEffect>> m_effects;
    QComboBox* m_effectsCombo = nullptr;
    QPushButton* m_resetButton = nullptr;
    QVBoxLayout* m_paramsLayout = nullptr;
    QPointer<QWidget> m_paramsWidget;
    Project* m_project = nullptr;
    QUndoStack* m_undoStack = nullptr;
    QPointer<ConfigTab> m_configTab;
    bool m_effectsMade = false;
    // The selection handed over before the effects were made.
    QList<QSharedPointer<ProjectElement>> m_elements;
    bool m_elementsGiven = false;
};
