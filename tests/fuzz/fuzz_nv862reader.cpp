// Runs the NV862 configuration reader on mutated files. Each input is read three ways:
// as it is; with its checksum made right, so that mutations reach the uncompressing,
// the names and the conversion rather than stopping at the CRC; and as the names text
// alone, straight into the text parser.
//
// Seeds: tests/fuzz/corpus862, written by tests/legacy/make_cfg862.py.

#include "legacy/nv862_reader.h"
#include "legacy/xml_862.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

QTemporaryDir* fuzzDir = nullptr;

void readFile(const QByteArray& bytes)
{
    const QString path = fuzzDir->filePath(QStringLiteral("input.cfg862"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(bytes);
    file.close();
    Nv862_Reader reader;
    reader.readConfig(path, nullptr);
}

// The same file with the checksum its data has; empty when there is nothing to repair.
QByteArray withRightChecksum(QByteArray bytes)
{
    const qint64 n = bytes.size();
    auto* b = reinterpret_cast<unsigned char*>(bytes.data());
    if (bytes.startsWith("Nv862v2CFG") && n >= 12) {
        qToLittleEndian<quint16>(qChecksum(bytes.constData(), uint(n - 2), Qt::ChecksumIso3309), b + n - 2);
        return bytes;
    }
    if (!bytes.startsWith("Nv862v3CFG"))
        return {};
    qint64 header = bytes.indexOf('\x1a', 1);
    if (header < 0)
        return {};
    while (header < n && b[header] == 0x1A)
        ++header;
    ++header;
    if (header % 16 != 0 || header + 16 > n)
        return {};
    quint64 first = qFromLittleEndian<quint64>(b + header);
    const qint64 offset = qint64(first & 0xFFFF);
    const qint64 length = qint64(first >> 32);
    if (offset + length > n)
        return {};
    const quint16 crc = qChecksum(bytes.constData() + offset, uint(length), Qt::ChecksumIso3309);
    first = (first & ~quint64(0xFFFF0000)) | (quint64(crc) << 16);
    qToLittleEndian<quint64>(first, b + header);
    return bytes;
}

void parseText(const QByteArray& bytes)
{
    QTextStream stream(bytes);
    xml_any root(-1);
    root.name = QStringLiteral("@root");
    QString line;
    while (line.trimmed().isEmpty() && !stream.atEnd())
        line = stream.readLine();
    while (root.readText(&stream, &line)) {
    }
    if (root.validate())
        root.relevel();
    QString text;
    QTextStream out(&text);
    out << static_cast<const xml_node&>(root);
}

// libFuzzer reads its arguments after this initialisation: the relative paths among them
// (the corpus folders, the artifact prefix) are made absolute before the working folder
// moves, and crash inputs go to the folder the run was started in, not the one removed
// at exit.
void absoluteFuzzArguments(int* argc, char*** argv)
{
    static std::vector<std::string> arguments;
    static std::vector<char*> pointers;
    const QDir started = QDir::current();
    const auto absolute = [&started](const std::string& path) {
        return QDir::isRelativePath(QString::fromStdString(path))
            ? QDir::cleanPath(started.absoluteFilePath(QString::fromStdString(path))).toStdString()
            : path;
    };
    bool artifactPrefix = false;
    for (int i = 0; i < *argc; ++i) {
        std::string argument = (*argv)[i];
        if (i > 0 && !argument.empty() && argument.front() != '-') {
            argument = absolute(argument);
        } else {
            for (const char* flag : {"-artifact_prefix=", "-exact_artifact_path=", "-dict=", "-features_dir=",
                                     "-merge_control_file="}) {
                const std::string name(flag);
                if (argument.compare(0, name.size(), name) != 0 || argument.size() == name.size())
                    continue;
                artifactPrefix |= name == "-artifact_prefix=";
                const std::string value = argument.substr(name.size());
                // A prefix ends in "/" when it names a folder; keep it.
                const bool folder = value.back() == '/';
                argument = name + absolute(value) + (folder ? "/" : "");
            }
        }
        arguments.push_back(argument);
    }
    if (!artifactPrefix)
        arguments.push_back("-artifact_prefix=" + started.absolutePath().toStdString() + "/");
    for (std::string& argument : arguments)
        pointers.push_back(&argument.front());
    pointers.push_back(nullptr);
    *argc = int(arguments.size());
    *argv = pointers.data();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    absoluteFuzzArguments(argc, argv);
    static QCoreApplication* app = new QCoreApplication(*argc, *argv);
    Q_UNUSED(app)
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false\n*.critical=false"));
    const QString memory = QStringLiteral("/dev/shm");
    fuzzDir = QFileInfo(memory).isDir() && QFileInfo(memory).isWritable()
                  ? new QTemporaryDir(memory + QStringLiteral("/nvfuzz862-XXXXXX"))
                  : new QTemporaryDir;
    // A names text that does not validate leaves its report in the working folder.
    QDir::setCurrent(fuzzDir->path());
    std::atexit([] { delete fuzzDir; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    readFile(input);
    const QByteArray repaired = withRightChecksum(input);
    if (!repaired.isEmpty() && repaired != input)
        readFile(repaired);
    parseText(input);
    return 0;
}
