// Build-time tool: renders the application's SVG icon sources into the installation's
// icon folders (sized PNGs for the flat icons, recoloured SVG trees for the scalable
// ones) and writes the skins' palette files.
//
//   nviconrender icons <flat-svg-dir> <tree-svg-dir> <installation-dir>
//   nviconrender skinicons <flat-svg-dir> <tree-svg-dir> <palette.txt> <skin-dir>
//                (the same icons in the colours of a skin's palette, for its own faces)
//   nviconrender palette <palette.txt> <palette.bin>
//   nviconrender pngs <svg-dir> <out-dir>     (each SVG at its own size, folders kept)

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMetaEnum>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

// The sources draw in the normal colour; each state swaps it for its own.
const char* const kBaseColour = "#d2d2d2";

struct IconState
{
    const char* folder;
    char suffix;
    QByteArray colour;
    bool greyOut;  // also turn the coloured signs grey
};

// The icons' colours: drawn, hovered or on, disabled.
struct IconColours
{
    QByteArray normal = kBaseColour;
    QByteArray active = "#4b93e8";
    QByteArray disabled = "#505050";
};

QList<IconState> iconStates(const IconColours& colours)
{
    return {{"normal", 'n', colours.normal, false},
            {"active", 'a', colours.active, false},
            {"disabled", 'd', colours.disabled, true}};
}

QByteArray recolour(QByteArray svg, const IconState& state)
{
    svg.replace(kBaseColour, state.colour);
    if (state.greyOut) {
        for (const char* colour : {"#d92a36", "#4b93e8", "#d08119"})
            svg.replace(colour, state.colour);
        svg.replace("#ffffff", "#8a8a8a");
    }
    return svg;
}

bool writeIfChanged(const QString& path, const QByteArray& data)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == data)
        return true;
    existing.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool renderImage(const QByteArray& svg, const QSize& size, const QString& path, const char* format)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "invalid SVG for %s\n", qPrintable(path));
        return false;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, format)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool renderPng(const QByteArray& svg, int size, const QString& path)
{
    return renderImage(svg, QSize(size, size), path, "PNG");
}

// At the size the SVG declares, its colours as drawn.
bool renderPngAtOwnSize(const QByteArray& svg, const QString& path)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        std::fprintf(stderr, "invalid SVG for %s\n", qPrintable(path));
        return false;
    }
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        std::fprintf(stderr, "cannot encode %s\n", qPrintable(path));
        return false;
    }
    return writeIfChanged(path, png);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The icon folders under `icons`; the single files asked for by path (the time-freeze
// icon) go to `singles`, where the icon loader looks for them.
bool renderIconSet(const QString& flatDir, const QString& treeDir, const QString& icons, const QString& singles,
                   const IconColours& colours)
{
    const QList<IconState> states = iconStates(colours);
    bool ok = true;
    const QFileInfoList flat = QDir(flatDir).entryInfoList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    for (const QFileInfo& source : flat) {
        const QByteArray svg = readAll(source.filePath());
        const QString name = source.completeBaseName();
        for (const IconState& state : states) {
            const QByteArray coloured = recolour(svg, state);
            for (int px : {32, 24, 16}) {
                ok &= renderPng(coloured, px,
                                icons + QStringLiteral("%1px/%2/%3_%4.png")
                                            .arg(px)
                                            .arg(QLatin1String(state.folder), name, QChar::fromLatin1(state.suffix)));
            }
        }
    }
    // Single files asked for by path: the time-freeze icon and its hovered image.
    const QByteArray freeze = readAll(flatDir + QStringLiteral("/time_freeze.svg"));
    if (!freeze.isEmpty()) {
        ok &= renderPng(recolour(freeze, states.at(0)), 20, singles + QStringLiteral("time_freeze.png"));
        ok &= renderPng(recolour(freeze, states.at(1)), 20, singles + QStringLiteral("time_freeze_n.png"));
    }

    // Badges asked for by path at one size and state: the DMX line badges.
    const QString badges = QFileInfo(flatDir).dir().filePath(QStringLiteral("badges"));
    const QFileInfoList badgeFiles = QDir(badges).entryInfoList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    for (const QFileInfo& source : badgeFiles) {
        ok &= renderPng(recolour(readAll(source.filePath()), states.at(0)), 16,
                        icons + QStringLiteral("16px/normal/") + source.completeBaseName() + QStringLiteral(".png"));
    }

    const QDir treeRoot(treeDir);
    QDirIterator it(treeDir, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QByteArray svg = readAll(file);
        const QString relative = treeRoot.relativeFilePath(file);
        for (const IconState& state : states)
            ok &= writeIfChanged(icons + QLatin1String(state.folder) + QLatin1Char('/') + relative,
                                 recolour(svg, state));
    }
    return ok;
}

bool renderIcons(const QString& flatDir, const QString& treeDir, const QString& installDir)
{
    const QString icons = installDir + QStringLiteral("/assets/icons/");
    bool ok = renderIconSet(flatDir, treeDir, icons, icons, IconColours());

    // The window icon, next to the sources of the two icon sets.
    const QByteArray appIcon = readAll(QFileInfo(flatDir).absolutePath() + QStringLiteral("/app-icon.svg"));
    if (!appIcon.isEmpty())
        ok &= renderImage(appIcon, QSize(64, 64), icons + QStringLiteral("app-icon.ico"), "ICO");

    // Pictures asked for by path, drawn as they are: the placeholder of a missing image.
    const QString pictures = QFileInfo(flatDir).dir().filePath(QStringLiteral("pictures"));
    const QFileInfoList pictureFiles = QDir(pictures).entryInfoList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    for (const QFileInfo& source : pictureFiles)
        ok &= renderPng(readAll(source.filePath()), 128, icons + source.completeBaseName() + QStringLiteral(".png"));

    return ok;
}

bool renderPngs(const QString& svgDir, const QString& outDir)
{
    bool ok = true;
    const QDir root(svgDir);
    QDirIterator it(svgDir, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QString relative = root.relativeFilePath(file);
        relative.chop(4);
        ok &= renderPngAtOwnSize(readAll(file), outDir + QLatin1Char('/') + relative + QStringLiteral(".png"));
    }
    return ok;
}

// Lines "<Role> <colour>" or "<Group> <Role> <colour>", groups Active, Inactive, Disabled.
bool writePalette(const QString& textPath, const QString& binPath)
{
    QFile file(textPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(textPath));
        return false;
    }
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    const QMetaEnum groups = QMetaEnum::fromType<QPalette::ColorGroup>();
    QPalette palette;
    QTextStream in(&file);
    int lineNumber = 0;
    while (!in.atEnd()) {
        ++lineNumber;
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool roleOk = false;
        bool groupOk = true;
        const QString colourName = parts.value(parts.size() - 1);
        const int role = roles.keyToValue(parts.value(parts.size() - 2).toLatin1().constData(), &roleOk);
        int group = QPalette::All;
        if (parts.size() == 3)
            group = groups.keyToValue(parts.at(0).toLatin1().constData(), &groupOk);
        const QColor colour(colourName);
        if ((parts.size() != 2 && parts.size() != 3) || !roleOk || !groupOk || !colour.isValid()) {
            std::fprintf(stderr, "%s:%d: expected [group] role colour\n", qPrintable(textPath), lineNumber);
            return false;
        }
        palette.setColor(QPalette::ColorGroup(group), QPalette::ColorRole(role), colour);
    }
    QByteArray data;
    {
        QDataStream out(&data, QIODevice::WriteOnly);
        out << palette;
    }
    return writeIfChanged(binPath, data);
}

// The colour of a "[group] role colour" line of the palette text, empty when it has none.
QByteArray paletteColour(const QString& textPath, const QString& group, const QString& role)
{
    QFile file(textPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QByteArray();
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList parts = in.readLine().trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const bool grouped = !group.isEmpty();
        if (parts.size() == (grouped ? 3 : 2) && parts.at(parts.size() - 2) == role
            && (!grouped || parts.at(0) == group))
            return parts.last().toLatin1();
    }
    return QByteArray();
}

// A skin's own icon set: drawn in its button text colour, hovered or on in its highlight,
// disabled in its disabled button text.
bool renderSkinIcons(const QString& flatDir, const QString& treeDir, const QString& palettePath, const QString& skinDir)
{
    IconColours colours;
    colours.normal = paletteColour(palettePath, QString(), QStringLiteral("ButtonText"));
    colours.active = paletteColour(palettePath, QString(), QStringLiteral("Highlight"));
    colours.disabled = paletteColour(palettePath, QStringLiteral("Disabled"), QStringLiteral("ButtonText"));
    if (colours.normal.isEmpty() || colours.active.isEmpty() || colours.disabled.isEmpty()) {
        std::fprintf(stderr, "%s: ButtonText, Highlight and Disabled ButtonText are needed for icons\n",
                     qPrintable(palettePath));
        return false;
    }
    return renderIconSet(flatDir, treeDir, skinDir + QStringLiteral("/assets/icons/"), skinDir + QLatin1Char('/'),
                         colours);
}

// The logo at its own size; with a skin's palette its text takes the skin's text colour.
bool renderLogo(const QString& svgPath, const QString& pngPath, const QString& palettePath)
{
    QByteArray svg = readAll(svgPath);
    if (svg.isEmpty()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(svgPath));
        return false;
    }
    if (!palettePath.isEmpty()) {
        QFile palette(palettePath);
        if (!palette.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(palettePath));
            return false;
        }
        QTextStream in(&palette);
        while (!in.atEnd()) {
            const QStringList parts = in.readLine().trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (parts.size() == 2 && parts.at(0) == QLatin1String("WindowText"))
                svg.replace(kBaseColour, parts.at(1).toLatin1());
        }
    }
    const QSize size = QSvgRenderer(svg).defaultSize();
    return renderImage(svg, size, pngPath, "PNG");
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = false;
    if (args.size() == 5 && args.at(1) == QLatin1String("icons"))
        ok = renderIcons(args.at(2), args.at(3), args.at(4));
    else if (args.size() == 6 && args.at(1) == QLatin1String("skinicons"))
        ok = renderSkinIcons(args.at(2), args.at(3), args.at(4), args.at(5));
    else if (args.size() == 4 && args.at(1) == QLatin1String("palette"))
        ok = writePalette(args.at(2), args.at(3));
    else if ((args.size() == 4 || args.size() == 5) && args.at(1) == QLatin1String("logo"))
        ok = renderLogo(args.at(2), args.at(3), args.value(4));
    else if (args.size() == 4 && args.at(1) == QLatin1String("pngs"))
        ok = renderPngs(args.at(2), args.at(3));
    else
        std::fprintf(stderr, "usage: nviconrender icons <flat> <tree> <installdir>"
                             " | skinicons <flat> <tree> <palette.txt> <skindir> | palette <in.txt> <out.bin>"
                             " | logo <svg> <png> [palette.txt] | pngs <svgdir> <outdir>\n");
    return ok ? 0 : 1;
}
