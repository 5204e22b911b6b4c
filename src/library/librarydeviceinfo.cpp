/*
 * Builds its dialog in code and fills it from one fixture at a time. The constructor creates the
 * labels with object names but no text, and retranslateUi finds them by those names, both at
 * construction and when the language changes. setFixture copies the texts, gives each of the two
 * views a new scene and adds the channels to the tree. For the geometry view it takes scale and
 * position from drawingOf, which depends on the fixture alone and needs no dialog.
 */
#include "library/librarydeviceinfo.h"

#include "model/hardware/channelzone.h"
#include "model/hardware/fixture.h"
#include "plan/devicegraphicsitem.h"
#include "widgets/descriptioneditwidget.h"

#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

// The label stays blank here; its object name is the key under which retranslateUi later finds it
// and sets the text.
QLabel* infoLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

// Read-only rather than disabled, so the text can still be selected and copied.
QLineEdit* readOnlyLine(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

LibraryDeviceInfo::LibraryDeviceInfo(QWidget* parent)
    : QDialog(parent)
{
    resize(834, 671);
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_3"));
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    outer->addLayout(grid, 0, 0);
    m_provider = readOnlyLine(QStringLiteral("provider"), this);
    m_model = readOnlyLine(QStringLiteral("model"), this);
    m_variant = readOnlyLine(QStringLiteral("variant"), this);
    m_description = new DescriptionEditWidget(this);
    m_description->setObjectName(QStringLiteral("descriptionWidget"));
    // Zero removes any explicit minimum, so the layout falls back on the widget's own size hint.
    m_description->setMinimumSize(0, 0);
    m_description->setReadOnly(true);
    grid->addWidget(infoLabel(QStringLiteral("label"), this), 0, 0);
    grid->addWidget(m_provider, 0, 1);
    grid->addWidget(infoLabel(QStringLiteral("label_2"), this), 1, 0);
    grid->addWidget(m_model, 1, 1);
    grid->addWidget(infoLabel(QStringLiteral("label_3"), this), 2, 0);
    grid->addWidget(m_variant, 2, 1);
    // The last two numbers are row and column span: the heading and the editor below it take both
    // columns.
    grid->addWidget(infoLabel(QStringLiteral("label_4"), this), 3, 0, 1, 2);
    grid->addWidget(m_description, 4, 0, 1, 2);

    auto* views = new QGridLayout;
    views->setObjectName(QStringLiteral("gridLayout_2"));
    m_imageView = new QGraphicsView(this);
    m_imageView->setObjectName(QStringLiteral("imageGraphicsView"));
    m_geometryView = new QGraphicsView(this);
    m_geometryView->setObjectName(QStringLiteral("geometryGraphicsView"));
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("dmxTreeWidget"));
    m_tree->setColumnCount(1);
    m_tree->headerItem()->setText(0, QStringLiteral("1"));
    m_tree->setHeaderHidden(true);
    views->addWidget(infoLabel(QStringLiteral("label_6"), this), 0, 0);
    views->addWidget(infoLabel(QStringLiteral("label_7"), this), 0, 1);
    // Room for a whole stored picture (75 pixels), which the layout would otherwise squeeze.
    for (QGraphicsView* view : {m_imageView, m_geometryView})
        view->setMinimumHeight(75 + 2 * view->frameWidth() + 4);
    views->addWidget(m_imageView, 1, 0);
    views->addWidget(m_geometryView, 1, 1);
    views->addWidget(infoLabel(QStringLiteral("label_5"), this), 2, 0, 1, 2);
    views->addWidget(m_tree, 3, 0, 1, 2);
    grid->addLayout(views, 5, 0, 1, 2);
    // Has to come after the last infoLabel call, because only labels that already exist can be
    // found by name.
    retranslateUi();
}

void LibraryDeviceInfo::retranslateUi()
{
    setWindowTitle(tr("Device info"));
    // tr() runs on every call, so the table always holds the texts of the current language. The
    // order of the pairs is free, since each label is looked up by name.
    const QPair<const char*, QString> texts[] = {
        {"label", tr("Provider:")},  {"label_2", tr("Model:")}, {"label_3", tr("Variant:")},
        {"label_4", tr("Description:")}, {"label_6", tr("Image:")}, {"label_7", tr("Geometry:")},
        {"label_5", tr("DMX channels:")},
    };
    for (const auto& text : texts) {
        // The search covers all descendants of the dialog. A name without a label is skipped, so a
        // renamed label would silently stay blank.
        if (auto* label = findChild<QLabel*>(QLatin1String(text.first)))
            label->setText(text.second);
    }
}

// Qt delivers LanguageChange when a translator is installed or removed. The refresh covers the
// title and the labels; tree rows get their text when setFixture runs.
void LibraryDeviceInfo::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

// Picks the one dimension that represents the fixture and scales it to 100 units. A diameter of
// 400 gives 100 / 400 = 0.25. Types and shapes not listed keep the defaults, zoom 0 at the origin.
LibraryDeviceInfo::Drawing LibraryDeviceInfo::drawingOf(const Fixture& fixture)
{
    // A dimension of 0 or less scales nothing: the drawing keeps its own scale.
    const auto scaleFor = [](float dimension) { return dimension > 0 ? 100.0f / dimension : 0.0f; };
    Drawing drawing;
    switch (fixture.getType()) {
    case Fixture::Light:
        switch (fixture.getShape()) {
        case Fixture::Rectangle:
            // The longer side decides, so that both fit: 200 wide and 50 high gives zoom 0.5 and a
            // drawing of 100 by 25.
            drawing.zoom = scaleFor(fixture.getLightWidth() > fixture.getLightHeight() ? fixture.getLightWidth()
                                                                                        : fixture.getLightHeight());
            break;
        case Fixture::Circle:
            drawing.zoom = scaleFor(fixture.getLightDiameter());
            break;
        case Fixture::Ring:
            drawing.zoom = scaleFor(fixture.getLightOuterDiameter());
            break;
        default:
            break;
        }
        break;
    case Fixture::Water:
    case Fixture::LightWater:
    case Fixture::LightWaterSwitch:
        drawing.zoom = scaleFor(fixture.getWaterHeight());
        // Scene y grows downwards, so this puts the item 50 units below the origin. The offset
        // applies even if the height gave no scale.
        drawing.position = QPointF(0, 50);
        break;
    default:
        break;
    }
    return drawing;
}

void LibraryDeviceInfo::setFixture(const Fixture& fixture)
{
    // Keeps other windows usable while the dialog is open through show().
    setModal(false);
    m_provider->setText(fixture.getProvider());
    m_model->setText(fixture.getModel());
    m_variant->setText(fixture.getVariant());
    m_description->setDescription(fixture.getDescription());

    // A view does not own its scene, and the scenes here are children of the dialog, so without
    // the delete below each call would leave one more behind until the dialog closes. The old
    // scene goes only after the view has its successor. On the first call the pointer is null, and
    // deleting null does nothing.
    QGraphicsScene* oldImage = m_imageView->scene();
    auto* imageScene = new QGraphicsScene(this);
    imageScene->addPixmap(fixture.getImage());
    m_imageView->setScene(imageScene);
    delete oldImage;

    QGraphicsScene* oldGeometry = m_geometryView->scene();
    auto* geometryScene = new QGraphicsScene(this);
    DeviceGraphicsItem* item = fixture.getGraphicItem();
    const Drawing drawing = drawingOf(fixture);
    if (drawing.zoom > 0)
        item->setZoom(drawing.zoom);
    item->setPos(drawing.position);
    item->setDrawDimensions(true);
    // The scene takes ownership of the item here, so the item is destroyed together with its scene
    // when the next fixture is set.
    geometryScene->addItem(item);
    m_geometryView->setScene(geometryScene);
    // Aims at the scene origin, the point from which Drawing::position is measured.
    m_geometryView->centerOn(0, 0);
    delete oldGeometry;

    for (int i = 0; i < fixture.getChannelsCount(); ++i) {
        // A null channel gets no row but still uses up its number: with channels at 0 and 2 only,
        // the tree shows "channel 1" and "channel 3".
        const QSharedPointer<ChannelItem> channel = fixture.getChannelAt(i);
        if (!channel)
            continue;
        // Passing the parent to the constructor both inserts the item and hands over ownership, so
        // the items need no further bookkeeping.
        auto* channelItem = new QTreeWidgetItem(m_tree, {tr("channel %1").arg(i + 1)});
        new QTreeWidgetItem(channelItem, {tr("type: %1").arg(channel->getTypeString())});
        new QTreeWidgetItem(channelItem, {tr("min: %1").arg(channel->minValue())});
        new QTreeWidgetItem(channelItem, {tr("max: %1").arg(channel->maxValue())});
        // Kept in a variable because zones or hysteresis levels are hung below this row.
        auto* function = new QTreeWidgetItem(channelItem, {tr("function: %1").arg(channel->getFunctionString())});
        if (channel->getFunction() == ChannelItem::Multizone) {
            for (int z = 0; z < channel->getChannelZonesCount(); ++z) {
                const QSharedPointer<ChannelZone> zone = channel->getChannelZoneAt(z);
                if (!zone)
                    continue;
                // Each arg() fills the lowest remaining marker, so the order of the calls matters.
                // The free text comes last, where a percent sign in it can no longer be taken for
                // a marker. A second zone from 10 to 20 starts with "zone: 2 [10-20]".
                new QTreeWidgetItem(function, {tr("zone: %1 [%2-%3] %4")
                                                   .arg(z + 1)
                                                   .arg(zone->getStart())
                                                   .arg(zone->getEnd())
                                                   .arg(zone->getZoneString())});
            }
        } else if (channel->getFunction() == ChannelItem::Hysteresis
                   || channel->getFunction() == ChannelItem::ReversedHysteresis) {
            // The reversed kind has levels as well.
            new QTreeWidgetItem(function, {tr("lo: %1").arg(channel->hystLvlLo())});
            new QTreeWidgetItem(function, {tr("hi: %1").arg(channel->hystLvlHi())});
        }
    }
}
