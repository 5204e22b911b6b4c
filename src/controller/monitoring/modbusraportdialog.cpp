/*
 * Pairs the names of project elements with their indexes, partly taken from a controller image
 * built just for this, shows the pairs in one table per kind and writes them to a
 * semicolon-separated file. exec() runs createLists, then createTablesFromLists, then the dialog.
 * Tables and export both read m_lists, so the export writes what was last collected, even if the
 * project has changed since. ListKind is the common subscript of lists, tables, captions and
 * titles, so every array of texts must follow the order of that enum.
 */
#include "controller/monitoring/modbusraportdialog.h"

#include "images/projectstruct.h"
#include "images/projectstructfactory.h"
#include "controller/monitoring/modbusraportscrollarea.h"
#include "controller/monitoring/modbusraporttablewidget.h"
#include "core/userprompts.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmanager.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/projectstatus.h"
#include "widgets/nvbutton.h"

#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpacerItem>
#include <QTableWidgetItem>
#include <QTextStream>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// A name that would break the two fields of its line is quoted, inner quotes doubled;
// every other name is written as it is.
QString csvField(const QString& name)
{
    if (!name.contains(QLatin1Char(';')) && !name.contains(QLatin1Char('"')) && !name.contains(QLatin1Char('\n'))
        && !name.contains(QLatin1Char('\r')))
        return name;
    // Inner quotes are doubled before the outer ones are added, or the outer ones would be doubled
    // too. The name A;B becomes "A;B", and 5" spot becomes "5"" spot".
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString indexText(int index)
{
    // -1 is the mark for an element that has no index in the image; the export writes the same
    // word as the table.
    return index == -1 ? QStringLiteral("unused") : QString::number(index);
}

// The pairs of one list: each element's name and the index `indexOf` gives it.
template <typename Element, typename IndexOf>
ModbusRaportDialog::IndexList pairsOf(int count, std::function<QSharedPointer<Element>(int)> at, IndexOf indexOf)
{
    ModbusRaportDialog::IndexList pairs;
    for (int i = 0; i < count; ++i) {
        // A null element is left out, but i still counts it, so an index taken from the position
        // stays the project's own: A, null, B gives A 0 and B 2.
        const QSharedPointer<Element> element = at(i);
        if (element)
            pairs.append({element->getName(), indexOf(element, i)});
    }
    return pairs;
}

} // namespace

const QStringList ModbusRaportDialog::columnsName{QStringLiteral("name"), QStringLiteral("index")};

ModbusRaportDialog::ModbusRaportDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ModbusRaportDialog"));
    auto* grid = new QGridLayout(this);
    m_scrollArea = new ModbusRaportScrollArea(this);
    m_scrollArea->setWidgetResizable(true);
    m_container = new QWidget(m_scrollArea);
    auto* column = new QVBoxLayout(m_container);
    for (int kind = 0; kind < ListCount; ++kind) {
        m_captions[kind] = new QLabel(m_container);
        m_tables[kind] = new ModbusRaportTableWidget(m_container);
        column->addWidget(m_captions[kind]);
        column->addWidget(m_tables[kind]);
    }
    // The container gets its layout before it is handed over, because QScrollArea doesn't show a
    // widget whose layout is added later.
    m_scrollArea->setWidget(m_container);
    grid->addWidget(m_scrollArea, 0, 0);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("ModbusRaportInfo"));
    m_note->setWordWrap(true);
    grid->addWidget(m_note, 1, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_exportButton = new NvButton(this);
    m_exportButton->setObjectName(QStringLiteral("exportButton"));
    m_okButton = new NvButton(this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    buttons->addWidget(m_exportButton);
    buttons->addWidget(m_okButton);
    grid->addLayout(buttons, 2, 0);

    connect(m_exportButton, &QPushButton::clicked, this, &ModbusRaportDialog::exportToFile);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    // Has to come after all widgets are created, since it writes to the captions, the note and
    // both buttons.
    retranslateUi();
}

void ModbusRaportDialog::setProject(Project* project)
{
    // Held in a QPointer, which turns null when the project is deleted; createLists checks for
    // that.
    m_project = project;
}

int ModbusRaportDialog::exec()
{
    // The tables are filled from the lists, so the lists have to be built first.
    createLists();
    createTablesFromLists();
    return QDialog::exec();
}

void ModbusRaportDialog::createLists()
{
    if (!m_project)
        return;
    // Stays in force for every project type that the switch doesn't name.
    device_type_e type = DEVICE_NV515;
    switch (ProjectManager::getInstance()->projectType()) {
    case PROJECT_NV517:
        type = DEVICE_NV517;
        break;
    case PROJECT_NV296:
        type = DEVICE_NV296_MASTER;
        break;
    default:
        break;
    }
    // The image lives only for this call. The lists keep copied names and plain numbers, so
    // nothing in them refers to it afterwards.
    std::unique_ptr<ProjectStruct> image(ProjectStructFactory::createProjectStruct(type, m_project, 0, 0, {}));
    if (!image)
        return;
    // Cleared only once an image exists, so a missing project or image leaves the previous lists
    // in place. The internal events are appended below and would pile up without this.
    for (IndexList& list : m_lists)
        list.clear();

    const Project* project = m_project;
    const ProjectStruct* built = image.get();
    // For the kinds whose index is simply their place in the project's list; the element itself is
    // ignored.
    const auto position = [](const auto&, int i) { return i; };
    // The element type is spelled out because it can't be deduced from a lambda passed as
    // std::function.
    m_lists[Scenes] = pairsOf<ProjectScene>(
        project->getProjectScenesCount(), [project](int i) { return project->getProjectSceneAt(i); },
        [built](const QSharedPointer<ProjectScene>& scene, int) { return built->getSceneIndex(scene); });
    m_lists[Masks] = pairsOf<ProjectMask>(project->getProjectMasksCount(),
                                          [project](int i) { return project->getProjectMaskAt(i); }, position);
    m_lists[Programs] = pairsOf<ProjectProgram>(
        project->getProjectProgramsCount(), [project](int i) { return project->getProjectProgramAt(i); },
        [built](const QSharedPointer<ProjectProgram>& program, int) { return built->getProgramIndex(program); });
    m_lists[Shows] = pairsOf<ProjectMovie>(
        project->getProjectMoviesCount(), [project](int i) { return project->getProjectMovieAt(i); },
        [built](const QSharedPointer<ProjectMovie>& movie, int) { return built->getMovieIndex(movie); });
    // A status carries its own number, so neither the image nor the position is asked.
    m_lists[Statuses] = pairsOf<ProjectStatus>(
        project->getProjectStatusCount(), [project](int i) { return project->getProjectStatusAt(i); },
        [](const QSharedPointer<ProjectStatus>& status, int) { return status->getNumber(); });
    m_lists[Sequences] = pairsOf<ProjectSequence>(
        project->getProjectSequencesCount(), [project](int i) { return project->getProjectSequenceAt(i); }, position);
    m_lists[Delays] = pairsOf<ProjectDelay>(project->getProjectDelaysCount(),
                                            [project](int i) { return project->getProjectDelayAt(i); }, position);
    // Internal events keep their positions among the events of every kind.
    for (int i = 0; i < project->getProjectEventsCount(); ++i) {
        // With an internal event, another kind and an internal event again, the list gets the
        // indexes 0 and 2, not 0 and 1.
        const QSharedPointer<ProjectEvent> event = project->getProjectEventAt(i);
        if (event && event->isInternal())
            m_lists[InternalEvents].append({event->getName(), i});
    }
}

void ModbusRaportDialog::createTablesFromLists()
{
    for (int kind = 0; kind < ListCount; ++kind) {
        ModbusRaportTableWidget* table = m_tables[kind];
        const IndexList& pairs = m_lists[kind];
        // clear() also drops the header labels but keeps the dimensions, so the labels are set
        // again on each run, after the column count they depend on.
        table->clear();
        table->setColumnCount(2);
        table->verticalHeader()->hide();
        table->setHorizontalHeaderLabels(columnsName);
        // A kind without elements disappears together with its caption instead of leaving an empty
        // table.
        table->setVisible(!pairs.isEmpty());
        m_captions[kind]->setVisible(!pairs.isEmpty());
        table->setRowCount(pairs.size());
        for (int row = 0; row < pairs.size(); ++row) {
            auto* name = new QTableWidgetItem(pairs.at(row).first);
            name->setFlags(Qt::ItemIsEnabled);
            auto* index = new QTableWidgetItem(indexText(pairs.at(row).second));
            // An index the image does not hold is drawn greyed.
            index->setFlags(pairs.at(row).second == -1 ? Qt::NoItemFlags : Qt::ItemIsEnabled);
            table->setItem(row, 0, name);
            table->setItem(row, 1, index);
        }
    }
}

void ModbusRaportDialog::writeTable(QTextStream& stream, const QString& title, const IndexList& pairs,
                                    int emptyLines)
{
    // An empty list writes nothing at all, not even its title or blank lines. A list with one
    // pair, Intro and 0, writes the title, "Name;Index", "Intro;0" and then the blank lines.
    if (pairs.isEmpty())
        return;
    stream << title << '\n' << "Name;Index" << '\n';
    for (const QPair<QString, int>& pair : pairs)
        stream << csvField(pair.first) << ';' << indexText(pair.second) << '\n';
    for (int i = 0; i < emptyLines; ++i)
        stream << '\n';
}

bool ModbusRaportDialog::exportListToCsv(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QTextStream stream(&file);
    const QString titles[ListCount] = {tr("Scenes"),   tr("Masks"),     tr("Programs"), tr("Shows"),
                                       tr("Statuses"), tr("Sequences"), tr("Delays"),   tr("Events")};
    // One blank line separates a section from the next; the internal events come last and need
    // none.
    for (int kind = 0; kind < ListCount; ++kind)
        writeTable(stream, titles[kind], m_lists[kind], kind == InternalEvents ? 0 : 1);
    // The stream buffers its text, so it is pushed into the file before the status is checked.
    // Otherwise a write error could surface only after success had been reported.
    stream.flush();
    if (stream.status() != QTextStream::Ok || file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.close();
    // Closing can fail as well, so the error is read a second time before the export counts as
    // done.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

void ModbusRaportDialog::exportToFile()
{
    const QString path =
        UserPrompts::instance()->getSaveFileName(nullptr, tr("Export report modubus"), QString(), QStringLiteral("*.csv"));
    // An empty path means that no file was chosen, and nothing is written.
    if (path.isEmpty())
        return;
    QString error;
    // Path and reason go into one arg() call, which fills both places in a single pass, so a path
    // that contains "%2" is shown unchanged.
    if (!exportListToCsv(path, &error))
        UserPrompts::instance()->critical(this, tr("Error"),
                                          tr("The report could not be written to %1:\n%2").arg(path, error));
}

void ModbusRaportDialog::changeEvent(QEvent* event)
{
    // Only the fixed texts need renewing here: the section titles of the export are translated at
    // the moment of writing.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void ModbusRaportDialog::retranslateUi()
{
    setWindowTitle(tr("Modbus report"));
    const QString captions[ListCount] = {tr("Scenes"),   tr("Masks"),     tr("Programs"), tr("Shows"),
                                         tr("Statuses"), tr("Sequences"), tr("Delays"),   tr("Internal events")};
    for (int kind = 0; kind < ListCount; ++kind)
        m_captions[kind]->setText(captions[kind]);
    m_note->setText(tr("Note: adding, deleting or moving items on the lists may cause index changes."));
    m_exportButton->setText(tr("Export"));
    m_okButton->setText(tr("OK"));
}
