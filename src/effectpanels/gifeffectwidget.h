#pragma once

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

#include <memory>

class AbstractEffect;
class CustomGraphicsScene;
class MatrixEffect;
class Project;
class ProjectElement;
class ProjectScene;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QUndoStack;

// Turns an animated picture into a program: choose a file, place the picture over the
// plan, select devices, press Ok. The program's scenes start from a reference scene
// chosen among the project's scenes.
class GifEffectWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GifEffectWidget(QWidget* parent = nullptr);
    ~GifEffectWidget() override;

    QLineEdit* nameEdit() const { return m_nameEdit; }
    QComboBox* sceneCombo() const { return m_sceneCombo; }
    QPushButton* fileButton() const { return m_fileButton; }
    QPushButton* okButton() const { return m_okButton; }
    QLabel* fileLabel() const { return m_fileLabel; }
    MatrixEffect* matrixEffect() const { return m_matrixEffect.get(); }

signals:
    void EffectActiveted();
    // The panel's worker asks the plan to show it (null: show none).
    void effectShowRequested(AbstractEffect* effect, bool resetSize);

public slots:
    void setProject(Project* project);
    void setProjectElements(QList<QSharedPointer<ProjectElement>> elements);
    void setUndoStack(QUndoStack* undoStack);
    // The plan's scene, read to know whether it still shows the panel's worker.
    void setGraphicsScene(CustomGraphicsScene* scene);
    void sceneAdded(int index);
    void sceneRemoved(int index);
    void comboIndexChanged(int index);
    QSharedPointer<ProjectScene> getRefScene() const;
    void requestFile();
    // Creates the program of the loaded animation under the first free name; false when
    // nothing was made.
    bool apply();

private:
    void buildForm();

    QLineEdit* m_nameEdit = nullptr;
    QComboBox* m_sceneCombo = nullptr;
    QPushButton* m_fileButton = nullptr;
    QLabel* m_fileLabel = nullptr;
    QPushButton* m_okButton = nullptr;

    std::unique_ptr<MatrixEffect> m_matrixEffect;
    Project* m_project = nullptr;
    QString m_fileName;
    QList<QSharedPointer<ProjectElement>> m_projectElements;
    QPointer<CustomGraphicsScene> m_graphicsScene;
    QSharedPointer<ProjectScene> m_refScene;
    QUndoStack* m_undoStack = nullptr;
};
