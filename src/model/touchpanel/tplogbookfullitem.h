/*
 * Declares the style data for the full list: a background brush, three labels, and one font family
 * and size. The item builds its own brush and labels as children, so they are deleted with it.
 * Editors and views can read and write the values as Qt properties, and generic code can compare,
 * copy and list brushes through the TpWidgetItem interface without knowing this class.
 */
#pragma once

#include "model/touchpanel/tpwidgetitem.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tplabel.h"

#include <QString>

// The log book's full-screen list of messages.
class TpLogBookFullItem : public TpWidgetItem
{
    Q_OBJECT
    Q_PROPERTY(TpBrush* background READ background WRITE setBackground NOTIFY backgroundChanged)
    Q_PROPERTY(TpLabel* nameLabel READ nameLabel WRITE setNameLabel NOTIFY nameLabelChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(TpLabel* newMessageLabel READ newMessageLabel WRITE setNewMessageLabel NOTIFY newMessageLabelChanged)
    Q_PROPERTY(TpLabel* oldMessageLabel READ oldMessageLabel WRITE setOldMessageLabel NOTIFY oldMessageLabelChanged)

public:
    // After construction the brush and label pointers are non-null, which the comparison and
    // copying code depends on, since it dereferences them without a test.
    explicit TpLogBookFullItem(QObject* parent = nullptr);

    bool operator==(const TpWidgetItem& other) const override;
    // Takes a reference to the base class so that generic code can call it; the actual type is
    // examined at run time.
    void copyFromOther(const TpWidgetItem& other) override;
    void copyFromOtherNotify(const TpWidgetItem& other) override;
    ItemType itemType() const override;
    QList<TpBrush*> brushes() const override;

    // Invokable through the meta-object system, so QML can copy one look to another by passing the
    // object itself.
    Q_INVOKABLE void copyFromOtherPtr(TpLogBookFullItem* other);

    TpBrush* background() const { return m_background; }
    TpLabel* nameLabel() const { return m_nameLabel; }
    QString fontFamily() const { return m_fontFamily; }
    int fontSize() const { return m_fontSize; }
    TpLabel* newMessageLabel() const { return m_newMessageLabel; }
    TpLabel* oldMessageLabel() const { return m_oldMessageLabel; }

public slots:
    void setBackground(TpBrush* background);
    void setNameLabel(TpLabel* nameLabel);
    void setFontFamily(const QString& fontFamily);
    void setFontSize(int fontSize);
    void setNewMessageLabel(TpLabel* newMessageLabel);
    void setOldMessageLabel(TpLabel* oldMessageLabel);

signals:
    void backgroundChanged(TpBrush* background);
    void nameLabelChanged(TpLabel* nameLabel);
    void fontFamilyChanged(QString fontFamily);
    void fontSizeChanged(int fontSize);
    void newMessageLabelChanged(TpLabel* newMessageLabel);
    void oldMessageLabelChanged(TpLabel* oldMessageLabel);

protected:
    // Shared by both copy overrides, so a new field has to be added here once to be covered by
    // either of them.
    void copyFields(const TpLogBookFullItem& o, bool notify);

private:
    TpBrush* m_background = nullptr;
    TpLabel* m_nameLabel = nullptr;
    QString m_fontFamily;
    // The constructor does not touch the size, so a new item starts at 12 with an empty font
    // family.
    int m_fontSize = 12;
    TpLabel* m_newMessageLabel = nullptr;
    TpLabel* m_oldMessageLabel = nullptr;
};
