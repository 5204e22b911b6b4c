#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

class ModbusRaportScrollArea;
class ModbusRaportTableWidget;
class NvButton;
class Project;
class QLabel;
class QTextStream;

// Under which index the controller's image holds each scene, mask, program, show,
// status, sequence, delay and internal event of the project, for Modbus access; the
// lists can be exported as "Name;Index" sections.
class ModbusRaportDialog : public QDialog
{
    Q_OBJECT

public:
    using IndexList = QList<QPair<QString, int>>;
    enum ListKind { Scenes, Masks, Programs, Shows, Statuses, Sequences, Delays, InternalEvents, ListCount };

    explicit ModbusRaportDialog(QWidget* parent = nullptr);

    void setProject(Project* project);
    // Builds the lists and tables from the project as it stands, then runs the dialog.
    int exec() override;

    void createLists();
    void createTablesFromLists();
    IndexList list(ListKind kind) const { return m_lists[kind]; }
    ModbusRaportTableWidget* table(ListKind kind) const { return m_tables[kind]; }
    QLabel* caption(ListKind kind) const { return m_captions[kind]; }
    NvButton* exportButton() const { return m_exportButton; }

    void writeTable(QTextStream& stream, const QString& title, const IndexList& pairs, int emptyLines);
    // False, with the reason, when the file could not be written.
    bool exportListToCsv(const QString& path, QString* error = nullptr);

    // The headers of every table, the same words in every language.
    static const QStringList columnsName;

public slots:
    void exportToFile();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QPointer<Project> m_project;
    IndexList m_lists[ListCount];
    ModbusRaportTableWidget* m_tables[ListCount];
    QLabel* m_captions[ListCount];
    ModbusRaportScrollArea* m_scrollArea;
    QWidget* m_container;
    QLabel* m_note;
    NvButton* m_exportButton;
    NvButton* m_okButton;
};
