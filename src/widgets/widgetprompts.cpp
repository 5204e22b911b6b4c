#include "widgets/widgetprompts.h"

#include "widgets/iconmessagebox.h"
#include "widgets/tablemessagedialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>

namespace {

// A window that goes away by itself when its work ends: a progress window, one deleted on
// close. It deletes its children with it, an open box among them.
bool goesByItself(const QWidget* window)
{
    return qobject_cast<const QProgressDialog*>(window) || window->testAttribute(Qt::WA_DeleteOnClose);
}

// A prompt asked without a parent (the engine below the views has no widget to give)
// still belongs to the window the user works in: over it, not lost behind it. Its owner
// outlives it: over a window that may go while it is open, it takes the window that one
// stands on.
QWidget* ownerOf(QWidget* parent)
{
    QWidget* owner = parent ? parent : QApplication::activeWindow();
    while (owner && goesByItself(owner->window()))
        owner = owner->window()->parentWidget();
    return owner;
}

// Qt's own file dialog (where the platform has none) opens its detail columns too narrow
// for a file's type and date: they take their contents' width once the folder is read.
void fitDetailColumns(QFileDialog* dialog)
{
    auto* view = dialog->findChild<QTreeView*>();
    auto* model = dialog->findChild<QFileSystemModel*>();
    if (!view || !model)
        return;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, view, [view] {
        int needed = 0;
        for (int column = 0; column < view->header()->count(); ++column) {
            if (column > 0)
                view->resizeColumnToContents(column);
            needed += view->columnWidth(column);
        }
        // The dialog widens to show them all, as far as the screen lets it.
        const int missing = needed + view->verticalScrollBar()->sizeHint().width() + 2 - view->viewport()->width();
        QWidget* window = view->window();
        if (missing > 0 && window->screen())
            window->resize(qMin(window->width() + missing, window->screen()->availableGeometry().width()),
                           window->height());
    });
}

// What QFileDialog's static functions do, with the detail columns fitted.
QString runFileDialog(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                      QFileDialog::AcceptMode acceptMode, QFileDialog::FileMode fileMode, QString* selectedFilter)
{
    QFileDialog dialog(ownerOf(parent), caption, QString(), filter);
    dialog.setAcceptMode(acceptMode);
    dialog.setFileMode(fileMode);
    if (fileMode == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    // A path to a file opens its folder with the file chosen.
    const QFileInfo start(dir);
    if (!dir.isEmpty() && !start.isDir()) {
        dialog.setDirectory(start.absolutePath());
        dialog.selectFile(start.fileName());
    } else if (!dir.isEmpty()) {
        dialog.setDirectory(dir);
    }
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    fitDetailColumns(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().value(0);
}

} // namespace

UserPrompts::Button WidgetPrompts::message(QWidget* parent, Icon icon, const QString& title, const QString& text,
                                           Buttons buttons, Button defaultButton)
{
    return Button(styledMessage(parent, icon, title, text, buttons, defaultButton, MessageStyle()));
}

int WidgetPrompts::styledMessage(QWidget* parent, Icon icon, const QString& title, const QString& text,
                                 Buttons buttons, Button defaultButton, const MessageStyle& style)
{
    return IconMessageBox::showBox(ownerOf(parent), icon, title, text, QMessageBox::StandardButtons(int(buttons)),
                                   QMessageBox::StandardButton(defaultButton), style);
}

int WidgetPrompts::tableMessage(QWidget* parent, Icon icon, const QString& title, const QString& text,
                                const QStringList& columns, const QList<QStringList>& rows, Buttons buttons,
                                Button defaultButton)
{
    TableMessageDialog dialog(IconMessageBox::iconFor(icon), ownerOf(parent), title, text, columns, rows,
                              QMessageBox::StandardButtons(int(buttons)), QMessageBox::StandardButton(defaultButton));
    return dialog.exec();
}

int WidgetPrompts::getInt(QWidget* parent, const QString& title, const QString& label, int value, int minimum,
                          int maximum, int step, bool* ok)
{
    return QInputDialog::getInt(ownerOf(parent), title, label, value, minimum, maximum, step, ok);
}

QString WidgetPrompts::getText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                               bool* ok)
{
    return QInputDialog::getText(ownerOf(parent), title, label, QLineEdit::Normal, text, ok);
}

QString WidgetPrompts::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                       const QString& filter)
{
    return runFileDialog(parent, caption, dir, filter, QFileDialog::AcceptOpen, QFileDialog::ExistingFile, nullptr);
}

QString WidgetPrompts::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                       const QString& filter, QString* selectedFilter)
{
    return runFileDialog(parent, caption, dir, filter, QFileDialog::AcceptSave, QFileDialog::AnyFile, selectedFilter);
}

QString WidgetPrompts::getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    return runFileDialog(parent, caption, dir, QString(), QFileDialog::AcceptOpen, QFileDialog::Directory, nullptr);
}

int WidgetPrompts::choose(QWidget* parent, Icon icon, const QString& title, const QString& text,
                          const QStringList& buttonTexts, int defaultIndex, int escapeIndex)
{
    QMessageBox box(ownerOf(parent));
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::NoIcon: break;
    }
    QList<QAbstractButton*> buttons;
    for (int i = 0; i < buttonTexts.size(); ++i) {
        const QMessageBox::ButtonRole role = i == escapeIndex    ? QMessageBox::RejectRole
                                             : i == defaultIndex ? QMessageBox::AcceptRole
                                                                 : QMessageBox::DestructiveRole;
        QPushButton* button = box.addButton(buttonTexts.at(i), role);
        if (i == defaultIndex)
            box.setDefaultButton(button);
        if (i == escapeIndex)
            box.setEscapeButton(button);
        buttons.append(button);
    }
    box.exec();
    const int chosen = buttons.indexOf(box.clickedButton());
    return chosen >= 0 ? chosen : escapeIndex;
}

namespace {
// A modal progress dialog; it shows at once and processes events as its value changes.
class WidgetPromptsProgress : public UserPrompts::Progress
{
public:
    WidgetPromptsProgress(QWidget* parent, const QString& title, const QString& label, const QString& cancelText,
                          int minimum, int maximum)
        : m_dialog(label, cancelText, minimum, maximum, parent)
    {
        m_dialog.setWindowTitle(title);
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(0);
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
        m_dialog.show();
    }
    void setValue(int value) override { m_dialog.setValue(value); }
    bool wasCanceled() const override { return m_dialog.wasCanceled(); }

private:
    QProgressDialog m_dialog;
};
} // namespace

std::unique_ptr<UserPrompts::Progress> WidgetPrompts::progress(QWidget* parent, const QString& title,
                                                               const QString& label, const QString& cancelText,
                                                               int minimum, int maximum)
{
    return std::make_unique<WidgetPromptsProgress>(ownerOf(parent), title, label, cancelText, minimum, maximum);
}
