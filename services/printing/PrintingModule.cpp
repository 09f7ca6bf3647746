// The module tessary_printing: everything of the program that needs Qt PrintSupport.
#include "services/printing/PrintingModule.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <type_traits>

// Each assertion ties an exported function to the pointer type its symbol is used under.
static_assert(std::is_same_v<decltype(&tessary_print_image), PrintingModule::PrintImage>);
static_assert(
    std::is_same_v<decltype(&tessary_page_setup_dialog), PrintingModule::PageSetupDialog>);
static_assert(std::is_same_v<decltype(&tessary_print_dialog), PrintingModule::PrintDialog>);

// Returns false for a null image, when there is no default printer, or when painting cannot begin.
// Otherwise it returns the result of ending the print job.
extern "C" bool tessary_print_image(const QImage& image, const QString& documentName) {
    if (image.isNull()) return false;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return false;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(documentName);
    // A square image prints in portrait.
    printer.setPageOrientation(image.width() > image.height() ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect page = painter.viewport();
    // The image is scaled to the largest size of its own shape that fits the page. A 400x300 image
    // on a 6000x4000 viewport becomes 5333x4000 and is placed 333 pixels from the left.
    const QSize fitted = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    const QRect target(page.x() + (page.width() - fitted.width()) / 2,
                       page.y() + (page.height() - fitted.height()) / 2, fitted.width(),
                       fitted.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    return painter.end();
}

extern "C" bool tessary_page_setup_dialog(QWidget* owner, QPageLayout& layout) {
    // The printer only carries the layout. `layout` is written back only on acceptance, so a
    // cancel leaves it as it was.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageLayout(layout);
    QPageSetupDialog dialog(&printer, owner);
    if (dialog.exec() != QDialog::Accepted) return false;
    layout = printer.pageLayout();
    return true;
}

extern "C" bool tessary_print_dialog(QWidget* owner) {
    // The chosen settings live in this local printer and are dropped on return.
    QPrinter printer;
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}
