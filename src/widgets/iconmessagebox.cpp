/*
 * Turns the message helpers into one styled request to UserPrompts and, on the other side of that
 * seam, shows the real box. The helpers are generated by two macros and differ in icon kind, rich
 * and long flags and timeout, which all go through ask(). showBox() fetches the picture through
 * iconFor(), picks the scrolling dialog or a QMessageBox, arms the optional timer and blocks in
 * exec(). The pictures come from IconLoader, so its icons have to be loaded before a box can show
 * one.
 */
#include "widgets/iconmessagebox.h"

#include "widgets/iconloader.h"
#include "widgets/iconmessageboxlongprivate.h"

#include <QTimer>

namespace {
// Size of the picture in the ordinary box; the long-text dialog asks for the same 32 by 32 on its
// own.
constexpr QSize kMessageIconSize(32, 32);
}

int IconMessageBox::ask(QWidget* parent, UserPrompts::Icon kind, const QString& title, const QString& text,
                        Buttons buttons, Button defaultButton, bool richText, bool longText, int timeoutMs)
{
    UserPrompts::MessageStyle style;
    style.richText = richText;
    style.longText = longText;
    style.timeoutMs = timeoutMs;
    // Buttons cross the seam as plain numbers, so the UserPrompts values have to equal those of
    // QMessageBox.
    return UserPrompts::instance()->styledMessage(parent, kind, title, text, UserPrompts::Buttons(int(buttons)),
                                                  UserPrompts::Button(defaultButton), style);
}

// Defines one untimed helper. The kind is pasted behind UserPrompts::Icon::, so it must be the
// bare name of an enumerator; the final 0 means no timeout.
#define NV_ICON_BOX(name, kind, rich, longText)                                                                        \
    int IconMessageBox::name(QWidget* parent, const QString& title, const QString& text, Buttons buttons,             \
                             Button defaultButton)                                                                     \
    {                                                                                                                  \
        return ask(parent, UserPrompts::Icon::kind, title, text, buttons, defaultButton, rich, longText, 0);          \
    }
// The timed variant has no rich parameter and passes false for it.
#define NV_ICON_BOX_TIMED(name, kind, longText)                                                                        \
    int IconMessageBox::name(int ms, QWidget* parent, const QString& title, const QString& text, Buttons buttons,     \
                             Button defaultButton)                                                                     \
    {                                                                                                                  \
        return ask(parent, UserPrompts::Icon::kind, title, text, buttons, defaultButton, false, longText, ms);        \
    }

NV_ICON_BOX(critical, Critical, false, false)
NV_ICON_BOX(criticalRF, Critical, true, false)
NV_ICON_BOX(information, Information, false, false)
NV_ICON_BOX(question, Question, false, false)
NV_ICON_BOX(warning, Warning, false, false)
NV_ICON_BOX(warningRF, Warning, true, false)
NV_ICON_BOX(criticalL, Critical, false, true)
NV_ICON_BOX(informationL, Information, false, true)
NV_ICON_BOX(questionL, Question, false, true)
NV_ICON_BOX(warningL, Warning, false, true)
NV_ICON_BOX_TIMED(criticalTimeout, Critical, false)
NV_ICON_BOX_TIMED(informationTimeout, Information, false)
NV_ICON_BOX_TIMED(warningTimeout, Warning, false)
NV_ICON_BOX_TIMED(criticalTimeoutL, Critical, true)
NV_ICON_BOX_TIMED(informationTimeoutL, Information, true)
NV_ICON_BOX_TIMED(warningTimeoutL, Warning, true)

#undef NV_ICON_BOX
#undef NV_ICON_BOX_TIMED

QIcon IconMessageBox::iconFor(UserPrompts::Icon kind)
{
    const char* name = nullptr;
    switch (kind) {
    case UserPrompts::Icon::Critical:
        name = "Icon-32/error.svg";
        break;
    case UserPrompts::Icon::Information:
        name = "Icon-32/info.svg";
        break;
    case UserPrompts::Icon::Question:
        name = "Icon-32/question.svg";
        break;
    case UserPrompts::Icon::Warning:
        name = "Icon-32/warning.svg";
        break;
    case UserPrompts::Icon::NoIcon:
        // No lookup for this kind: the null icon gives a null pixmap and the box has no picture.
        return QIcon();
    }
    return IconLoader::getInstance()->getIcon(QLatin1String(name));
}

int IconMessageBox::showBox(QWidget* parent, UserPrompts::Icon kind, const QString& title, const QString& text,
                            Buttons buttons, Button defaultButton, const UserPrompts::MessageStyle& style)
{
    const QIcon icon = iconFor(kind);
    // Declared before either box and destroyed after it, so an early answer also ends the
    // countdown.
    QTimer timer;
    auto arm = [&](QDialog* box) {
        // On timeout accept() ends exec() with 1, which is no button's value. Zero or a negative
        // time leaves the box open until it is answered.
        if (style.timeoutMs > 0) {
            timer.setSingleShot(true);
            timer.setInterval(style.timeoutMs);
            QObject::connect(&timer, &QTimer::timeout, box, &QDialog::accept);
            timer.start();
        }
    };
    // The rich flag is not read on this path; only the timeout still applies.
    if (style.longText) {
        IconMessageBoxLongPrivate box(icon, parent, title, text, buttons, defaultButton);
        arm(&box);
        return box.exec();
    }
    // NoIcon keeps Qt's standard picture out, since the application's own pixmap is set next.
    QMessageBox box(QMessageBox::NoIcon, title, text, buttons, parent,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setIconPixmap(icon.pixmap(kMessageIconSize, QIcon::Normal, QIcon::Off));
    box.setDefaultButton(defaultButton);
    if (style.richText)
        box.setTextFormat(Qt::RichText);
    // Armed just before exec(), whose event loop delivers the timeout.
    arm(&box);
    return box.exec();
}
