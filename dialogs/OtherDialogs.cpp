// The colour, font, page-setup, print and folder dialogs of clsDIALOGS.
#include "dialogs/clsDIALOGS.h"

#include "dialogs/DialogText.h"
#include "dialogs/GuardedSteps.h"

#include <algorithm>

namespace {
// Bit flags combined into fontType_.
constexpr int32_t BoldFontType = 0x100;
constexpr int32_t ItalicFontType = 0x200;
constexpr int32_t RegularFontType = 0x400;
constexpr int32_t ScreenFontType = 0x2000;

int32_t FontTypeOf(bool bold, bool italic) {
    // The screen flag is always set, plus exactly one of bold or regular: bold italic gives
    // 0x2300, plain gives 0x2400.
    return ScreenFontType | (bold ? BoldFontType : RegularFontType) | (italic ? ItalicFontType : 0);
}

QString FontStyleOf(bool bold, bool italic) {
    if (bold && italic) return QStringLiteral("Bold Italic");
    if (bold) return QStringLiteral("Bold");
    if (italic) return QStringLiteral("Italic");
    // Regular text has an empty style name.
    return QString();
}
} // namespace

int32_t clsDIALOGS::lngChooseColor(int32_t initialColor) {
    // -1 stays the result on cancel, on failure, and when a step throws before the colour is
    // stored.
    int32_t result = -1;
    ColorDialogAnswer answer;

    const std::vector<std::function<void()>> steps = {
        [&] {
            ColorDialogRequest request;
            request.owner = owner_;
            request.initialColor = initialColor;
            // As many entries are copied as the request holds, so customColors_ must have at least
            // that many.
            std::copy_n(customColors_.begin(), request.customColors.size(),
                        request.customColors.begin());
            answer = host_->chooseColor(request);
            // The user's custom colours serve the next colour dialogs, also
            // when this one was cancelled.
            if (answer.accepted || answer.failureCode == 0)
                std::copy(answer.customColors.begin(), answer.customColors.end(),
                          customColors_.begin());
        },
        [&] {
            // On a cancel color_ keeps its previous value.
            if (!answer.accepted) {
                result = -1;
                ReportDialogError(answer.failureCode);
                return;
            }
            color_ = answer.color;
            result = color_;
        },
    };
    RunGuardedSteps(steps,
                    {QStringLiteral("CHOOSE COLOR ERROR"), [this] { return showErrorMessages_; },
                     [this] { return dialogError_; }});
    return result;
}

bool clsDIALOGS::blnChooseFont() {
    bool result = false;
    FontDialogAnswer answer;

    const std::vector<std::function<void()>> steps = {
        [&] { answer = host_->chooseFont(owner_); },
        [&] {
            if (!answer.accepted) {
                result = false;
                ReportDialogError(answer.failureCode);
                return;
            }
            result = true;
            // A 12.5 point font arrives as 125 tenths and is stored as 12.
            fontSize_ = DialogText::FontSizeFromTenths(answer.pointSizeTenths);
            fontFaceName_ = DialogText::StripAtNull(answer.faceName);
            fontColor_ = answer.color;
            fontType_ = FontTypeOf(answer.bold, answer.italic);
            // Bold and italic are read back from the type bits, so they agree with fontType_ and
            // fontStyle_.
            fontBold_ = (fontType_ & BoldFontType) != 0;
            fontItalic_ = (fontType_ & ItalicFontType) != 0;
            fontStyle_ = FontStyleOf(fontBold_, fontItalic_);
        },
    };
    RunGuardedSteps(steps,
                    {QStringLiteral("CHOOSE_FONT_ERROR"), [this] { return showErrorMessages_; },
                     [this] { return dialogError_; }});
    return result;
}

bool clsDIALOGS::blnPageSetup() {
    // No guarded steps here, so an exception from the host reaches the caller.
    const PageSetupAnswer answer = host_->pageSetup(owner_, page_);
    if (!answer.accepted) {
        ReportDialogError(answer.failureCode);
        return false;
    }
    // page_ changes only on acceptance.
    page_ = answer.page;
    return true;
}

bool clsDIALOGS::blnPrintDialog() {
    const PrintDialogAnswer answer = host_->printDialog(owner_);
    if (!answer.accepted) {
        ReportDialogError(answer.failureCode);
        return false;
    }
    return true;
}

// The owner passed in is used instead of owner_.
QString clsDIALOGS::fstrBrowseForFolder(QWidget* owner) {
    return host_->browseForFolder(owner, QStringLiteral("Select Folder"));
}
