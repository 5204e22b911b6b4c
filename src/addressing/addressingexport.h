#pragma once

#include <QString>

#include <functional>

class Project;
class QIODevice;

// The two exports of the addressing tab, without dialogs: the patch as a table for the
// installer and the plan as an SVG line drawing.
namespace addressingexport {

enum class DocumentFormat { None, Csv, Html, Pdf };

// CSV and HTML follow the chosen filter; PDF follows the typed name, in developer mode only.
DocumentFormat documentFormat(const QString& chosenFilter, const QString& fileName, bool developer);

// Writes the file through `write` into a new file beside it that replaces it only when
// whole: on any failure (also of `write`) the old file stays as it was, or none is made.
bool writeWhole(const QString& path, const std::function<bool(QIODevice&)>& write);

// Each returns false when the file could not be written whole (it is then left as it was).
bool writeCsv(Project& project, const QString& path);
bool writeHtml(Project& project, const QString& path);
bool writePdf(Project& project, const QString& path);

QString planSvg(Project& project, bool showAddresses);
bool writeSvg(Project& project, const QString& path, bool showAddresses);

} // namespace addressingexport
