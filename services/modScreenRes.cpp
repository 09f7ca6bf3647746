#include "services/modScreenRes.h"

#include "services/DisplayAdapters.h"
#include "services/MessageBox.h"

void ChangeRes(int width, int height) {
    DisplayAdapters& adapters = CurrentDisplayAdapters();
    DisplayAdapterInfo adapter;
    for (int index = 0; adapters.Adapter(index, adapter); ++index) {
        // Only an adapter that is attached and/or primary and nothing else
        // (of the low 16 bits) is asked.
        const quint32 state = adapter.stateFlags & 0xFFFF;
        if (state != 1 && state != 4 && state != 5) continue;
        if (adapters.ChangeMode(adapter.deviceName, width, height) == DisplayChange::Failed)
            MsgBox(QStringLiteral("Mode not supported on ") + adapter.deviceString,
                   MsgBoxStyle::OkOnly | MsgBoxStyle::SystemModal, QStringLiteral("Error"));
    }
}
