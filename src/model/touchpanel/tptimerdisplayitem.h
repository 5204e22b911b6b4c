/*
 * Declares the style object of a timer widget, with one set of helpers for the whole widget and
 * another for its sections. Each property joins a reader, a slot and a change signal, so bindings
 * and editors can follow it. Section values combine into a mask of what is shown, while Subsection
 * values name single text lines and tell TpTimerDisplayModelItem which schedule field to read. The
 * virtual overrides let code that knows only TpWidgetItem copy, compare and restyle the item.
 */
#pragma once

#include "model/touchpanel/tpwidgetitem.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tppen.h"
#include "model/touchpanel/tpshadow.h"

#include <QString>

// The look of a timer on its page: up to six sections that show the schedule.
class TpTimerDisplayItem : public TpWidgetItem
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(TpBrush* background READ background WRITE setBackground NOTIFY backgroundChanged)
    Q_PROPERTY(TpPen* border READ border WRITE setBorder NOTIFY borderChanged)
    Q_PROPERTY(TpLabel* label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(TpBrush* sectionBackground READ sectionBackground WRITE setSectionBackground NOTIFY sectionBackgroundChanged)
    Q_PROPERTY(TpPen* sectionBorder READ sectionBorder WRITE setSectionBorder NOTIFY sectionBorderChanged)
    Q_PROPERTY(TpLabel* sectionLabel READ sectionLabel WRITE setSectionLabel NOTIFY sectionLabelChanged)
    Q_PROPERTY(TpShadow* sectionShadow READ sectionShadow WRITE setSectionShadow NOTIFY sectionShadowChanged)
    Q_PROPERTY(TpTimerDisplayItem::Sections activeSections READ activeSections WRITE setActiveSections NOTIFY activeSectionsChanged)
    Q_PROPERTY(bool displayNextDate READ displayNextDate WRITE setDisplayNextDate NOTIFY displayNextDateChanged)
    Q_PROPERTY(int leftMargin READ leftMargin WRITE setLeftMargin NOTIFY leftMarginChanged)
    Q_PROPERTY(int leftMarginUnits READ leftMarginUnits WRITE setLeftMarginUnits NOTIFY leftMarginUnitsChanged)
    Q_PROPERTY(int rightMargin READ rightMargin WRITE setRightMargin NOTIFY rightMarginChanged)
    Q_PROPERTY(int rightMarginUnits READ rightMarginUnits WRITE setRightMarginUnits NOTIFY rightMarginUnitsChanged)
    Q_PROPERTY(int gap READ gap WRITE setGap NOTIFY gapChanged)
    Q_PROPERTY(int gapUnits READ gapUnits WRITE setGapUnits NOTIFY gapUnitsChanged)
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(int radiusUnits READ radiusUnits WRITE setRadiusUnits NOTIFY radiusUnitsChanged)
    Q_PROPERTY(int sectionRadius READ sectionRadius WRITE setSectionRadius NOTIFY sectionRadiusChanged)
    Q_PROPERTY(int sectionRadiusUnits READ sectionRadiusUnits WRITE setSectionRadiusUnits NOTIFY sectionRadiusUnitsChanged)
    Q_PROPERTY(TpTimerDisplayItem::HourFormat hourFormat READ hourFormat WRITE setHourFormat NOTIFY hourFormatChanged)
    Q_PROPERTY(TpTimerDisplayItem::WeekDayFormat weekDayFormat READ weekDayFormat WRITE setWeekDayFormat NOTIFY weekDayFormatChanged)
    Q_PROPERTY(TpTimerDisplayItem::MonthFormat monthFormat READ monthFormat WRITE setMonthFormat NOTIFY monthFormatChanged)

public:
    // Each value is a separate bit, so sections can be combined: hours and minutes with weekdays
    // is 1 | 2 = 3. Hours and minutes share one bit and can't be switched separately.
    enum Section {
        NoSection = 0,
        HoursAndMinutesSection = 1,
        WeekDaysSection = 2,
        MonthDaysSection = 4,
        MonthsSection = 8,
        YearSection = 16,
        NextEventSection = 32
    };
    // The three macros work together: the enum and its QFlags type become known to the meta-object
    // system, which the activeSections property needs to handle the mask by name.
    Q_ENUM(Section)
    Q_DECLARE_FLAGS(Sections, Section)
    Q_FLAG(Sections)

    // One line of a section.
    enum Subsection {
        // Consecutive numbers, not bits: 3 means weekdays, not hours plus minutes. They don't line
        // up with Section either, because the first section has two lines: weekdays are 2 there
        // and 3 here.
        NoSubsection = 0,
        HoursSubsection = 1,
        MinutesSubsection = 2,
        WeekDaysSubsection = 3,
        MonthDaysSubsection = 4,
        MonthsSubsection = 5,
        YearSubsection = 6,
        NextEventSubsection = 7
    };
    Q_ENUM(Subsection)

    enum HourFormat {
        HourFormat24 = 0,
        HourFormat12 = 1
    };
    Q_ENUM(HourFormat)

    enum WeekDayFormat {
        // A stored style choice. TpTimerDisplayModelItem gets its names from TpTimerData::dayName,
        // which takes no format.
        WeekDayLongName = 0,
        WeekDayShortName = 1
    };
    Q_ENUM(WeekDayFormat)

    enum MonthFormat {
        MonthFullName = 0,
        MonthShortName = 1
    };
    Q_ENUM(MonthFormat)

    explicit TpTimerDisplayItem(QObject* parent = nullptr);

    // Overrides the base comparison, so comparing through base references also reaches the fields
    // of this class.
    bool operator==(const TpWidgetItem& other) const override;
    // Copies without asking for signals, and accepts a widget of another kind, from which only the
    // base part is taken.
    void copyFromOther(const TpWidgetItem& other) override;
    // The variant for an item that is already being watched: plain values are copied with notify
    // set.
    void copyFromOtherNotify(const TpWidgetItem& other) override;
    ItemType itemType() const override;
    // This and the next two lists let a caller restyle a widget without knowing its kind. The
    // section shadow is in none of them.
    QList<TpBrush*> brushes() const override;
    QList<TpPen*> pens() const override;
    QList<QFont*> fonts() const override;

    // Chosen by static type: assigning through a TpWidgetItem reference runs the base operator and
    // skips the fields of this class. Use copyFromOther when only the base type is known.
    TpTimerDisplayItem& operator=(const TpTimerDisplayItem& other);

    QString name() const { return m_name; }
    // Hands out the item's own object. Editing the brush through this pointer does not raise
    // backgroundChanged, which reports a new pointer only.
    TpBrush* background() const { return m_background; }
    TpPen* border() const { return m_border; }
    TpLabel* label() const { return m_label; }
    TpBrush* sectionBackground() const { return m_sectionBackground; }
    TpPen* sectionBorder() const { return m_sectionBorder; }
    TpLabel* sectionLabel() const { return m_sectionLabel; }
    TpShadow* sectionShadow() const { return m_sectionShadow; }
    // Test a single section with testFlag or &, since several bits can be set at once.
    TpTimerDisplayItem::Sections activeSections() const { return m_activeSections; }
    bool displayNextDate() const { return m_displayNextDate; }
    int leftMargin() const { return m_leftMargin; }
    int leftMarginUnits() const { return m_leftMarginUnits; }
    int rightMargin() const { return m_rightMargin; }
    int rightMarginUnits() const { return m_rightMarginUnits; }
    int gap() const { return m_gap; }
    int gapUnits() const { return m_gapUnits; }
    int radius() const { return m_radius; }
    int radiusUnits() const { return m_radiusUnits; }
    int sectionRadius() const { return m_sectionRadius; }
    int sectionRadiusUnits() const { return m_sectionRadiusUnits; }
    TpTimerDisplayItem::HourFormat hourFormat() const { return m_hourFormat; }
    TpTimerDisplayItem::WeekDayFormat weekDayFormat() const { return m_weekDayFormat; }
    TpTimerDisplayItem::MonthFormat monthFormat() const { return m_monthFormat; }

public slots:
    void setName(const QString& name);
    // The object setters need a non-null pointer, because copyFields and operator== dereference
    // the stored one.
    void setBackground(TpBrush* background);
    void setBorder(TpPen* border);
    void setLabel(TpLabel* label);
    void setSectionBackground(TpBrush* sectionBackground);
    void setSectionBorder(TpPen* sectionBorder);
    void setSectionLabel(TpLabel* sectionLabel);
    void setSectionShadow(TpShadow* sectionShadow);
    // Expects the complete mask, not just the section to add.
    void setActiveSections(TpTimerDisplayItem::Sections activeSections);
    void setDisplayNextDate(bool displayNextDate);
    void setLeftMargin(int leftMargin);
    void setLeftMarginUnits(int leftMarginUnits);
    void setRightMargin(int rightMargin);
    void setRightMarginUnits(int rightMarginUnits);
    void setGap(int gap);
    void setGapUnits(int gapUnits);
    void setRadius(int radius);
    void setRadiusUnits(int radiusUnits);
    void setSectionRadius(int sectionRadius);
    void setSectionRadiusUnits(int sectionRadiusUnits);
    void setHourFormat(TpTimerDisplayItem::HourFormat hourFormat);
    void setWeekDayFormat(TpTimerDisplayItem::WeekDayFormat weekDayFormat);
    void setMonthFormat(TpTimerDisplayItem::MonthFormat monthFormat);

signals:
    // The change signals carry the new value, so a slot needs no call back to the reader.
    void nameChanged(QString name);
    // Sent by setBackground alone; copying another item's brush content into this one does not
    // send it.
    void backgroundChanged(TpBrush* background);
    void borderChanged(TpPen* border);
    void labelChanged(TpLabel* label);
    void sectionBackgroundChanged(TpBrush* sectionBackground);
    void sectionBorderChanged(TpPen* sectionBorder);
    void sectionLabelChanged(TpLabel* sectionLabel);
    void sectionShadowChanged(TpShadow* sectionShadow);
    void activeSectionsChanged(TpTimerDisplayItem::Sections activeSections);
    void displayNextDateChanged(bool displayNextDate);
    void leftMarginChanged(int leftMargin);
    void leftMarginUnitsChanged(int leftMarginUnits);
    void rightMarginChanged(int rightMargin);
    void rightMarginUnitsChanged(int rightMarginUnits);
    void gapChanged(int gap);
    void gapUnitsChanged(int gapUnits);
    void radiusChanged(int radius);
    void radiusUnitsChanged(int radiusUnits);
    void sectionRadiusChanged(int sectionRadius);
    void sectionRadiusUnitsChanged(int sectionRadiusUnits);
    void hourFormatChanged(TpTimerDisplayItem::HourFormat hourFormat);
    void weekDayFormatChanged(TpTimerDisplayItem::WeekDayFormat weekDayFormat);
    void monthFormatChanged(TpTimerDisplayItem::MonthFormat monthFormat);

protected:
    // Common end of operator= and both copy calls, which must have copied the base part already.
    // The source needs all seven helpers to be non-null. The notify flag governs the plain members
    // only.
    void copyFields(const TpTimerDisplayItem& o, bool notify);

private:
    QString m_name;
    // The null defaults of the seven helpers never remain: the constructor's initialiser list
    // takes their place.
    TpBrush* m_background = nullptr;
    TpPen* m_border = nullptr;
    TpLabel* m_label = nullptr;
    TpBrush* m_sectionBackground = nullptr;
    TpPen* m_sectionBorder = nullptr;
    TpLabel* m_sectionLabel = nullptr;
    TpShadow* m_sectionShadow = nullptr;
    // 0x3f is 63 = 1 + 2 + 4 + 8 + 16 + 32, so a new item shows all six sections. A further
    // section would need its bit added here to be shown by default.
    TpTimerDisplayItem::Sections m_activeSections = Sections(0x3f);
    bool m_displayNextDate = false;
    int m_leftMargin = 0;
    // All five units members start at the same value, so the default lengths are in one unit.
    int m_leftMarginUnits = 0;
    int m_rightMargin = 0;
    int m_rightMarginUnits = 0;
    // The only length that doesn't start at 0; sections are set apart from the start.
    int m_gap = 16;
    int m_gapUnits = 0;
    int m_radius = 0;
    int m_radiusUnits = 0;
    int m_sectionRadius = 0;
    int m_sectionRadiusUnits = 0;
    TpTimerDisplayItem::HourFormat m_hourFormat = HourFormat24;
    TpTimerDisplayItem::WeekDayFormat m_weekDayFormat = WeekDayLongName;
    TpTimerDisplayItem::MonthFormat m_monthFormat = MonthFullName;
};

// Must stand after the class and outside it. It makes HoursAndMinutesSection | YearSection a
// Sections value of 17 instead of a plain int, which setActiveSections would not accept.
Q_DECLARE_OPERATORS_FOR_FLAGS(TpTimerDisplayItem::Sections)
