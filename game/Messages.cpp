// The game's questions and notices go through its own message box.
#include "game/Platform.h"
#include "game/SoundIds.h"
#include "game/frmMessage.h"
#include "game/frmTessary.h"

#include <QCheckBox>

void frmTessary::ShowMessage(const QString& text, const QString& mode) {
    frmMessage message(this);
    message.SetMessage(text, mode);
    PlaySoundEffect(SoundId::Message);
    if (text == frmMessage::NamePrompt)
        message.ShowNameField(Platform::GetSet(QStringLiteral("Data/LastSavedName"), QString(),
                                               QStringLiteral("KeepCaps")));
    message.exec();
}
