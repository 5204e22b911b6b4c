/*
 * Declares a bindable set of margins that looks hold by pointer and copy by value. Each side has
 * its own number and its own units, so one set can mix pixels and percent. The class stores and
 * reports these values but does not resolve them to a size; whoever lays out the look has to read
 * the units along with the numbers.
 */
#pragma once

#include <QMargins>
#include <QObject>

// Four margins of a touch-panel look, each with its units code (0 pixels, 1 percent).
class TpItemMargin : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int leftMargin READ leftMargin WRITE setLeftMargin NOTIFY leftMarginChanged)
    Q_PROPERTY(int rightMargin READ rightMargin WRITE setRightMargin NOTIFY rightMarginChanged)
    Q_PROPERTY(int topMargin READ topMargin WRITE setTopMargin NOTIFY topMarginChanged)
    Q_PROPERTY(int bottomMargin READ bottomMargin WRITE setBottomMargin NOTIFY bottomMarginChanged)
    Q_PROPERTY(int leftMarginUnits READ leftMarginUnits WRITE setLeftMarginUnits NOTIFY leftMarginUnitsChanged)
    Q_PROPERTY(int rightMarginUnits READ rightMarginUnits WRITE setRightMarginUnits NOTIFY rightMarginUnitsChanged)
    Q_PROPERTY(int topMarginUnits READ topMarginUnits WRITE setTopMarginUnits NOTIFY topMarginUnitsChanged)
    Q_PROPERTY(int bottomMarginUnits READ bottomMarginUnits WRITE setBottomMarginUnits NOTIFY bottomMarginUnitsChanged)
    Q_PROPERTY(bool theSame READ theSame WRITE setTheSame NOTIFY theSameChanged)
    Q_PROPERTY(bool relative READ relative WRITE setRelative NOTIFY relativeChanged)

public:
    explicit TpItemMargin(QObject* parent = nullptr);

    // Declared by hand because QObject disables copying, which leaves a derived class without a
    // usable assignment of its own.
    TpItemMargin& operator=(const TpItemMargin& other);
    bool operator==(const TpItemMargin& other) const;
    // Defined through operator==, so a field added there is covered here as well.
    bool operator!=(const TpItemMargin& other) const { return !(*this == other); }

    int leftMargin() const { return m_leftMargin; }
    int rightMargin() const { return m_rightMargin; }
    int topMargin() const { return m_topMargin; }
    int bottomMargin() const { return m_bottomMargin; }
    // The number from leftMargin() has no meaning without this code; the same holds for the other
    // three sides.
    int leftMarginUnits() const { return m_leftMarginUnits; }
    int rightMarginUnits() const { return m_rightMarginUnits; }
    int topMarginUnits() const { return m_topMarginUnits; }
    int bottomMarginUnits() const { return m_bottomMarginUnits; }
    // Whether the four margins are meant to be equal; not enforced here.
    bool theSame() const { return m_theSame; }
    // Stored, compared and copied like the rest, but no method of this class acts on it.
    bool relative() const { return m_relative; }

    // For callers that want the bare numbers in one value; the units have to be fetched
    // separately.
    QMargins margins() const;
    // The arguments follow the QMargins order, not the order in which the getters are declared.
    // Negative numbers are not refused here.
    void setMargins(int left, int top, int right, int bottom);
    void setMargins(const QMargins& margins);
    void setMarginsUnits(int left, int top, int right, int bottom);

public slots:
    void setLeftMargin(int leftMargin);
    void setRightMargin(int rightMargin);
    void setTopMargin(int topMargin);
    void setBottomMargin(int bottomMargin);
    void setLeftMarginUnits(int leftMarginUnits);
    void setRightMarginUnits(int rightMarginUnits);
    void setTopMarginUnits(int topMarginUnits);
    void setBottomMarginUnits(int bottomMarginUnits);
    void setTheSame(bool theSame);
    void setRelative(bool relative);

signals:
    // Each signal carries the new value of one side only, so setting all four can cause up to four
    // layout updates in a listener connected to all.
    void leftMarginChanged(int leftMargin);
    void rightMarginChanged(int rightMargin);
    void topMarginChanged(int topMargin);
    void bottomMarginChanged(int bottomMargin);
    void leftMarginUnitsChanged(int leftMarginUnits);
    void rightMarginUnitsChanged(int rightMarginUnits);
    void topMarginUnitsChanged(int topMarginUnits);
    void bottomMarginUnitsChanged(int bottomMarginUnits);
    void theSameChanged(bool theSame);
    void relativeChanged(bool relative);

private:
    // By default there are no margins, all units are pixels and both flags are off.
    int m_leftMargin = 0;
    int m_rightMargin = 0;
    int m_topMargin = 0;
    int m_bottomMargin = 0;
    int m_leftMarginUnits = 0;
    int m_rightMarginUnits = 0;
    int m_topMarginUnits = 0;
    int m_bottomMarginUnits = 0;
    bool m_theSame = false;
    bool m_relative = false;
};
