/*
 * Edits one palette, m_palette, through two combo boxes that select a colour group and role and an
 * editor that shows the colour at that place. A change of either box loads the editor from the
 * palette, and a change in the editor writes back to the same place. Opening a file or deriving a
 * palette from one colour replaces m_palette as a whole, after which slotCombosChanged() must run
 * so that the editor shows the new value.
 */
#include "widgets/paletteeditor.h"

#include "core/userprompts.h"
#include "widgets/coloreditor.h"
#include "widgets/colorwheel.h"
#include "widgets/emptydialog.h"
#include "widgets/nvbutton.h"
#include "widgets/previewdialog.h"

#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMetaEnum>
#include <QSaveFile>
#include <QVBoxLayout>

PaletteEditor::PaletteEditor(QWidget* parent) : QDialog(parent)
{
    setStyleSheet(QString());
    auto* menuBar = new QMenuBar;
    QMenu* fileMenu = menuBar->addMenu(tr("File"));
    fileMenu->addAction(tr("Open"), this, &PaletteEditor::openPaletteFile);
    fileMenu->addAction(tr("Save"), this, &PaletteEditor::savePaletteFile);
    menuBar->addAction(tr("From color"), this, &PaletteEditor::slotPaletteFromColor);

    m_groupCombo = new QComboBox;
    m_groupCombo->addItem(tr("Disabled"), QVariant::fromValue(QPalette::Disabled));
    m_groupCombo->addItem(tr("Active / Normal"), QVariant::fromValue(QPalette::Active));
    m_groupCombo->addItem(tr("Inactive"), QVariant::fromValue(QPalette::Inactive));
    m_roleCombo = new QComboBox;
    // Role names come from Qt's enum data, and the numeric value travels as item data for
    // selectedRole() to cast back, so the order of the entries does not matter.
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    for (int i = 0; i < roles.keyCount(); ++i)
        m_roleCombo->addItem(QString::fromLatin1(roles.key(i)), roles.value(i));
    m_colorEditor = new ColorEditor;
    auto* preview = new NvButton(tr("Preview"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(menuBar);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Color Group:")));
    row->addWidget(m_groupCombo);
    row->addWidget(new QLabel(tr("Color Role:")));
    row->addWidget(m_roleCombo);
    layout->addLayout(row);
    layout->addWidget(m_colorEditor);
    layout->addWidget(preview);

    connect(m_groupCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PaletteEditor::slotCombosChanged);
    connect(m_roleCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PaletteEditor::slotCombosChanged);
    connect(m_colorEditor, &AbstractColorEditor::colorChanged, this, &PaletteEditor::slotColorChanged);
    connect(preview, &QAbstractButton::clicked, this, &PaletteEditor::slotPreview);

    m_groupCombo->setCurrentIndex(m_groupCombo->findData(QVariant::fromValue(QPalette::Active)));
    m_roleCombo->setCurrentIndex(m_roleCombo->findData(int(QPalette::Window)));
    // Setting an index signals just when it changes, so this call loads the editor whatever the
    // boxes stood at.
    slotCombosChanged();
}

QPalette::ColorGroup PaletteEditor::selectedGroup() const
{
    return m_groupCombo->currentData().value<QPalette::ColorGroup>();
}

QPalette::ColorRole PaletteEditor::selectedRole() const
{
    return QPalette::ColorRole(m_roleCombo->currentData().toInt());
}

void PaletteEditor::slotCombosChanged()
{
    // Showing a colour is not an edit: a colorChanged sent from setColor would reach
    // slotColorChanged() and replace the stored brush, perhaps a gradient or texture, with a solid
    // one. The earlier blocking state is put back afterwards.
    const bool blocked = m_colorEditor->blockSignals(true);
    m_colorEditor->setColor(m_palette.brush(selectedGroup(), selectedRole()).color());
    m_colorEditor->blockSignals(blocked);
}

void PaletteEditor::slotColorChanged()
{
    m_palette.setBrush(selectedGroup(), selectedRole(), QBrush(m_colorEditor->getColor(), Qt::SolidPattern));
}

void PaletteEditor::slotPreview()
{
    // Modal and on the stack: exec() returns once the preview is closed, so it shows the palette
    // as it was when opened.
    PreviewDialog dialog(this);
    dialog.setWindowTitle(tr("Widget preview"));
    dialog.setPalette(m_palette);
    dialog.setStyleSheet(QString());
    dialog.exec();
}

void PaletteEditor::slotPaletteFromColor()
{
    auto* dialog = new EmptyDialog(this);
    dialog->setWindowTitle(tr("Color"));
    auto* wheel = new ColorWheel;
    dialog->setWidget(wheel);
    if (dialog->exec() == QDialog::Accepted) {
        // QPalette computes its roles from this one colour, so earlier edits are dropped.
        // Cancelling leaves them as they were.
        m_palette = QPalette(wheel->getColor());
        slotCombosChanged();
    }
    // The wheel goes first, after its colour has been read; a deleted child widget leaves its
    // parent, so deleting the dialog does not delete it twice.
    delete wheel;
    delete dialog;
}

bool PaletteEditor::readPalette(const QString& fileName, QPalette* palette, QString* error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = tr("Cannot open the palette file %1: %2").arg(fileName, file.errorString());
        return false;
    }
    QDataStream in(&file);
    // Read into a local first, so the caller's palette is unchanged when the file ends early or
    // does not decode. openPaletteFile() relies on this when it passes m_palette itself.
    QPalette read;
    in >> read;
    if (in.status() != QDataStream::Ok) {
        *error = tr("The file %1 is not a complete palette file.").arg(fileName);
        return false;
    }
    *palette = read;
    return true;
}

bool PaletteEditor::writePalette(const QString& fileName, const QPalette& palette, QString* error)
{
    // Written aside and put in place at the end, so a failed write leaves the old file whole.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = tr("Cannot write the palette file %1: %2").arg(fileName, file.errorString());
        return false;
    }
    // Reader and writer both use QDataStream's default version; a version set on one side must be
    // set on the other too.
    QDataStream out(&file);
    out << palette;
    // The stream is tested first, so after a failed write commit() is not reached and the
    // QSaveFile discards its temporary file when it goes out of scope.
    if (out.status() != QDataStream::Ok || !file.commit()) {
        *error = tr("Cannot write the palette file %1: %2").arg(fileName, file.errorString());
        return false;
    }
    return true;
}

void PaletteEditor::openPaletteFile()
{
    const QString fileName = UserPrompts::instance()->getOpenFileName(this, tr("Open palette"), QString(), QString());
    // An empty name means the user cancelled, which is no error and gets no message.
    if (fileName.isEmpty())
        return;
    QString error;
    if (!readPalette(fileName, &m_palette, &error)) {
        UserPrompts::instance()->warning(this, tr("Open palette"), error);
        return;
    }
    slotCombosChanged();
}

void PaletteEditor::savePaletteFile()
{
    const QString fileName = UserPrompts::instance()->getSaveFileName(this, tr("Save palette"), QString(), QString());
    if (fileName.isEmpty())
        return;
    QString error;
    if (!writePalette(fileName, m_palette, &error))
        UserPrompts::instance()->warning(this, tr("Save palette"), error);
}
