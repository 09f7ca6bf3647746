#pragma once

#include <QImage>
#include <QPageLayout>
#include <QString>

class QWidget;

// The module tessary_printing (Qt PrintSupport), loaded at its first use
// through LateFunction (services/LateModule.h).
namespace PrintingModule {
inline constexpr const char* Name = "tessary_printing";

// Prints `image` on the default printer without a dialog, as large as fits
// the printable area and centred on it; false, with nothing printed, when no
// printer is installed or it cannot be opened. `documentName` names the job.
using PrintImage = bool (*)(const QImage& image, const QString& documentName);
inline constexpr const char* PrintImageSymbol = "tessary_print_image";

// Qt's page-setup dialog over `layout`; true, with `layout` as chosen, when
// the user accepts it.
using PageSetupDialog = bool (*)(QWidget* owner, QPageLayout& layout);
inline constexpr const char* PageSetupDialogSymbol = "tessary_page_setup_dialog";

// Qt's print dialog for the default printer; true when the user accepts it.
using PrintDialog = bool (*)(QWidget* owner);
inline constexpr const char* PrintDialogSymbol = "tessary_print_dialog";
} // namespace PrintingModule

extern "C" {
bool tessary_print_image(const QImage& image, const QString& documentName);
bool tessary_page_setup_dialog(QWidget* owner, QPageLayout& layout);
bool tessary_print_dialog(QWidget* owner);
}
