#pragma once

#include <QWidget>

class InputKeysConfigWidget;
class Project;
class QAction;
class QLabel;
class QToolBar;

// The "Digital inputs" page: the master controller's built-in inputs beside its external
// ones, each in an input keys table with its tool bar.
class DigitalInputsSubTab : public QWidget
{
    Q_OBJECT

public:
    explicit DigitalInputsSubTab(QWidget* parent = nullptr);

    void setProject(Project* project);
    void retranslateUi();

    InputKeysConfigWidget* builtInWidget() const { return m_builtIn; }
    InputKeysConfigWidget* externalWidget() const { return m_external; }
    QLabel* externalHeading() const { return m_externalHeading; }
    QToolBar* externalToolBar() const { return m_rightBar; }
    QAction* addAction() const { return m_add; }
    QAction* removeAction() const { return m_remove; }
    QAction* editBuiltInAction() const { return m_editBuiltIn; }
    QAction* editExternalAction() const { return m_editExternal; }

protected:
    void changeEvent(QEvent* event) override;

private:
    InputKeysConfigWidget* m_builtIn = nullptr;
    InputKeysConfigWidget* m_external = nullptr;
    QLabel* m_builtInHeading = nullptr;
    QLabel* m_externalHeading = nullptr;
    QToolBar* m_leftBar = nullptr;
    QToolBar* m_rightBar = nullptr;
    QAction* m_editBuiltIn = nullptr;
    QAction* m_add = nullptr;
    QAction* m_remove = nullptr;
    QAction* m_editExternal = nullptr;
};
