/*
 * Runs the common life of the look dialogs: frame, QML view, loading and writing back. A derived
 * constructor fills m_content, then calls createQuickWidget() and applyDefaultGeometry().
 * setWidgetItem() loads the editors first and then tells the view to copy the item; accept() has
 * the view write its copy into the remembered item. The item is held by plain pointer, so it has
 * to outlive its use by the dialog.
 */
#include "touchpanel/editors/tpwidgetitemeditbasedialog.h"

#include "core/userprompts.h"
#include "touchpanel/editors/tpitemeditquickwidget.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlContext>
#include <QQuickItem>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcItemEditDialog, "nv.touchpanel.itemedit")

TpWidgetItemEditBaseDialog::TpWidgetItemEditBaseDialog(QWidget* parent)
    : QDialog(parent)
{
    m_layout = new QVBoxLayout(this);
    m_scrollArea = new QScrollArea(this);
    m_content = new QWidget;
    m_scrollArea->setWidget(m_content);
    // Lets the content grow with the scroll area; scroll bars appear only when it cannot shrink
    // any further.
    m_scrollArea->setWidgetResizable(true);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_layout->addWidget(m_scrollArea);
    m_layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &TpWidgetItemEditBaseDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &TpWidgetItemEditBaseDialog::reject);
}

// The view reads the editors until it is gone, so it goes first.
TpWidgetItemEditBaseDialog::~TpWidgetItemEditBaseDialog()
{
    // Without this the view would be destroyed along with the other child widgets, possibly after
    // editors it is bound to. Deleting a child removes it from its parent, so it is not deleted
    // twice, and a null pointer is harmless.
    delete m_quickWidget;
}

TpItemEditQuickWidget* TpWidgetItemEditBaseDialog::createQuickWidget(
    const QList<QPair<QString, QObject*>>& contextProperties, const QString& source)
{
    m_quickWidget = new TpItemEditQuickWidget;
    // Bindings are evaluated while the source loads, so a name set afterwards would be undefined
    // at that point.
    for (const auto& property : contextProperties)
        m_quickWidget->rootContext()->setContextProperty(property.first, property.second);
    m_quickWidget->setSource(QUrl(source));
    // A failed load is only logged here and the view is still returned, so the dialog opens;
    // accept() deals with the missing root later.
    if (!m_quickWidget->rootObject()) {
        for (const QQmlError& error : m_quickWidget->errors())
            qCWarning(lcItemEditDialog) << error.toString();
    }
    return m_quickWidget;
}

void TpWidgetItemEditBaseDialog::applyDefaultGeometry()
{
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->geometry();
    // On a 1920 x 1080 screen at the origin this gives 900 x 864, placed at (510, 108). Centring
    // on the screen's own rectangle keeps the dialog on that screen in a multi-monitor desktop.
    QRect rect(0, 0, 900, static_cast<int>(available.height() * 0.8));
    rect.moveCenter(available.center());
    setGeometry(rect);
}

void TpWidgetItemEditBaseDialog::setTargetWidgetWidth(int width)
{
    // Stops repeated signals and binding loops: on a new dialog, setting 200 emits nothing because
    // that is the initial width.
    if (width == m_targetWidgetWidth)
        return;
    m_targetWidgetWidth = width;
    emit targetWidgetWidthChanged(width);
}

void TpWidgetItemEditBaseDialog::setTargetWidgetHeight(int height)
{
    if (height == m_targetWidgetHeight)
        return;
    m_targetWidgetHeight = height;
    emit targetWidgetHeightChanged(height);
}

void TpWidgetItemEditBaseDialog::setOrientation(Qt::Orientation orientation)
{
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    emit orientationChanged(orientation);
}

void TpWidgetItemEditBaseDialog::setWidgetItem(TpWidgetItem* item)
{
    // Stored before the check, so widgetItem() returns the item even when its kind does not match
    // and nothing is loaded.
    m_sourceItem = item;
    if (!item || item->itemType() != itemKind())
        return;
    loadEditors(item);
    // Comes after loadEditors(), so the editors already hold the item's values when the view makes
    // its copy.
    if (QQuickItem* root = m_quickWidget ? m_quickWidget->rootObject() : nullptr)
        QMetaObject::invokeMethod(root, "copyFromSourceItem", Qt::AutoConnection, Q_ARG(TpWidgetItem*, item));
}

void TpWidgetItemEditBaseDialog::accept()
{
    QQuickItem* root = m_quickWidget ? m_quickWidget->rootObject() : nullptr;
    // Without a root object there is no edited copy to write, so the user is told and the dialog
    // ends as rejected.
    if (!root) {
        UserPrompts::instance()->message(this, UserPrompts::Icon::Warning, windowTitle(),
                                         tr("The preview of this look could not be loaded. The look is left as it was."));
        QDialog::reject();
        return;
    }
    // View and dialog live in the same thread, so the call runs directly and the item is updated
    // before the accepted signal goes out. With no item set, the dialog just closes as accepted.
    if (m_sourceItem)
        QMetaObject::invokeMethod(root, "updateSourceItem", Qt::AutoConnection, Q_ARG(TpWidgetItem*, m_sourceItem));
    QDialog::accept();
}

void TpWidgetItemEditBaseDialog::reject()
{
    QDialog::reject();
}
