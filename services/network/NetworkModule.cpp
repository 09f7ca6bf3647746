// The module tessary_network: everything of the program that needs Qt Network.
#include "services/network/NetworkModule.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <type_traits>

// Fails the build unless the exported function has exactly the WebGet pointer type, the type its
// symbol is used under after lookup.
static_assert(std::is_same_v<decltype(&tessary_web_get), NetworkModule::WebGet>);

extern "C" bool tessary_web_get(const QString& address, int timeLimitMs, qint64 maxBytes,
                                QByteArray& body) {
    // Cleared first, so every false return leaves `body` empty.
    body.clear();
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() ||
        (url.scheme() != QStringLiteral("http") && url.scheme() != QStringLiteral("https")))
        return false;

    QNetworkAccessManager network;
    // Declared after `network`, the owned reply is deleted before the manager on every return.
    const std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
    QEventLoop wait;
    QTimer limit;
    limit.setSingleShot(true);
    // Either abort ends the reply with an error, which finishes the wait and makes the call return
    // false.
    QObject::connect(&limit, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                     [&reply, maxBytes](qint64 received, qint64) {
                         if (received > maxBytes) reply->abort();
                     });
    QObject::connect(reply.get(), &QNetworkReply::finished, &wait, &QEventLoop::quit);

    limit.start(timeLimitMs);
    // The loop is skipped for a reply that has already finished, since its finished signal will
    // not come again. User input is held back while waiting.
    if (!reply->isFinished()) wait.exec(QEventLoop::ExcludeUserInputEvents);
    limit.stop();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) return false;
    // One byte past the limit is read so that an oversize body is caught: with maxBytes 10, an
    // 11-byte read fails.
    const QByteArray answer = reply->read(maxBytes + 1);
    if (answer.size() > maxBytes) return false;
    body = answer;
    return true;
}
