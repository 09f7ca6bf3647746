#pragma once

#include "services/DisplayAdapters.h"

#include <QList>

// Scripted adapters for tests: a list of adapters, each with the result its
// requests give, and a record of every request.
class FakeDisplayAdapters : public DisplayAdapters {
  public:
    struct FakeAdapter {
        DisplayAdapterInfo info;
        int result = DisplayChange::Successful;
    };
    struct Request {
        QString deviceName;
        int width;
        int height;
        bool operator==(const Request&) const = default;
    };

    QList<FakeAdapter> adapters;
    QList<Request> requests;

    bool Adapter(int index, DisplayAdapterInfo& info) override {
        if (index < 0 || index >= adapters.size()) return false;
        info = adapters[index].info;
        return true;
    }
    int ChangeMode(const QString& deviceName, int width, int height) override {
        requests.append({deviceName, width, height});
        for (const auto& a : adapters)
            if (a.info.deviceName == deviceName) return a.result;
        return DisplayChange::BadParam;
    }
};
