// The game's questions and notices go through its own message box.
#include "game/Platform.h"
#include "game/SoundIds.h"
#include "game/frmMessage.h"
#include "game/frmTessary.h"
#include "game/modTessary.h"

#include <QCheckBox>

QString frmTessary::ShowMessage(const QString& text, const QString& mode) {
    PlaySoundEffect(SoundId::Message);
    // The answer is kept in MsgAnswer as well as returned.
    MsgAnswer = services_.ShowMessage(this, text, mode);
    return MsgAnswer;
}

QString ProgramServices::ShowMessage(QWidget* over, const QString& text, const QString& mode) {
    frmMessage message(over);
    message.SetMessage(text, mode);
    // Only the name prompt gets a name field, filled with the last saved name, stored with its
    // capitals kept.
    if (text == frmMessage::NamePrompt)
        message.ShowNameField(
            GetSet(QStringLiteral("Data/LastSavedName"), QString(), QStringLiteral("KeepCaps")));
    message.exec();
    // Reads MsgAnswer once the modal box has closed.
    return MsgAnswer;
}
