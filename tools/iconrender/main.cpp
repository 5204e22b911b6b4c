// Build-time tool: renders the application's SVG icon sources into the installation's
// icon folders (sized PNGs for the flat icons, recoloured SVG trees for the scalable
// ones) and writes the skins' palette files.
//
//   nviconrender icons <flat-svg-dir> <tree-svg-dir> <installation-dir>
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
    const char* colour;
    bool greyOut;  // also turn the coloured signs grey
};

const IconState kStates[] = {
    {"normal", 'n', "#d2d2d2", false},
    {"active", 'a', "#4b93e8", false},
    {"disabled", 'd', "#505050", true},
};

QByteArray recolour(QByteArray svg, const IconState& state)
{
    svg.replace(kBaseColour, state.colour);
    if (state.greyOut) {
        for (const char* colour : {"#d92a36", "#4b93e8", "#d08119"})
            svg.replace(colour, "#505050");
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

bool renderIcons(const QString& flatDir, const QString& treeDir, const QString& installDir)
{
    const QString icons = installDir + QStringLiteral("/assets/icons/");
    bool ok = true;
    const QFileInfoList flat = QDir(flatDir).entryInfoList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    for (const QFileInfo& source : flat) {
        const QByteArray svg = readAll(source.filePath());
        const QString name = source.completeBaseName();
        for (const IconState& state : kStates) {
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
        ok &= renderPng(recolour(freeze, kStates[0]), 20, icons + QStringLiteral("time_freeze.png"));
        ok &= renderPng(recolour(freeze, kStates[1]), 20, icons + QStringLiteral("time_freeze_n.png"));
    }

    // Badges asked for by path at one size and state: the DMX line badges.
    const QString badges = QFileInfo(flatDir).dir().filePath(QStringLiteral("badges"));
    const QFileInfoList badgeFiles = QDir(badges).entryInfoList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    for (const QFileInfo& source : badgeFiles) {
        ok &= renderPng(recolour(readAll(source.filePath()), kStates[0]), 16,
                        icons + QStringLiteral("16px/normal/") + source.completeBaseName() + QStringLiteral(".png"));
    }

    // The window icon, next to the sources of the two icon sets.
    const QByteArray appIcon = readAll(QFileInfo(flatDir).absolutePath() + QStringLiteral("/app-icon.svg"));
    if (!appIcon.isEmpty())
        ok &= renderImage(appIcon, QSize(64, 64), icons + QStringLiteral("app-icon.ico"), "ICO");

    // Pictures asked for by path, drawn as they are: the placeholder of a missing image.
    const QString pictures = QFileInfo(flatDir).dir().filePath(QStringLiteral("pictures"));
    const QFileInfoList pictureFiles = QDir(pictures).entryInfoList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    for (const QFileInfo& source : pictureFiles)
        ok &= renderPng(readAll(source.filePath()), 128, icons + source.completeBaseName() + QStringLiteral(".png"));

    const QDir treeRoot(treeDir);
    QDirIterator it(treeDir, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QByteArray svg = readAll(file);
        const QString relative = treeRoot.relativeFilePath(file);
        for (const IconState& state : kStates)
            ok &= writeIfChanged(icons + QLatin1String(state.folder) + QLatin1Char('/') + relative,
                                 recolour(svg, state));
    }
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
    else if (args.size() == 4 && args.at(1) == QLatin1String("palette"))
        ok = writePalette(args.at(2), args.at(3));
    else if ((args.size() == 4 || args.size() == 5) && args.at(1) == QLatin1String("logo"))
        ok = renderLogo(args.at(2), args.at(3), args.value(4));
    else if (args.size() == 4 && args.at(1) == QLatin1String("pngs"))
        ok = renderPngs(args.at(2), args.at(3));
    else
        std::fprintf(stderr, "usage: nviconrender icons <flat> <tree> <installdir> | palette <in.txt> <out.bin>"
                             " | logo <svg> <png> [palette.txt] | pngs <svgdir> <outdir>\n");
    return ok ? 0 : 1;
}
