/*
 * Dresses the application from a folder: its style first, then an optional style sheet, then an
 * optional palette. A sheet that cannot be opened only makes the result false and the palette is
 * still tried, while a palette that fails returns at once, with style and sheet already in place.
 */
#include "widgets/skin.h"

#include "widgets/readabletextstyle.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QPalette>

QFont Skin::programFont()
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(9);
    return font;
}

bool Skin::apply(const QString& folder)
{
    QApplication::setStyle(new ReadableTextStyle);
    bool ok = true;
    QFile styleSheet(folder + QStringLiteral("/stylesheet.qss"));
    if (styleSheet.exists()) {
        if (styleSheet.open(QIODevice::ReadOnly)) {
            QByteArray bytes = styleSheet.readAll();
            // The sheet ends at its first zero byte; anything after that is not handed to Qt.
            const int zero = bytes.indexOf('\0');
            if (zero >= 0)
                bytes.truncate(zero);
            qApp->setStyleSheet(QString::fromLatin1(bytes));
        } else {
            ok = false;
        }
    }

    QFile paletteFile(folder + QStringLiteral("/palette.bin"));
    if (paletteFile.exists()) {
        if (!paletteFile.open(QIODevice::ReadOnly))
            return false;
        QDataStream in(&paletteFile);
        QPalette palette;
        in >> palette;
        // Checked before the palette is set, so a short or malformed file changes no colours.
        if (in.status() != QDataStream::Ok)
            return false;
        // Windows in the background look the same as the active one.
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorRole = QPalette::ColorRole(role);
            palette.setBrush(QPalette::Inactive, colorRole, QBrush(palette.color(QPalette::Active, colorRole)));
        }
        QApplication::setPalette(palette);
    }
    return ok;
}
