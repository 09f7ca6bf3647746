/*
 * Loads the printing module's image function only when there is an image to print, then hands it
 * the image and job name; a function that cannot be loaded gives false.
 */
#include "game/WindowPrinter.h"

#include "services/LateModule.h"
#include "services/printing/PrintingModule.h"

bool PrintOnDefaultPrinter(const QImage& image, const QString& documentName) {
    // Nothing to print needs no print library.
    if (image.isNull()) return false;
    const auto print = LateFunction<PrintingModule::PrintImage>(PrintingModule::Name,
                                                                PrintingModule::PrintImageSymbol);
    return print && print(image, documentName);
}
