// The look property editors: a change is reported once, writing the current value reports
// nothing, and opacity percent and colour alpha convert as the panel expects.

#include "effectpanels/colorview.h"
#include "touchpanel/editors/clocktextedit.h"
#include "touchpanel/editors/contoureditor.h"
#include "touchpanel/editors/dialogfilleditor.h"
#include "touchpanel/editors/fontcoloreditor.h"
#include "touchpanel/editors/filleditor.h"
#include "touchpanel/editors/fonteditor.h"
#include "touchpanel/editors/fonttextedit.h"
#include "touchpanel/editors/marginseditor.h"
#include "touchpanel/editors/opacityconversion.h"
#include "touchpanel/editors/radiuseditor.h"
#include "touchpanel/editors/shadoweditor.h"
#include "touchpanel/editors/textandfonteditor.h"
#include "touchpanel/editors/timeformateditor.h"
#include "touchpanel/editors/timerdisplayformateditor.h"
#include "touchpanel/editors/timereditablesectionseditor.h"
#include "touchpanel/editors/timereditspacingwidget.h"
#include "touchpanel/editors/timestampeditor.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpitemmargin.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tppen.h"
#include "model/touchpanel/tpshadow.h"
#include "widgets/nvbutton.h"
#include "widgets/nvcombobox.h"
#include "widgets/nvspinbox.h"
#include "widgets/sliderspinbox.h"
#include "support/testregistry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QToolBar>
#include <QtTest>

#include <functional>

namespace {

// One property of one editor: a value other than its start, and how to write it.
struct PropertyCase
{
    // Builds a fresh editor for one table row, so a case starts from constructor values and not
    // from what an earlier row wrote. The caller owns the returned widget; propertiesSignalOnce
    // puts it in a unique_ptr.
    std::function<QWidget*()> make;
    // The name as declared with Q_PROPERTY, looked up through the meta-object at run time. A
    // misspelled name still compiles and shows up only as a failed isValid() check.
    const char* property;
    // Has to differ from the editor's start value, or no change signal comes, and has to lie
    // inside the field's range, because the test expects to read back exactly this value.
    QVariant other;
};

} // namespace

// Qt Test runs the private slots in order of declaration, and a slot with a partner ending in
// _data once per row of that partner. The editors are built inside the slots, so no editor state
// passes from one test to the next.
class TestPropertyEditors : public QObject
{
    Q_OBJECT

    static const QList<PropertyCase>& propertyCases()
    {
        // Built once and shared by propertiesSignalOnce_data and propertiesSignalOnce, which is
        // why a plain row index is enough to pass a case between them. Some values sit on a limit:
        // a shadow verticalOffset of 1000 is the highest that shadowRanges lets through, so 1001
        // would come back clamped and fail the read-back.
        static const QList<PropertyCase> cases = {
            {[] { return new FillEditor; }, "color", QColor(1, 2, 3, 128)},
            {[] { return new FillEditor; }, "fillType", 2},
            {[] { return new FillEditor; }, "opacity", 40},
            {[] { return new FillEditor; }, "thickness", 12},
            {[] { return new FillEditor; }, "padding", 3},
            {[] { return new ContourEditor; }, "color", QColor(4, 5, 6)},
            {[] { return new ContourEditor; }, "contourType", 1},
            {[] { return new ContourEditor; }, "lineWidth", 9},
            {[] { return new ContourEditor; }, "opacity", 75},
            {[] { return new MarginsEditor; }, "topMargin", 900},
            {[] { return new MarginsEditor; }, "rightMargin", 1},
            {[] { return new MarginsEditor; }, "leftMarginUnits", 1},
            {[] { return new MarginsEditor; }, "bottomMarginUnits", 1},
            {[] { return new MarginsEditor; }, "theSameMargins", true},
            {[] { return new RadiusEditor; }, "radius", 99},
            {[] { return new RadiusEditor; }, "radiusUnits", 1},
            {[] { return new ShadowEditor; }, "verticalOffset", 1000},
            {[] { return new ShadowEditor; }, "radius", 4},
            {[] { return new FontEditor; }, "fontSize", 30},
            {[] { return new FontEditor; }, "bold", true},
            {[] { return new FontEditor; }, "strikeOut", true},
            {[] { return new FontEditor; }, "overline", true},
            {[] { return new FontEditor; }, "opacity", 20},
            {[] { return new TextAndFontEditor; }, "alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignTop))},
            {[] { return new TextAndFontEditor; }, "textEnabled", false},
            {[] { return new TextAndFontEditor; }, "horizontalOffset", -20},
            {[] { return new TextAndFontEditor; }, "verticalOffsetUnits", 1},
        };
        return cases;
    }

private slots:
    // Covers the setters and the keyboard: writing back the current values is silent, while one
    // real change gives one signal.
    void shadowSignalsOnce()
    {
        ShadowEditor editor;
        QSignalSpy x(&editor, &ShadowEditor::horizontalOffsetChanged);
        QSignalSpy opacity(&editor, &ShadowEditor::opacityChanged);
        QSignalSpy color(&editor, &ShadowEditor::colorChanged);
        editor.setHorizontalOffset(editor.horizontalOffset());
        editor.setOpacity(editor.opacity());
        editor.setColor(editor.color());
        // The three counts are summed, so a single stray signal from any of the setters fails
        // here.
        QCOMPARE(x.count() + opacity.count() + color.count(), 0);
        // The key press takes the path of a user's edit, not that of the setter. Ending at 11
        // after one step of one means the offset starts at 10.
        QTest::keyClick(editor.horizontalSpinBox(), Qt::Key_Up);
        QCOMPARE(x.count(), 1);
        QCOMPARE(editor.horizontalOffset(), 11);
        editor.setOpacity(40);
        QCOMPARE(opacity.count(), 1);
    }

    // Opacity and colour alpha are separate fields; the widget's colour takes the percent.
    void shadowOpacity_data()
    {
        // alpha is stored in the shadow's colour, percent is what the opacity field shows for it,
        // and written is the alpha that comes out when that percent is turned back into a colour.
        QTest::addColumn<int>("alpha");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("written");
        QTest::newRow("0") << 0 << 0 << 0;
        // 1 of 255 is 0.39 %, which rounds to 0, so the written colour becomes fully transparent
        // although the stored one is not.
        QTest::newRow("1") << 1 << 0 << 0;
        QTest::newRow("64") << 64 << 25 << 64;
        // 128 is 50.2 %, shown as 50, and 50 % gives alpha 127. The way through percent can
        // therefore lose a step, which is why the stored colour is kept apart from the written
        // one.
        QTest::newRow("128") << 128 << 50 << 127;
        QTest::newRow("127") << 127 << 50 << 127;
        QTest::newRow("255") << 255 << 100 << 255;
    }

    // Loads a shadow and checks the two views of its colour: color() returns the stored alpha
    // unchanged, colorWithOpacity() the alpha computed from the percent field.
    void shadowOpacity()
    {
        QFETCH(int, alpha);
        QFETCH(int, percent);
        QFETCH(int, written);
        TpShadow shadow;
        // The three offsets and the radius below get different values, so a mix-up of fields while
        // loading would be noticed.
        shadow.setColor(QColor(10, 20, 30, alpha));
        shadow.setHorizontalOffset(3);
        shadow.setVerticalOffset(4);
        shadow.setRadius(5);
        ShadowEditor editor;
        editor.setParameters(&shadow);
        QCOMPARE(editor.opacity(), percent);
        QCOMPARE(editor.color(), QColor(10, 20, 30, alpha));
        // For the row with alpha 128 this expects 127 while the line above expects 128, so the two
        // getters cannot be exchanged for each other.
        QCOMPARE(editor.colorWithOpacity(), QColor(10, 20, 30, written));
        QCOMPARE(editor.horizontalOffset(), 3);
        QCOMPARE(editor.verticalOffset(), 4);
        QCOMPARE(editor.radius(), 5);
        // Moving the opacity leaves the alpha of color() alone and shows up only in
        // colorWithOpacity(): 40 % of 255 is 102.
        editor.setOpacity(40);
        QCOMPARE(editor.color().alpha(), alpha);
        QCOMPARE(editor.colorWithOpacity().alpha(), 102);
    }

    void percentAndAlpha_data()
    {
        // Rows that hold in both directions. Exact halves do not all round the same way: 10 % is
        // 25.5 and gives 26, but 50 % is 127.5 and gives 127, and 90 % is 229.5 and gives 229.
        // Neither cutting off nor rounding every half up satisfies all rows, so a change to the
        // formula has to be checked against them.
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("alpha");
        QTest::newRow("1") << 1 << 3;
        QTest::newRow("10") << 10 << 26;
        QTest::newRow("50") << 50 << 127;
        QTest::newRow("75") << 75 << 191;
        QTest::newRow("90") << 90 << 229;
        QTest::newRow("100") << 100 << 255;
        QTest::newRow("0") << 0 << 0;
    }

    // A percent survives the trip through alpha and back, because 256 alpha steps are finer than
    // 101 percent steps. The opposite trip does not always return the same alpha.
    void percentAndAlpha()
    {
        QFETCH(int, percent);
        QFETCH(int, alpha);
        QCOMPARE(OpacityConversion::percentToAlpha(percent), alpha);
        QCOMPARE(OpacityConversion::alphaToPercent(alpha), percent);
        // The fill editor's opacity field writes the same alpha into its colour.
        FillEditor fill;
        // An opaque colour first, so the alpha checked below comes from the opacity field and not
        // from the colour that was loaded.
        fill.setColor(QColor(10, 20, 30));
        fill.setOpacity(percent);
        // Unlike the shadow editor, where color() keeps its own alpha, the fill editor puts the
        // new alpha into color() itself.
        QCOMPARE(fill.color().alpha(), alpha);
    }

    void alphaToPercent_data()
    {
        // Here the way back is not required to match: 127 and 128 both give 50 %. Alpha 2 is 0.78
        // % and must become 1, so the result is rounded and not cut off.
        QTest::addColumn<int>("alpha");
        QTest::addColumn<int>("percent");
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("2") << 2 << 1;
        QTest::newRow("127") << 127 << 50;
        QTest::newRow("128") << 128 << 50;
        QTest::newRow("255") << 255 << 100;
    }

    // Checks the conversion alone, then through two editors that derive their opacity field from
    // the alpha of a colour they are given.
    void alphaToPercent()
    {
        QFETCH(int, alpha);
        QFETCH(int, percent);
        QCOMPARE(OpacityConversion::alphaToPercent(alpha), percent);
        ContourEditor contour;
        contour.setColor(QColor(1, 2, 3, alpha));
        QCOMPARE(contour.opacity(), percent);
        // With alpha 128 the field shows 50, and 50 would write 127. Setting the percent during
        // loading must therefore not feed back into the colour.
        QCOMPARE(contour.color().alpha(), alpha); // loading keeps the exact alpha
        FontEditor font;
        font.setColor(QColor(1, 2, 3, alpha));
        QCOMPARE(font.opacity(), percent);
    }

    // Every editor property: writing the value it has reports nothing, a new value is
    // reported once and read back.
    void propertiesSignalOnce_data()
    {
        // Carries just an index into propertyCases(), since the case itself holds a std::function.
        // The index is also part of the row name because names such as "color" and "opacity" occur
        // for several editors.
        QTest::addColumn<int>("row");
        for (int i = 0; i < propertyCases().size(); ++i)
            QTest::newRow(qPrintable(QString::number(i) + QLatin1Char(' ') + QLatin1String(propertyCases().at(i).property))) << i;
    }

    // Works through QMetaProperty, so a new editor property is covered by adding one row. It also
    // checks the property declaration itself, with its READ, WRITE and NOTIFY parts.
    void propertiesSignalOnce()
    {
        QFETCH(int, row);
        const PropertyCase& c = propertyCases().at(row);
        // Declared before the spy and thus destroyed after it, so the spy does not outlive the
        // object it watches.
        std::unique_ptr<QWidget> editor(c.make());
        const QMetaObject* meta = editor->metaObject();
        // indexOfProperty() gives -1 for an unknown name, and property(-1) is an invalid property,
        // which the next check catches. The meta-object comes from a virtual call, so it is that
        // of the real editor and not of QWidget.
        const QMetaProperty property = meta->property(meta->indexOfProperty(c.property));
        QVERIFY(property.isValid());
        // Needed before the spy is made: without a NOTIFY signal there would be nothing to connect
        // to.
        QVERIFY(property.hasNotifySignal());
        QSignalSpy spy(editor.get(), property.notifySignal());
        // write() returns false when the property has no setter or the value cannot be converted,
        // so a silent spy below cannot come from a write that did not happen.
        QVERIFY(property.write(editor.get(), property.read(editor.get())));
        QCOMPARE(spy.count(), 0);
        QVERIFY(property.write(editor.get(), c.other));
        QCOMPARE(spy.count(), 1);
        // Reading back catches a setter that reports a change but stores a clamped or otherwise
        // altered value.
        QCOMPARE(property.read(editor.get()), c.other);
    }

    // Type 0 is no fill, 1 a solid colour and 2 an image. The test walks through 1, 0 and 2 by
    // clicking the type buttons and checks which rows of the grid go with each type.
    void fillRowsFollowTheType()
    {
        FillEditor fill;
        // Shown first so that the buttons are laid out and can take the mouse clicks below.
        fill.show();
        QCOMPARE(fill.fillType(), 1);
        QVERIFY(fill.isGridRowVisible(FillEditor::ColorRow) && fill.isGridRowVisible(FillEditor::OpacityRow));
        QVERIFY(!fill.isGridRowVisible(FillEditor::ImageRow) && !fill.isGridRowVisible(FillEditor::ThicknessRow));
        QSignalSpy type(&fill, &FillEditor::fillTypeChanged);
        QTest::mouseClick(fill.typeButton(0), Qt::LeftButton);
        QCOMPARE(type.count(), 1);
        // Counts through the row enumeration from ImageRow to OpacityRow, so those rows need
        // consecutive values with the two named ones at the ends.
        for (int row = FillEditor::ImageRow; row <= FillEditor::OpacityRow; ++row)
            QVERIFY(!fill.isGridRowVisible(row));
        fill.setThicknessAvailable(true); // nothing shows while there is no fill
        QVERIFY(!fill.isGridRowVisible(FillEditor::ThicknessRow));
        QTest::mouseClick(fill.typeButton(2), Qt::LeftButton);
        // The thickness row appears now although it was made available earlier, while there was no
        // fill: the flag is remembered and takes effect with the next type that shows the row.
        QVERIFY(fill.isGridRowVisible(FillEditor::ImageRow) && fill.isGridRowVisible(FillEditor::ThicknessRow));
        QVERIFY(!fill.isGridRowVisible(FillEditor::ColorRow) && !fill.isGridRowVisible(FillEditor::PaddingRow));
        // Taking away the image button does not change a fill that is already an image; its type
        // and its row stay.
        fill.setImageButtonVisible(false);
        QCOMPARE(fill.fillType(), 2);
        QVERIFY(fill.isGridRowVisible(FillEditor::ImageRow));

        // The opacity field turns the colour's alpha, colour reported first.
        fill.setFillType(1);
        // Set before the two connections are made, so the signals of this preparation do not end
        // up in the recorded order.
        fill.setColor(QColor(10, 20, 30, 255));
        QStringList order;
        connect(&fill, &FillEditor::colorChanged, this, [&order] { order << "color"; });
        connect(&fill, &FillEditor::opacityChanged, this, [&order] { order << "opacity"; });
        fill.opacityWidget()->setValue(50);
        // Compares the whole list, so it checks the order and also that neither signal comes twice
        // when the field and the colour update each other.
        QCOMPARE(order, QStringList({"color", "opacity"}));
        QCOMPARE(fill.color(), QColor(10, 20, 30, 127));
    }

    // Loads both editors from model objects of type 0. The colour has to be taken over even though
    // that type draws nothing, so it is still there when the user picks another type.
    void brushAndPenLoad()
    {
        TpBrush brush;
        brush.setColor(QColor(1, 2, 3, 128));
        brush.setBrushType(0);
        FillEditor fill;
        fill.copyFromBrush(&brush);
        QCOMPARE(fill.fillType(), 0);
        QCOMPARE(fill.color(), QColor(1, 2, 3, 128));
        // Alpha 128 is shown as 50 % while the colour above keeps 128.
        QCOMPARE(fill.opacity(), 50);

        TpPen pen;
        // The arguments are colour, type and width, as the getters below read them back.
        pen.setParameters(QColor(4, 5, 6, 10), 0, 7);
        ContourEditor contour;
        contour.copyFromPen(&pen);
        QCOMPARE(contour.contourType(), 0);
        QCOMPARE(contour.lineWidth(), 7); // hidden, still there
        QCOMPARE(contour.color(), QColor(4, 5, 6, 10));
    }

    // The top pair stays usable as the one that sets the value for all sides. Four sides with two
    // controls make eight, less the top pair leaves six.
    void theSameDisablesSixControls()
    {
        MarginsEditor margins;
        margins.setLeftMargin(4);
        margins.setBottomMargin(9);
        QSignalSpy same(&margins, &MarginsEditor::theSameMarginsChanged);
        // Clicks near the left edge, on the box itself. The middle of a wide check box can lie to
        // the right of its text, where a click does not toggle it.
        QTest::mouseClick(margins.theSameCheckBox(), Qt::LeftButton,  {}, QPoint(5, margins.theSameCheckBox()->height() / 2));
        QCOMPARE(same.count(), 1);
        QVERIFY(margins.theSameMargins());
        int disabled = 0;
        for (MarginsEditor::Side side : {MarginsEditor::Top, MarginsEditor::Bottom, MarginsEditor::Left, MarginsEditor::Right}) {
            disabled += !margins.spinBox(side)->isEnabled();
            disabled += !margins.comboBox(side)->isEnabled();
        }
        QCOMPARE(disabled, 6);
        QVERIFY(margins.spinBox(MarginsEditor::Top)->isEnabled() && margins.comboBox(MarginsEditor::Top)->isEnabled());
        // The locked sides keep their own numbers and are not overwritten with the top value, so
        // clearing the check box would bring them back.
        QCOMPARE(margins.leftMargin(), 4);
        QCOMPARE(margins.bottomMargin(), 9);

        TpItemMargin item;
        // The order is left, top, right, bottom, and the units follow the same order. Four
        // different numbers make a swapped pair visible.
        item.setMargins(1, 2, 3, 4);
        item.setMarginsUnits(1, 0, 1, 0);
        // The editor is still in the same-margins state from the click above, so loading this item
        // also has to unlock the six controls.
        item.setTheSame(false);
        margins.copyFromMarginItem(&item);
        QVERIFY(margins.spinBox(MarginsEditor::Left)->isEnabled());
        QCOMPARE(margins.leftMargin(), 1);
        QCOMPARE(margins.topMargin(), 2);
        QCOMPARE(margins.rightMargin(), 3);
        QCOMPARE(margins.bottomMargin(), 4);
        QCOMPARE(margins.leftMarginUnits(), 1);
        // Unit index 1 is percent, checked through the text the user sees.
        QCOMPARE(margins.comboBox(MarginsEditor::Right)->currentText(), QStringLiteral("%"));
    }

    void fontEditorLoadsAFont_data()
    {
        // Medium and DemiBold are neighbouring weights on either side of the limit from which a
        // font counts as bold, the same limit that QFont::bold() uses.
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("bold");
        QTest::newRow("medium") << int(QFont::Medium) << false;
        QTest::newRow("demibold") << int(QFont::DemiBold) << true;
    }

    void fontEditorLoadsAFont()
    {
        QFETCH(int, weight);
        QFETCH(bool, bold);
        QFont font(QStringLiteral("DejaVu Sans"));
        // Given in pixels, and fontSize() has to return the same 30. A font set by pixel size has
        // a point size of -1, so reading the point size would not do.
        font.setPixelSize(30);
        font.setWeight(weight);
        // Oblique is not the italic style but has to light the italic button, as QFont::italic()
        // is also true for it.
        font.setStyle(QFont::StyleOblique);
        font.setOverline(true);
        FontEditor editor;
        editor.updateFromFont(&font, QColor(1, 2, 3, 128));
        QCOMPARE(editor.bold(), bold);
        QVERIFY(editor.italic());
        QVERIFY(editor.overline());
        QVERIFY(!editor.underline());
        QCOMPARE(editor.fontSize(), 30);
        QCOMPARE(editor.opacity(), 50);
    }

    // The editor handles horizontal alignment alone, with left as the fallback, and unlike the
    // properties in propertyCases() it reports a repeated value too.
    void textAlignment()
    {
        FontEditor editor;
        QSignalSpy spy(&editor, &FontEditor::textAlignmentChanged);
        // The vertical flag is dropped: right plus vertical centre comes back as plain right.
        editor.setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(editor.textAlignment(), Qt::Alignment(Qt::AlignRight));
        // Justify has no counterpart in this editor and becomes left.
        editor.setTextAlignment(Qt::AlignJustify);
        QCOMPARE(editor.textAlignment(), Qt::Alignment(Qt::AlignLeft));
        editor.setTextAlignment(Qt::AlignLeft); // the same again is still reported
        QCOMPARE(spy.count(), 3);
        // A click on "Align center".
        editor.show();
        // The button is found by its position in the tool bar, so an action added or removed
        // before index 6 makes this click hit another one.
        QTest::mouseClick(editor.toolBar()->widgetForAction(editor.toolBar()->actions().at(6)), Qt::LeftButton);
        QCOMPARE(spy.count(), 4);
        QCOMPARE(spy.last().at(0).value<Qt::Alignment>(), Qt::Alignment(Qt::AlignHCenter));

        // The opacity field reports itself before the colour.
        QStringList order;
        // Connected this late so that the list holds just what the opacity change below sends. The
        // order is the reverse of the fill editor's.
        connect(&editor, &FontEditor::colorChanged, this, [&order] { order << "color"; });
        connect(&editor, &FontEditor::opacityChanged, this, [&order] { order << "opacity"; });
        editor.opacityWidget()->setValue(50);
        QCOMPARE(order, QStringList({"opacity", "color"}));
        QCOMPARE(editor.color().alpha(), 127);

        QSignalSpy visible(&editor, &FontEditor::theSameTextVisibleChanged);
        FontEditor hidden;
        // This editor is not shown at any point, so the property has to keep its own flag and
        // cannot rely on the visibility of a child widget. Three writes give two signals, because
        // the last one repeats false.
        QSignalSpy hiddenVisible(&hidden, &FontEditor::theSameTextVisibleChanged);
        hidden.setTheSameTextVisible(true);
        hidden.setTheSameTextVisible(false);
        hidden.setTheSameTextVisible(false);
        QCOMPARE(hiddenVisible.count(), 2);
        QVERIFY(!hidden.theSameTextVisible());
    }

    // The spies are set up before loading, since loading is meant to send the change signals as
    // well.
    void textAndFontLoadsALabel()
    {
        TpLabel label;
        label.setText(QStringLiteral("Two\nrows"));
        label.setAlignment(Qt::AlignRight | Qt::AlignBottom);
        label.setTextAlignment(Qt::AlignHCenter);
        label.setHorizontalOffset(-5);
        label.setVerticalOffset(7);
        TextAndFontEditor editor;
        QSignalSpy text(&editor, &TextAndFontEditor::textChanged);
        QSignalSpy alignment(&editor, &TextAndFontEditor::textAlignmentChanged);
        editor.updateFromLabel(&label);
        QCOMPARE(editor.text(), label.text());
        QCOMPARE(editor.alignment(), Qt::Alignment(Qt::AlignRight | Qt::AlignBottom));
        QCOMPARE(editor.textAlignment(), Qt::Alignment(Qt::AlignHCenter));
        QCOMPARE(editor.horizontalOffset(), -5);
        QCOMPARE(editor.verticalOffset(), 7);
        // The text may be reported more than once while it is loaded, so a lower bound is checked
        // here; the text alignment must come exactly once.
        QVERIFY(text.count() >= 1);
        QCOMPARE(alignment.count(), 1);
        editor.textEdit()->setRows(3);
        // The height hint is exactly three line heights, with nothing added for a frame or margin.
        QCOMPARE(editor.textEdit()->sizeHint().height(), QFontMetrics(editor.textEdit()->font()).height() * 3);
    }

    // Presets are matched exactly; anything else is a custom format, shown in the enabled
    // custom field while the preset box is disabled.
    void timeFormats_data()
    {
        // row is the expected index of the preset box. In the custom rows it is 0, because an
        // unknown format leaves the box of a new editor where it was.
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("custom");
        QTest::newRow("hh:mm") << "hh:mm" << 0 << false;
        QTest::newRow("hh:mm:ss") << "hh:mm:ss" << 1 << false;
        QTest::newRow("date above time") << "dd-MM-yyyy\nhh:mm:ss" << 2 << false;
        QTest::newRow("am/pm") << "h:mm AP" << 0 << true;
        // Differs from the first preset in case alone. Qt reads MM as the month and mm as the
        // minutes, so treating the two as equal would change what is displayed.
        QTest::newRow("capitals") << "HH:MM" << 0 << true;
    }

    void timeFormats()
    {
        QFETCH(QString, format);
        QFETCH(int, row);
        QFETCH(bool, custom);
        TimeFormatEditor editor;
        editor.setFormat(format);
        QCOMPARE(editor.presetComboBox()->currentIndex(), row);
        QCOMPARE(editor.useCustomFormat(), custom);
        QCOMPARE(editor.customEdit()->isEnabled(), custom);
        QCOMPARE(editor.presetComboBox()->isEnabled(), !custom);
        // Whichever of the two fields holds the format, the caller gets back the same string.
        QCOMPARE(editor.effectiveFormat(), format);
    }

    // Width 400, right margin 50 px: a left margin of 100 px becomes 25 % with the maximum
    // 88, and back to 100 px with the maximum 350.
    void timerSpacingUnits()
    {
        // A margin's maximum is the screen width less the opposite margin, in the margin's own
        // unit: 400 - 50 = 350 px, and 350 / 400 = 87.5 %, rounded to 88.
        TimerEditSpacingWidget spacing;
        QCOMPARE(spacing.leftSpinBox()->maximum(), 1200);
        QCOMPARE(spacing.gapSpinBox()->maximum(), 400);
        spacing.setScreenWidth(400);
        QCOMPARE(spacing.leftSpinBox()->maximum(), 1200); // until a margin changes
        spacing.setRightMargin(50);
        spacing.setLeftMargin(100);
        // The right margin may take what the left one leaves: 400 - 100 = 300.
        QCOMPARE(spacing.rightSpinBox()->maximum(), 300);
        QSignalSpy units(&spacing, &TimerEditSpacingWidget::leftMarginUnitsChanged);
        spacing.leftUnitsComboBox()->setCurrentIndex(1);
        QCOMPARE(units.count(), 1);
        QCOMPARE(spacing.leftMargin(), 25);
        QCOMPARE(spacing.leftSpinBox()->maximum(), 88);
        // 25 % of 400 is still 100 px, so a change of unit on the left must not move the limit on
        // the right.
        QCOMPARE(spacing.rightSpinBox()->maximum(), 300);
        spacing.setLeftMarginUnits(0);
        QCOMPARE(spacing.leftMargin(), 100);
        QCOMPARE(spacing.leftSpinBox()->maximum(), 350);

        QSignalSpy width(&spacing, &TimerEditSpacingWidget::screenWidthChanged);
        spacing.setScreenWidth(0);
        // Both writes are raised to the minimum of 1. The first goes from 400 to 1 and is
        // reported, the second finds 1 already there and is silent.
        spacing.setScreenWidth(-5);
        QCOMPARE(spacing.screenWidth(), 1);
        QCOMPARE(width.count(), 1);
        spacing.setGapUnits(1);
        // The gap's limit does not depend on the unit or the screen width: it is 400 before and
        // after.
        QCOMPARE(spacing.gapSpinBox()->maximum(), 400);
    }

    // Sections are bit flags, one per check box. The second half checks the hour format editor,
    // which has no state in common with the first.
    void timerSections()
    {
        TimerEditableSectionsEditor editor;
        QCOMPARE(int(editor.sections()), 0);
        QList<int> emitted;
        connect(&editor, &TimerEditableSectionsEditor::sectionsChanged, this,
                [&emitted](TpTimerDisplayItem::Sections sections) { emitted << int(sections); });
        editor.setSections(TpTimerDisplayItem::HoursAndMinutesSection | TpTimerDisplayItem::YearSection);
        // 17 is 1 for hours and minutes plus 16 for the year. One entry in the list means the
        // value is sent once as a whole, not once per box that gets checked.
        QCOMPARE(emitted, QList<int>({17}));
        QVERIFY(editor.checkBoxes().at(0)->isChecked() && editor.checkBoxes().at(4)->isChecked());
        editor.setSections(TpTimerDisplayItem::HoursAndMinutesSection | TpTimerDisplayItem::YearSection);
        // Setting the same sections again is reported again.
        QCOMPARE(emitted.size(), 2);
        editor.setSections(TpTimerDisplayItem::NoSection);
        editor.show();
        QTest::mouseClick(editor.checkBoxes().last(), Qt::LeftButton, {}, QPoint(5, editor.checkBoxes().last()->height() / 2));
        // The last box stands for 32 and is the only one checked, because the sections were
        // cleared before the click.
        QCOMPARE(int(editor.sections()), 32);
        QCOMPARE(emitted.last(), 32);

        TimerDisplayFormatEditor formats;
        // Moved to 12 hours before the spy is set up, so that choosing index 0, the 24-hour
        // format, is a real change.
        formats.setHourFormat(TpTimerDisplayItem::HourFormat12);
        QCOMPARE(formats.hourFormat(), TpTimerDisplayItem::HourFormat12);
        QSignalSpy hour(&formats, &TimerDisplayFormatEditor::hourFormatChanged);
        formats.hourComboBox()->setCurrentIndex(0);
        QCOMPARE(hour.count(), 1);
        QCOMPARE(hour.last().at(0).value<TpTimerDisplayItem::HourFormat>(), TpTimerDisplayItem::HourFormat24);
    }

    // A stored pattern that the list does not hold joins the list instead of being lost.
    void timestampPatternKept()
    {
        TimestampEditor editor;
        QCOMPARE(editor.patternComboBox()->count(), 1);
        editor.setFormat(QStringLiteral("dd.MM. hh:mm"));
        QCOMPARE(editor.format(), QStringLiteral("dd.MM. hh:mm"));
        // The unknown pattern adds one entry to the single one the list starts with.
        QCOMPARE(editor.patternComboBox()->count(), 2);
        editor.setFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // A known pattern is selected at its place, and the added one must not have pushed it away
        // from the front.
        QCOMPARE(editor.patternComboBox()->currentIndex(), 0);
    }

    // Type numbers are those of the fill editor, but here there are just two buttons, solid and
    // image.
    void dialogFill()
    {
        DialogFillEditor fill;
        fill.show();
        QCOMPARE(fill.fillType(), 1);
        QVERIFY(fill.solidButton()->isChecked());
        QVERIFY(!fill.isImageRowVisible());
        QSignalSpy type(&fill, &DialogFillEditor::fillTypeChanged);
        QTest::mouseClick(fill.imageButton(), Qt::LeftButton);
        QCOMPARE(type.count(), 1);
        QVERIFY(fill.isImageRowVisible());
        // Neither a second click on the checked button nor setting type 2 by code counts as a
        // change, so the count stays at one.
        QTest::mouseClick(fill.imageButton(), Qt::LeftButton);
        fill.setFillType(2);
        QCOMPARE(type.count(), 1);

        // No fill shows "Solid" and stays no fill until the user picks one.
        TpBrush brush;
        // The image type is still active from above, so loading also has to hide the image row and
        // move the check mark.
        brush.setBrushType(0);
        fill.copyFromBrush(&brush);
        QCOMPARE(fill.fillType(), 0);
        QVERIFY(fill.solidButton()->isChecked());
        QVERIFY(!fill.isImageRowVisible());
    }

    // The label font is held whole: size and weight survive a colour change.
    void fontColorKeepsTheWholeFont()
    {
        FontColorEditor editor;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(30);
        font.setBold(true);
        QSignalSpy fonts(&editor, &FontColorEditor::currentFontChanged);
        // A pixel size and a weight are set so that an editor that kept the family alone would
        // fail the checks below.
        editor.setCurrentFont(font);
        QCOMPARE(fonts.count(), 1);
        editor.setCurrentFont(font);
        QCOMPARE(fonts.count(), 1);
        QCOMPARE(editor.currentFont().pixelSize(), 30);
        QVERIFY(editor.currentFont().bold());
        QSignalSpy colors(&editor, &FontColorEditor::colorChanged);
        editor.setColor(editor.color());
        QCOMPARE(colors.count(), 0);
        editor.setColor(QColor(1, 2, 3));
        QCOMPARE(colors.count(), 1);
    }

    // Values out of range are clamped to the nearest limit, not ignored: an ignored -5 would leave
    // the starting offset of 10 instead of 0.
    void shadowRanges()
    {
        ShadowEditor editor;
        editor.setHorizontalOffset(-5);
        editor.setVerticalOffset(5000);
        editor.setRadius(500);
        QCOMPARE(editor.horizontalOffset(), 0);
        QCOMPARE(editor.verticalOffset(), 1000);
        QCOMPARE(editor.radius(), 99);
    }
};

// The class is declared in a .cpp file, so the .moc include has to stay after it for its
// meta-object to be built.
NV_TEST_MAIN(TestPropertyEditors)
#include "tst_propertyeditors.moc"
