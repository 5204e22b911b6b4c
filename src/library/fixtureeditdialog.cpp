/*
 * Edits a fixture in a dialog that works on its own copy. setFixture fills the controls from a
 * fixture, and getFixture writes them back and returns a pointer to the copy. Type, shape, colour
 * mixing, picture and channels go into the copy as soon as they change, while names, description,
 * categories and lengths stay in the controls until getFixture reads them. Changing the type also
 * picks a default shape and decides which rows show. accept checks the channels first, then calls
 * getFixture and checks the dimensions, and keeps the dialog open when a check fails.
 */
#include "library/fixtureeditdialog.h"

#include "core/preferences.h"
#include "core/apppaths.h"
#include "core/userprompts.h"
#include "library/fixturechanneleditwidget.h"
#include "library/fixturechannelslistmodel.h"
#include "model/hardware/channelzone.h"
#include "core/graphicprojectunits.h"
#include "widgets/descriptioneditwidget.h"
#include "widgets/iconloader.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QVector>

#include <algorithm>

namespace {

using C = ChannelItem;

// A vertical separator divides neighbours in a row, a horizontal one divides rows of the form. The
// parent owns the line.
QFrame* separator(Qt::Orientation orientation, const QString& name, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(orientation == Qt::Vertical ? QFrame::VLine : QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QRadioButton* radio(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(name);
    return button;
}

QLabel* caption(const QString& text, const QString& name, QWidget* parent, bool right = false)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    if (right)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The range is set before the value because a spin box clamps each value to its current range: the
// default range ends at 99.99 and starts at 0, so a larger or negative start value would be cut.
// The two decimals also bound the precision of what getFixture reads back: 1.234 becomes 1.23.
QDoubleSpinBox* lengthBox(const QString& name, double minimum, double maximum, double value, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setDecimals(2);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

// The light set and the media set of the channel-type rule.
QList<C::channel_type_enum> lightSet()
{
    // NotDefined is in both sets, so a channel whose type has not been chosen yet counts as a
    // light channel and as a media channel in checkTypeChannels.
    return C::lightChannels() + QList<C::channel_type_enum>{C::Brightness, C::Dimmer, C::WhiteBalance, C::Multicolor,
                                                            C::NotDefined};
}

QList<C::channel_type_enum> mediaSet()
{
    return {C::MediaControl, C::MediaTrack,  C::MediaVolume, C::MediaMode,
            C::MediaBalance, C::MediaTreble, C::MediaBass,   C::NotDefined};
}

} // namespace

FixtureEditDialog::FixtureEditDialog(QWidget* parent)
    : QDialog(parent)
{
    // Creates the controls that the rest of the constructor configures and connects, so it has to
    // run first.
    buildForm();
    for (QDoubleSpinBox* box : {m_widthSpinBox, m_heightSpinBox, m_diameterSpinBox, m_innerDiameterSpinBox,
                                m_outerDiameterSpinBox, m_waterHeightSpinBox})
        box->setMinimum(0.01);
    m_angleSpinBox->setSuffix(QStringLiteral("°"));

    m_channelsModel = new FixtureChannelsListModel(this);
    // setModel gives the view a new selection model, so the connection to selectionModel() further
    // down has to be made after this line.
    m_channelsListView->setModel(m_channelsModel);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &FixtureEditDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setWindowTitle(tr("Edit Device"));

    // The groups are made only after the buttons exist. They make the choice exclusive and let the
    // slots ask for the checked button when they were not called by one.
    m_typeGroup = new QButtonGroup(this);
    m_shapeGroup = new QButtonGroup(this);
    m_colorMixingGroup = new QButtonGroup(this);
    for (QRadioButton* button : m_typeButtons) {
        m_typeGroup->addButton(button);
        // Connected to toggled and not to clicked, so a button checked by setFixture goes through
        // the same slot as one checked by the user. One switch raises the signal twice, for the
        // button that goes off and the one that goes on.
        connect(button, &QRadioButton::toggled, this, &FixtureEditDialog::fixtureTypeChanged);
    }
    QList<QRadioButton*> shapeButtons;
    for (QRadioButton* button : m_shapeButtons) {
        // The circle button is in the map twice, for Circle and for Ring. Without this test it
        // would be connected twice and its slot would run twice for each change.
        if (shapeButtons.contains(button))
            continue;
        shapeButtons.append(button);
        m_shapeGroup->addButton(button);
        connect(button, &QRadioButton::toggled, this, &FixtureEditDialog::fixtureShapeChanged);
    }
    for (QRadioButton* button : m_colorMixingButtons) {
        m_colorMixingGroup->addButton(button);
        connect(button, &QRadioButton::toggled, this, &FixtureEditDialog::fixtureColorMixingChanged);
    }

    connect(m_channelsListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FixtureEditDialog::channelListSelectionChanged);
    connect(m_addChannelButton, &QPushButton::clicked, this, &FixtureEditDialog::slotAddChannel);
    connect(m_deleteChannelButton, &QPushButton::clicked, this, &FixtureEditDialog::slotDeleteChannel);
    connect(m_upChannelButton, &QPushButton::clicked, this, &FixtureEditDialog::fixtureChannelUp);
    connect(m_dnChannelButton, &QPushButton::clicked, this, &FixtureEditDialog::fixtureChannelDown);
    connect(m_imageButton, &QPushButton::clicked, this, &FixtureEditDialog::slotImageSelect);
    connect(m_clearImageButton, &QPushButton::clicked, this, &FixtureEditDialog::slotClearImage);

    // Starts from an empty fixture so that the copy, the controls and the channel model agree even
    // if the caller sets none. It needs the groups, the connections and the model made above.
    setFixture(Fixture());
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    // Runs after setFixture, which replaces the copy and its picture, so the placeholder ends up
    // both in the view and in the copy.
    slotClearImage();
    setUnitSuffixes();
    // A ring is edited through the circle button, and this one is in neither the shape map nor the
    // shape group.
    m_ringButton->hide();
    m_channelsListWidget->hide();
    const IconLoader* icons = IconLoader::getInstance();
    m_addChannelButton->setIcon(icons->getIcon(QStringLiteral("Icon-16/nav_zoomin.svg")));
    m_deleteChannelButton->setIcon(icons->getIcon(QStringLiteral("Icon-16/nav_zoomout.svg")));
    // The up button shows the down arrow and the down button the up arrow, as the list
    // grows downwards from the last channel added.
    m_upChannelButton->setIcon(icons->getIcon(QStringLiteral("Icon-16/nav_dn.svg")));
    m_dnChannelButton->setIcon(icons->getIcon(QStringLiteral("Icon-16/nav_up.svg")));
}

// The form

void FixtureEditDialog::buildForm()
{
    // The rows are stacked in the order of the calls below. Only the channel area has a stretch
    // factor, so it takes the spare height when the dialog grows. Each build method returns a
    // widget that already has the dialog as its parent.
    resize(1235, 644);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildHeader());
    layout->addWidget(separator(Qt::Horizontal, QStringLiteral("line"), this));
    layout->addWidget(buildTypeGroup());
    layout->addWidget(buildGeometryRow());
    layout->addWidget(buildDimensionRow());
    layout->addWidget(buildMovingHeadRow());
    layout->addWidget(buildColorMixingRow());
    layout->addWidget(separator(Qt::Horizontal, QStringLiteral("line_2"), this));
    layout->addWidget(buildChannelArea(), 1);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttonBox);
}

// Lays out four blocks side by side: names, picture, categories and description. The stretch
// factors 2, 2 and 3 share the width between names, categories and description, and the picture
// keeps the width it needs.
QWidget* FixtureEditDialog::buildHeader()
{
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);

    auto* names = new QGridLayout;
    m_provider = new QLineEdit(header);
    m_provider->setObjectName(QStringLiteral("provider"));
    m_model = new QLineEdit(header);
    m_model->setObjectName(QStringLiteral("model"));
    m_variant = new QLineEdit(header);
    m_variant->setObjectName(QStringLiteral("variant"));
    names->addWidget(caption(tr("Provider:"), QStringLiteral("label"), header, true), 0, 0);
    names->addWidget(m_provider, 0, 1);
    names->addWidget(caption(tr("Model:"), QStringLiteral("label_2"), header, true), 1, 0);
    names->addWidget(m_model, 1, 1);
    names->addWidget(caption(tr("Variant:"), QStringLiteral("label_3"), header, true), 2, 0);
    names->addWidget(m_variant, 2, 1);
    // The empty fourth row takes the spare height, which keeps the three name fields together at
    // the top.
    names->setRowStretch(3, 1);
    setTabOrder(m_provider, m_model);
    setTabOrder(m_model, m_variant);
    row->addLayout(names, 2);
    row->addWidget(separator(Qt::Vertical, QStringLiteral("line_3"), header));

    auto* picture = new QVBoxLayout;
    m_graphicsView = new QGraphicsView(header);
    m_graphicsView->setObjectName(QStringLiteral("graphicsView"));
    // Leaves a margin around the pictures that setImage makes, which are 75 by 75.
    m_graphicsView->setFixedSize(100, 100);
    m_imageScene = new QGraphicsScene(m_graphicsView);
    m_graphicsView->setScene(m_imageScene);
    m_imageButton = new QPushButton(tr("Image"), header);
    m_imageButton->setObjectName(QStringLiteral("imageButton"));
    m_clearImageButton = new QPushButton(tr("Clear image"), header);
    m_clearImageButton->setObjectName(QStringLiteral("clearImageButton"));
    picture->addWidget(m_graphicsView, 0, Qt::AlignHCenter);
    picture->addWidget(m_imageButton);
    picture->addWidget(m_clearImageButton);
    picture->addStretch();
    row->addLayout(picture);
    row->addWidget(separator(Qt::Vertical, QStringLiteral("line_4"), header));

    auto* categories = new QVBoxLayout;
    auto* scrollArea = new QScrollArea(header);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    // Lets the category list follow the width of the scroll area and grow as setCategories adds
    // boxes.
    scrollArea->setWidgetResizable(true);
    auto* categoryList = new QWidget(scrollArea);
    m_categoriesLayout = new QVBoxLayout(categoryList);
    m_categoriesLayout->setObjectName(QStringLiteral("categoreisLayout"));
    // The caption at index 0 and the stretch at the end frame the category boxes. setCategories
    // counts on this and inserts from index 1, so another fixed widget placed before the boxes
    // would shift them.
    m_categoriesLayout->addWidget(caption(tr("Categories:"), QStringLiteral("label_4"), categoryList));
    m_categoriesLayout->addStretch();
    scrollArea->setWidget(categoryList);
    categories->addWidget(scrollArea);
    auto* newCategory = new QHBoxLayout;
    // The typed name becomes a category only when this box is ticked and the text is not empty;
    // getFixture tests both.
    m_newCategoryCheckBox = new QCheckBox(tr("New:"), header);
    m_newCategoryCheckBox->setObjectName(QStringLiteral("newCategoryCheckBox"));
    m_newCategoryEdit = new QLineEdit(header);
    m_newCategoryEdit->setObjectName(QStringLiteral("newCategoryEdit"));
    newCategory->addWidget(m_newCategoryCheckBox);
    newCategory->addWidget(m_newCategoryEdit);
    categories->addLayout(newCategory);
    row->addLayout(categories, 2);
    row->addWidget(separator(Qt::Vertical, QStringLiteral("line_5"), header));

    m_descriptionWidget = new DescriptionEditWidget(header);
    m_descriptionWidget->setObjectName(QStringLiteral("descriptionWidget"));
    row->addWidget(m_descriptionWidget, 3);
    // Caps the header so that a long category list scrolls and does not take height from the
    // channel area.
    header->setMaximumHeight(190);
    return header;
}

QWidget* FixtureEditDialog::buildTypeGroup()
{
    auto* group = new QGroupBox(tr("Device type"), this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto* grid = new QGridLayout(group);
    // Each entry gives a type, its button and its place in the grid. The resulting map is used
    // both ways: setFixture looks up the button of a type, and fixtureTypeChanged looks up the
    // type of a button. A type without an entry is shown as not defined.
    const struct
    {
        Fixture::Type type;
        const char* name;
        QString text;
        int row;
        int column;
    } buttons[] = {
        {Fixture::Light, "lightButton", tr("Light"), 0, 0},
        {Fixture::LightWater, "lightWaterButton", tr("Light + Water"), 0, 1},
        {Fixture::Water, "waterButton", tr("Water"), 0, 2},
        {Fixture::MovingHead, "movingHeadButton", tr("Moving head"), 0, 3},
        {Fixture::NotDefined, "notDefinedButton", tr("Not defined"), 0, 4},
        {Fixture::Switch, "switchButton", tr("Switch"), 1, 0},
        {Fixture::LightWaterSwitch, "lightWaterSwitchButton", tr("Light + Water + Switch"), 1, 1},
        {Fixture::WaterSwitch, "waterSwitchButton", tr("Water + Switch"), 1, 2},
        {Fixture::Multimedia, "playerButton", tr("Media player"), 1, 3},
    };
    for (const auto& spec : buttons) {
        QRadioButton* button = radio(spec.text, QLatin1String(spec.name), group);
        grid->addWidget(button, spec.row, spec.column);
        m_typeButtons.insert(spec.type, button);
    }
    // Checked before the signals are connected, so no slot runs while the later rows of the form
    // do not exist yet.
    m_typeButtons.value(Fixture::NotDefined)->setChecked(true);
    return group;
}

// Builds the shape buttons and the map from shape to button. fixtureTypeChanged decides later
// which of them the current type offers.
QWidget* FixtureEditDialog::buildGeometryRow()
{
    auto* rowWidget = new QWidget(this);
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);
    m_geometryLabel = caption(tr("Geometry:"), QStringLiteral("geometryLabel"), rowWidget);
    row->addWidget(m_geometryLabel);
    QRadioButton* rectangle = radio(tr("Rectangle"), QStringLiteral("RectangleRadioButton"), rowWidget);
    QRadioButton* circle = radio(tr("Circle"), QStringLiteral("CircleRadioButton"), rowWidget);
    m_ringButton = radio(tr("Ring"), QStringLiteral("RingRadioButton"), rowWidget);
    m_stripButton = radio(tr("Strip"), QStringLiteral("StripRadioButton"), rowWidget);
    QRadioButton* column = radio(tr("Column"), QStringLiteral("ColumnRadioButton"), rowWidget);
    QRadioButton* fan = radio(tr("Fan jet"), QStringLiteral("FanRadioButton"), rowWidget);
    m_noneGeometryButton = radio(tr("RadioButton"), QStringLiteral("noneGeometryRadioButton"), rowWidget);
    // This hidden button stands for NoShape. In an exclusive group a click cannot leave all
    // buttons off, so "no shape" needs a button that can be checked in place of the others.
    m_noneGeometryButton->setChecked(true);
    for (QRadioButton* button : {rectangle, circle, m_ringButton, m_stripButton, column, fan, m_noneGeometryButton})
        row->addWidget(button);
    row->addStretch();
    // These two are never shown again by fixtureTypeChanged, which switches only the rectangle,
    // circle, column and fan buttons. They can still be checked from code, as when a strip fixture
    // is loaded.
    m_stripButton->hide();
    m_noneGeometryButton->hide();
    // Ring has no button of its own: a ring is edited as a circle.
    m_shapeButtons = {{Fixture::Rectangle, rectangle}, {Fixture::Circle, circle},  {Fixture::Ring, circle},
                      {Fixture::Strip, m_stripButton}, {Fixture::Column, column},  {Fixture::Fan, fan},
                      {Fixture::NoShape, m_noneGeometryButton}};
    return rowWidget;
}

// Creates every length field once and records label, field and separator in m_dimensions. Fields
// are later shown and hidden, not created and destroyed, so their values survive a change of
// shape.
QWidget* FixtureEditDialog::buildDimensionRow()
{
    auto* rowWidget = new QWidget(this);
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);
    m_widthSpinBox = lengthBox(QStringLiteral("widthSpinBox"), 0.01, 10000, 3, rowWidget);
    m_heightSpinBox = lengthBox(QStringLiteral("heightSpinBox"), 0.01, 10000, 3, rowWidget);
    m_diameterSpinBox = lengthBox(QStringLiteral("diameterSpinBox"), 0.01, 10000, 3, rowWidget);
    m_innerDiameterSpinBox = lengthBox(QStringLiteral("innerDiameterSpinBox"), 0.01, 10000, 3, rowWidget);
    m_outerDiameterSpinBox = lengthBox(QStringLiteral("outerDiameterSpinBox"), 0.01, 10000, 3, rowWidget);
    m_waterHeightSpinBox = lengthBox(QStringLiteral("waterHeightSpinBox"), 0.01, 100000, 50, rowWidget);
    m_angleSpinBox = new QSpinBox(rowWidget);
    m_angleSpinBox->setObjectName(QStringLiteral("angleSpinBox"));
    // Values outside the range are clamped on loading: a stored angle of 0 appears as 10, and
    // getFixture then writes 10 back.
    m_angleSpinBox->setRange(10, 120);
    // The order of these entries is a contract with fixtureShapeChanged, which addresses them by
    // index: 0 and 1 for width and height, 2 for the diameter, 5 for the water height and 6 for
    // the angle. Adding or moving an entry means changing the indexes there. Two entries are
    // captioned "height": the one at 1 is the light's, the one at 5 the water's.
    const struct
    {
        const char* name;
        QString text;
        QWidget* field;
    } groups[] = {
        {"width", tr("width"), m_widthSpinBox},
        {"height", tr("height"), m_heightSpinBox},
        {"diameter", tr("diameter"), m_diameterSpinBox},
        {"innerDiameter", tr("inner diameter"), m_innerDiameterSpinBox},
        {"outerDiameter", tr("outer diameter"), m_outerDiameterSpinBox},
        {"waterHeight", tr("height"), m_waterHeightSpinBox},
        {"angle", tr("angle"), m_angleSpinBox},
    };
    for (const auto& group : groups) {
        const QString name = QLatin1String(group.name);
        QLabel* label = caption(group.text, name + QStringLiteral("Label"), rowWidget);
        // The angle is the last entry and gets no separator, so its line is null and must be
        // tested before use.
        QFrame* line = name == QLatin1String("angle") ? nullptr
                                                       : separator(Qt::Vertical, name + QStringLiteral("Line"), rowWidget);
        row->addWidget(label);
        row->addWidget(group.field);
        if (line)
            row->addWidget(line);
        m_dimensions.append({label, group.field, line});
    }
    row->addStretch();
    return rowWidget;
}

QWidget* FixtureEditDialog::buildMovingHeadRow()
{
    // The four fields share one widget so that fixtureTypeChanged can show or hide the whole row
    // at once.
    m_movingHeadParams = new QWidget(this);
    m_movingHeadParams->setObjectName(QStringLiteral("movingHeadParams"));
    auto* row = new QHBoxLayout(m_movingHeadParams);
    row->setContentsMargins(0, 0, 0, 0);
    // Head limits are positions and not sizes, so unlike the dimension fields they may be zero or
    // negative.
    m_mhx1SpinBox = lengthBox(QStringLiteral("mhx1SpinBox"), -10000, 10000, 0, m_movingHeadParams);
    m_mhy1SpinBox = lengthBox(QStringLiteral("mhy1SpinBox"), -10000, 10000, 0, m_movingHeadParams);
    m_mhx2SpinBox = lengthBox(QStringLiteral("mhx2SpinBox"), -10000, 10000, 0, m_movingHeadParams);
    m_mhy2SpinBox = lengthBox(QStringLiteral("mhy2SpinBox"), -10000, 10000, 0, m_movingHeadParams);
    row->addWidget(caption(tr("min x"), QStringLiteral("label_5"), m_movingHeadParams));
    row->addWidget(m_mhx1SpinBox);
    row->addWidget(caption(tr("min y"), QStringLiteral("label_7"), m_movingHeadParams));
    row->addWidget(m_mhy1SpinBox);
    row->addWidget(caption(tr("max x"), QStringLiteral("label_9"), m_movingHeadParams));
    row->addWidget(m_mhx2SpinBox);
    row->addWidget(caption(tr("max y"), QStringLiteral("label_11"), m_movingHeadParams));
    row->addWidget(m_mhy2SpinBox);
    row->addStretch();
    return m_movingHeadParams;
}

// Offers two of the mixing values. A fixture with some other value gets no checked button, which
// setFixture handles separately.
QWidget* FixtureEditDialog::buildColorMixingRow()
{
    m_colorMixingRow = new QWidget(this);
    auto* row = new QHBoxLayout(m_colorMixingRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption(tr("Color mixing:"), QStringLiteral("colorMixingLabel"), m_colorMixingRow));
    QRadioButton* mean = radio(tr("Mean value"), QStringLiteral("colorMixingMean"), m_colorMixingRow);
    QRadioButton* lightness = radio(tr("Lightness"), QStringLiteral("colorMixingLightness"), m_colorMixingRow);
    row->addWidget(mean);
    row->addWidget(lightness);
    row->addStretch();
    m_colorMixingButtons = {{Fixture::MeanValue, mean}, {Fixture::Lightness, lightness}};
    return m_colorMixingRow;
}

QWidget* FixtureEditDialog::buildChannelArea()
{
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    m_channelsListView = new QListView(area);
    m_channelsListView->setObjectName(QStringLiteral("channelsListView"));
    m_channelsListView->setSelectionMode(QAbstractItemView::SingleSelection);
    // The rows are summaries made from the channels; the edit widget beside the list is where a
    // channel is changed.
    m_channelsListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->addWidget(m_channelsListView, 0, 0);

    auto* buttons = new QHBoxLayout;
    // The table holds the addresses of the button members, so the loop both creates each button
    // and stores it in its member. The members must not be used before the loop has run.
    const struct
    {
        QPushButton** button;
        const char* name;
    } specs[] = {{&m_addChannelButton, "addChannelButton"},
                 {&m_deleteChannelButton, "deleteChannelButton"},
                 {&m_upChannelButton, "upChannelButton"},
                 {&m_dnChannelButton, "dnChannelButton"}};
    for (const auto& spec : specs) {
        *spec.button = new QPushButton(area);
        (*spec.button)->setObjectName(QLatin1String(spec.name));
        (*spec.button)->setFixedSize(25, 25);
        buttons->addWidget(*spec.button);
    }
    buttons->addStretch();
    grid->addLayout(buttons, 1, 0);

    // The channel editor's value-range table stands under the list.
    m_channelEditWidget = new FixtureChannelEditWidget(area);
    m_channelEditWidget->setObjectName(QStringLiteral("channelEditWidget"));
    // The channel editor creates this panel but leaves its place to the dialog. It gets the same
    // parent as the list, because it stands in this grid and not inside the editor.
    QWidget* zones = m_channelEditWidget->getChannelZoneConfigWidget();
    zones->setParent(area);
    grid->addWidget(zones, 2, 0);
    // Spans all three rows, so the editor stands beside the list, the buttons and the value ranges
    // together.
    grid->addWidget(m_channelEditWidget, 0, 1, 3, 1);
    grid->setColumnStretch(0, 1);

    // Stays out of the grid and hidden. It holds one blank item per channel, filled by setFixture
    // through fixtureChannelAdded.
    m_channelsListWidget = new QListWidget(area);
    m_channelsListWidget->setObjectName(QStringLiteral("channelsListWidget"));
    m_channelsListWidget->hide();
    return area;
}

void FixtureEditDialog::setUnitSuffixes()
{
    // Only the label of the unit is set here; the numbers are converted in convertFromLibraryUnits
    // and convertToLibraryUnits. All three read the same preference, so label and number agree.
    // The angle is left out because it is no length.
    const QString suffix =
        QLatin1Char(' ') + GraphicProjectUnits::getUnitAbb(Preferences::getInstance()->getDeviceLibraryUnit());
    for (QDoubleSpinBox* box : {m_widthSpinBox, m_heightSpinBox, m_diameterSpinBox, m_innerDiameterSpinBox,
                                m_outerDiameterSpinBox, m_waterHeightSpinBox, m_mhx1SpinBox, m_mhy1SpinBox,
                                m_mhx2SpinBox, m_mhy2SpinBox})
        box->setSuffix(suffix);
}

// Units

double FixtureEditDialog::convertFromLibraryUnits(double metres) const
{
    // Divides by the size of one library unit. With a unit value of 0.01, a stored 2.5 is shown as
    // 250.
    return metres / double(GraphicProjectUnits::getUnitValue(Preferences::getInstance()->getDeviceLibraryUnit()));
}

double FixtureEditDialog::convertToLibraryUnits(double shown) const
{
    return double(GraphicProjectUnits::getUnitValue(Preferences::getInstance()->getDeviceLibraryUnit())) * shown;
}

// Loading and reading

void FixtureEditDialog::setFixture(const Fixture& fixture)
{
    // The order below matters. Checking a type button picks a default shape and writes it into the
    // copy, so the shape is taken from the argument and applied after the type. Lengths come after
    // both, and the channel views are attached last, when the copy is complete.
    m_fixture = fixture;
    // The copy is a member of the dialog. A QObject parent deletes its children, so the copy must
    // not have one.
    m_fixture.setParent(nullptr);
    m_imageScene->clear();
    m_imageScene->addPixmap(fixture.getImage());

    m_typeButtons.value(fixture.getType(), m_typeButtons.value(Fixture::NotDefined))->setChecked(true);
    // Called directly as well, because checking a button that is already checked raises no signal.
    // Loading a second fixture of the same type would otherwise leave the shape and the visible
    // rows as they were. The same holds for the shape below.
    fixtureTypeChanged();
    m_shapeButtons.value(fixture.getShape(), m_noneGeometryButton)->setChecked(true);
    fixtureShapeChanged();
    if (QRadioButton* mixing = m_colorMixingButtons.value(fixture.getColorMixing())) {
        mixing->setChecked(true);
    } else {
        // No button stands for "none": none is checked, and the copy keeps the value.
        m_colorMixingGroup->setExclusive(false);
        for (QRadioButton* button : m_colorMixingButtons)
            button->setChecked(false);
        m_colorMixingGroup->setExclusive(true);
        // Unchecking the buttons can run fixtureColorMixingChanged, which may write another value
        // into the copy, so the loaded one is set again.
        m_fixture.setColorMixing(fixture.getColorMixing());
    }
    fixtureColorMixingChanged();

    // A spin box clamps what it is given, so a stored width of 0 shows as 0.01 and is written back
    // as that by getFixture. This holds for all the dimension fields below.
    m_widthSpinBox->setValue(convertFromLibraryUnits(fixture.getLightWidth()));
    m_heightSpinBox->setValue(convertFromLibraryUnits(fixture.getLightHeight()));
    m_diameterSpinBox->setValue(convertFromLibraryUnits(fixture.getLightDiameter()));
    m_innerDiameterSpinBox->setValue(convertFromLibraryUnits(fixture.getLightInnerDiameter()));
    m_outerDiameterSpinBox->setValue(convertFromLibraryUnits(fixture.getLightOuterDiameter()));
    m_waterHeightSpinBox->setValue(convertFromLibraryUnits(fixture.getWaterHeight()));
    m_angleSpinBox->setValue(qRound(fixture.getWaterAngle()));
    m_mhx1SpinBox->setValue(convertFromLibraryUnits(fixture.getHeadMinX()));
    m_mhx2SpinBox->setValue(convertFromLibraryUnits(fixture.getHeadMaxX()));
    if (Preferences::getInstance()->startCoordsAtTopLeft()) {
        m_mhy1SpinBox->setValue(convertFromLibraryUnits(fixture.getHeadMinY()));
        m_mhy2SpinBox->setValue(convertFromLibraryUnits(fixture.getHeadMaxY()));
    } else {
        // Y grows upwards on the plan.
        m_mhy1SpinBox->setValue(-convertFromLibraryUnits(fixture.getHeadMaxY()));
        m_mhy2SpinBox->setValue(-convertFromLibraryUnits(fixture.getHeadMinY()));
    }
    m_channelEditWidget->setType(fixture.getType());

    m_provider->setText(fixture.getProvider());
    m_model->setText(fixture.getModel());
    m_variant->setText(fixture.getVariant());
    m_descriptionWidget->setDescription(fixture.getDescription());
    const QList<QString> categories = fixture.getCategories();
    // Ticks only boxes that setCategories has made. A category of the fixture without a box is not
    // shown, and getFixture, which collects from the boxes, leaves it out.
    for (auto it = m_categoryBoxes.cbegin(); it != m_categoryBoxes.cend(); ++it)
        it.value()->setChecked(categories.contains(it.key()));
    m_newCategoryCheckBox->setChecked(false);
    m_newCategoryEdit->clear();

    // Restores one item per channel in the hidden list, which would otherwise still hold those of
    // the fixture loaded before.
    m_channelsListWidget->clear();
    for (int i = 0; i < m_fixture.getChannelsCount(); ++i)
        fixtureChannelAdded(i);
    m_channelEditWidget->setFixture(&m_fixture);
    m_channelsModel->setFixture(&m_fixture);
    // The pointer stays the same while the channels were replaced.
    m_channelsModel->updateModel();
}

// Moves the remaining control values into the copy and returns its address. The pointer is valid
// as long as the dialog lives, and a later setFixture changes what it points to. Type, shape,
// colour mixing, picture and channels are not read here because their slots have stored them
// already.
Fixture* FixtureEditDialog::getFixture()
{
    m_fixture.setProvider(m_provider->text());
    m_fixture.setModel(m_model->text());
    m_fixture.setVariant(m_variant->text());
    m_fixture.setDescription(m_descriptionWidget->getDescription());
    // The list is built anew from the ticks, so unticking a box removes that category from the
    // fixture.
    QList<QString> categories;
    for (auto it = m_categoryBoxes.cbegin(); it != m_categoryBoxes.cend(); ++it) {
        if (it.value()->isChecked())
            categories.append(it.key());
    }
    if (m_newCategoryCheckBox->isChecked() && !m_newCategoryEdit->text().isEmpty())
        categories.append(m_newCategoryEdit->text());
    m_fixture.setCategories(categories);
    m_fixture.setLightWidth(float(convertToLibraryUnits(m_widthSpinBox->value())));
    m_fixture.setLightHeight(float(convertToLibraryUnits(m_heightSpinBox->value())));
    m_fixture.setLightDiameter(float(convertToLibraryUnits(m_diameterSpinBox->value())));
    m_fixture.setLightInnerDiameter(float(convertToLibraryUnits(m_innerDiameterSpinBox->value())));
    m_fixture.setLightOuterDiameter(float(convertToLibraryUnits(m_outerDiameterSpinBox->value())));
    m_fixture.setWaterHeight(float(convertToLibraryUnits(m_waterHeightSpinBox->value())));
    m_fixture.setWaterAngle(float(m_angleSpinBox->value()));
    m_fixture.setHeadMinX(float(convertToLibraryUnits(m_mhx1SpinBox->value())));
    m_fixture.setHeadMaxX(float(convertToLibraryUnits(m_mhx2SpinBox->value())));
    // Undoes the flip made in setFixture. Shown limits of -5 and 2 give a minimum of -2 and a
    // maximum of 5 again. Both methods have to test the same preference and swap in the same way.
    if (Preferences::getInstance()->startCoordsAtTopLeft()) {
        m_fixture.setHeadMinY(float(convertToLibraryUnits(m_mhy1SpinBox->value())));
        m_fixture.setHeadMaxY(float(convertToLibraryUnits(m_mhy2SpinBox->value())));
    } else {
        m_fixture.setHeadMinY(float(-convertToLibraryUnits(m_mhy2SpinBox->value())));
        m_fixture.setHeadMaxY(float(-convertToLibraryUnits(m_mhy1SpinBox->value())));
    }
    return &m_fixture;
}

// Replaces the category boxes and ticks those the copy belongs to. It can be called before or
// after setFixture, which sets the ticks again for the fixture it loads. Ticks that getFixture has
// not read yet are not carried over to the new boxes.
void FixtureEditDialog::setCategories(QList<QString> names)
{
    for (QCheckBox* box : qAsConst(m_categoryBoxes)) {
        m_categoriesLayout->removeWidget(box);
        // deleteLater leaves the deletion to the event loop, so a box may still be finishing its
        // own signal when this runs. The layout and the map let go of it at once.
        box->deleteLater();
    }
    m_categoryBoxes.clear();
    const QList<QString> categories = m_fixture.getCategories();
    QWidget* list = m_categoriesLayout->parentWidget();
    // Index 0 is the caption. Two names go to indexes 1 and 2, and the stretch moves on to 3, so
    // it stays last.
    int position = 1;
    for (const QString& name : names) {
        auto* box = new QCheckBox(name, list);
        box->setChecked(categories.contains(name));
        m_categoriesLayout->insertWidget(position++, box);
        m_categoryBoxes.insert(name, box);
    }
}

// Type, shape and colour mixing

void FixtureEditDialog::fixtureTypeChanged()
{
    // Runs in two ways. As a slot it has the toggled button as sender; called directly from
    // setFixture it has none and falls back to the checked button of the group.
    QObject* source = sender();
    auto* button = qobject_cast<QRadioButton*>(source);
    if (!button)
        button = qobject_cast<QRadioButton*>(m_typeGroup ? m_typeGroup->checkedButton() : nullptr);
    const Fixture::Type type = m_typeButtons.key(button, Fixture::NotDefined);
    // Of the two signals a switch raises, the one from the button going off ends here. Only the
    // newly checked button carries on.
    if (!button || !m_typeButtons.values().contains(button) || !button->isChecked())
        return;
    // On a direct call the copy already holds its type and is left alone.
    if (source)
        m_fixture.setType(type);
    // Limits the channel types on offer and, in the channels the editor has been given, makes
    // those undefined that do not fit the new type. It follows setType so that copy and editor
    // agree on the type.
    m_channelEditWidget->setType(type);

    // Each type names the shapes it offers and the one to start with, so a change of type drops
    // the earlier shape: a circular light turned into a water device becomes a column. While
    // loading, setFixture puts the fixture's real shape back afterwards.
    QList<Fixture::Shape> shown;
    Fixture::Shape checked = Fixture::NoShape;
    bool colorMixing = false;
    switch (type) {
    case Fixture::Light:
        shown = {Fixture::Rectangle, Fixture::Circle};
        checked = Fixture::Rectangle;
        colorMixing = true;
        break;
    case Fixture::Water:
    case Fixture::WaterSwitch:
        shown = {Fixture::Column, Fixture::Fan};
        checked = Fixture::Column;
        break;
    case Fixture::LightWater:
    case Fixture::LightWaterSwitch:
        shown = {Fixture::Column, Fixture::Fan};
        checked = Fixture::Column;
        colorMixing = true;
        break;
    // Offers no shapes, so NoShape is checked and the geometry row goes away. Its diameter field
    // is switched on in fixtureShapeChanged.
    case Fixture::MovingHead:
        colorMixing = true;
        break;
    case Fixture::Switch:
    case Fixture::Multimedia:
    case Fixture::NotDefined:
        break;
    }
    for (Fixture::Shape shape : {Fixture::Rectangle, Fixture::Circle, Fixture::Column, Fixture::Fan})
        m_shapeButtons.value(shape)->setVisible(shown.contains(shape));
    m_colorMixingRow->setVisible(colorMixing);
    m_movingHeadParams->setVisible(type == Fixture::MovingHead);
    m_shapeButtons.value(checked)->setChecked(true);
    // Needed even though checking a button can run the slot. From Switch to MovingHead the NoShape
    // button stays checked and raises no signal, yet the diameter field has to appear.
    fixtureShapeChanged();
    m_geometryLabel->setVisible(!shown.isEmpty());
}

void FixtureEditDialog::fixtureShapeChanged()
{
    // Decides which dimension fields show. When fixtureTypeChanged calls it, the sender is a type
    // button or none, so the checked shape button is used. With a sender the shape is also stored
    // in the copy, and in that way the default shape of a new type gets there.
    QObject* source = sender();
    QRadioButton* button = qobject_cast<QRadioButton*>(source);
    const QList<QRadioButton*> shapeButtons = m_shapeButtons.values();
    if (!button || !shapeButtons.contains(button))
        button = qobject_cast<QRadioButton*>(m_shapeGroup ? m_shapeGroup->checkedButton() : nullptr);
    // Drops the signal of the shape button that goes off, as the new one sends its own.
    if (!button || !shapeButtons.contains(button) || !button->isChecked())
        return;
    const Fixture::Shape shape = m_shapeButtons.key(button);
    if (source)
        m_fixture.setShape(shape);

    // Width, height, diameter, inner and outer diameter, water height, angle.
    QVector<bool> visible(m_dimensions.size(), false);
    switch (shape) {
    case Fixture::Rectangle:
        visible[0] = visible[1] = true;
        break;
    case Fixture::Circle:
        visible[2] = true;
        break;
    case Fixture::Column:
        visible[5] = true;
        break;
    case Fixture::Fan:
        visible[5] = visible[6] = true;
        break;
    default:
        break;
    }
    // Depends on the type and not on the shape, so the type must be in the copy before this method
    // runs. checkDimensionsOfType requires the diameter of a moving head.
    if (m_fixture.getType() == Fixture::MovingHead)
        visible[2] = true;
    for (int i = 0; i < m_dimensions.size(); ++i) {
        m_dimensions.at(i).label->setVisible(visible.at(i));
        m_dimensions.at(i).field->setVisible(visible.at(i));
        // No line ends the row.
        if (m_dimensions.at(i).line)
            m_dimensions.at(i).line->setVisible(visible.at(i) && visible.value(i + 1));
    }
}

void FixtureEditDialog::fixtureColorMixingChanged()
{
    // Acts only as a slot: the direct call from setFixture has no colour mixing button as sender
    // and ends at the test below, which leaves the loaded value alone.
    auto* button = qobject_cast<QRadioButton*>(sender());
    if (!button || !m_colorMixingButtons.values().contains(button))
        return;
    // Asks the group and not the sender, because the signal may come from the button going off.
    // With no button checked the copy keeps its value.
    if (auto* checked = qobject_cast<QRadioButton*>(m_colorMixingGroup->checkedButton()))
        m_fixture.setColorMixing(m_colorMixingButtons.key(checked));
}

// Picture

void FixtureEditDialog::setImage(QString filename)
{
    // Brings a picture to a fixed 75 by 75 square, shows it and stores it in the copy. The
    // proportions are kept and the rest stays transparent. A file that cannot be loaded gives a
    // fully transparent square.
    m_imageScene->clear();
    const QPixmap source(filename);
    const QPixmap scaled = source.scaled(75, 75, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage image(75, 75, QImage::Format_ARGB32);
    // A new image has undefined content, so it is cleared before the picture is drawn over part of
    // it.
    image.fill(Qt::transparent);
    if (!scaled.isNull()) {
        QPainter painter(&image);
        // Centres the picture. One of 300 by 100 is scaled to 75 by 25 and drawn at x 37 - 37 = 0
        // and y 37 - 12 = 25, which leaves 25 free above and below.
        painter.drawPixmap(37 - scaled.width() / 2, 37 - scaled.height() / 2, scaled);
    }
    m_imageScene->clear();
    const QPixmap picture = QPixmap::fromImage(image);
    m_imageScene->addPixmap(picture);
    m_fixture.setImage(picture);
}

void FixtureEditDialog::slotImageSelect()
{
    const QString file = UserPrompts::instance()->getOpenFileName(
        this, tr("Open Image"), AppPaths::installationDir() + QStringLiteral("/assets/images/library"),
        tr("Image Files (*.png *.jpg *.bmp)"));
    // A cancelled selection gives an empty name, and the present picture then stays.
    if (!file.isEmpty() && QFileInfo::exists(file))
        setImage(file);
}

void FixtureEditDialog::slotClearImage()
{
    // The placeholder is stored like a chosen picture, so a fixture whose picture was cleared
    // carries the placeholder.
    setImage(AppPaths::installationDir() + QStringLiteral("/assets/icons/nofixtureimage.png"));
}

// Channels

QList<int> FixtureEditDialog::selectedChannelRows() const
{
    // The selection model promises no order, so the rows are sorted. The callers rely on it:
    // slotDeleteChannel walks the list backwards and the move slots take the last entry.
    QList<int> rows;
    for (const QModelIndex& index : m_channelsListView->selectionModel()->selectedIndexes())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Appends a channel with a type that checkTypeChannels accepts for the device. The list is not
// touched here: the fixture reports the insertion and the model adds the row. For a moving head
// the user still has to add a HeadY channel before the dialog can be accepted.
void FixtureEditDialog::slotAddChannel()
{
    auto channel = QSharedPointer<ChannelItem>::create();
    switch (m_fixture.getType()) {
    case Fixture::Light:
    case Fixture::LightWater:
    case Fixture::LightWaterSwitch:
        channel->setType(C::ColorRed);
        break;
    case Fixture::Water:
        channel->setType(C::Water);
        break;
    case Fixture::Switch:
        channel->setType(C::Switch);
        break;
    case Fixture::Multimedia:
        channel->setType(C::MediaControl);
        // A media channel starts with value ranges. It has none added here, and accept supplies
        // one if the user leaves it so.
        channel->setFunction(C::Multizone);
        break;
    case Fixture::MovingHead:
        channel->setType(C::HeadX);
        break;
    // These two keep the type that a new ChannelItem has.
    case Fixture::WaterSwitch:
    case Fixture::NotDefined:
        break;
    }
    m_fixture.insertChannel(m_fixture.getChannelsCount(), channel);
}

void FixtureEditDialog::slotDeleteChannel()
{
    if (m_fixture.getChannelsCount() == 0)
        return;
    const QList<int> rows = selectedChannelRows();
    // Without a selection the button takes back the channel at the end of the list, where
    // slotAddChannel puts new ones.
    if (rows.isEmpty()) {
        m_fixture.removeChannel(m_fixture.getChannelsCount() - 1);
        return;
    }
    // From the highest row down, since each removal shifts the rows behind it. With rows 1 and 3,
    // removing 1 first would move the other to 2.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        m_fixture.removeChannel(*it);
    // Show the channel that the selection now stands on.
    const QList<int> remaining = selectedChannelRows();
    // A selection change raised while a row is going may still carry the old row number, although
    // the fixture has already dropped the channel. The signal is therefore sent again once fixture
    // and model agree, and channelListSelectionChanged then looks up the right channel.
    if (!remaining.isEmpty()) {
        const QModelIndex last = m_channelsModel->index(remaining.last(), 0);
        emit m_channelsListView->selectionModel()->selectionChanged(QItemSelection(last, last), QItemSelection());
    }
}

void FixtureEditDialog::fixtureChannelUp()
{
    // Swaps the selected channel with the one at the next lower index. Nothing happens without a
    // selection or on the first row.
    const QList<int> rows = selectedChannelRows();
    if (rows.isEmpty() || rows.last() == 0)
        return;
    const int row = rows.last();
    QItemSelectionModel* selection = m_channelsListView->selectionModel();
    // The channel in the editor is the same before and after the move, so the selection must not
    // report the change, or the editor would load another channel on the way.
    const QSignalBlocker blocker(selection);
    m_fixture.moveChannel(row, row - 1);
    // Selection belongs to a row and does not travel with the channel. After moving row 2 to 1,
    // row 2 is deselected and row 1 selected.
    selection->setCurrentIndex(m_channelsModel->index(row, 0), QItemSelectionModel::Deselect);
    selection->setCurrentIndex(m_channelsModel->index(row - 1, 0), QItemSelectionModel::Select);
    // The view hears nothing of the new selection while the signals are blocked, so it is
    // repainted by hand.
    m_channelsListView->viewport()->update();
}

void FixtureEditDialog::fixtureChannelDown()
{
    const QList<int> rows = selectedChannelRows();
    // The last row has nothing behind it: with four channels, row 3 stays where it is.
    if (rows.isEmpty() || rows.last() >= m_fixture.getChannelsCount() - 1)
        return;
    const int row = rows.last();
    QItemSelectionModel* selection = m_channelsListView->selectionModel();
    // Blocks and repaints for the same reasons as in fixtureChannelUp, with the rows counted the
    // other way.
    const QSignalBlocker blocker(selection);
    m_fixture.moveChannel(row, row + 1);
    selection->setCurrentIndex(m_channelsModel->index(row, 0), QItemSelectionModel::Deselect);
    selection->setCurrentIndex(m_channelsModel->index(row + 1, 0), QItemSelectionModel::Select);
    m_channelsListView->viewport()->update();
}

void FixtureEditDialog::showChannel(int row)
{
    // Loading a channel is no edit, so the editor's signals are held back meanwhile. A negative
    // row hands it a null channel.
    const QSignalBlocker blocker(m_channelEditWidget);
    m_channelEditWidget->setChannel(row < 0 ? QSharedPointer<ChannelItem>() : m_fixture.getChannelAt(row));
}

void FixtureEditDialog::channelListSelectionChanged()
{
    const QModelIndexList selected = m_channelsListView->selectionModel()->selectedIndexes();
    // The editor shows one channel at a time; for no selection or several rows it is given none.
    showChannel(selected.size() == 1 ? selected.first().row() : -1);
}

void FixtureEditDialog::fixtureChannelAdded(int index)
{
    auto* item = new QListWidgetItem;
    // The item carries no text and cannot be edited; only its position matches a channel.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    m_channelsListWidget->insertItem(index, item);
}

void FixtureEditDialog::fixtureChannelRemoved(int index)
{
    // takeItem hands the item to the caller, who must delete it. For an index out of range it
    // returns null, which delete accepts.
    delete m_channelsListWidget->takeItem(index);
}

void FixtureEditDialog::fixtureChannelSelected(int index)
{
    showChannel(index);
}

// Validation

bool FixtureEditDialog::checkTypeChannels() const
{
    // Checks the copy directly. This works without getFixture, as type and channels are stored
    // there at once.
    return checkTypeChannels(m_fixture);
}

bool FixtureEditDialog::checkTypeChannels(const Fixture& fixture)
{
    // Tests three things: each channel has a type allowed for the device, each required type
    // occurs, and the number of channels fits. A device of undefined type passes with any
    // channels.
    const Fixture::Type type = fixture.getType();
    if (type == Fixture::NotDefined)
        return true;
    const QList<C::channel_type_enum> light = lightSet();
    const QList<C::channel_type_enum> media = mediaSet();
    QList<C::channel_type_enum> allowed;
    // Starts as the list of required types and is crossed off while the channels are walked;
    // whatever is left at the end has no channel.
    QList<C::channel_type_enum> missing;
    switch (type) {
    case Fixture::Light:
        allowed = light;
        break;
    case Fixture::Water:
        allowed = {C::Water, C::NotDefined};
        missing = {C::Water};
        break;
    case Fixture::LightWater:
        allowed = light + QList<C::channel_type_enum>{C::Water, C::NotDefined};
        missing = {C::Water};
        break;
    case Fixture::LightWaterSwitch:
        allowed = light + QList<C::channel_type_enum>{C::Water, C::NotDefined, C::Switch};
        missing = {C::Water, C::Switch};
        break;
    case Fixture::WaterSwitch:
        allowed = {C::Water, C::NotDefined, C::Switch};
        missing = {C::Water, C::Switch};
        break;
    case Fixture::Switch:
        allowed = {C::Switch, C::NotDefined};
        missing = {C::Switch};
        break;
    case Fixture::Multimedia:
        allowed = media;
        break;
    case Fixture::MovingHead:
        // Light channels are allowed but not required: a HeadX and a HeadY channel are enough.
        allowed = QList<C::channel_type_enum>{C::HeadX, C::HeadY, C::Gobo, C::NotDefined} + light;
        missing = {C::HeadX, C::HeadY};
        break;
    case Fixture::NotDefined:
        return true;
    }
    bool lightSeen = false;
    bool mediaSeen = false;
    for (const QSharedPointer<ChannelItem>& channel : fixture.getChannels()) {
        // An empty pointer is treated as an undefined channel, which each device type allows.
        const C::channel_type_enum channelType = channel ? channel->getType() : C::NotDefined;
        if (!allowed.contains(channelType))
            return false;
        // Repeated channels do no harm, since removing a type that is already gone changes
        // nothing. A LightWaterSwitch with channels Water, Water and ColorRed still has Switch
        // left and fails.
        missing.removeAll(channelType);
        lightSeen = lightSeen || light.contains(channelType);
        mediaSeen = mediaSeen || media.contains(channelType);
    }
    if (!missing.isEmpty())
        return false;
    // For a plain light all allowed types are in the light set, so this asks for at least one
    // channel. With water in the device it asks for one besides Water and Switch; an undefined
    // channel will do.
    if ((type == Fixture::Light || type == Fixture::LightWater || type == Fixture::LightWaterSwitch) && !lightSeen)
        return false;
    if (type == Fixture::Multimedia && !mediaSeen)
        return false;
    // Together with the required type this means exactly one Water or one Switch channel and
    // nothing else.
    if ((type == Fixture::Water || type == Fixture::Switch) && fixture.getChannelsCount() != 1)
        return false;
    return true;
}

bool FixtureEditDialog::checkDimensionsOfType()
{
    // Measured in the fixture's unit, not the shown one. With a unit value of 0.01 the smallest
    // entry, 0.01, becomes 0.0001 and is refused, although the field accepted it.
    const auto notPositive = [](float value) { return value <= 0.001f; };
    // Reads the copy, so getFixture has to run first. Only the dimensions that the type uses are
    // tested; the others may hold anything.
    switch (m_fixture.getType()) {
    case Fixture::Light:
        if (m_fixture.getShape() == Fixture::Rectangle)
            return !notPositive(m_fixture.getLightWidth()) && !notPositive(m_fixture.getLightHeight());
        if (m_fixture.getShape() == Fixture::Circle)
            return !notPositive(m_fixture.getLightDiameter());
        return true;
    case Fixture::Water:
    case Fixture::LightWater:
    case Fixture::LightWaterSwitch:
    case Fixture::WaterSwitch:
        return !notPositive(m_fixture.getWaterHeight());
    case Fixture::MovingHead:
        // Only a notice: reversed limits are accepted, and the result depends on the diameter
        // alone.
        if (m_fixture.getHeadMinX() > m_fixture.getHeadMaxX() || m_fixture.getHeadMinY() > m_fixture.getHeadMaxY())
            UserPrompts::instance()->information(this, tr("Head ranges"),
                                                 tr("Maximum lower than minimum causes inverted movement."));
        return !notPositive(m_fixture.getLightDiameter());
    default:
        return true;
    }
}

void FixtureEditDialog::accept()
{
    // The checks run from cheap to costly in effort for the user: names, channels, then
    // dimensions. Each failure shows one message and returns, which leaves the dialog open with
    // its entries intact.
    UserPrompts* prompts = UserPrompts::instance();
    if (m_provider->text().isEmpty() || m_model->text().isEmpty()) {
        prompts->warning(this, tr("Missing name"), tr("Fixture does not have provider and/or model specified."));
        return;
    }
    if (!checkTypeChannels()) {
        prompts->warning(this, tr("Improper channels"),
                         tr("Fixture has improper channels for its type. It cannot be created."));
        return;
    }
    // The dimension checks read the copy, so the fields have to be written into it first. If a
    // check then fails, the next attempt overwrites these values.
    getFixture();
    QStringList errors;
    QStringList warnings;
    if (!m_fixture.checkDimensions(errors, warnings)) {
        prompts->critical(this, tr("Error"), errors.isEmpty() ? tr("Fixture error") : errors.join(QLatin1Char('\n')));
        return;
    }
    if (!checkDimensionsOfType()) {
        prompts->warning(this, tr("Improper dimensions"), tr("Every dimension must be greater than 0."));
        return;
    }
    // Gives each multizone channel without value ranges one that covers 0 to 255, so none leaves
    // the dialog empty. It runs after the last check, so a refused attempt adds no ranges. Null
    // channels are skipped.
    for (const QSharedPointer<ChannelItem>& channel : m_fixture.getChannels()) {
        if (channel && channel->getFunction() == C::Multizone && channel->getChannelZonesCount() == 0) {
            auto zone = QSharedPointer<ChannelZone>::create();
            zone->setValue(ChannelZone::NotDefined);
            zone->setStart(0);
            zone->setEnd(255);
            zone->setIntegerValue(0);
            channel->addChannelZone(zone);
        }
    }
    QDialog::accept();
}
