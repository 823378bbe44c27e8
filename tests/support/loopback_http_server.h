// A small HTTP server on 127.0.0.1 for tests: answers GET requests from a table of path, status and
// body, at once or at a pace, ending with a close, a reset or not at all; in silent mode it accepts
// connections and never answers. It runs on the test's own thread, so it serves while the code under
// test waits in its local event loop. Asked as a proxy, it sees the whole address as the path.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <sys/socket.h>
#include <vector>

class LoopbackHttpServer {
  public:
    struct Answer {
        int Status = 200;
        std::string Body;
        // When set, written as the whole response in place of status, headers and body, and the
        // connection then closed: a server that misbehaves.
        std::string Raw = {};
        // The connection stays open after the answer, a server that stalls.
        bool KeepOpen = false;
        // The connection ends with a reset once the answer is written, not with a close.
        bool Reset = false;
        // When set, the answer goes out in pieces of this many bytes, one every PaceMilliseconds.
        int PaceBytes = 0;
        int PaceMilliseconds = 0;
    };

    LoopbackHttpServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }
    int Port() const { return server_.serverPort(); }
    void Close() { server_.close(); }

    std::map<std::string, Answer> Answers; // by path; an unknown path answers 404
    bool Silent = false;
    std::vector<std::string> Requested;
    std::vector<std::string> RequestTexts; // each request's line and headers as received
    // Called with each request's path before it is answered: a test may change Answers there, a server
    // whose files change between one request and the next.
    std::function<void(const std::string& path)> BeforeAnswer;

  private:
    void Serve(QTcpSocket* socket) {
        QByteArray& request = pending_[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n")) return;
        const QList<QByteArray> words = request.split(' ');
        const std::string path = words.size() > 1 ? words[1].toStdString() : "";
        RequestTexts.push_back(request.left(request.indexOf("\r\n\r\n") + 4).toStdString());
        pending_.erase(socket);
        Requested.push_back(path);
        if (Silent) return;
        if (BeforeAnswer) BeforeAnswer(path);
        const auto found = Answers.find(path);
        const Answer answer = found == Answers.end() ? Answer{404, "Not here"} : found->second;
        QByteArray reply;
        if (!answer.Raw.empty()) {
            reply = QByteArray(answer.Raw.data(), static_cast<qsizetype>(answer.Raw.size()));
        } else {
            reply = "HTTP/1.1 " + QByteArray::number(answer.Status) +
                    " X\r\nContent-Length: " + QByteArray::number(static_cast<qint64>(answer.Body.size())) +
                    "\r\nConnection: close\r\n\r\n";
            reply.append(answer.Body.data(), static_cast<qsizetype>(answer.Body.size()));
        }
        if (answer.PaceBytes <= 0) {
            socket->write(reply);
            End(socket, answer);
            return;
        }
        // The timer belongs to the socket, so it stops when the client goes away.
        auto* timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [=, this, sent = qsizetype(0)]() mutable {
            const qsizetype piece = std::min<qsizetype>(answer.PaceBytes, reply.size() - sent);
            socket->write(reply.constData() + sent, piece);
            sent += piece;
            if (sent < reply.size()) return;
            timer->stop();
            End(socket, answer);
        });
        timer->start(answer.PaceMilliseconds);
    }

    // Closes, resets or keeps the connection once the whole answer has gone to the system.
    static void End(QTcpSocket* socket, const Answer& answer) {
        if (answer.KeepOpen) return;
        if (!answer.Reset) {
            socket->disconnectFromHost();
            return;
        }
        auto reset = [socket] {
            if (socket->bytesToWrite() > 0) return;
            // A linger time of zero makes the close send a reset (RST) instead of the normal end.
            const linger noLinger{1, 0};
            setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &noLinger,
                       sizeof noLinger);
            socket->abort();
        };
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, reset);
        socket->flush();
        reset();
    }

    QTcpServer server_;
    std::map<QTcpSocket*, QByteArray> pending_;
};
