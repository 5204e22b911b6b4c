#pragma once

#include <QSharedPointer>
#include <QWidget>

class Project;
class ProjectProgram;
class ProjectProgramComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class ReverseProgramEffect;

// The reverse-program effect's panel: the program, whether to reverse a duplicate (and
// its scenes) under a new name, and the player.
class ReverseProgramEffectWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ReverseProgramEffectWidget(QWidget* playerWidget, QWidget* parent = nullptr);
    // The panel of a reverse effect: its choices shown, every change sent to it.
    explicit ReverseProgramEffectWidget(ReverseProgramEffect* effect, QWidget* parent = nullptr);

    QString getDuplicateName() const;
    ProjectProgramComboBox* programComboBox() const { return m_programComboBox; }
    QCheckBox* duplicateProgramCheckBox() const { return m_duplicateProgramCheckBox; }
    QCheckBox* duplicateScenesCheckBox() const { return m_duplicateScenesCheckBox; }
    QLineEdit* nameEdit() const { return m_nameEdit; }

signals:
    void ProjectProgramChanged(QSharedPointer<ProjectProgram> program);
    void DuplicateProgramChanged(bool duplicate);
    void DuplicateScenesChanged(bool duplicate);
    void ProgramNameChanged(QString name);

public slots:
    void setProject(Project* project);

private slots:
    void slotProjectProgramChanged(QSharedPointer<ProjectProgram> program);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    ProjectProgramComboBox* m_programComboBox = nullptr;
    QCheckBox* m_duplicateProgramCheckBox = nullptr;
    QCheckBox* m_duplicateScenesCheckBox = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QLabel* m_programLabel = nullptr;
    QLabel* m_nameLabel = nullptr;
};
