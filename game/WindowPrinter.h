#pragma once

#include <QImage>
#include <QString>

// Prints `image` on the default printer without a dialog, as large as fits
// the printable area of the page and centred on it. False, with nothing
// printed, when no printer is installed or the printer cannot be opened.
// `documentName` names the job in the printer's queue.
bool PrintOnDefaultPrinter(const QImage& image,
                           const QString& documentName = QStringLiteral("Tessary Sudoku"));
