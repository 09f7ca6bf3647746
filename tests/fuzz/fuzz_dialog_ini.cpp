// The dialogs' INI file as read and rewritten: any bytes as the file's content.
// Values of keys are read as the profile functions do; rewriting a section must
// give back the written values, leave the other sections' values as they were
// and change nothing more than line ends when done twice.
#include "FuzzCheck.h"
#include "dialogs/DialogIni.h"
#include "dialogs/DialogText.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace {
const QString Section = QStringLiteral("DIALOGS");
const QString Other = QStringLiteral("Other");
const QString Keys[] = {QStringLiteral("InitialDir"), QStringLiteral("LastOpenFilter"),
                        QStringLiteral("LastSaveFile"), QStringLiteral("k")};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QString& section : {Section, Other})
        for (const QString& key : Keys)
            if (const auto value = DialogIni::IniValue(content, section, key))
                DialogText::LeadingDecimalNumber(*value);

    const DialogIni::KeyValues written{
        {QStringLiteral("LastOpenFilter"), QStringLiteral("-12")},
        {QStringLiteral("LastSaveFile"), QStringLiteral(" /home/B\u00e4r\r\nk=1")}};
    const QByteArray once = DialogIni::WithSection(content, Section, written);
    FUZZ_CHECK(DialogIni::IniValue(once, Section, QStringLiteral("LastOpenFilter")) ==
               QStringLiteral("-12"));
    FUZZ_CHECK(DialogIni::IniValue(once, Section, QStringLiteral("LastSaveFile")) ==
               QStringLiteral("/home/B\u00e4r"));
    for (const QString& key : Keys)
        FUZZ_CHECK(DialogIni::IniValue(once, Other, key) ==
                   DialogIni::IniValue(content, Other, key));
    // Written again, nothing changes but the line ends of our keys: a last line
    // ending in a lone CR becomes a CRLF line once a line end follows it, and
    // our lines then take the file's CRLF.
    auto lf = [](QByteArray text) { return text.replace("\r\n", "\n"); };
    FUZZ_CHECK(lf(DialogIni::WithSection(once, Section, written)) == lf(once));
    return 0;
}
