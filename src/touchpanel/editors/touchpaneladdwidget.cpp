/*
 * Runs the form for adding a touch panel widget: choosing a type fills the previews, the action
 * page and, in mode 0, the default size, and createWidget() turns the form's state into a
 * TpWidget. One Presets object holds the looks, and looksOf() picks pointers into it by type, for
 * the previews and the new widget alike. Spin boxes and radio buttons hold geometry and
 * orientation; their changes pass through this class's own signals to the preview container and
 * its views. The presets must exist before the first type change is handled and must outlive the
 * previews.
 */
#include "touchpanel/editors/touchpaneladdwidget.h"

#include "core/apppaths.h"
#include "touchpanel/editors/shadoweditor.h"
#include "touchpanel/editors/tpactionwidget.h"
#include "touchpanel/editors/tpitempreviewcontainer.h"
#include "touchpanel/editors/tpitempreviewquickwidget.h"
#include "touchpanel/editors/tpitempreviewwidget.h"
#include "model/touchpanel/touchpanelimageresources.h"
#include "model/touchpanel/touchpanelwidgettypemodel.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpclockitem.h"
#include "model/touchpanel/tpclocksubitem.h"
#include "model/touchpanel/tpcolorpickerdisplayitem.h"
#include "model/touchpanel/tpcolorpickeredititem.h"
#include "model/touchpanel/tpindicatoritem.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tplogbookfullitem.h"
#include "model/touchpanel/tplogbookpreviewitem.h"
#include "model/touchpanel/tppen.h"
#include "model/touchpanel/tpshadow.h"
#include "model/touchpanel/tpsliderbackgrounditem.h"
#include "model/touchpanel/tpsliderhandleitem.h"
#include "model/touchpanel/tpslidervalue.h"
#include "model/touchpanel/tptimerdisplayitem.h"
#include "model/touchpanel/tptimeredititem.h"
#include "ui_touchpaneladdwidget.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQuickWidget>

// Holds the looks by value, so their addresses stay fixed for as long as the struct lives.
// looksOf() relies on that when it hands out pointers to the members.
struct TouchpanelAddWidget::Presets
{
    TpItemRectangle buttonNormal;
    TpItemRectangle buttonPressed;
    TpItemRectangle bistableChecked;
    TpItemRectangle indicatorLightPressed;
    TpItemRectangle indicatorLightNormal;
    TpItemRectangle staticLook;
    TpSliderBackgroundItem sliderTrack;
    TpSliderHandleItem sliderHandleNormal;
    TpSliderHandleItem sliderHandlePressed;
    TpIndicatorItem indicator;
    TpClockItem clock;
    TpTimerDisplayItem timerDisplay;
    TpTimerEditItem timerEdit;
    TpColorPickerDisplayItem colorPickerDisplay;
    TpColorPickerEditItem colorPickerEdit;
    TpLogBookPreviewItem logBookPreview;
    TpLogBookFullItem logBookFull;
};

namespace {

struct TypeRow
{
    int actionPage; // -1: the type has no action
    bool hasOrientation; // indicators and sliders
    // Width and height put into the spin boxes when the type changes while mode() is 0.
    QSize addSize;
};

// Table of what the form needs for each type. The page numbers are indexes into the action widget
// and do not follow the order of the cases: Indicator uses 4 and Slider 3. A value without a case
// gets the same row as Button.
TypeRow typeRow(TpWidget::WidgetType type)
{
    switch (type) {
    case TpWidget::Button:
        return {0, false, {250, 80}};
    case TpWidget::BistableButton:
        return {1, false, {250, 80}};
    case TpWidget::Clock:
        return {-1, false, {250, 80}};
    case TpWidget::Control:
        return {2, false, {250, 80}};
    case TpWidget::Indicator:
        return {4, true, {600, 60}};
    case TpWidget::Slider:
        return {3, true, {600, 60}};
    case TpWidget::StaticWidget:
        return {-1, false, {100, 59}};
    case TpWidget::Timer:
        return {5, false, {1000, 600}};
    case TpWidget::ColorPicker:
        return {-1, false, {250, 250}};
    case TpWidget::LogBook:
        return {6, false, {250, 250}};
    default:
        return {0, false, {250, 80}};
    }
}

// Takes the font by value and changes family and size alone, so weight, style and the rest come
// from the font passed in, or from the application's default font if none is given. A pixel size
// does not scale with the screen's DPI as a point size would.
QFont ubuntu(int pixelSize, QFont font = QFont())
{
    font.setFamily(QStringLiteral("Ubuntu"));
    font.setPixelSize(pixelSize);
    return font;
}

QFont withPixelSize(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return font;
}

// Applies what the rectangular looks have in common. The border is left alone, so a look that
// needs its own color or width sets them after this call, as the button looks do; the indicator
// light looks keep the border they were constructed with.
void setRectangle(TpItemRectangle& look, QColor background, QColor label, const QString& text)
{
    look.setRadius(50);
    look.setRadiusUnits(1);
    look.background()->setColor(background);
    look.label()->setColor(label);
    look.label()->setText(text);
    look.label()->setFont(ubuntu(32));
}

} // namespace

TouchpanelAddWidget::TouchpanelAddWidget(TpConfig* config, QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::TouchpanelAddWidget)
    , m_config(config)
{
    // Creates the form's controls; the statements below that go through m_ui depend on it.
    m_ui->setupUi(this);
    m_actionWidget = new TpActionWidget(config);
    m_ui->gridLayout_2->addWidget(m_actionWidget);
    // The model replaces the form's placeholder rows.
    m_ui->typeComboBox->clear();

    // Start values for the shadow. createWidget() reads this editor and the group box's check
    // state even while the box is hidden.
    m_ui->shadowWidget->setOpacity(100);
    m_ui->shadowWidget->setColor(QColor(0, 0, 0));
    m_ui->shadowGroupBox->hide();

    // The group makes the two buttons exclusive and gives one signal for both. Horizontal is
    // checked before that signal is connected, so the initial choice is not reported as a change.
    m_orientationGroup = new QButtonGroup(this);
    m_orientationGroup->addButton(m_ui->horizontalRadioButton);
    m_orientationGroup->addButton(m_ui->verticalRadioButton);
    m_ui->horizontalRadioButton->setChecked(true);

    // Clearing must come before this line, since clear() removes rows from whatever model is set,
    // and from here on that is the one from getInstance(). The index signal is connected after it,
    // because filling the box selects a row and onWidgetTypeChanged() needs the preview container
    // and presets, which do not exist yet.
    m_ui->typeComboBox->setModel(TouchpanelWidgetTypeModel::getInstance());
    connect(m_orientationGroup, &QButtonGroup::idToggled, this, &TouchpanelAddWidget::onOrientationButtonGroup);
    connect(m_ui->typeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TouchpanelAddWidget::onWidgetTypeChanged);

    m_previewContainer = new TpItemPreviewContainer;
    m_previewContainer->setOrientation(tpWidgetOrientation());
    m_previewContainer->setKeepSliderHandleInsideTrack(m_previewContainer->keepSliderHandleInsideTrack());
    for (TpItemPreviewWidget* preview : m_previewContainer->itemsPreview()) {
        // Previews whose inner view is of another class are skipped and get neither the QML source
        // nor the connections.
        auto* view = qobject_cast<TpItemPreviewQuickWidget*>(preview->quickPreview());
        if (!view)
            continue;
        // Size, orientation and the widgetDialog context property are set before the source, so
        // the QML finds them when it is first evaluated.
        view->setTargetWidgetWidth(tpWidgetWidth());
        view->setTargetWidgetHeight(tpWidgetHeight());
        view->setTargetWidgetOrientation(tpWidgetOrientation());
        view->rootContext()->setContextProperty(QStringLiteral("widgetDialog"), this);
        view->setSource(QUrl(QStringLiteral("qrc:/qml/TpItemPreview.qml")));
        connect(this, &TouchpanelAddWidget::targetWidgetWidthChanged, view,
                &TpItemPreviewQuickWidget::setTargetWidgetWidth, Qt::UniqueConnection);
        connect(this, &TouchpanelAddWidget::targetWidgetHeightChanged, view,
                &TpItemPreviewQuickWidget::setTargetWidgetHeight, Qt::UniqueConnection);
        connect(this, &TouchpanelAddWidget::targetWidgetOrientationChanged, view,
                &TpItemPreviewQuickWidget::setTargetWidgetOrientation, Qt::UniqueConnection);
    }
    // Places the container directly below the orientation box.
    m_ui->verticalLayout->insertWidget(m_ui->verticalLayout->indexOf(m_ui->orientationGroupBox) + 1,
                                       m_previewContainer);

    // The spin boxes feed this class's signals, and these feed the container and the views. Code
    // that sets a spin box therefore updates the previews without calling them.
    connect(m_ui->widthSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &TouchpanelAddWidget::targetWidgetWidthChanged);
    connect(m_ui->heightSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &TouchpanelAddWidget::targetWidgetHeightChanged);
    connect(m_ui->xSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &TouchpanelAddWidget::targetXChanged);
    connect(m_ui->ySpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &TouchpanelAddWidget::targetYChanged);
    connect(this, &TouchpanelAddWidget::targetWidgetWidthChanged, m_previewContainer,
            &TpItemPreviewContainer::setTargetWidgetWidth);
    connect(this, &TouchpanelAddWidget::targetWidgetHeightChanged, m_previewContainer,
            &TpItemPreviewContainer::setTargetWidgetHeight);
    connect(this, &TouchpanelAddWidget::targetWidgetOrientationChanged, m_previewContainer,
            &TpItemPreviewContainer::setOrientation);
    connect(m_previewContainer, &TpItemPreviewContainer::keepSliderHandleInsideTrackChanged, this,
            &TouchpanelAddWidget::keepSliderHandleInsideTrackChanged);
    connect(m_previewContainer, &TpItemPreviewContainer::theSameTextInAllStatesChanged, this,
            &TouchpanelAddWidget::theSameTextInAllStatesChanged);
    // Connections report later changes only, so the current size is pushed once by hand. The
    // explicit emits reach the container's listeners whether or not the setters emitted anything.
    m_previewContainer->setTargetWidgetWidth(tpWidgetWidth());
    m_previewContainer->setTargetWidgetHeight(tpWidgetHeight());
    emit m_previewContainer->targetWidgetWidthChanged(tpWidgetWidth());
    emit m_previewContainer->targetWidgetHeightChanged(tpWidgetHeight());
    emit m_previewContainer->orientationChanged(tpWidgetOrientation());

    // Has to run before onWidgetTypeChanged(), which passes pointers into the presets to the
    // container.
    makePresets();
    // Queued, so it runs from the event loop after the constructor has returned and the creator
    // has had a chance to finish the setup. In mode 0 it then writes the type's default size over
    // any size set in the meantime.
    QMetaObject::invokeMethod(this, &TouchpanelAddWidget::onWidgetTypeChanged, Qt::QueuedConnection);
}

TouchpanelAddWidget::~TouchpanelAddWidget()
{
    // The previews point at the presets: they go first.
    delete m_previewContainer;
    delete m_presets;
    delete m_ui;
}

void TouchpanelAddWidget::makePresets()
{
    // Called once, from the constructor; the destructor frees the object. Looks not touched below,
    // such as the two log book ones, keep the defaults of their own constructors.
    m_presets = new Presets;
    Presets& p = *m_presets;
    // The fourth color argument is alpha: 127 of 255 is about half opaque, and the 191 of the
    // pressed look about three quarters.
    setRectangle(p.buttonNormal, QColor(255, 255, 255, 127), QColor(32, 32, 32, 127), tr("inactive"));
    p.buttonNormal.border()->setColor(QColor(0xff, 0, 0));
    p.buttonNormal.border()->setWidth(2);
    setRectangle(p.buttonPressed, QColor(255, 255, 255, 191), QColor(32, 32, 32, 191), tr("pressed"));
    p.buttonPressed.border()->setColor(QColor(0, 0x80, 0));
    p.buttonPressed.border()->setWidth(2);
    // Fully opaque, as no alpha is given. Together with the two looks above it forms the three
    // states of the bistable button.
    setRectangle(p.bistableChecked, QColor(0xff, 0xff, 0xff), QColor(0x20, 0x20, 0x20), tr("active"));
    p.bistableChecked.border()->setColor(QColor(0, 0, 0xff));
    p.bistableChecked.border()->setWidth(2);
    setRectangle(p.indicatorLightPressed, QColor(0xff, 0xff, 0xff), QColor(0x20, 0x20, 0x20), tr("active"));
    setRectangle(p.indicatorLightNormal, QColor(0, 0, 0), QColor(0xa0, 0xa0, 0xa0), tr("inactive"));
    p.indicatorLightNormal.label()->setFont(withPixelSize(p.indicatorLightNormal.label()->font(), 32));

    // The logo is optional: if the file is missing, cannot be opened or yields no image resource,
    // the static look keeps its default background. Brush type and image are set together, once an
    // image is there.
    QFile logo(QDir::toNativeSeparators(AppPaths::installationDir() + QStringLiteral("/assets/icons/logo_bluedark.png")));
    if (logo.exists() && logo.open(QIODevice::ReadOnly)) {
        const QSharedPointer<TpImageResource> image = TouchpanelImageResources::getInstance()->addImageIfNotExists(&logo);
        if (image) {
            p.staticLook.background()->setBrushType(2);
            p.staticLook.background()->setImage(image);
        }
    }

    p.sliderTrack.setRadius(50);
    p.sliderTrack.setRadiusUnits(1);
    p.sliderTrack.background()->setColor(QColor(0x20, 0x20, 0x20));
    p.sliderTrack.foreground()->setBrushType(1);
    p.sliderTrack.foreground()->setColor(QColor(0xa0, 0xa0, 0xa0));
    p.sliderTrack.setPadding(0);
    p.sliderTrack.textLabel()->setFont(ubuntu(32));
    p.sliderTrack.textLabel()->setText(tr("slider"));
    p.sliderTrack.textLabel()->setColor(QColor(0x20, 0x20, 0x20));
    p.sliderTrack.textLabel()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    p.sliderTrack.textLabel()->setHorizontalOffset(10);
    p.sliderTrack.textLabel()->setVerticalOffset(-40);
    p.sliderTrack.valueLabel()->setMode(TpSliderValue::PercentageMode);
    p.sliderTrack.valueLabel()->setColor(QColor(0xff, 0xff, 0xff));
    p.sliderTrack.valueLabel()->setAlignment(Qt::AlignCenter);
    p.sliderTrack.valueLabel()->setFont(ubuntu(32));

    // The normal and pressed handles share size and radius and differ in background and shadow, so
    // each row lists just the differing values. The shadow goes from alpha 64, offset 1 and radius
    // 4 to alpha 127, offset 2 and radius 6 when pressed.
    const struct
    {
        TpSliderHandleItem* handle;
        QColor background;
        int alpha;
        int offset;
        int radius;
    } handles[] = {{&p.sliderHandleNormal, QColor(0xd0, 0xd0, 0xd0), 64, 1, 4},
                   {&p.sliderHandlePressed, QColor(0xff, 0xff, 0xff), 127, 2, 6}};
    for (const auto& h : handles) {
        h.handle->setWidth(30);
        // Equal to the slider's default height of 60 in typeRow().
        h.handle->setHeight(60);
        h.handle->setRadius(50);
        h.handle->setRadiusUnits(1);
        h.handle->background()->setColor(h.background);
        h.handle->shadow()->setEnabled(true);
        h.handle->shadow()->setColor(QColor(0, 0, 0, h.alpha));
        h.handle->shadow()->setHorizontalOffset(0);
        h.handle->shadow()->setVerticalOffset(h.offset);
        h.handle->shadow()->setRadius(h.radius);
    }

    p.indicator.setRadius(50);
    p.indicator.setRadiusUnits(1);
    p.indicator.background()->setColor(QColor(0x20, 0x20, 0x20));
    p.indicator.foreground()->setColor(QColor(0xa0, 0xa0, 0xa0));
    p.indicator.valueText()->setMode(TpSliderValue::PercentageMode);
    p.indicator.valueText()->setColor(QColor(0xff, 0xff, 0xff));
    p.indicator.valueText()->setFont(ubuntu(32));
    p.indicator.valueText()->setAlignment(Qt::AlignCenter);
    p.indicator.label()->setColor(QColor(0x20, 0x20, 0x20));
    p.indicator.label()->setFont(withPixelSize(p.indicator.label()->font(), 32));
    p.indicator.label()->setText(tr("indicator"));
    p.indicator.label()->setHorizontalOffset(10);
    p.indicator.label()->setVerticalOffset(-40);
    p.indicator.label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    p.clock.clock()->background()->setBrushType(0);
    p.clock.clock()->border()->setPenType(0);
    p.clock.setTimeFormat(QStringLiteral("hh:mm"));
    p.clock.clock()->text()->setColor(QColor(0x20, 0x20, 0x20));
    p.clock.clock()->text()->setHorizontalOffset(0);
    p.clock.clock()->text()->setVerticalOffset(0);
    // Passing the present font keeps its other attributes; the calls with a size alone start from
    // the default font.
    p.clock.clock()->text()->setFont(ubuntu(64, p.clock.clock()->text()->font()));

    p.timerDisplay.background()->setBrushType(1);
    p.timerDisplay.background()->setColor(QColor(0x20, 0x20, 0x20));
    p.timerDisplay.label()->setFont(ubuntu(32));
    p.timerDisplay.label()->setColor(QColor(0xa0, 0xa0, 0xa0));
    p.timerDisplay.sectionBackground()->setBrushType(0);
    p.timerDisplay.sectionBorder()->setParameters(QColor(0xa0, 0xa0, 0xa0), 1, 1);
    p.timerDisplay.sectionLabel()->setColor(QColor(0xff, 0xff, 0xff));
    p.timerDisplay.sectionLabel()->setFont(ubuntu(32));

    p.timerEdit.background()->setBrushType(1);
    p.timerEdit.background()->setColor(QColor(0x20, 0x20, 0x20));
    p.timerEdit.setButtonColor(QColor(0xff, 0, 0));
    p.timerEdit.label()->setColor(QColor(0xff, 0xff, 0xff));
    p.timerEdit.buttonsLabel()->setColor(QColor(0xff, 0xff, 0xff));

    p.colorPickerDisplay.background()->setColor(QColor(0xa0, 0xa0, 0xa0));
    p.colorPickerDisplay.border()->setParameters(QColor(0x20, 0x20, 0x20), 1, 1);
    p.colorPickerDisplay.label()->setFont(ubuntu(32, p.colorPickerDisplay.label()->font()));
    p.colorPickerDisplay.label()->setColor(QColor(0x20, 0x20, 0x20));
}

// Returns pointers into the presets, which stay owned by this editor; the caller must not delete
// them. Both button types share the normal and pressed looks, so a change to one of these under
// Button also shows under BistableButton. The previews and createWidget() receive the same list in
// the same order, so reordering a case affects both. An unlisted type gives an empty list.
QList<TpWidgetItem*> TouchpanelAddWidget::looksOf(TpWidget::WidgetType type) const
{
    Presets& p = *m_presets;
    switch (type) {
    case TpWidget::Button:
        return {&p.buttonNormal, &p.buttonPressed};
    case TpWidget::BistableButton:
        return {&p.buttonNormal, &p.buttonPressed, &p.bistableChecked};
    case TpWidget::Clock:
        return {&p.clock};
    case TpWidget::Control:
        return {&p.indicatorLightNormal, &p.indicatorLightPressed};
    case TpWidget::Indicator:
        return {&p.indicator};
    case TpWidget::Slider:
        return {&p.sliderHandleNormal, &p.sliderHandlePressed, &p.sliderTrack};
    case TpWidget::StaticWidget:
        return {&p.staticLook};
    case TpWidget::Timer:
        return {&p.timerDisplay, &p.timerEdit};
    case TpWidget::ColorPicker:
        return {&p.colorPickerDisplay, &p.colorPickerEdit};
    case TpWidget::LogBook:
        return {&p.logBookPreview, &p.logBookFull};
    default:
        return {};
    }
}

// Falls back to Button when the current row has no numeric type, for example when nothing is
// selected. A number outside the enum's range is passed on as it is, which is why createWidget()
// checks the range.
TpWidget::WidgetType TouchpanelAddWidget::widgetType() const
{
    bool ok = false;
    const int type = m_ui->typeComboBox->currentData(TouchpanelWidgetTypeModel::WidgetTypeRole).toInt(&ok);
    return ok ? static_cast<TpWidget::WidgetType>(type) : TpWidget::Button;
}

void TouchpanelAddWidget::selectType(TpWidget::WidgetType type)
{
    const int row = m_ui->typeComboBox->findData(static_cast<int>(type), TouchpanelWidgetTypeModel::WidgetTypeRole);
    // findData() gives -1 for a type the model does not hold; the selection then stays as it was.
    // Selecting a different row runs onWidgetTypeChanged().
    if (row >= 0)
        m_ui->typeComboBox->setCurrentIndex(row);
}

int TouchpanelAddWidget::tpWidgetWidth() const
{
    return m_ui->widthSpinBox->value();
}

int TouchpanelAddWidget::tpWidgetHeight() const
{
    return m_ui->heightSpinBox->value();
}

int TouchpanelAddWidget::targetX() const
{
    return m_ui->xSpinBox->value();
}

int TouchpanelAddWidget::targetY() const
{
    return m_ui->ySpinBox->value();
}

Qt::Orientation TouchpanelAddWidget::tpWidgetOrientation() const
{
    // Horizontal is the answer whenever the vertical button is not checked.
    return m_ui->verticalRadioButton->isChecked() ? Qt::Vertical : Qt::Horizontal;
}

// Emits nothing itself: the signal comes from the button group, and so only if the orientation
// really changes.
void TouchpanelAddWidget::setTpWidgetOrientation(Qt::Orientation orientation)
{
    if (orientation == Qt::Vertical)
        m_ui->verticalRadioButton->setChecked(true);
    else
        m_ui->horizontalRadioButton->setChecked(true);
}

bool TouchpanelAddWidget::keepSliderHandleInsideTrack() const
{
    // The container holds this setting, so there is no second copy here to keep in step.
    return m_previewContainer->keepSliderHandleInsideTrack();
}

bool TouchpanelAddWidget::theSameTextInAllStates() const
{
    return m_previewContainer->theSameTextInAllStates();
}

void TouchpanelAddWidget::setTargetWidgetWidth(int width)
{
    // The spin box limits the value to its range, so tpWidgetWidth() can return something other
    // than what was passed in.
    m_ui->widthSpinBox->setValue(width);
}

void TouchpanelAddWidget::setTargetWidgetHeight(int height)
{
    m_ui->heightSpinBox->setValue(height);
}

void TouchpanelAddWidget::setTargetX(int x)
{
    m_ui->xSpinBox->setValue(x);
}

void TouchpanelAddWidget::setTargetY(int y)
{
    m_ui->ySpinBox->setValue(y);
}

void TouchpanelAddWidget::setTargetWidgetOrientation(Qt::Orientation orientation)
{
    if (orientation == Qt::Horizontal)
        m_ui->horizontalRadioButton->setChecked(true);
    else
        m_ui->verticalRadioButton->setChecked(true);
    // Sent even when the orientation was already set, unlike in setTpWidgetOrientation(). A real
    // change is also reported through onOrientationButtonGroup().
    emit targetWidgetOrientationChanged(tpWidgetOrientation());
}

void TouchpanelAddWidget::setKeepSliderHandleInsideTrack(bool keep)
{
    m_previewContainer->setKeepSliderHandleInsideTrack(keep);
}

void TouchpanelAddWidget::setTheSameTextInAllStates(bool same)
{
    m_previewContainer->setTheSameTextInAllStates(same);
}

void TouchpanelAddWidget::setActionGroupBoxVisible(bool visible)
{
    // Without a config the action box stays hidden, whatever the caller asks for.
    m_ui->actionGroupBox->setVisible(visible && m_config);
}

void TouchpanelAddWidget::setPositionVisible(bool visible)
{
    m_ui->positionGroupBox->setVisible(visible);
}

// A switch toggles both buttons, one off and one on. Reacting just to the one turned on gives a
// single signal per switch.
void TouchpanelAddWidget::onOrientationButtonGroup(int id, bool checked)
{
    Q_UNUSED(id)
    if (checked)
        emit targetWidgetOrientationChanged(tpWidgetOrientation());
}

// Brings the form in line with the selected type. Choosing Timer in mode 0, for example, hides the
// orientation box, shows the two timer looks, opens action page 5 and sets the size to 1000 by
// 600.
void TouchpanelAddWidget::onWidgetTypeChanged()
{
    bool ok = false;
    const int value = m_ui->typeComboBox->currentData(TouchpanelWidgetTypeModel::WidgetTypeRole).toInt(&ok);
    // The range check relies on Button and LogBook being the lowest and highest types. An unknown
    // value is treated as Button, with the orientation box hidden.
    const bool known = ok && value >= TpWidget::Button && value <= TpWidget::LogBook;
    const auto type = known ? static_cast<TpWidget::WidgetType>(value) : TpWidget::Button;
    const TypeRow row = typeRow(type);
    m_ui->orientationGroupBox->setVisible(known && row.hasOrientation);
    m_previewContainer->setItems(looksOf(type));
    setActionGroupBoxVisible(row.actionPage >= 0);
    // For a type without an action the page stays where it was, out of sight; createWidget()
    // allows for that.
    if (row.actionPage >= 0)
        m_actionWidget->setCurrentIndex(row.actionPage);
    // In other modes the size already in the form is kept. Here it is replaced on each type
    // change, including a size typed by the user, and the previews follow through the spin box
    // signals.
    if (mode() == 0) {
        m_ui->widthSpinBox->setValue(row.addSize.width());
        m_ui->heightSpinBox->setValue(row.addSize.height());
    }
    m_previewContainer->setWidgetType(type);
}

// Builds a widget from the form's present state and leaves the form as it is. The result is a null
// pointer if the type is out of range or TpWidget::createShared() returns none, so callers must
// check it.
QSharedPointer<TpWidget> TouchpanelAddWidget::createWidget()
{
    const TpWidget::WidgetType type = widgetType();
    if (type < TpWidget::Button || type > TpWidget::LogBook)
        return {};
    QSharedPointer<TpWidget> widget = TpWidget::createShared(type);
    if (!widget)
        return {};
    // The looks come from the same presets the previews show, so what was set up there goes into
    // the widget.
    widget->copyWidgetItems(looksOf(type));
    widget->setX(targetX());
    widget->setY(targetY());
    widget->setWidth(tpWidgetWidth());
    widget->setHeight(tpWidgetHeight());
    widget->setOrientation(tpWidgetOrientation());
    widget->setKeepHandleInsideTrack(keepSliderHandleInsideTrack());
    widget->setTheSameTextInAllStates(theSameTextInAllStates());
    ShadowEditor* shadow = m_ui->shadowWidget;
    // The color already includes the opacity chosen in the shadow editor, so opacity is not passed
    // on separately.
    widget->shadow()->setColor(shadow->colorWithOpacity());
    widget->shadow()->setHorizontalOffset(shadow->horizontalOffset());
    widget->shadow()->setVerticalOffset(shadow->verticalOffset());
    widget->shadow()->setEnabled(m_ui->shadowGroupBox->isChecked());
    widget->shadow()->setRadius(shadow->radius());
    // A type without an action page gets no action, whatever page was shown last.
    if (typeRow(type).actionPage >= 0)
        m_actionWidget->updateAction(widget->action());
    else if (widget->action())
        widget->action()->setNoneAction();
    return widget;
}
