/*
 * Declares the style data for the compact log book on a page: spacing, background, border, a title
 * label, message formats and fonts, and three further labels. Lengths are kept as pairs of a
 * number and a units code, which have to be read together. The pointed-to parts are created by the
 * constructor as children of the item and share its lifetime. Qt properties give editors and views
 * access with change signals, while the TpWidgetItem overrides let generic code compare and copy
 * the look.
 */
#pragma once

#include "model/touchpanel/tpwidgetitem.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tppen.h"

#include <QString>

// The log book on its page: the latest messages with their times and a counter of new ones.
class TpLogBookPreviewItem : public TpWidgetItem
{
    Q_OBJECT
    Q_PROPERTY(int backgroundRadius READ backgroundRadius WRITE setBackgroundRadius NOTIFY backgroundRadiusChanged)
    Q_PROPERTY(int backgroundRadiusUnits READ backgroundRadiusUnits WRITE setBackgroundRadiusUnits NOTIFY backgroundRadiusUnitsChanged)
    Q_PROPERTY(int leftMargin READ leftMargin WRITE setLeftMargin NOTIFY leftMarginChanged)
    Q_PROPERTY(int leftMarginUnits READ leftMarginUnits WRITE setLeftMarginUnits NOTIFY leftMarginUnitsChanged)
    Q_PROPERTY(int rightMargin READ rightMargin WRITE setRightMargin NOTIFY rightMarginChanged)
    Q_PROPERTY(int rightMarginUnits READ rightMarginUnits WRITE setRightMarginUnits NOTIFY rightMarginUnitsChanged)
    Q_PROPERTY(int gap READ gap WRITE setGap NOTIFY gapChanged)
    Q_PROPERTY(int gapUnits READ gapUnits WRITE setGapUnits NOTIFY gapUnitsChanged)
    Q_PROPERTY(TpBrush* background READ background WRITE setBackground NOTIFY backgroundChanged)
    Q_PROPERTY(TpPen* border READ border WRITE setBorder NOTIFY borderChanged)
    Q_PROPERTY(TpLabel* label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString format READ format WRITE setFormat NOTIFY formatChanged)
    Q_PROPERTY(bool useCustomFormat READ useCustomFormat WRITE setUseCustomFormat NOTIFY useCustomFormatChanged)
    Q_PROPERTY(QString customFormat READ customFormat WRITE setCustomFormat NOTIFY customFormatChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)
    Q_PROPERTY(int messageFontSize READ messageFontSize WRITE setMessageFontSize NOTIFY messageFontSizeChanged)
    Q_PROPERTY(TpLabel* newMessageLabel READ newMessageLabel WRITE setNewMessageLabel NOTIFY newMessageLabelChanged)
    Q_PROPERTY(TpLabel* oldMessageLabel READ oldMessageLabel WRITE setOldMessageLabel NOTIFY oldMessageLabelChanged)
    Q_PROPERTY(TpLabel* messageCounterLabel READ messageCounterLabel WRITE setMessageCounterLabel NOTIFY messageCounterLabelChanged)

public:
    // Leaves the brush, pen and four labels non-null, so the getters for them return usable
    // objects from the start.
    explicit TpLogBookPreviewItem(QObject* parent = nullptr);

    // Accepts any widget item; one of another type is simply unequal. The object name, parent and
    // connections of the QObject play no part in the fields compared by this class.
    bool operator==(const TpWidgetItem& other) const override;
    // Passes false for notify, in contrast to the override below, which passes true. Pick that one
    // when views are already bound to this item.
    void copyFromOther(const TpWidgetItem& other) override;
    void copyFromOtherNotify(const TpWidgetItem& other) override;
    ItemType itemType() const override;
    QList<TpBrush*> brushes() const override;

    // An addition to the virtual copy functions for callers that hold two previews; it copies with
    // notify set to false and returns this item for chaining.
    TpLogBookPreviewItem& operator=(const TpLogBookPreviewItem& other);

    // The number means little without backgroundRadiusUnits(), so code that draws or exports the
    // radius must read both.
    int backgroundRadius() const { return m_backgroundRadius; }
    int backgroundRadiusUnits() const { return m_backgroundRadiusUnits; }
    int leftMargin() const { return m_leftMargin; }
    int leftMarginUnits() const { return m_leftMarginUnits; }
    int rightMargin() const { return m_rightMargin; }
    int rightMarginUnits() const { return m_rightMarginUnits; }
    int gap() const { return m_gap; }
    int gapUnits() const { return m_gapUnits; }
    // This and the other pointer getters are const but return a modifiable object. Editing through
    // the pointer changes the look without passing through the setters here, so backgroundChanged
    // is not emitted by this class.
    TpBrush* background() const { return m_background; }
    TpPen* border() const { return m_border; }
    TpLabel* label() const { return m_label; }
    QString format() const { return m_format; }
    // Tells which of the two stored format strings is meant to apply; reading either string does
    // not consult this flag.
    bool useCustomFormat() const { return m_useCustomFormat; }
    QString customFormat() const { return m_customFormat; }
    QString fontFamily() const { return m_fontFamily; }
    int messageFontSize() const { return m_messageFontSize; }
    TpLabel* newMessageLabel() const { return m_newMessageLabel; }
    TpLabel* oldMessageLabel() const { return m_oldMessageLabel; }
    TpLabel* messageCounterLabel() const { return m_messageCounterLabel; }

public slots:
    // Being slots, the setters can be connected directly to the change signals of another object
    // that send the same type, such as backgroundRadiusChanged(int) of a second preview. Linking
    // two previews both ways comes to rest once a setter finds its value unchanged and stays
    // silent.
    void setBackgroundRadius(int backgroundRadius);
    void setBackgroundRadiusUnits(int backgroundRadiusUnits);
    void setLeftMargin(int leftMargin);
    void setLeftMarginUnits(int leftMarginUnits);
    void setRightMargin(int rightMargin);
    void setRightMarginUnits(int rightMarginUnits);
    void setGap(int gap);
    void setGapUnits(int gapUnits);
    void setBackground(TpBrush* background);
    void setBorder(TpPen* border);
    void setLabel(TpLabel* label);
    void setFormat(const QString& format);
    void setUseCustomFormat(bool useCustomFormat);
    void setCustomFormat(const QString& customFormat);
    void setFontFamily(const QString& fontFamily);
    void setMessageFontSize(int messageFontSize);
    void setNewMessageLabel(TpLabel* newMessageLabel);
    void setOldMessageLabel(TpLabel* oldMessageLabel);
    void setMessageCounterLabel(TpLabel* messageCounterLabel);

signals:
    // Each signal carries the new value and is emitted after it was stored, so the getter already
    // agrees with the argument.
    void backgroundRadiusChanged(int backgroundRadius);
    void backgroundRadiusUnitsChanged(int backgroundRadiusUnits);
    void leftMarginChanged(int leftMargin);
    void leftMarginUnitsChanged(int leftMarginUnits);
    void rightMarginChanged(int rightMargin);
    void rightMarginUnitsChanged(int rightMarginUnits);
    void gapChanged(int gap);
    void gapUnitsChanged(int gapUnits);
    void backgroundChanged(TpBrush* background);
    void borderChanged(TpPen* border);
    void labelChanged(TpLabel* label);
    void formatChanged(QString format);
    void useCustomFormatChanged(bool useCustomFormat);
    void customFormatChanged(QString customFormat);
    void fontFamilyChanged(QString fontFamily);
    void messageFontSizeChanged(int messageFontSize);
    void newMessageLabelChanged(TpLabel* newMessageLabel);
    void oldMessageLabelChanged(TpLabel* oldMessageLabel);
    void messageCounterLabelChanged(TpLabel* messageCounterLabel);

protected:
    // Protected because callers are meant to enter through the operator or the overrides, which
    // copy the base part first. Calling it alone would leave the inherited settings behind.
    void copyFields(const TpLogBookPreviewItem& o, bool notify);

private:
    // The spacing values start at 0 with units code 0, so a new preview has square corners, no
    // margins and no gap.
    int m_backgroundRadius = 0;
    int m_backgroundRadiusUnits = 0;
    int m_leftMargin = 0;
    int m_leftMarginUnits = 0;
    int m_rightMargin = 0;
    int m_rightMarginUnits = 0;
    int m_gap = 0;
    int m_gapUnits = 0;
    // The null initializers last just until the constructor's initializer list has run. The
    // objects are children of the item, so Qt's parent ownership deletes them and no destructor is
    // needed.
    TpBrush* m_background = nullptr;
    TpPen* m_border = nullptr;
    TpLabel* m_label = nullptr;
    // Empty until set; the constructor supplies no default for the format, the custom format or
    // the font family.
    QString m_format;
    bool m_useCustomFormat = false;
    QString m_customFormat;
    QString m_fontFamily;
    // Size for the message text, 12 by default and apart from the 20 pixels that the constructor
    // gives the title.
    int m_messageFontSize = 12;
    TpLabel* m_newMessageLabel = nullptr;
    TpLabel* m_oldMessageLabel = nullptr;
    TpLabel* m_messageCounterLabel = nullptr;
};
