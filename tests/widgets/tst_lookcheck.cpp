// The walking check of the galleries (support/widgets/lookcheck.h) finds each kind of fault
// by itself: every case builds a small window that shows one fault, and the same window
// mended must read clean.

#include "support/widgets/lookcheck.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QOpenGLContext>
#include <QPainter>
#include <QQuickWidget>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The dark tones the checks are read on; a case may set the light ones.
QPalette tones(bool light)
{
    QPalette palette;
    const QColor window = light ? QColor(0xf0, 0xef, 0xed) : QColor(0x3e, 0x3e, 0x3e);
    const QColor text = light ? QColor(0x1e, 0x1e, 0x1e) : QColor(0xd2, 0xd2, 0xd2);
    const QColor base = light ? QColor(Qt::white) : QColor(0x26, 0x26, 0x26);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    const QColor greyed = light ? QColor(0xa0, 0xa0, 0xa4) : QColor(0x70, 0x70, 0x70);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, greyed);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, greyed);
    palette.setColor(QPalette::Disabled, QPalette::Text, greyed);
    return palette;
}

// A window holding `content` in a margin of its own, so controls have surroundings.
std::unique_ptr<QWidget> framed(QWidget* content, const QSize& size = QSize(360, 200))
{
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(content);
    layout->addStretch();
    window->resize(size);
    return window;
}

// A widget that paints a unit beside its scale itself, as a timeline does.
class ScaleWidget : public QWidget
{
public:
    explicit ScaleWidget(const QColor& ink)
        : m_ink(ink)
    {
        setMinimumSize(200, 40);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(m_ink);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("[m,s]"));
    }

private:
    QColor m_ink;
};

// A table whose cells show an icon in the colour given, on a light green.
QTableWidget* iconCells(const QColor& ink)
{
    auto* table = new QTableWidget(2, 1);
    QPixmap mark(16, 16);
    mark.fill(Qt::transparent);
    {
        QPainter painter(&mark);
        painter.setPen(QPen(ink, 3));
        painter.drawLine(2, 8, 14, 8);
        painter.drawLine(8, 2, 8, 14);
    }
    for (int row = 0; row < 2; ++row) {
        auto* item = new QTableWidgetItem(QIcon(mark), QString());
        item->setBackground(QColor(0x90, 0xee, 0x90));
        table->setItem(row, 0, item);
    }
    return table;
}

// A plus sign in the colour given, for a button that shows only its icon.
QIcon mark(const QColor& ink)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setPen(QPen(ink, 4));
        painter.drawLine(3, 12, 21, 12);
        painter.drawLine(12, 3, 12, 21);
        painter.setPen(QPen(ink.darker(110), 1));
        painter.drawPoint(1, 1);
    }
    return QIcon(pixmap);
}

// A delegate of a view's own that elides its value to the cell, as the RDM table's does.
class ElidingDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect room = option.rect.adjusted(3, 0, -3, 0);
        const QString text = option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, room.width());
        painter->save();
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(room, Qt::AlignVCenter | Qt::AlignLeft, text);
        painter->restore();
    }
};

// A delegate of a view's own that draws its value whole, centred in the cell, as a
// serial number or an address is drawn: a narrow column cuts it at both edges.
class CentringDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(option.rect, Qt::AlignCenter, index.data().toString());
        painter->restore();
    }
};

// A table of one fixed column `width` wide, its first cell showing `text`.
QTableWidget* oneColumn(const QString& text, int width)
{
    auto* table = new QTableWidget(2, 2);
    table->setItem(0, 0, new QTableWidgetItem(text));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setColumnWidth(0, width);
    table->setColumnWidth(1, 40);
    return table;
}

// A menu with an enabled and a disabled item, as the controller menu shows them while
// disconnected.
std::unique_ptr<QWidget> controllerMenu(const QString& styleSheet)
{
    auto menu = std::make_unique<QMenu>();
    menu->addAction(QStringLiteral("Connect"));
    menu->addAction(QStringLiteral("Disconnect"))->setEnabled(false);
    menu->addAction(QStringLiteral("Download configuration"))->setEnabled(false);
    menu->setStyleSheet(styleSheet);
    return menu;
}

// A touch-panel view: a page title in a QML scene of the window's grey.
std::unique_ptr<QWidget> quickView(const QString& ink)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page%1.qml").arg(ink.mid(1)));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return framed(new QLabel(QStringLiteral("no QML file")));
    file.write(QStringLiteral("import QtQuick 2.12\n"
                              "Rectangle { color: \"#3e3e3e\"; width: 300; height: 120\n"
                              "  Text { x: 20; y: 20; text: \"Page 1\"; font.pixelSize: 18; color: \"%1\" } }\n")
                   .arg(ink)
                   .toUtf8());
    file.close();
    auto* quick = new QQuickWidget;
    quick->setResizeMode(QQuickWidget::SizeRootObjectToView);
    quick->setSource(QUrl::fromLocalFile(path));
    quick->setMinimumSize(300, 120);
    return framed(quick, QSize(360, 200));
}

// The connection strip's controls in a row given `width`: below what they need, the
// layout keeps the live button's minimum width and lays it under the next button.
std::unique_ptr<QWidget> stripRow(int width)
{
    auto window = std::make_unique<QWidget>();
    auto* strip = new QWidget(window.get());
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Disconnected")));
    auto* live = new QToolButton;
    live->setText(QStringLiteral("Live mode"));
    live->setMinimumWidth(100);
    layout->addWidget(live);
    layout->addWidget(new QPushButton(QStringLiteral("Upload")));
    layout->addWidget(new QPushButton(QStringLiteral("Connect")));
    strip->setStyleSheet(QStringLiteral("QPushButton, QToolButton { border: 1px solid #a0a0a0; padding: 3px 8px; }"));
    strip->ensurePolished();
    const QSize wanted = strip->sizeHint();
    strip->setGeometry(12, 12, width > 0 ? width : wanted.width(), wanted.height());
    window->resize(strip->width() + 24, wanted.height() + 24);
    return window;
}

// The send dialog's controller box, `width` wide, its list as wide as the box (a plain
// list, not the menu some styles open) and eliding as `elide` says.
std::unique_ptr<QWidget> controllerBox(int width, Qt::TextElideMode elide)
{
    auto* combo = new QComboBox;
    combo->addItems({QStringLiteral("Main stage NV515"), QStringLiteral("emu1")});
    combo->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; border: 1px solid #a0a0a0; padding: 2px; }"));
    combo->view()->setTextElideMode(elide);
    combo->setFixedWidth(width);
    return framed(combo);
}

struct Case
{
    // Builds the window; `faulty` chooses the faulty or the mended form.
    std::function<std::unique_ptr<QWidget>(bool faulty)> build;
    bool light = false;
    // The screen the window must stay on, when the case is about it.
    QSize screen;
};

} // namespace

Q_DECLARE_METATYPE(Case)

class TestLookCheck : public QObject
{
    Q_OBJECT

    static QStringList faultsOf(QWidget* window, const QSize& screen = QSize())
    {
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return {QStringLiteral("not exposed")};
        QCoreApplication::processEvents();
        // A view drawn by a scene graph shows its first frame a turn later.
        if (window->findChild<QQuickWidget*>())
            QTest::qWait(200);
        return nvtest::lookFaults(window, QStringLiteral("case"), screen);
    }

private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void cleanup()
    {
        qApp->setStyleSheet(QString());
        QApplication::setPalette(tones(false));
    }

    void findsEachKind_data()
    {
        QTest::addColumn<Case>("testCase");
        QTest::addColumn<QString>("kind");

        // Ordinary texts too faint on what they are drawn on.
        QTest::newRow("label text") << Case{[](bool faulty) {
            auto* label = new QLabel(QStringLiteral("Fade in time:"));
            label->setStyleSheet(faulty ? QStringLiteral("color: #5a5a5a;") : QStringLiteral("color: #d2d2d2;"));
            return framed(label);
        }} << QStringLiteral("contrast: text");
        QTest::newRow("button text") << Case{[](bool faulty) {
            auto* button = new QPushButton(QStringLiteral("Upload"));
            button->setStyleSheet(faulty ? QStringLiteral("QPushButton { color: #6a6a6a; background: #505050; border: 1px solid #a0a0a0; padding: 4px 12px; }")
                                         : QStringLiteral("QPushButton { color: #f0f0f0; background: #505050; border: 1px solid #a0a0a0; padding: 4px 12px; }"));
            return framed(button);
        }} << QStringLiteral("contrast: text");
        QTest::newRow("item cell text") << Case{[](bool faulty) {
            auto* table = new QTableWidget(2, 1);
            table->horizontalHeader()->setStretchLastSection(true);
            for (int row = 0; row < 2; ++row) {
                auto* item = new QTableWidgetItem(QStringLiteral("Scene %1").arg(row + 1));
                item->setForeground(faulty ? QColor(0x3a, 0x3a, 0x3a) : QColor(0xd2, 0xd2, 0xd2));
                table->setItem(row, 0, item);
            }
            return framed(table, QSize(360, 240));
        }} << QStringLiteral("contrast: item");
        QTest::newRow("header text") << Case{[](bool faulty) {
            auto* table = new QTableWidget(2, 1);
            table->setHorizontalHeaderLabels({QStringLiteral("Scene")});
            table->horizontalHeader()->setStretchLastSection(true);
            table->horizontalHeader()->setStyleSheet(
                faulty ? QStringLiteral("QHeaderView::section { color: #555555; background: #3e3e3e; border: 1px solid #8c8c8c; }")
                       : QStringLiteral("QHeaderView::section { color: #e0e0e0; background: #3e3e3e; border: 1px solid #8c8c8c; }"));
            return framed(table, QSize(360, 240));
        }} << QStringLiteral("contrast: header");
        // A field whose edge and face melt into the window.
        QTest::newRow("control edge and face") << Case{[](bool faulty) {
            auto* edit = new QLineEdit(QStringLiteral("Scene 1"));
            edit->setStyleSheet(faulty ? QStringLiteral("QLineEdit { color: #d2d2d2; background: #444444; border: 1px solid #4a4a4a; }")
                                       : QStringLiteral("QLineEdit { color: #d2d2d2; background: #262626; border: 1px solid #8c8c8c; }"));
            return framed(edit);
        }} << QStringLiteral("contrast: edge or face");
        // Buttons that show only an icon, drawn in nearly the bar's grey.
        QTest::newRow("tool icon") << Case{[](bool faulty) {
            auto* button = new QToolButton;
            button->setIcon(mark(faulty ? QColor(0x4c, 0x4c, 0x4c) : QColor(0xe0, 0xe0, 0xe0)));
            button->setIconSize(QSize(24, 24));
            button->setAutoRaise(true);
            return framed(button);
        }} << QStringLiteral("contrast: icon");
        QTest::newRow("button icon") << Case{[](bool faulty) {
            auto* button = new QPushButton;
            button->setIcon(mark(faulty ? QColor(0x58, 0x58, 0x58) : QColor(0xe0, 0xe0, 0xe0)));
            button->setIconSize(QSize(24, 24));
            button->setStyleSheet(QStringLiteral("QPushButton { background: #505050; border: 1px solid #a0a0a0; padding: 4px; }"));
            return framed(button);
        }} << QStringLiteral("contrast: icon");
        // A caption given less height than its line.
        QTest::newRow("label cut in height") << Case{[](bool faulty) {
            auto* label = new QLabel(QStringLiteral("Master value"));
            label->setFixedHeight(faulty ? 7 : label->sizeHint().height());
            return framed(label);
        }} << QStringLiteral("px of height");
        // A touch-panel view's text too faint on its page.
        QTest::newRow("touch-panel view text") << Case{[](bool faulty) {
            return quickView(faulty ? QStringLiteral("#4a4a4a") : QStringLiteral("#d2d2d2"));
        }} << QStringLiteral("contrast: text \"Page 1\"");
        // Disabled menu items drawn as the enabled ones, on both skins' tones.
        QTest::newRow("disabled menu item") << Case{[](bool faulty) {
            return controllerMenu(faulty ? QStringLiteral("QMenu { border: 1px solid #8c8c8c; }"
                                                          "QMenu::item { color: #d2d2d2; padding: 4px 24px; }")
                                         : QStringLiteral("QMenu { border: 1px solid #8c8c8c; }"
                                                          "QMenu::item { color: #d2d2d2; padding: 4px 24px; }"
                                                          "QMenu::item:disabled { color: #707070; }"));
        }} << QStringLiteral("disabled state: menu item \"Disconnect\"");
        QTest::newRow("disabled menu item, light") << Case{[](bool faulty) {
            return controllerMenu(faulty ? QStringLiteral("QMenu { border: 1px solid #707070; }"
                                                          "QMenu::item { color: #1e1e1e; padding: 4px 24px; }")
                                         : QStringLiteral("QMenu { border: 1px solid #707070; }"
                                                          "QMenu::item { color: #1e1e1e; padding: 4px 24px; }"
                                                          "QMenu::item:disabled { color: #8a8a8a; }"));
        }, true} << QStringLiteral("disabled state: menu item \"Disconnect\"");
        // A menu item too faint to read.
        QTest::newRow("menu item text") << Case{[](bool faulty) {
            return controllerMenu(faulty ? QStringLiteral("QMenu { border: 1px solid #8c8c8c; }"
                                                          "QMenu::item { color: #5e5e5e; padding: 4px 24px; }"
                                                          "QMenu::item:disabled { color: #3e3e3e; }")
                                         : QStringLiteral("QMenu { border: 1px solid #8c8c8c; }"
                                                          "QMenu::item { color: #d2d2d2; padding: 4px 24px; }"
                                                          "QMenu::item:disabled { color: #707070; }"));
        }} << QStringLiteral("contrast: menu item \"Connect\"");
        // A window whose content needs more than the screen: it grows past its edge.
        QTest::newRow("window larger than the screen") << Case{[](bool faulty) {
            auto* row = new QWidget;
            row->setMinimumWidth(faulty ? 700 : 300);
            return framed(row, QSize(400, 200));
        }, false, QSize(640, 480)} << QStringLiteral("screen: the window is");
        // An indicator as dark as the window around it.
        QTest::newRow("check box indicator") << Case{[](bool faulty) {
            auto* box = new QCheckBox(QStringLiteral("Loop"));
            box->setStyleSheet(faulty ? QStringLiteral("QCheckBox::indicator { border: 1px solid #313131; background: #313131; }")
                                      : QStringLiteral("QCheckBox::indicator { border: 1px solid #b0b0b0; background: #262626; }"
                                                       "QCheckBox::indicator:checked { background: #4b93e8; }"));
            return framed(box);
        }} << QStringLiteral("indicator:");
        // A tick the box cannot be told by.
        QTest::newRow("check box state") << Case{[](bool faulty) {
            auto* box = new QCheckBox(QStringLiteral("Loop"));
            box->setChecked(true);
            box->setStyleSheet(faulty ? QStringLiteral("QCheckBox::indicator { border: 1px solid #b0b0b0; background: #262626; }"
                                                       "QCheckBox::indicator:checked { background: #303030; }")
                                      : QStringLiteral("QCheckBox::indicator { border: 1px solid #b0b0b0; background: #262626; }"
                                                       "QCheckBox::indicator:checked { background: #4b93e8; }"));
            return framed(box);
        }} << QStringLiteral("checked state:");
        // Exclusive buttons of a group, the checked one drawn as the others.
        QTest::newRow("exclusive buttons") << Case{[](bool faulty) {
            auto* row = new QWidget;
            auto* layout = new QHBoxLayout(row);
            auto* group = new QButtonGroup(row);
            for (const QString& text : {QStringLiteral("None"), QStringLiteral("Solid")}) {
                auto* button = new QPushButton(text);
                button->setCheckable(true);
                group->addButton(button);
                layout->addWidget(button);
            }
            group->buttons().first()->setChecked(true);
            row->setStyleSheet(faulty ? QStringLiteral("QPushButton { background: #505050; border: 1px solid #8c8c8c; }")
                                      : QStringLiteral("QPushButton { background: #505050; border: 1px solid #8c8c8c; }"
                                                       "QPushButton:checked { background: #9cc0f0; color: black; }"));
            return framed(row);
        }} << QStringLiteral("checked state:");
        // A disabled field in the enabled field's colours.
        QTest::newRow("disabled field") << Case{[](bool faulty) {
            auto* edit = new QLineEdit(QStringLiteral("250 ms"));
            edit->setEnabled(false);
            edit->setStyleSheet(faulty ? QStringLiteral("QLineEdit { color: #d2d2d2; border: 1px solid #8c8c8c; }")
                                       : QStringLiteral("QLineEdit { color: #d2d2d2; border: 1px solid #8c8c8c; }"
                                                        "QLineEdit:disabled { color: #707070; border-color: #5a5a5a; }"));
            return framed(edit);
        }} << QStringLiteral("disabled state:");
        // A caption cut by the room it is given.
        QTest::newRow("label cut") << Case{[](bool faulty) {
            auto* label = new QLabel(QStringLiteral("Manufacturer"));
            label->setFixedWidth(faulty ? 30 : label->sizeHint().width());
            return framed(label);
        }} << QStringLiteral("cut:");
        // A text a widget paints itself, too faint on the window.
        QTest::newRow("painted text") << Case{[](bool faulty) {
            return framed(new ScaleWidget(faulty ? QColor(0x48, 0x48, 0x48) : QColor(0xd2, 0xd2, 0xd2)));
        }} << QStringLiteral("contrast: painted text \"[m,s]\"");
        // Blue icons on green cells.
        QTest::newRow("icon in a cell") << Case{[](bool faulty) {
            return framed(iconCells(faulty ? QColor(0x4b, 0x93, 0xe8) : QColor(0x10, 0x30, 0x60)), QSize(360, 240));
        }} << QStringLiteral("contrast: icon in a cell");
        // A header section narrower than its title.
        QTest::newRow("header cut") << Case{[](bool faulty) {
            auto* table = new QTableWidget(2, 2);
            table->setHorizontalHeaderLabels({QStringLiteral("Rise"), QStringLiteral("Manufacturer")});
            table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
            table->setColumnWidth(0, 60);
            table->setColumnWidth(1, faulty ? 40 : 160);
            table->setMinimumWidth(300);
            return framed(table, QSize(360, 240));
        }} << QStringLiteral("cut: header");
        // A button's label narrower than the button but wider than the room inside its edge
        // and padding, where the style cuts it.
        QTest::newRow("button cut by its padding") << Case{[](bool faulty) {
            auto* button = new QPushButton(QStringLiteral("Manage remote"));
            button->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #a0a0a0; padding: 4px 12px; }"));
            button->ensurePolished();
            // A width of its own, as a common minimum width gives it in a squeezed column.
            const int text = button->fontMetrics().horizontalAdvance(button->text());
            button->setFixedWidth(faulty ? text + 8 : button->sizeHint().width());
            return framed(button);
        }} << QStringLiteral("cut: text \"Manage remote\"");
        // A value the plain delegate elides to a column too narrow for it.
        QTest::newRow("cell elided") << Case{[](bool faulty) {
            return framed(oneColumn(QStringLiteral("192.168.100.254"), faulty ? 50 : 200), QSize(360, 240));
        }} << QStringLiteral("cut: item \"192.168.100.254\"");
        // A value a delegate of its own draws whole, cut by a column too narrow for it.
        QTest::newRow("cell cut") << Case{[](bool faulty) {
            auto* table = oneColumn(QStringLiteral("21140042"), faulty ? 40 : 200);
            table->setItemDelegateForColumn(0, new CentringDelegate(table));
            return framed(table, QSize(360, 240));
        }} << QStringLiteral("cut: painted text \"21140042\"");
        // A value a delegate of its own elides to its column.
        QTest::newRow("elided cell") << Case{[](bool faulty) {
            auto* table = new QTableWidget(2, 1);
            table->setItemDelegate(new ElidingDelegate(table));
            table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("DIMMER_AC_INCANDESCENT")));
            table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
            table->setColumnWidth(0, faulty ? 90 : 360);
            return framed(table, QSize(460, 240));
        }} << QStringLiteral("cut: painted text");
        // Tabs that do not fit: scroll arrows.
        QTest::newRow("tabs scroll") << Case{[](bool faulty) {
            auto* tabs = new QTabWidget;
            for (const QString& text : {QStringLiteral("Settings"), QStringLiteral("Project"), QStringLiteral("Addressing"),
                                        QStringLiteral("Simulation")})
                tabs->addTab(new QWidget, text);
            tabs->setFixedWidth(faulty ? 150 : 420);
            return framed(tabs, QSize(460, 200));
        }} << QStringLiteral("tabs scroll:");
        // A tool bar too narrow for its tools.
        QTest::newRow("tool bar folds") << Case{[](bool faulty) {
            auto* bar = new QToolBar;
            for (int i = 0; i < 8; ++i)
                bar->addAction(QStringLiteral("Tool %1").arg(i));
            bar->setFixedWidth(faulty ? 120 : bar->sizeHint().width() + 20);
            return framed(bar, QSize(faulty ? 200 : bar->sizeHint().width() + 60, 120));
        }} << QStringLiteral("tool bar folds:");
        // A button squeezed below its minimum size hint.
        QTest::newRow("narrow") << Case{[](bool faulty) {
            auto window = std::make_unique<QWidget>();
            window->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #a0a0a0; padding: 4px 10px; }"));
            auto* button = new QPushButton(QStringLiteral("Description"), window.get());
            button->ensurePolished();
            button->setGeometry(12, 12, faulty ? 40 : button->minimumSizeHint().width() + 4,
                                button->minimumSizeHint().height());
            window->resize(300, 100);
            return window;
        }} << QStringLiteral("narrow:");
        // A bar placed at its full width in a narrower parent, as a flow of bars does.
        QTest::newRow("cut by its parent") << Case{[](bool faulty) {
            auto window = std::make_unique<QWidget>();
            auto* row = new QWidget(window.get());
            row->setGeometry(12, 12, faulty ? 120 : 260, 40);
            auto* field = new QLineEdit(QStringLiteral("00:00:00.050"), row);
            field->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #a0a0a0; }"));
            field->setGeometry(0, 4, 220, field->sizeHint().height());
            window->resize(300, 80);
            return window;
        }} << QStringLiteral("cut: reaches");
        // A form wider than the room it has.
        QTest::newRow("scrolls sideways") << Case{[](bool faulty) {
            auto* area = new QScrollArea;
            auto* content = new QWidget;
            content->setMinimumSize(faulty ? 600 : 200, 80);
            area->setWidget(content);
            area->setWidgetResizable(true);
            return framed(area, QSize(360, 200));
        }} << QStringLiteral("scrolls sideways:");
        // Controls of a row laid under each other, as the connection strip's were.
        QTest::newRow("overlap") << Case{[](bool faulty) { return stripRow(faulty ? 200 : 0); }}
                                 << QStringLiteral("overlap: drawn over");
        // A frame, a scroll area and a stacked widget hold their content over themselves.
        QTest::newRow("overlap, by design") << Case{[](bool faulty) {
            auto* frame = new QFrame;
            frame->setFrameShape(QFrame::Box);
            auto* layout = new QVBoxLayout(frame);
            auto* area = new QScrollArea;
            auto* content = new QLabel(QStringLiteral("Scene 1"));
            area->setWidget(content);
            layout->addWidget(area);
            auto* pages = new QStackedWidget;
            pages->addWidget(new QLabel(QStringLiteral("Page 1")));
            pages->addWidget(new QLabel(QStringLiteral("Page 2")));
            layout->addWidget(pages);
            if (faulty) {
                auto* over = new QPushButton(QStringLiteral("Over"), frame);
                over->setGeometry(4, 4, 80, 30);
            }
            return framed(frame, QSize(360, 240));
        }} << QStringLiteral("overlap: drawn over");
        // A drop-down whose list is as wide as its narrow box: the list elides the long
        // name, or cuts it at its edge.
        QTest::newRow("drop-down elides") << Case{[](bool faulty) {
            return controllerBox(faulty ? 70 : 220, Qt::ElideMiddle);
        }} << QStringLiteral("drop-down cut: entry \"Main stage NV515\" drawn as");
        QTest::newRow("drop-down cuts") << Case{[](bool faulty) {
            return controllerBox(faulty ? 70 : 220, Qt::ElideNone);
        }} << QStringLiteral("drop-down cut: entry \"Main stage NV515\" needs");
        // A dark panel left on the light skin.
        QTest::newRow("dark area on the light skin") << Case{[](bool faulty) {
            auto* panel = new QFrame;
            panel->setAutoFillBackground(true);
            QPalette palette = panel->palette();
            palette.setColor(QPalette::Window, faulty ? QColor(0x37, 0x37, 0x37) : QColor(0xe4, 0xe4, 0xe4));
            panel->setPalette(palette);
            panel->setMinimumHeight(80);
            return framed(panel);
        }, true} << QStringLiteral("skin: area");
        // Cells a delegate paints in the dark skin's grey on the light skin.
        QTest::newRow("dark cells on the light skin") << Case{[](bool faulty) {
            auto* table = new QTableWidget(3, 2);
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 2; ++column) {
                    auto* item = new QTableWidgetItem(QString::number(row * 2 + column + 1));
                    item->setBackground(faulty ? QColor(0x50, 0x50, 0x50) : QColor(0xf4, 0xf4, 0xf4));
                    item->setForeground(faulty ? QColor(Qt::white) : QColor(Qt::black));
                    table->setItem(row, column, item);
                }
            }
            return framed(table, QSize(360, 240));
        }, true} << QStringLiteral("skin: cell");
    }

    void findsEachKind()
    {
        QFETCH(Case, testCase);
        QFETCH(QString, kind);
        QApplication::setPalette(tones(testCase.light));
        const std::unique_ptr<QWidget> faulty = testCase.build(true);
        const QStringList found = faultsOf(faulty.get(), testCase.screen);
        QVERIFY2(found.filter(kind).size() > 0, qPrintable(found.join(QLatin1Char('\n'))));
        faulty->hide();
        const std::unique_ptr<QWidget> mended = testCase.build(false);
        const QStringList left = faultsOf(mended.get(), testCase.screen);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    }

    // Reading a checked control's other state or a disabled control enabled leaves both as
    // they were, and no signal tells anyone.
    void leavesStatesAsTheyWere()
    {
        QApplication::setPalette(tones(false));
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        auto* group = new QButtonGroup(row);
        auto* first = new QRadioButton(QStringLiteral("None"));
        auto* second = new QRadioButton(QStringLiteral("Solid"));
        auto* partial = new QCheckBox(QStringLiteral("Some"));
        partial->setTristate(true);
        partial->setCheckState(Qt::PartiallyChecked);
        auto* off = new QSpinBox;
        off->setEnabled(false);
        group->addButton(first);
        group->addButton(second);
        first->setChecked(true);
        for (QWidget* widget : {static_cast<QWidget*>(first), static_cast<QWidget*>(second),
                                static_cast<QWidget*>(partial), static_cast<QWidget*>(off)})
            layout->addWidget(widget);
        const std::unique_ptr<QWidget> window = framed(row, QSize(420, 120));
        int told = 0;
        connect(group, qOverload<QAbstractButton*, bool>(&QButtonGroup::buttonToggled), this, [&told] { ++told; });
        connect(partial, &QCheckBox::stateChanged, this, [&told] { ++told; });
        faultsOf(window.get());
        QVERIFY(first->isChecked());
        QVERIFY(!second->isChecked());
        QVERIFY(group->exclusive());
        QVERIFY(first->autoExclusive());
        QCOMPARE(partial->checkState(), Qt::PartiallyChecked);
        QVERIFY(!off->isEnabled());
        QCOMPARE(told, 0);
    }

    // A menu without an edge melts into the window it opens over.
    void menuEdge()
    {
        QApplication::setPalette(tones(false));
        QMenu menu;
        menu.addAction(QStringLiteral("Preferences"));
        menu.setStyleSheet(QStringLiteral("QMenu { background: #3e3e3e; border: none; }"));
        QVERIFY(faultsOf(&menu).filter(QStringLiteral("menu edge:")).size() == 1);
        menu.hide();
        menu.setStyleSheet(QStringLiteral("QMenu { background: #3e3e3e; border: 1px solid #a0a0a0; }"));
        QVERIFY(faultsOf(&menu).filter(QStringLiteral("menu edge:")).isEmpty());
    }
};

NV_TEST_MAIN(TestLookCheck)
#include "tst_lookcheck.moc"
