// Renders the common widgets, as the dark skin shows them, into gallery.png in the
// working folder, for a person to look at.

#include "core/apppaths.h"
#include "support/testenv.h"
#include "support/widgets/galleryskin.h"
#include "widgets/alignedcheckbox.h"
#include "widgets/alignmentoffsetwidget.h"
#include "widgets/coloreditor.h"
#include "widgets/colorimagepreview.h"
#include "widgets/customgriddelegate.h"
#include "widgets/customtableview.h"
#include "widgets/digitalclock.h"
#include "widgets/doublevalueslider.h"
#include "widgets/editlinewithcheckbox.h"
#include "widgets/elidedlabel.h"
#include "widgets/flowlayout.h"
#include "widgets/gradientsliderspinboxlabel.h"
#include "widgets/iconloader.h"
#include "widgets/iconmessagebox.h"
#include "widgets/iconnames.h"
#include "widgets/identityproxymodel.h"
#include "widgets/intlineedit.h"
#include "widgets/labelsliderdefaulttooltip.h"
#include "widgets/maintabbar.h"
#include "widgets/monocoloreditor.h"
#include "widgets/movingheadxywidget.h"
#include "widgets/multitoolbox.h"
#include "widgets/newnamedentitydialog.h"
#include "widgets/nvbutton.h"
#include "widgets/nvcombobox.h"
#include "widgets/nvmessagebox.h"
#include "widgets/nvroundcheckbutton.h"
#include "widgets/nvroundedcheckbutton.h"
#include "widgets/nvslider.h"
#include "widgets/nvspinbox.h"
#include "widgets/nvswitch.h"
#include "widgets/paletteeditor.h"
#include "widgets/passworddialog.h"
#include "widgets/previewdialog.h"
#include "widgets/selectiondialog.h"
#include "widgets/separatetabwidget.h"
#include "widgets/sliderspinbox.h"
#include "support/testregistry.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QtTest>

namespace {

// The box takes over the layout and the widgets in it. It has no parent itself yet, so the caller
// has to put it into a layout that ends up in a window.
QGroupBox* group(const QString& title, QLayout* layout)
{
    auto* box = new QGroupBox(title);
    box->setLayout(layout);
    return box;
}

// Lines up widgets from left to right without outer margins, so that a row starts at the same edge
// as a widget added directly. The stretch at the end takes the spare width and keeps the widgets
// from spreading out.
QWidget* row(std::initializer_list<QWidget*> widgets)
{
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets)
        layout->addWidget(w);
    layout->addStretch();
    return holder;
}

// Every icon in use, in its three states.
QImage iconSheet()
{
    const QStringList names = nvtest::flatIconNames() + nvtest::treeIconNames();
    const int columns = 6;
    const int cellWidth = 250;
    const int cellHeight = 40;
    // The number of rows is rounded up so that a last row that is not full still has room: 13
    // names in 6 columns give (13 + 5) / 6 = 3 rows, 120 pixels high, while 12 names give 2.
    QImage sheet(columns * cellWidth, ((names.size() + columns - 1) / columns) * cellHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is drawn.
    sheet.fill(QColor(0x3e, 0x3e, 0x3e));
    QPainter painter(&sheet);
    QFont font;
    // A size in pixels keeps the captions within their cells whatever the screen's resolution is.
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(QColor(0xd2, 0xd2, 0xd2));
    for (int i = 0; i < names.size(); ++i) {
        // Cells fill row by row, with 4 pixels kept free at the top and left: icon 7 is in column
        // 1 of row 1 and starts at 254, 44.
        const QPoint at((i % columns) * cellWidth + 4, (i / columns) * cellHeight + 4);
        const QIcon icon = IconLoader::getInstance()->getIcon(names.at(i));
        int x = at.x();
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Disabled}) {
            painter.drawPixmap(x, at.y(), icon.pixmap(QSize(32, 32), mode, QIcon::Off));
            // Each icon takes 32 pixels and a gap of 2, so after three states x is 102 past the
            // start of the cell's content.
            x += 34;
        }
        // The caption begins 104 pixels into the content and is 250 - 110 = 140 wide. With the
        // margin of 4 it ends at 248, just short of the next cell.
        painter.drawText(QRect(x + 2, at.y(), cellWidth - 110, 32), Qt::AlignVCenter, names.at(i));
    }
    return sheet;
}

// Shows a dialog without running it modally, checks its look under its class name, takes its
// picture and hides it again. The caller keeps the dialog and must not need it visible afterwards.
QImage grabDialog(QWidget* dialog)
{
    dialog->show();
    // QVERIFY returns without a value, so it can't be used in a function that returns an image; a
    // dialog that is not exposed only gives a warning here.
    if (!QTest::qWaitForWindowExposed(dialog))
        qWarning("dialog not exposed");
    nvtest::verifyLook(dialog, QLatin1String(dialog->metaObject()->className()));
    const QImage image = dialog->grab().toImage();
    dialog->hide();
    return image;
}

} // namespace

// One long test function builds the whole page. A failed QVERIFY leaves it at once, so such a run
// writes no picture.
class TestGallery : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the test function, so the skin is in place when the first widget is made.
    void initTestCase() { QVERIFY(nvtest::applyGallerySkin()); }

    void renderGallery()
    {
        // The window lives on the stack and ends up as parent of the groups put into its layout,
        // so the many widgets made with new go away with it.
        QWidget gallery;
        // Two rows of groups: the sheet fits a 1280 x 800 screen.
        auto* columns = new QGridLayout(&gallery);

        // Buttons and switches.
        auto* buttons = new QVBoxLayout;
        auto* checked = new NvRoundedCheckButton(QStringLiteral("SUNRISE"));
        checked->setChecked(true);
        auto* disabled = new NvRoundedCheckButton(QStringLiteral("SUNSET"));
        disabled->setEnabled(false);
        auto* day = new NvRoundCheckButton(QStringLiteral("12"));
        day->setChecked(true);
        auto* on = new NvSwitch;
        on->setChecked(true);
        auto* offDisabled = new NvSwitch;
        offDisabled->setEnabled(false);
        buttons->addWidget(row({new NvButton(QStringLiteral("Ok")),
                                new NvButton(IconLoader::getInstance()->getIcon("tool_add"), QStringLiteral("Add"))}));
        buttons->addWidget(row({new NvRoundedCheckButton(QStringLiteral("TIME")), checked, disabled}));
        buttons->addWidget(row({day, new NvRoundCheckButton(QStringLiteral("13")), new NvSwitch, on, offDisabled}));
        auto* flowHost = new QWidget;
        auto* flow = new FlowLayout(flowHost, 0, 6, 6);
        for (const char* text : {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"})
            flow->addWidget(new NvRoundedCheckButton(QLatin1String(text), flowHost));
        // The host's 260 pixels leave about 37 for each of the seven buttons, before any gap, to
        // show how the layout copes with a narrow space.
        flowHost->setFixedWidth(260);
        buttons->addWidget(flowHost);
        columns->addWidget(group(QStringLiteral("Buttons"), buttons), 0, 0);

        // Values.
        auto* values = new QVBoxLayout;
        auto* slider = new NvSlider(Qt::Horizontal);
        slider->setValue(60);
        auto* vertical = new NvSlider(Qt::Vertical);
        vertical->setValue(35);
        vertical->setFixedHeight(90);
        auto* spin = new NvSpinBox;
        spin->setValue(42);
        auto* combo = new NvComboBox;
        // Neither the combo box nor the proxy takes over a model it is given, so both models get
        // the combo box as parent and live as long as it does. The box sees the list only through
        // the proxy.
        auto* zones = new QStringListModel({"Hall", "Stage"}, combo);
        auto* proxy = new IdentityProxyModel(combo);
        proxy->setEmptyItemDescription(QStringLiteral("global"));
        proxy->setSourceModel(zones);
        combo->setModel(proxy);
        auto* percent = new SliderSpinBox;
        percent->setValue(75);
        auto* bars = new DoubleValueSlider;
        bars->setValues(180, 90);
        auto* elided = new ElidedLabel;
        elided->setText(QStringLiteral("Dimmer\nA caption far too long for the label"));
        elided->setFixedWidth(120);
        auto* number = new IntLineEdit;
        number->setValue(512);
        auto* speed = new LabelSliderDefault(QStringLiteral("Speed"));
        speed->setValues(1, 500, 20000);
        speed->setValue(3000);
        auto* hue = new LabelSliderDefaultToolTip(QStringLiteral("Hue"));
        hue->setLabel(QStringLiteral("Hue"));
        values->addWidget(slider);
        values->addWidget(row({vertical, bars, elided}));
        values->addWidget(row({spin, combo, number}));
        values->addWidget(percent);
        values->addWidget(speed);
        values->addWidget(hue);
        columns->addWidget(group(QStringLiteral("Values"), values), 0, 1);

        // Containers.
        auto* containers = new QVBoxLayout;
        auto* tabs = new SeparateTabWidget;
        // Each pair holds the icon name first and the caption second. The caption serves both as
        // the tab's title and as the text of its page.
        const char* const tabNames[][2] = {{"menu_project", "Project"}, {"menu_config", "Configuration"},
                                           {"menu_simulation", "Simulation"}};
        for (const auto& tab : tabNames)
            tabs->insertTab(tabs->count(), new QLabel(QLatin1String(tab[1])),
                            IconLoader::getInstance()->getIcon(QLatin1String(tab[0])), QLatin1String(tab[1]));
        tabs->setIconSize(IconLoader::mainTabIconSize);
        // Index 2 is Simulation, so this has to follow the loop that inserts the tabs.
        tabs->setTabEnabled(2, false);
        // As the window places it: every tab in sight, never scrolled.
        tabs->getTabBar()->setUsesScrollButtons(false);
        // The tab bar and the pages are two separate widgets here, so both go into the layout, the
        // bar first to stand above the pages.
        containers->addWidget(tabs->getTabBar());
        containers->addWidget(tabs);
        auto* toolBox = new MultiToolBox;
        toolBox->addItem(new QLabel(QStringLiteral("Scene 1\nScene 2")), QStringLiteral("Scenes"),
                         IconLoader::getInstance()->getIcon("Icon-16/elem-scene.svg"));
        toolBox->addItem(new QLabel(QStringLiteral("Mask 1")), QStringLiteral("Masks"),
                         IconLoader::getInstance()->getIcon("Icon-16/elem-mask.svg"));
        toolBox->addItem(new QLabel(QStringLiteral("Program 1")), QStringLiteral("Programs"),
                         IconLoader::getInstance()->getIcon("Icon-16/elem-program.svg"));
        toolBox->expandAll();
        // This has to come after expandAll(), which would open the section again. The section is
        // found by its title.
        toolBox->collapseItem(QStringLiteral("Masks"));
        toolBox->setMinimumHeight(180);
        containers->addWidget(toolBox);
        // A view does not own its model, so the window is made its parent.
        auto* grid = new QStandardItemModel(2, 4, &gallery);
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 4; ++c) {
                const QModelIndex index = grid->index(r, c);
                // Cells are numbered from 1 along the rows: row 1, column 2 gives 1 * 4 + 2 + 1 =
                // 7. No text is stored under the display role, so showing the number and the kind
                // is left to the delegate.
                grid->setData(index, QStringLiteral("DI %1").arg(r * 4 + c + 1), Qt::UserRole + 1);
                // Kind and background alternate like a chessboard by the parity of row plus
                // column. Row 1, column 2 has the odd sum 3, so it is a scene on green; its
                // neighbours are events on grey.
                grid->setData(index, (r + c) % 2 ? QStringLiteral("Scene") : QStringLiteral("Event"), Qt::UserRole + 2);
                grid->setData(index, QColor((r + c) % 2 ? "#497f4d" : "#373737"), Qt::BackgroundRole);
                grid->setData(index, QColor("#d2d2d2"), Qt::ForegroundRole);
            }
        }
        auto* table = new CustomTableView;
        table->setItemDelegate(new CustomGridDelegate(table));
        table->setModel(grid);
        containers->addWidget(table);
        columns->addWidget(group(QStringLiteral("Containers"), containers), 1, 0);

        // Fields.
        auto* fields = new QVBoxLayout;
        auto* password = new EditLineWithCheckBox(true);
        password->setText(QStringLiteral("secret"));
        password->setEchoMode(QLineEdit::Password);
        password->setModeVisible(true);
        password->setCheckToolTip(QStringLiteral("Copy from master"));
        auto* locked = new EditLineWithCheckBox(true);
        locked->setText(QStringLiteral("admin"));
        locked->setChecked(true);
        auto* centred = new AlignedCheckBox(Qt::AlignCenter);
        centred->setChecked(true);
        auto* offsets = new AlignmentOffsetWidget;
        offsets->setAlignment(Qt::AlignTop | Qt::AlignRight);
        fields->addWidget(password);
        fields->addWidget(locked);
        fields->addWidget(centred);
        fields->addWidget(offsets);
        auto* notice = new NvMessageBox;
        notice->setIcon(IconLoader::getInstance()->getIcon("Icon-32/warning.svg"), QSize(32, 32));
        notice->setText(QStringLiteral("Some items are open in an editor."));
        notice->addButton(new QPushButton(QStringLiteral("Deselect items")));
        notice->addButton(new QPushButton(QStringLiteral("Cancel")));
        // Plain widget flags make the message box a part of the column instead of a window of its
        // own.
        notice->setWindowFlags(Qt::Widget);
        fields->addWidget(notice);
        fields->addStretch();
        columns->addWidget(group(QStringLiteral("Fields and message box"), fields), 1, 1);

        // The window takes the size its content asks for, which also sets the size of the picture.
        gallery.resize(gallery.sizeHint());
        gallery.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gallery));
        // The look is checked while the window is on screen and before its picture is taken.
        nvtest::verifyLook(&gallery, QStringLiteral("widgets"));
        const QImage widgets = gallery.grab().toImage();

        // Colour pickers, the pan/tilt pad and the clock.
        QWidget colours;
        auto* colourColumns = new QHBoxLayout(&colours);
        auto* editor = new ColorEditor;
        editor->setColor(QColor(255, 128, 0));
        editor->setMinimumSize(300, 330);
        auto* sliderTab = new ColorEditor;
        // The second editor opens on its second tab, so that both pages can be seen in one
        // picture.
        sliderTab->getTabWidget()->setCurrentIndex(1);
        sliderTab->setColor(QColor(0x12, 0x80, 0xc0));
        auto* editors = new QVBoxLayout;
        editors->addWidget(editor);
        editors->addWidget(sliderTab);
        colourColumns->addWidget(group(QStringLiteral("Color editor"), editors));
        auto* levels = new QVBoxLayout;
        auto* mono = new MonoColorEditor(AbstractGradient::Mono_GradientType);
        mono->setColor(QColor(Qt::gray));
        auto* temperature = new MonoColorEditor(AbstractGradient::Temperature_GradientType);
        temperature->setColor(QColor(200, 200, 200));
        levels->addWidget(mono);
        levels->addWidget(temperature);
        auto* channels = new QWidget;
        auto* channelRow = new QHBoxLayout(channels);
        // The position in this array is the channel type, so the entries the loop passes over have
        // to stay: without number 7, type 8 would lose the caption WB and take the next one.
        const char* const channelNames[] = {"R", "G", "B", "A", "WW", "NW", "CW", "", "WB", "Br", "Dim", "Water"};
        for (int type : {0, 1, 2, 3, 4, 5, 6, 8, 10, 11}) {
            auto* channel = new GradientSliderSpinboxLabel(Qt::Vertical, QLatin1String(channelNames[type]));
            channel->setRange(0, 255);
            // The cast needs the numbers in the loop to be values of the channel enumeration;
            // adding one also needs a caption at that position.
            channel->setChannelGradient(ChannelItem::channel_type_enum(type));
            channel->setValue(40 + type * 20);
            channel->setFixedHeight(150);
            channelRow->addWidget(channel);
        }
        levels->addWidget(channels);
        auto* clock = new DigitalClock;
        // A fixed moment gives the same picture on each run. Day, month and seconds have one
        // digit, which shows how the clock writes short numbers.
        clock->setDateTime(QDateTime(QDate(2024, 1, 5), QTime(13, 45, 9)));
        levels->addWidget(clock);
        auto* blankClock = new DigitalClock;
        // A default QDateTime is invalid, which shows the clock with no time to display.
        blankClock->setDateTime(QDateTime());
        levels->addWidget(blankClock);
        QImage shape(32, 32, QImage::Format_ARGB32);
        // The image has an alpha channel and starts out transparent, so only the disc is opaque.
        shape.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is handed to the previews. The
            // disc is 24 pixels wide and leaves 4 free on each side of the 32.
            QPainter painter(&shape);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(Qt::black);
            painter.drawEllipse(4, 4, 24, 24);
        }
        // Both previews get the same disc, one with a colour set and one without, so they can be
        // compared side by side.
        auto* tinted = new ColorImagePreview;
        tinted->setImage(shape);
        tinted->setColor(QColor(0x4b, 0x93, 0xe8));
        tinted->setFixedSize(48, 48);
        auto* plainPreview = new ImagePreview;
        plainPreview->setImage(shape);
        plainPreview->setFixedSize(48, 48);
        levels->addWidget(row({tinted, plainPreview}));
        levels->addStretch();
        colourColumns->addWidget(group(QStringLiteral("Levels, clock, previews"), levels));
        auto* padLayout = new QVBoxLayout;
        auto* pad = new MovingHeadXYwidget;
        pad->setDMXx(200);
        pad->setDMXy(60);
        pad->setMinimumSize(260, 260);
        padLayout->addWidget(pad);
        colourColumns->addWidget(group(QStringLiteral("Pan/tilt"), padLayout));
        colours.resize(colours.sizeHint());
        colours.show();
        QVERIFY(QTest::qWaitForWindowExposed(&colours));
        nvtest::verifyLook(&colours, QStringLiteral("colour pickers"));
        const QImage colourImage = colours.grab().toImage();

        // The dialogs are never run with exec(), so the test does not wait for an answer.
        PasswordDialog passwordDialog;
        SelectionDialog selection(2, 1, 24, 1, 24, QStringLiteral("channel"));
        selection.setWindowTitle(QStringLiteral("Select"));
        NewNamedEntityDialog newItem;
        newItem.setWindowTitle(QStringLiteral("New group"));
        newItem.setName(QStringLiteral("Front wash"));
        PaletteEditor paletteEditor;
        PreviewDialog preview;
        preview.setWindowTitle(QStringLiteral("Widget preview"));
        // Items in a braced list are evaluated from left to right, so the dialogs are shown one at
        // a time and their pictures keep this order.
        const QList<QImage> dialogs{grabDialog(&passwordDialog), grabDialog(&selection), grabDialog(&newItem),
                                    grabDialog(&paletteEditor), grabDialog(&preview)};
        const QImage icons = iconSheet();

        int dialogsHeight = 0;
        int dialogsWidth = 0;
        // The dialogs will stand side by side: the tallest gives the height of the band, and the
        // widths add up with 10 pixels after each one. Two of 300 x 150 and 200 x 250 would need
        // 520 x 250.
        for (const QImage& d : dialogs) {
            dialogsHeight = qMax(dialogsHeight, d.height());
            dialogsWidth += d.width() + 10;
        }
        const int width = qMax(qMax(qMax(widgets.width(), icons.width()), dialogsWidth), colourImage.width());
        // The 30 is for three gaps of 10 between the four bands: widgets, colours, dialogs and
        // icons. Change it together with the offsets used for drawing below.
        QImage page(width, widgets.height() + colourImage.height() + dialogsHeight + icons.height() + 30,
                    QImage::Format_RGB32);
        // Bands narrower than the page and dialogs shorter than the tallest leave bare areas,
        // which show this dark grey.
        page.fill(QColor(0x26, 0x26, 0x26));
        {
            // The painter ends with this block, so the page is complete before it is saved.
            QPainter painter(&page);
            painter.drawImage(0, 0, widgets);
            painter.drawImage(0, widgets.height() + 10, colourImage);
            // With widgets 700 high and colours 500, the colours start at 710 and the dialogs at
            // 1220. If the tallest dialog has 300, the icons start at 1530.
            const int dialogsTop = widgets.height() + colourImage.height() + 20;
            int x = 0;
            for (const QImage& d : dialogs) {
                painter.drawImage(x, dialogsTop, d);
                x += d.width() + 10;
            }
            painter.drawImage(0, dialogsTop + dialogsHeight + 10, icons);
        }
        // The file goes to the folder the test is started in, replacing an earlier picture. The
        // absolute path lets the message say where to find it.
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("gallery.png"));
        // A folder that can't be written to fails the test here instead of passing without a
        // picture.
        QVERIFY(page.save(path, "PNG"));
        qInfo("gallery written to %s", qPrintable(path));
    }
};

NV_TEST_MAIN(TestGallery)
#include "tst_gallery.moc"
