#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class QListWidget;
class QListWidgetItem;
class Ui_StartScreen;

// The page shown while no project is open: the skin's logo, the quick-start entries and
// the recent projects of the run's family. Every click becomes a signal for the window.
class StartScreenTab : public QWidget
{
    Q_OBJECT

public:
    explicit StartScreenTab(QWidget* parent = nullptr);
    ~StartScreenTab() override;

    QListWidget* quickStartList() const;
    QListWidget* recentProjectsList() const;
    QImage logo() const;

public slots:
    // Offers or withdraws the autosaved project; the entry is kept while withdrawn.
    void setAllowAutosave(bool allow);
    void setAllowedExtensions(QList<QString> allowedExtensions);
    void reloadRecentProjects();
    void slotItemClicked(QListWidgetItem* item);
    void slotRecentProjectItemClicked(QListWidgetItem* item);

signals:
    void newProjectRequested();
    void openRequested();
    void openManualRequested();
    void retrieveProjectRequested();
    void openPathRequested(QString filePath);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setEntryTexts();

    std::unique_ptr<Ui_StartScreen> m_ui;
    QListWidgetItem* m_newProjectItem = nullptr;
    QListWidgetItem* m_openProjectItem = nullptr;
    QListWidgetItem* m_manualItem = nullptr;
    QListWidgetItem* m_autosaveItem = nullptr;
    QList<QString> m_allowedExtensions;
};
