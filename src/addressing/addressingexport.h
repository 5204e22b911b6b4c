#pragma once

#include <QString>

class Project;

// The two exports of the addressing tab, without dialogs: the patch as a table for the
// installer and the plan as an SVG line drawing.
namespace addressingexport {

enum class DocumentFormat { None, Csv, Html, Pdf };

// CSV and HTML follow the chosen filter; PDF follows the typed name, in developer mode only.
DocumentFormat documentFormat(const QString& chosenFilter, const QString& fileName, bool developer);

// Each returns false when the file cannot be opened (nothing is written then).
bool writeCsv(Project& project, const QString& path);
bool writeHtml(Project& project, const QString& path);
bool writePdf(Project& project, const QString& path);

QString planSvg(Project& project, bool showAddresses);
bool writeSvg(Project& project, const QString& path, bool showAddresses);

} // namespace addressingexport
