#pragma once

#include <QByteArray>
#include <QString>

// The module tessary_network (Qt Network), loaded at its first use through
// LateFunction (services/LateModule.h).
namespace NetworkModule {
inline constexpr const char* Name = "tessary_network";

// GETs the http or https `address` and waits for the answer, handling no
// user input meanwhile: true with `body` when the server answered 2xx with at
// most `maxBytes` within `timeLimitMs`, else false.
using WebGet = bool (*)(const QString& address, int timeLimitMs, qint64 maxBytes, QByteArray& body);
inline constexpr const char* WebGetSymbol = "tessary_web_get";
} // namespace NetworkModule

extern "C" bool tessary_web_get(const QString& address, int timeLimitMs, qint64 maxBytes,
                                QByteArray& body);
