// The game's questions and notices go through its own message box.
#include "game/Platform.h"
#include "game/SoundIds.h"
#include "game/frmMessage.h"
#include "game/frmTessary.h"
#include "game/modTessary.h"

#include <QCheckBox>

QString frmTessary::ShowMessage(const QString& text, const QString& mode) {
    frmMessage message(this);
    message.SetMessage(text, mode);
    PlaySoundEffect(SoundId::Message);
    if (text == frmMessage::NamePrompt)
        message.ShowNameField(services_.GetSet(QStringLiteral("Data/LastSavedName"), QString(),
                                               QStringLiteral("KeepCaps")));
    message.exec();
    return MsgAnswer;
}
