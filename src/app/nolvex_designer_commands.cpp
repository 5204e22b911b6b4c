// The main window's remaining commands: help, games, the legacy import, the project for
// another family, the CSV scene sheet and the settings dialog.

#include "app/applicationsettingsdialog.h"
#include "app/csvscenesheet.h"
#include "app/nolvex_designer.h"
#include "app/nvbuildtime.h"
#include "core/preferences.h"
#include "core/apppaths.h"
#include "core/userprompts.h"
#include "displays/snake.h"
#include "displays/tetris.h"
#include "editing/projectcloner.h"
#include "legacy/nv862_reader.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectscene.h"
#include "projectfile/projectsaver.h"
#include "widgets/nvbutton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QTextCodec>
#include <QTextEdit>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

// Carries out single commands of the main window, which share little beyond m_project and its undo
// stack. The commands that work on the project stop when m_project is null, and they get their
// path through UserPrompts before touching a file. Data comes in by two routes: the NV862 import
// passes through m_undoStack, while the CSV import adds scenes directly and sets the modified
// mark; hasUnsavedChanges() looks at both. Data goes out from the project or a clone of it to the
// chosen file. Dialogs built here live on the stack and run with exec(), so their child widgets
// are gone when the command returns.
void Nolvex_Designer::slotAboutInfo()
{
    QString text = tr("Nolvex\nDMX lighting controllers and touch panels") + QStringLiteral("\n\n");
    text += tr("NvDesigner\nversion\t") + QCoreApplication::applicationVersion();
    if (Preferences::getInstance()->isDeveloper())
        text += QStringLiteral("\n\n") + tr("Build time: %1 %2").arg(QLatin1String(NV_BUILD_TIME), QLatin1String(NV_BUILD_DATE));
    UserPrompts::instance()->information(this, tr("About"), text);
}

// Scans the folder once and remembers two candidates, the manual in the user's language and the
// English one as fallback. With several files for one language, the last in name order wins, since
// each match overwrites the one before.
void Nolvex_Designer::slotManual()
{
    const QString folder = AppPaths::installationDir() + QStringLiteral("/manuals/");
    // The second group is the language: "NVDesigner_M_EN_2.pdf" yields "EN", because the
    // underscore ends the run of letters, commas and spaces. The prefix is matched with its case.
    static const QRegularExpression pattern(QStringLiteral("(NV|YK)Designer_M_([a-z, A-Z]+).*\\.pdf"));
    const QString language = Preferences::getInstance()->getLanguage();
    QString english;
    QString translated;
    for (const QString& entry : QDir(folder).entryList(QDir::NoFilter, QDir::Name | QDir::IgnoreCase)) {
        const QRegularExpressionMatch match = pattern.match(entry);
        if (!match.hasMatch())
            continue;
        // Lowered so that "EN" in a file name equals "en"; the preference is compared as it
        // stands, so it has to be lower case to match.
        const QString manualLanguage = match.captured(2).toLower();
        if (manualLanguage == QLatin1String("en"))
            english = match.captured(0);
        if (manualLanguage == language)
            translated = match.captured(0);
    }
    QString manual;
    // The pattern is not anchored, so captured(0) can be just a part of the entry:
    // "old_NVDesigner_M_EN.pdf" gives "NVDesigner_M_EN.pdf", which need not exist. The check lets
    // such a hit fall through to English, or to the message below.
    if (!translated.isEmpty() && QFileInfo::exists(folder + translated))
        manual = translated;
    else if (!english.isEmpty() && QFileInfo::exists(folder + english))
        manual = english;
    // Without a manual the command would otherwise do nothing at all, or show a folder
    // without one.
    if (manual.isEmpty()) {
        UserPrompts::instance()->information(this, tr("Manual"),
                                             tr("No manual is installed: the folder %1 holds none.")
                                                 .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    // A local file URL, so "#" and "%" in the path stay part of the name.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder + manual)))
        UserPrompts::instance()->warning(this, tr("Manual"),
                                         tr("The manual %1 could not be opened: no program to show it was found.")
                                             .arg(QDir::toNativeSeparators(folder + manual)));
}

void Nolvex_Designer::showAboutQt() { QMessageBox::aboutQt(this, tr("About Qt")); }

void Nolvex_Designer::showLicense()
{
    const QString path = AppPaths::installationDir() + QStringLiteral("/Licenses/license.txt");
    if (!QFileInfo::exists(path)) {
        UserPrompts::instance()->critical(this, tr("Error"), tr("Couldn't find license file"));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // Codecs belong to Qt and must not be deleted here. A null result would crash at toUnicode(),
    // hence the second lookup.
    QTextCodec* codec = QTextCodec::codecForName("system");
    if (!codec)
        codec = QTextCodec::codecForName("UTF-8");
    const QString text = codec->toUnicode(file.readAll());

    QDialog dialog;
    dialog.setWindowTitle(tr("License"));
    dialog.resize(800, 600);
    auto* layout = new QGridLayout(&dialog);
    auto* edit = new QTextEdit(&dialog);
    edit->setReadOnly(true);
    QFont font = edit->font();
    font.setPointSize(12);
    edit->setFont(font);
    edit->setPlainText(text);
    layout->addWidget(edit, 0, 0);
    // Only the text row stretches when the window grows; the 10-pixel gap and the button row keep
    // their height.
    layout->setRowStretch(0, 1);
    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons, 2, 0);
    dialog.exec();
}

void Nolvex_Designer::showApplicationSettingsDialog()
{
    // Without a parent, as its own window; what it writes reaches the program through the
    // preferences' change signals.
    ApplicationSettingsDialog dialog;
    dialog.exec();
}

namespace {

// The game gets the dialog's keys through its event filter; Escape still closes the dialog,
// which takes the game with it.
void playGame(QWidget* window, BrickGameDisplay* (*create)(QWidget*))
{
    // On the stack and parent of the game, so the game is freed when this function returns,
    // however the dialog was closed. Code that outlives the call must not keep the pointer.
    QDialog dialog(window);
    auto* layout = new QVBoxLayout(&dialog);
    BrickGameDisplay* game = create(&dialog);
    layout->addWidget(game);
    dialog.installEventFilter(game);
    dialog.exec();
}

} // namespace

void Nolvex_Designer::slotSnake()
{
    // The spelled-out return type is needed: without it the lambda would return Snake* and would
    // not convert to the function pointer that playGame() takes.
    playGame(this, [](QWidget* parent) -> BrickGameDisplay* { return new Snake(parent); });
}

void Nolvex_Designer::slotTetris()
{
    playGame(this, [](QWidget* parent) -> BrickGameDisplay* { return new Tetris(parent); });
}

// Writes a copy of the open project under another driver type. Leaving either dialog without a
// choice ends the command before anything is cloned or written.
void Nolvex_Designer::translateProject()
{
    if (!m_project)
        return;
    QDialog dialog(this);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(tr("New driver type:"), &dialog));
    auto* families = new QComboBox(&dialog);
    families->setObjectName(QStringLiteral("newDriverType"));
    // The enum value travels as item data and is read back after the dialog, so the choice depends
    // neither on the shown text nor on the order of this list.
    for (ProjectType type : {PROJECT_NV515, PROJECT_NV517, PROJECT_NV296})
        families->addItem(ProjectManager::projectDriverString(type, BRAND_NOLVEX), int(type));
    // findData() gives -1 when the run's family is not among the three; qMax turns that into 0,
    // the NV515 entry, so that currentData() is always valid.
    families->setCurrentIndex(qMax(0, families->findData(int(ProjectManager::getInstance()->projectType()))));
    layout->addWidget(families);
    auto* ok = new NvButton(tr("OK"), &dialog);
    layout->addWidget(ok);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted)
        return;

    const auto type = ProjectType(families->currentData().toInt());
    const QString file = UserPrompts::instance()->getSaveFileName(this, tr("Save project as..."), QString(),
                                                                  ProjectManager::getOpenFileFilter(type));
    if (file.isEmpty())
        return;
    // Only the file changes family; the open project, its path and the run stay as they are.
    const std::unique_ptr<Project> copy(ProjectCloner::cloned(m_project));
    // A failed clone and a failed save both fall through to the one error message at the end; only
    // a successful save returns early. The unique_ptr frees the copy either way.
    if (copy) {
        copy->setDriverType(ProjectManager::projectDriverString(type, BRAND_NOLVEX));
        if (ProjectSaver().saveProject(copy.get(), file))
            return;
    }
    UserPrompts::instance()->critical(this, tr("Error"), tr("Couldn't save project as %1.").arg(file));
}

void Nolvex_Designer::slotImportNv862Config()
{
    const QString file = UserPrompts::instance()->getOpenFileName(nullptr, tr("Open File"), QString(),
                                                                  tr("NV862 (*.cfg862)"));
    // isFile() is also false for a folder, so the reader below gets only the path of an existing
    // file.
    if (!QFileInfo(file).isFile()) {
        UserPrompts::instance()->critical(nullptr, tr("Error"), tr("File doesn't exist"));
        return;
    }
    if (!m_project)
        return;
    // Must be matched by exactly one restoreOverrideCursor(), as Qt stacks override cursors. No
    // return may be added between the two.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Nv862_Reader reader;
    const bool read = reader.readConfig(file, m_project);
    // The reader parses first and the project is filled afterwards, so after a failed read no
    // macro is opened and the undo history gains no empty step.
    if (read) {
        // One undo step takes the whole import back; elements go in before the ones that
        // refer to them.
        m_undoStack->beginMacro(tr("Import NV862"));
        reader.addScenesToProject(m_project, m_undoStack);
        reader.addProgramsToProject(m_project, m_undoStack);
        reader.addMasksToProject(m_project, m_undoStack);
        reader.addGroupsToProject(m_project, m_undoStack);
        reader.addEventsToProject(m_project, m_undoStack);
        reader.addDelaysToProject(m_project, m_undoStack);
        reader.addSequencesToProject(m_project, m_undoStack);
        // Without this the stack would stay inside the macro, with undo and redo blocked. The
        // finished macro also leaves the stack unclean, which marks the project as unsaved without
        // setModified().
        m_undoStack->endMacro();
    }
    QGuiApplication::restoreOverrideCursor();
    // Reported only after the cursor is restored, so the box does not appear under the wait
    // cursor.
    if (!read)
        UserPrompts::instance()->critical(this, tr("Error"), reader.errorString());
}

void Nolvex_Designer::slotScenesSaveCSV()
{
    if (!m_project)
        return;
    const QString file = UserPrompts::instance()->getSaveFileName(this, QString(), tr("scenes.csv"), QString());
    if (file.isEmpty())
        return;
    // The whole sheet is built before the file is opened, because opening truncates what the file
    // held.
    const QByteArray sheet = CsvSceneSheet::toText(*m_project, ProjectManager::getInstance()->projectType()).toUtf8();
    QFile out(file);
    // The comparison is in bytes, not characters: "ü" is one character but two bytes in UTF-8. A
    // write error returns -1 and so differs from the size too.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(sheet) != sheet.size())
        UserPrompts::instance()->critical(this, tr("Error"), tr("Couldn't write %1.").arg(file));
}

// Parses the whole sheet before adding anything, so an error anywhere in it leaves the project
// without a partial import.
void Nolvex_Designer::slotScenesReadCSV()
{
    if (!m_project)
        return;
    const QString file = UserPrompts::instance()->getOpenFileName(this, QString(), tr("scenes.csv"), QString());
    if (file.isEmpty())
        return;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        UserPrompts::instance()->critical(this, tr("Error"), tr("Couldn't read %1.").arg(file));
        return;
    }
    QString error;
    const QList<QSharedPointer<ProjectScene>> scenes = CsvSceneSheet::fromText(
        QString::fromUtf8(in.readAll()), *m_project, ProjectManager::getInstance()->projectType(), &error);
    // The error text, not an empty list, is the sign of failure. A sheet that yields no scenes and
    // no error passes quietly and leaves the modified mark alone.
    if (!error.isEmpty()) {
        UserPrompts::instance()->critical(this, tr("Error"), tr("Couldn't read %1.").arg(file) + QLatin1Char('\n') + error);
        return;
    }
    for (const QSharedPointer<ProjectScene>& scene : scenes)
        m_project->addProjectScene(scene);
    // Not an undo command: the mark keeps the import from being lost without a question.
    if (!scenes.isEmpty())
        m_project->setModified(true);
}
