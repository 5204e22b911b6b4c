// The touch-panel page of the shared fixture: one widget of each type.

#include "support/projectfixture.h"

#include "model/project.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/touchpanelimageresources.h"
#include "model/touchpanel/tpbistablebutton.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpbutton.h"
#include "model/touchpanel/tpclock.h"
#include "model/touchpanel/tpclockitem.h"
#include "model/touchpanel/tpclocksubitem.h"
#include "model/touchpanel/tpcolorpicker.h"
#include "model/touchpanel/tpcolorpickerdisplayitem.h"
#include "model/touchpanel/tpcolorpickeredititem.h"
#include "model/touchpanel/tpdialogbuttonitem.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpcontrol.h"
#include "model/touchpanel/tpindicator.h"
#include "model/touchpanel/tpindicatoritem.h"
#include "model/touchpanel/tpitemmargin.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tplogbook.h"
#include "model/touchpanel/tplogbookfullitem.h"
#include "model/touchpanel/tplogbookpreviewitem.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tppen.h"
#include "model/touchpanel/tpshadow.h"
#include "model/touchpanel/tpslider.h"
#include "model/touchpanel/tpsliderbackgrounditem.h"
#include "model/touchpanel/tpsliderhandleitem.h"
#include "model/touchpanel/tpslidervalue.h"
#include "model/touchpanel/tpstaticwidget.h"
#include "model/touchpanel/tptimer.h"
#include "model/touchpanel/tptimerdisplayitem.h"
#include "model/touchpanel/tptimeredititem.h"
#include "model/touchpanel/tptimeredititemelementbutton.h"
#include "model/touchpanel/tpwidget.h"
#include "model/touchpanel/tpwidgetitem.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QSet>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace {

// A registered picture: a diagonal gradient between two colours with a light ring.
QSharedPointer<TpImageResource> fixturePicture(const QColor& from, const QColor& to)
{
    // A QImage made from a size has uninitialised pixels, so it is cleared before anything is
    // painted on it.
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is saved: its destructor finishes the
        // painting, and an image should not be read as complete while a painter is still active on
        // it.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient gradient(0, 0, 64, 64);
        gradient.setColorAt(0, from);
        gradient.setColorAt(1, to);
        painter.fillRect(image.rect(), gradient);
        // The ring is centred on the picture: the ellipse runs from 16 to 48 and the 4 wide pen
        // adds 2 on each side, so it covers 14 to 50 of the 64 pixels. The alpha of 160 lets the
        // gradient show through.
        painter.setPen(QPen(QColor(255, 255, 255, 160), 4));
        painter.drawEllipse(QRectF(16, 16, 32, 32));
    }
    QByteArray bytes;
    // The buffer writes straight into `bytes`, which is declared first so that it outlives the
    // buffer. After save() the array holds the encoded PNG, the same form a picture file would
    // have.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return TouchpanelImageResources::getInstance()->addImageIfNotExists(bytes);
}

QFont fixtureFont(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // The size is given in pixels, not points, so the text keeps its proportion to the widget
    // rectangles whatever the screen's resolution.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Sets text, colour, font and alignment together, and always bold and centred. A caller that wants
// another font or alignment has to set it after this call, as the clock and the indicator do.
void fixtureLabel(TpLabel* label, const QString& text, const QColor& color, int pixelSize)
{
    label->setText(text);
    label->setColor(color);
    label->setFont(fixtureFont(pixelSize, true));
    label->setAlignment(Qt::AlignCenter);
}

// Gives a rectangle look a plain coloured fill (brush type 1), a border, a corner radius and a
// white label. Callers that want a picture as the fill set the image and brush type 2 afterwards;
// in the other order the type set here would win.
void fixtureRectangle(TpItemRectangle* look, const QColor& fill, const QColor& border, const QString& text)
{
    look->background()->setColor(fill);
    look->background()->setBrushType(1);
    look->border()->setParameters(border, 1, 3);
    look->setRadius(20);
    look->setRadiusUnits(1);
    fixtureLabel(look->label(), text, Qt::white, 22);
}

// Creates the widget, places it and adds it to the page, then returns it as its concrete class.
// The cast is unchecked, so `Widget` must be the class that createShared() makes for `type`; the
// two arguments have to be changed together. The returned pointer shares its reference count with
// the one handed to the page.
template <class Widget>
QSharedPointer<Widget> fixtureWidget(const QSharedPointer<TpPage>& page, TpWidget::WidgetType type, const QRect& rect)
{
    const QSharedPointer<TpWidget> widget = TpWidget::createShared(type);
    widget->setRect(rect);
    page->addWidget(widget);
    return widget.template staticCast<Widget>();
}

} // namespace

// Makes a new page on each call; only the configuration is reused. Widgets go onto the page in the
// order of the blocks below, and varyTouchpanelLooks() numbers its values along page.widgets(), so
// moving a block can change the values it gives.
QSharedPointer<TpPage> ProjectFixture::addTouchpanelWidgets(Project& project)
{
    TouchpanelConfigListModel* configs = project.getTpConfigModel();
    QSharedPointer<TpConfig> config = configs->configAt(0);
    // A null pointer is taken to mean that the project has no configuration yet. The new one gets
    // its name and project before the list receives it.
    if (!config) {
        config = QSharedPointer<TpConfig>(new TpConfig);
        config->setName(QStringLiteral("Panel 1"));
        config->setProject(&project);
        configs->addConfig(config);
    }
    // The cast gives create() a typed null pointer to forward as the parent; a bare nullptr would
    // be forwarded as std::nullptr_t. Without a QObject parent, the shared pointers alone decide
    // when the page is deleted, and no parent can delete it a second time.
    const QSharedPointer<TpPage> page = QSharedPointer<TpPage>::create(static_cast<QObject*>(nullptr));
    page->setName(QStringLiteral("Widgets"));
    page->setBackgroundColor(QColor(QStringLiteral("#1e2a38")));
    config->addPage(page);

    const QColor blue(QStringLiteral("#2f6db5"));
    const QColor darkBlue(QStringLiteral("#1b4270"));
    const QColor orange(QStringLiteral("#e08a1e"));
    const QColor green(QStringLiteral("#3aa35b"));
    const QColor light(QStringLiteral("#d8e3ef"));

    // The top row leaves gaps of 40: this button ends at x = 240 and the next starts at 280, and
    // so on until the indicator ends at 1240 on the 1280 wide page. The lowest widgets end at y =
    // 760 of 800.
    const auto button = fixtureWidget<TpButton>(page, TpWidget::Button, QRect(40, 40, 200, 80));
    fixtureRectangle(button->normalState(), blue, light, QStringLiteral("Button"));
    fixtureRectangle(button->pressedState(), darkBlue, light, QStringLiteral("Pressed"));
    button->pressedState()->background()->setImage(fixturePicture(darkBlue, blue));
    // Replaces the type 1 that fixtureRectangle() set, so the pressed state is filled by the
    // picture while the normal state keeps its plain colour.
    button->pressedState()->background()->setBrushType(2);
    button->normalState()->shadow()->setEnabled(true);
    button->normalState()->shadow()->setRadius(6);
    button->normalState()->shadow()->setHorizontalOffset(4);
    button->normalState()->shadow()->setVerticalOffset(4);

    const auto bistable = fixtureWidget<TpBistableButton>(page, TpWidget::BistableButton, QRect(280, 40, 200, 80));
    fixtureRectangle(bistable->normalState(), QColor(QStringLiteral("#555d66")), light, QStringLiteral("Off"));
    fixtureRectangle(bistable->pressedState(), darkBlue, light, QStringLiteral("Switching"));
    fixtureRectangle(bistable->checkedState(), green, light, QStringLiteral("On"));

    const auto clock = fixtureWidget<TpClock>(page, TpWidget::Clock, QRect(520, 40, 240, 80));
    // The text is left empty because the face shows the time in the format given below. The
    // label's white and its 22 pixel font are then replaced by orange and 34 pixels.
    fixtureRectangle(clock->clockBackground(), QColor(QStringLiteral("#101820")), orange, QString());
    clock->clockBackground()->label()->setColor(orange);
    clock->clockBackground()->label()->setFont(fixtureFont(34, true));
    clock->clockBackground()->setTimeFormat(QStringLiteral("hh:mm:ss"));

    const auto control = fixtureWidget<TpControl>(page, TpWidget::Control, QRect(800, 40, 200, 80));
    fixtureRectangle(control->normalState(), QColor(QStringLiteral("#6b2a2a")), light, QStringLiteral("Light off"));
    fixtureRectangle(control->pressedState(), QColor(QStringLiteral("#d64545")), light, QStringLiteral("Light on"));

    const auto indicator = fixtureWidget<TpIndicator>(page, TpWidget::Indicator, QRect(1040, 40, 200, 200));
    TpIndicatorItem* dial = indicator->indicatorItem();
    dial->setIndicatorType(TpIndicatorItem::CircleIndicator);
    dial->background()->setColor(QColor(QStringLiteral("#101820")));
    dial->background()->setBrushType(1);
    dial->foreground()->setColor(orange);
    dial->foreground()->setBrushType(1);
    dial->border()->setParameters(QColor(QStringLiteral("#3a4654")), 1, 12);
    dial->setThickness(12);
    dial->setStartAngle(45);
    dial->setSpanAngle(270);
    dial->setRoundedCorners(true);
    fixtureLabel(dial->label(), QStringLiteral("Level"), light, 18);
    // Has to follow fixtureLabel(), which centres the label. The value text takes the centre, so
    // the caption moves to the bottom edge to keep clear of it.
    dial->label()->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    dial->label()->setVerticalOffset(-30);
    dial->valueText()->setColor(Qt::white);
    dial->valueText()->setFont(fixtureFont(28, true));
    dial->valueText()->setAlignment(Qt::AlignCenter);

    const auto slider = fixtureWidget<TpSlider>(page, TpWidget::Slider, QRect(40, 180, 400, 60));
    TpSliderBackgroundItem* track = slider->background();
    track->background()->setColor(QColor(QStringLiteral("#3a4654")));
    track->foreground()->setImage(fixturePicture(orange, QColor(QStringLiteral("#f2c14e"))));
    track->foreground()->setBrushType(2);
    track->border()->setParameters(light, 1, 2);
    track->setRadius(50);
    track->setRadiusUnits(1);
    track->margins()->setTopMargin(15);
    track->margins()->setBottomMargin(15);
    track->valueLabel()->setEnabled(false);
    track->textLabel()->setEnabled(false);
    // Both handles get the same size, radius and border and differ only in their fill, so pressing
    // the slider changes its colour but not its shape. The comparison of pointers tells which of
    // the two is being set.
    for (TpSliderHandleItem* handle : { slider->handleNormal(), slider->handlePressed() }) {
        handle->setWidth(20);
        handle->setHeight(50);
        handle->setRadius(8);
        handle->background()->setColor(handle == slider->handleNormal() ? light : orange);
        handle->border()->setParameters(darkBlue, 1, 2);
    }

    const auto plate = fixtureWidget<TpStaticWidget>(page, TpWidget::StaticWidget, QRect(480, 160, 280, 120));
    fixtureRectangle(plate->normalState(), blue, light, QStringLiteral("Living room"));
    plate->normalState()->background()->setImage(fixturePicture(QColor(QStringLiteral("#28507a")), QColor(QStringLiteral("#6f3a7a"))));
    plate->normalState()->background()->setBrushType(2);
    // Overrides the radius of 20 in unit 1 from fixtureRectangle(), so that the page holds
    // rectangles with either value of the radius unit.
    plate->normalState()->setRadius(12);
    plate->normalState()->setRadiusUnits(0);

    const auto timer = fixtureWidget<TpTimer>(page, TpWidget::Timer, QRect(40, 320, 420, 440));
    TpTimerDisplayItem* display = timer->displayItem();
    display->background()->setColor(QColor(QStringLiteral("#101820")));
    display->background()->setBrushType(1);
    display->border()->setParameters(light, 1, 2);
    fixtureLabel(display->label(), QStringLiteral("Garden lights"), light, 24);
    display->sectionBackground()->setColor(QColor(QStringLiteral("#26323f")));
    display->sectionBackground()->setBrushType(1);
    display->sectionLabel()->setColor(light);
    display->sectionLabel()->setFont(fixtureFont(16));
    display->setGap(10);
    display->setLeftMargin(16);
    display->setRightMargin(16);
    display->setSectionRadius(6);
    // The editor is an item of its own with its own label, so the caption is given to it again;
    // nothing here carries it over from the display item.
    TpTimerEditItem* editor = timer->editItem();
    editor->setButtonColor(orange);
    editor->setTheme(TpTimerEditItem::DarkTheme);
    editor->background()->setColor(QColor(QStringLiteral("#101820")));
    fixtureLabel(editor->label(), QStringLiteral("Garden lights"), light, 28);
    editor->buttonsLabel()->setFont(fixtureFont(22));

    const auto picker = fixtureWidget<TpColorPicker>(page, TpWidget::ColorPicker, QRect(500, 320, 260, 200));
    TpColorPickerDisplayItem* swatch = picker->displayItem();
    swatch->background()->setColor(QColor(QStringLiteral("#26323f")));
    swatch->border()->setParameters(light, 1, 2);
    swatch->setRadius(10);
    fixtureLabel(swatch->label(), QStringLiteral("Mood colour"), light, 20);
    TpColorPickerEditItem* dialog = picker->editItem();
    dialog->background()->setColor(QColor(QStringLiteral("#1b2530")));
    fixtureLabel(dialog->label(), QStringLiteral("Mood colour"), light, 40);
    // Inside this loop `button` is the dialog's button and hides the TpButton of the same name
    // declared above.
    for (TpDialogButtonItem* button : { dialog->cancelButton(), dialog->sendButton() }) {
        fixtureRectangle(button->inactiveState(), QColor(QStringLiteral("#2c3a48")), light,
                         button == dialog->cancelButton() ? QStringLiteral("CANCEL") : QStringLiteral("SEND"));
        // Copies the text that the line before has just set, so both states of a button read the
        // same. The inactive state must therefore be set first.
        fixtureRectangle(button->pressedState(), orange, light, button->inactiveState()->label()->text());
    }

    const auto logBook = fixtureWidget<TpLogBook>(page, TpWidget::LogBook, QRect(800, 320, 440, 440));
    TpLogBookPreviewItem* preview = logBook->logBookPreviewItem();
    preview->background()->setColor(QColor(QStringLiteral("#101820")));
    preview->background()->setBrushType(1);
    preview->border()->setParameters(light, 1, 2);
    preview->setBackgroundRadius(10);
    fixtureLabel(preview->label(), QStringLiteral("Events"), light, 22);
    // Message texts take a family and a size as separate settings, unlike the labels, which take a
    // whole QFont.
    preview->setFontFamily(QStringLiteral("DejaVu Sans"));
    preview->setMessageFontSize(14);
    preview->newMessageLabel()->setColor(light);
    preview->messageCounterLabel()->setColor(orange);
    preview->messageCounterLabel()->setFont(fixtureFont(16));
    preview->setGap(8);
    preview->setLeftMargin(10);
    preview->setRightMargin(10);
    preview->setFormat(QStringLiteral("dd.MM hh:mm"));
    TpLogBookFullItem* full = logBook->logBookFullItem();
    full->background()->setColor(QColor(QStringLiteral("#101820")));
    full->nameLabel()->setColor(light);
    full->nameLabel()->setFont(fixtureFont(32, true));
    full->newMessageLabel()->setColor(light);
    full->setFontFamily(QStringLiteral("DejaVu Sans"));
    full->setFontSize(20);
    // The configuration was given the same shared pointer, so changes made through the returned
    // one are changes to the project's page.
    return page;
}

namespace {

// Properties a page or widget keeps only while it is shown, not in a file.
bool fixtureViewState(const char* name)
{
    // Built once, on the first call. The names are held as QByteArray so that they compare by
    // content; a set of plain char pointers would compare addresses.
    static const QSet<QByteArray> names{"objectName", "selected", "currentPageIndex", "currentPage", "pageListModel"};
    return names.contains(QByteArray(name));
}

// Walks the object's Qt properties, writes a changed value to each writable one of a known type,
// and descends into properties that point to other objects. `turn` is shared by the whole walk and
// goes up with each writable property, which makes texts and colours differ between properties.
// The depth limit also ends the walk where properties point back to an object above.
void fixtureVary(QObject* object, int seed, int& turn, int depth, const QSharedPointer<TpImageResource>& picture)
{
    // The file keeps no looks of a clock's own face and calendar, nor the element buttons
    // of a timer's editor (nor a dialog button's border width, below): they stay as they are.
    if (!object || depth > 6 || qobject_cast<TpClockSubItem*>(object)
        || qobject_cast<TpTimerEditItemElementButton*>(object))
        return;
    // The first seed's looks show one picture on every fill.
    if (auto brush = qobject_cast<TpBrush*>(object)) {
        // With other seeds the picture is null and a brush keeps the one it has.
        if (picture)
            brush->setImage(picture);
    }
    // propertyCount() includes the properties of the base classes, down to QObject's objectName,
    // which is why that name is among those left out.
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isReadable() || !property.isStored() || fixtureViewState(property.name()))
            continue;
        const QVariant value = property.read(object);
        // The value's type: a property of a class Qt has not registered yet reads none.
        const int type = value.userType();
        // Tested before isWritable(), because a sub-item behind a read-only pointer still has
        // writable properties of its own. A null pointer is harmless: the nested call returns at
        // once.
        if (QMetaType::typeFlags(type) & QMetaType::PointerToQObject) {
            fixtureVary(value.value<QObject*>(), seed, turn, depth + 1, picture);
            continue;
        }
        if (!property.isWritable()
            || (qobject_cast<TpDialogButtonItem*>(object) && qstrcmp(property.name(), "borderWidth") == 0))
            continue;
        // Counted before the type is looked at, so a property that is then left alone uses up a
        // number too.
        ++turn;
        // Enumerations are dealt with ahead of the switch below: adding the seed to one as if it
        // were a plain number could give a value it does not have.
        if (property.isEnumType()) {
            const QMetaEnum enumerator = property.enumerator();
            if (enumerator.keyCount() < 2)
                continue;
            if (enumerator.isFlag()) {
                // Another single flag: a set of one flag is one the editors make too. Keys
                // that share a value count once, so that each seed gives another set.
                QList<int> flags;
                for (int k = 0; k < enumerator.keyCount(); ++k) {
                    const int flag = enumerator.value(k);
                    // A value with one bit set has no bit in common with the value below it: 4 & 3
                    // is 0, so 4 is kept, while 6 & 5 is 4, so the combination 6 is dropped. Zero
                    // is excluded by the first test.
                    if (flag > 0 && (flag & (flag - 1)) == 0 && !flags.contains(flag))
                        flags << flag;
                }
                // With four flags, turn 5 and seed 1 pick index 6 % 4 = 2, and seed 2 picks index
                // 3.
                if (!flags.isEmpty())
                    property.write(object, flags.at((turn + seed) % flags.size()));
            } else {
                // Finds the index of the present key, as keys need not be numbered from 0 or
                // without gaps. With three keys, index 2 and seed 1 wrap round to index 0. A value
                // that matches no key leaves `at` at 3, and seed 1 then picks index 1.
                int at = 0;
                while (at < enumerator.keyCount() && enumerator.value(at) != value.toInt())
                    ++at;
                // A seed that comes round to the same key keeps it: with two keys the
                // fixtures then hold both.
                const int next = (at + seed) % enumerator.keyCount();
                property.write(object, enumerator.value(next));
            }
            continue;
        }
        // New values build on the present ones, so varying a page twice adds up. Types without a
        // case are left unchanged.
        switch (type) {
        case QMetaType::Int:
            property.write(object, value.toInt() + seed);
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            property.write(object, value.toDouble() + 0.5 * seed);
            break;
        case QMetaType::Bool:
            // Even seeds leave the flag as it is, so pages varied with seeds 1 and 2 hold both
            // values between them.
            property.write(object, seed % 2 == 1 ? !value.toBool() : value.toBool());
            break;
        case QMetaType::QString:
            // The numbers are filled into the suffix before it is appended, so a percent sign in
            // the present text is not taken for a place marker. "Pressed" with seed 1 at turn 7
            // becomes "Pressed 1.7".
            property.write(object, value.toString() + QStringLiteral(" %1.%2").arg(seed).arg(turn));
            break;
        case QMetaType::QColor:
            // Turn 10 with seed 1 gives 381 % 360, a hue of 21. As 37 and 360 have no common
            // factor, a hue comes back only after 360 turns of the same seed.
            property.write(object, QColor::fromHsv((turn * 37 + seed * 11) % 360, 180, 200));
            break;
        case QMetaType::QFont: {
            QFont font = value.value<QFont>();
            // pixelSize() is -1 for a font sized in points, so 16 serves as the base there: with
            // seed 1 a 22 pixel font becomes 23, and a point-sized one 17.
            font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() + seed : 16 + seed);
            font.setItalic(seed % 2 == 1 ? !font.italic() : font.italic());
            property.write(object, font);
            break;
        }
        default:
            break;
        }
    }
}

} // namespace

void ProjectFixture::varyTouchpanelLooks(TpPage& page, int seed)
{
    // Starts from zero on each call but runs on across the widgets, so equal pages varied with the
    // same seed get the same values, while two widgets of one page get different texts.
    int turn = 0;
    const QSharedPointer<TpImageResource> picture =
        seed == 1 ? fixturePicture(QColor(QStringLiteral("#3a7a5a")), QColor(QStringLiteral("#c9d46a")))
                  : QSharedPointer<TpImageResource>();
    // One picture is made for the whole page, so all the fills reached share it;
    // addPicturesOfTheirOwn() is the one that gives each fill a separate picture.
    for (const QSharedPointer<TpWidget>& widget : page.widgets())
        fixtureVary(widget.data(), seed, turn, 0, picture);
}

void ProjectFixture::addPicturesOfTheirOwn(TpPage& page)
{
    // Counted over every call: no two fills of any page get the same picture.
    static int pictures = 0;
    for (const QSharedPointer<TpWidget>& widget : page.widgets()) {
        for (TpWidgetItem* item : widget->widgetItems()) {
            for (TpBrush* brush : item->brushes()) {
                // Since the count lasts as long as the process, the pictures a page gets depend on
                // the calls made before. A test should not expect particular colours.
                const int n = pictures++;
                // The start hue repeats after 360 pictures, so the end colour carries the number
                // itself, its low byte in red and the next byte in green. Picture 300 has hue 60,
                // as picture 0 + 300 * 29 % 360, and ends in (44, 1, 200).
                brush->setImage(fixturePicture(QColor::fromHsv((n * 29) % 360, 200, 120),
                                               QColor(n & 0xff, (n >> 8) & 0xff, 200)));
                // Without this a fill of plain colour would hold the picture but keep its own
                // brush type.
                brush->setBrushType(2);
            }
        }
    }
}
