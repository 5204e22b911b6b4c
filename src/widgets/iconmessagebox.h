/*
 * Offers one static helper for each combination of severity and presentation that callers use, all
 * ending in the private ask(). The name tells the variant: RF forces rich text, L selects the
 * scrolling dialog, and Timeout adds a leading time in milliseconds. A call blocks until there is
 * an answer, which comes back as an int because 0 and 1 are possible besides the button values.
 * iconFor() and showBox() serve the implementation behind the seam, not the callers with a
 * question.
 */
#pragma once

#include "core/userprompts.h"

#include <QIcon>
#include <QMessageBox>

// Modal message boxes with the application's own icons. Every helper asks through the
// UserPrompts seam, so the questions can be answered without a person; the widget
// implementation of the seam (WidgetPrompts) shows the boxes through showBox().
// Each returns the exec() result: the standard button chosen, 0 when the long-text box is
// closed without a button, 1 when a box closed by itself.
class IconMessageBox
{
public:
    using Buttons = QMessageBox::StandardButtons;
    using Button = QMessageBox::StandardButton;

    // Leaves the text format alone, so QMessageBox keeps its automatic detection and may still
    // render text that looks like HTML as rich text.
    static int critical(QWidget* parent, const QString& title, const QString& text, Buttons buttons = QMessageBox::Ok,
                        Button defaultButton = QMessageBox::NoButton);
    // The text is taken as HTML whatever it looks like, so inserted names or paths need their "<"
    // and "&" escaped by the caller.
    static int criticalRF(QWidget* parent, const QString& title, const QString& text,
                          Buttons buttons = QMessageBox::Ok, Button defaultButton = QMessageBox::NoButton);
    static int information(QWidget* parent, const QString& title, const QString& text,
                           Buttons buttons = QMessageBox::Ok, Button defaultButton = QMessageBox::NoButton);
    // Compare the result with QMessageBox::Yes; used as a boolean, the No button would count as
    // true as well.
    static int question(QWidget* parent, const QString& title, const QString& text,
                        Buttons buttons = Buttons(QMessageBox::Yes | QMessageBox::No),
                        Button defaultButton = QMessageBox::NoButton);
    static int warning(QWidget* parent, const QString& title, const QString& text, Buttons buttons = QMessageBox::Ok,
                       Button defaultButton = QMessageBox::NoButton);
    static int warningRF(QWidget* parent, const QString& title, const QString& text,
                         Buttons buttons = QMessageBox::Ok, Button defaultButton = QMessageBox::NoButton);

    // The result is 1 when the time runs out, so a caller can tell that from a click on Ok, which
    // gives QMessageBox::Ok.
    static int criticalTimeout(int ms, QWidget* parent, const QString& title, const QString& text,
                               Buttons buttons = QMessageBox::Ok, Button defaultButton = QMessageBox::NoButton);
    static int informationTimeout(int ms, QWidget* parent, const QString& title, const QString& text,
                                  Buttons buttons = QMessageBox::Ok, Button defaultButton = QMessageBox::NoButton);
    static int warningTimeout(int ms, QWidget* parent, const QString& title, const QString& text,
                              Buttons buttons = QMessageBox::Ok, Button defaultButton = QMessageBox::NoButton);

    // Long lines are not wrapped but scrolled, which suits logs and lists.
    static int criticalL(QWidget* parent, const QString& title, const QString& text, Buttons buttons = QMessageBox::Ok,
                         Button defaultButton = QMessageBox::NoButton);
    static int informationL(QWidget* parent, const QString& title, const QString& text,
                            Buttons buttons = QMessageBox::Ok, Button defaultButton = QMessageBox::NoButton);
    // Closing the dialog without a button gives 0, neither Yes nor No, so test for the answer that
    // permits the action.
    static int questionL(QWidget* parent, const QString& title, const QString& text,
                         Buttons buttons = Buttons(QMessageBox::Yes | QMessageBox::No),
                         Button defaultButton = QMessageBox::NoButton);
    static int warningL(QWidget* parent, const QString& title, const QString& text, Buttons buttons = QMessageBox::Ok,
                        Button defaultButton = QMessageBox::NoButton);

    // Three outcomes are possible: a button's value, 0 when dismissed and 1 when the time ran out.
    static int criticalTimeoutL(int ms, QWidget* parent, const QString& title, const QString& text,
                                Buttons buttons = QMessageBox::Ok, Button defaultButton = QMessageBox::NoButton);
    static int informationTimeoutL(int ms, QWidget* parent, const QString& title, const QString& text,
                                   Buttons buttons = QMessageBox::Ok, Button defaultButton = QMessageBox::NoButton);
    static int warningTimeoutL(int ms, QWidget* parent, const QString& title, const QString& text,
                               Buttons buttons = QMessageBox::Ok, Button defaultButton = QMessageBox::NoButton);

    // The registry's icon of a kind of message ("Icon-32/error.svg" and the like).
    static QIcon iconFor(UserPrompts::Icon kind);
    // Shows the real box, bypassing the seam.
    static int showBox(QWidget* parent, UserPrompts::Icon kind, const QString& title, const QString& text,
                       Buttons buttons, Button defaultButton, const UserPrompts::MessageStyle& style);

private:
    // The common end of all helpers. None of them sets richText and longText together, and the
    // untimed ones pass 0 as timeoutMs.
    static int ask(QWidget* parent, UserPrompts::Icon kind, const QString& title, const QString& text, Buttons buttons,
                   Button defaultButton, bool richText, bool longText, int timeoutMs);
};
