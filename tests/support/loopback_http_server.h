// A small HTTP server on 127.0.0.1 for tests: answers GET requests from a table of path, status and
// body; in silent mode it accepts connections and never answers. It runs on the test's own thread, so
// it serves while the code under test waits in its local event loop.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <map>
#include <string>
#include <vector>

class LoopbackHttpServer {
  public:
    struct Answer {
        int Status = 200;
        std::string Body;
        // When set, written as the whole response in place of status, headers and body, and the
        // connection then closed: a server that misbehaves.
        std::string Raw = {};
        // With Raw: the connection stays open after it, a server that stalls.
        bool KeepOpen = false;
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
        const auto found = Answers.find(path);
        const Answer answer = found == Answers.end() ? Answer{404, "Not here"} : found->second;
        if (!answer.Raw.empty()) {
            socket->write(answer.Raw.data(), static_cast<qint64>(answer.Raw.size()));
            if (!answer.KeepOpen) socket->disconnectFromHost();
            return;
        }
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.Status) + " X\r\nContent-Length: " +
                           QByteArray::number(static_cast<qint64>(answer.Body.size())) +
                           "\r\nConnection: close\r\n\r\n";
        reply.append(answer.Body.data(), static_cast<qsizetype>(answer.Body.size()));
        socket->write(reply);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    std::map<QTcpSocket*, QByteArray> pending_;
};
