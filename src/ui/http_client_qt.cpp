// The HTTP/1.1 GET client behind the HTTP service, on a TCP (or TLS) socket of its own.
#include "ui/http_client_qt.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <memory>
#if QT_CONFIG(ssl)
#include <QSslSocket>
#endif

namespace ui {

namespace {

constexpr const char* UserAgent = "Varkel";

// Asks at run time whether the TLS library can be used; a build without SSL support never offers
// https.
bool TlsAvailable() {
#if QT_CONFIG(ssl)
    return QSslSocket::supportsSsl();
#else
    return false;
#endif
}

// Only "https" gets 443; every other scheme gets 80, and HttpGet lets through only "http" besides
// it.
int DefaultPort(const QUrl& url) {
    return url.scheme() == "https" ? 443 : 80;
}

// The same scheme, host and port (a port left out is the scheme's own).
bool SameServer(const QUrl& first, const QUrl& other) {
    return first.scheme() == other.scheme() && first.host().compare(other.host(), Qt::CaseInsensitive) == 0 &&
           first.port(DefaultPort(first)) == other.port(DefaultPort(other));
}

bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QByteArray Request(const QUrl& url) {
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty()) target = "/";
    if (url.hasQuery()) target += "?" + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    // host() gives an IPv6 address without its brackets, which the Host header needs back.
    if (host.contains(':')) host = "[" + host + "]";
    // port() is -1 when the address names none; then the Host header carries no port either.
    if (url.port() != -1) host += ":" + QByteArray::number(url.port());
    return "GET " + target + " HTTP/1.1\r\nHost: " + host +
           "\r\nConnection: close\r\nAccept-Encoding: identity\r\nUser-Agent: " + UserAgent + "\r\n\r\n";
}

// What Run leaves for HttpGet: the reader with whatever it framed, whether the deadline passed,
// and the socket's error text, empty when there was none.
struct Exchange {
    HttpResponseReader Reader;
    bool TimedOut = false;
    std::string SocketError;
};

// One request and its answer on a connection of its own, in a local event loop that leaves the user's
// input waiting. It ends when the answer is complete, failed or a redirect, when the connection ends,
// or at the deadline.
void Run(const QUrl& url, const QDeadlineTimer& deadline, Exchange& exchange) {
    const bool secure = url.scheme() == "https";
    std::unique_ptr<QTcpSocket> socket;
#if QT_CONFIG(ssl)
    if (secure) socket = std::make_unique<QSslSocket>();
#endif
    // A plain socket for http, and for https only in a build without SSL, which HttpGet has
    // refused already.
    if (!socket) socket = std::make_unique<QTcpSocket>();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool done = false;
    // done guards every handler, so a signal that still arrives after the end changes nothing.
    auto finish = [&] {
        done = true;
        loop.quit();
    };
    auto readMore = [&] {
        const QByteArray bytes = socket->readAll();
        HttpResponseReader& reader = exchange.Reader;
        reader.Take(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        // A redirect ends as soon as its headers are read: only its Location is used, never its
        // body.
        if (reader.State() != HttpResponseReader::Outcome::Reading ||
            (reader.HeadersDone() && IsRedirect(reader.Status())))
            finish();
    };
    // Whatever arrived before the end is read first: only then does the reader know whether the
    // answer was whole.
    auto closed = [&] {
        if (done) return;
        // readMore may itself finish the exchange when the last bytes completed the answer; Closed
        // is then not called.
        readMore();
        if (done) return;
        exchange.Reader.Closed();
        finish();
    };
    const QByteArray request = Request(url);
    QObject::connect(socket.get(), &QTcpSocket::readyRead, &loop, [&] {
        if (!done) readMore();
    });
    QObject::connect(socket.get(), &QTcpSocket::disconnected, &loop, closed);
    QObject::connect(socket.get(), &QAbstractSocket::errorOccurred, &loop,
                     [&](QAbstractSocket::SocketError error) {
                         if (done) return;
                         // A close by the server is an ordinary end, so a body framed by the close
                         // can still come out complete.
                         if (error == QAbstractSocket::RemoteHostClosedError) {
                             closed();
                             return;
                         }
                         // Bytes that arrived before the error are read first, so an answer they
                         // complete still counts.
                         readMore();
                         if (done) return;
                         exchange.SocketError = socket->errorString().toStdString();
                         finish();
                     });
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        if (done) return;
        exchange.TimedOut = true;
        finish();
    });
    // One deadline covers every hop of the fetch; when none of it is left, no connection is made.
    const qint64 remaining = deadline.remainingTime();
    if (remaining <= 0) {
        exchange.TimedOut = true;
        return;
    }
    // QTimer takes int milliseconds; the cap of one day keeps the cast in range, while 30000 left
    // stays 30000.
    timer.start(static_cast<int>(std::min<qint64>(remaining, 24LL * 3600 * 1000)));
    const QString host = url.host();
    const auto port = static_cast<quint16>(url.port(DefaultPort(url)));
#if QT_CONFIG(ssl)
    if (secure) {
        auto* tls = static_cast<QSslSocket*>(socket.get());
        // The request goes out only after the TLS handshake has finished, as the plain socket
        // waits for connected.
        QObject::connect(tls, &QSslSocket::encrypted, &loop, [&] { socket->write(request); });
        tls->connectToHostEncrypted(host, port);
    }
#endif
    if (!secure) {
        QObject::connect(socket.get(), &QTcpSocket::connected, &loop, [&] { socket->write(request); });
        socket->connectToHost(host, port);
    }
    if (!done) loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Signals are cut before abort, so the abort's own disconnected or error signals cannot reach
    // handlers whose captured locals are about to go.
    socket->disconnect();
    socket->abort();
}

} // namespace

HttpResponse HttpGet(const std::string& url, int timeoutMilliseconds) {
    HttpResponse response;
    const QUrl first(QString::fromStdString(url));
    if (!first.isValid() || first.host().isEmpty() ||
        (first.scheme() != "http" && first.scheme() != "https")) {
        response.Error = "not an http or https address";
        return response;
    }
    if (first.scheme() == "https" && !TlsAvailable()) {
        response.Error = "https is not available on this computer";
        return response;
    }
    // A timeout of zero or less means 30 seconds for the whole fetch.
    const QDeadlineTimer deadline(timeoutMilliseconds > 0 ? timeoutMilliseconds : 30000);
    QUrl current = first;
    // redirects counts hops already followed: with HttpRedirectLimit 5 the sixth redirect answer
    // fails, so at most six requests are made.
    for (int redirects = 0;; ++redirects) {
        Exchange exchange;
        Run(current, deadline, exchange);
        const HttpResponseReader& reader = exchange.Reader;
        if (exchange.TimedOut) {
            response.Status = 0;
            response.Error = "timeout";
            return response;
        }
        // Status stays 0 when the headers never ended.
        response.Status = reader.HeadersDone() ? reader.Status() : 0;
        if (reader.HeadersDone() && IsRedirect(reader.Status())) {
            const std::string location = reader.Header("location");
            // Location is resolved against the current address, so a relative one works; the
            // fragment is dropped because it never goes to a server.
            QUrl next = current.resolved(QUrl(QString::fromStdString(location)));
            next.setFragment(QString());
            if (location.empty() || !next.isValid()) {
                response.Error = "redirect without a usable address";
            } else if (!SameServer(first, next)) {
                response.Error = "redirect to another server";
            } else if (redirects == HttpRedirectLimit) {
                response.Error = "too many redirects";
            } else {
                current = next;
                continue;
            }
            return response;
        }
        response.TooLarge = reader.TooLarge();
        response.Body = exchange.Reader.TakeBody();
        const bool whole =
            reader.State() == HttpResponseReader::Outcome::Complete && exchange.SocketError.empty();
        // The socket's error comes first, then the reader's framing error, then a status other
        // than 200; a whole 404 keeps its status and body but is not Ok.
        if (!exchange.SocketError.empty())
            response.Error = exchange.SocketError;
        else if (!whole)
            response.Error = reader.Error();
        else if (response.Status != 200)
            response.Error = "status " + std::to_string(response.Status);
        response.Ok = whole && response.Status == 200;
        return response;
    }
}

} // namespace ui
