// Port servers for the remote-port tests, each a process of its own listening on 127.0.0.1 at a
// free port: ser2net with a configuration written for the test, pyserial's RFC 2217 server, and
// the stand-ins of tcp_helper.py. A server that cannot start says why; a missing tool is the
// only reason a test skips.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// A TCP port nobody listens on now.
inline int FreeTcpPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    int port = -1;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &size) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

// A host that never answers, on 127.0.0.1 (at `port`, 0: any free one): a listener whose accept
// queue is full, so the kernel drops every further connection request as a network drops a lost
// packet.
class TDeadAddress {
public:
    explicit TDeadAddress(int port = 0) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        socklen_t size = sizeof a;
        if (::bind(listener_, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 ||
            ::listen(listener_, 0) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr *>(&a), &size) != 0)
            return;
        // The queue takes one; the second waits for a place, as every later one does.
        for (int &filler : fillers_) {
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            [[maybe_unused]] const int r =
                ::connect(filler, reinterpret_cast<sockaddr *>(&a), sizeof a);
        }
        Port = ntohs(a.sin_port);
    }
    ~TDeadAddress() {
        for (const int fd : fillers_)
            ::close(fd);
        ::close(listener_);
    }
    int Port = -1;

private:
    int listener_ = -1;
    int fillers_[2] = {-1, -1};
};

// Whether something listens on 127.0.0.1:`port`, seen in the kernel's table without connecting
// (a connection would make ser2net open the line).
inline bool Listening(int port) {
    QFile table("/proc/net/tcp");
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray local =
        "0100007F:" + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 3 && fields[1] == local && fields[3] == "0A")
            return true;
    }
    return false;
}

// The Python that has pyserial (the system's, beside any other on the PATH); empty if none.
inline QString PythonWithSerial() {
    for (const QString &python : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess probe;
        probe.start(python, {"-c", "import serial.rfc2217"});
        if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit &&
            probe.exitCode() == 0)
            return python;
    }
    return {};
}

// Goes on only with `server` started by `started` (a call of one of its starts): skips the test
// when a tool the server needs is not installed, and fails it when the server would not start.
#define REQUIRE_SERVER(server, started)                                                            \
    do {                                                                                           \
        const bool serverStarted = (started);                                                      \
        if (!serverStarted && (server).Missing)                                                    \
            GTEST_SKIP() << (server).Why.toStdString();                                            \
        ASSERT_TRUE(serverStarted) << (server).Why.toStdString();                                  \
    } while (false)

class TPortServer {
public:
    ~TPortServer() { Kill(); }

    int Port = -1;
    // Why the server did not start: empty when it runs; `Missing` when a tool is not installed.
    QString Why;
    bool Missing = false;

    // ser2net serving `device` with `accepter` ("telnet(rfc2217),tcp" or "tcp") and the line set
    // to `line` ("9600n81") whenever a client connects, with the connection's `options` (YAML
    // lines "    name: value"); its configuration goes in `folder`.
    bool Ser2net(const QString &folder, const std::string &device, const char *accepter,
                 const char *line, const char *options = "") {
        const QString program = QStandardPaths::findExecutable("ser2net", {"/usr/sbin", "/sbin"});
        if (program.isEmpty() && QStandardPaths::findExecutable("ser2net").isEmpty())
            return missing("ser2net is not installed (scripts/install-deps installs it)");
        Port = FreeTcpPort();
        const QString config = QDir(folder).filePath(QStringLiteral("ser2net-%1.yaml").arg(Port));
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly))
            return failed("cannot write " + config);
        f.write(QStringLiteral("connection: &port\n  accepter: %1,127.0.0.1,%2\n"
                               "  connector: serialdev,%3,%4,local\n")
                    .arg(accepter)
                    .arg(Port)
                    .arg(QString::fromStdString(device), line)
                    .toUtf8());
        if (*options)
            f.write(QByteArray("  options:\n") + options);
        f.close();
        const QString pid = QDir(folder).filePath(QStringLiteral("ser2net-%1.pid").arg(Port));
        return spawn(program.isEmpty() ? QStringLiteral("ser2net") : program,
                     {"-n", "-d", "-c", config, "-P", pid},
                     QDir(folder).filePath(QStringLiteral("ser2net-%1.log").arg(Port)));
    }

    // pyserial's RFC 2217 port manager in front of `device` (rfc2217_server.py).
    bool PyserialRfc2217(const std::string &device) {
        const QString python = PythonWithSerial();
        if (python.isEmpty())
            return missing("pyserial is not installed (python3-serial, scripts/install-deps)");
        Port = FreeTcpPort();
        return start(python,
                     {QStringLiteral(DRAVIN_REMOTE_HELPERS "/rfc2217_server.py"),
                      QString::fromStdString(device), QString::number(Port)},
                     true);
    }

    // tcp_helper.py with its mode first and its arguments after the port (see the script);
    // started by a fork, as ser2net is, so that the ThreadSanitizer run can use it.
    bool Helper(const QStringList &args) {
        const QString python = QStandardPaths::findExecutable("python3");
        if (python.isEmpty())
            return missing("python3 is not installed");
        Port = FreeTcpPort();
        QStringList all{QStringLiteral(DRAVIN_REMOTE_HELPERS "/tcp_helper.py"), args.value(0),
                        QString::number(Port)};
        all += args.mid(1);
        log_ = QDir::temp().filePath(QStringLiteral("dravin-tcp-helper-%1.log").arg(Port));
        return spawn(python, all, log_);
    }

    void Kill() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
        if (!log_.isEmpty())
            QFile::remove(log_);
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

private:
    bool missing(const QString &why) {
        Why = why;
        Missing = true;
        return false;
    }
    bool failed(const QString &why) {
        Why = why;
        return false;
    }

    bool start(const QString &program, const QStringList &args, bool saysReady) {
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(program, args);
        if (!process_.waitForStarted(5000))
            return failed(program + " did not start");
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            if (saysReady ? process_.waitForReadyRead(100) && process_.peek(4096).contains("ready")
                          : Listening(Port))
                return true;
            if (process_.state() == QProcess::NotRunning)
                break;
            if (!saysReady)
                QThread::msleep(20);
        }
        return failed(program + " did not listen on port " + QString::number(Port) + ": " +
                      QString::fromUtf8(process_.readAll()));
    }

    // A server started by a plain fork, ready once it listens, with its output in `log`. QProcess
    // starts a child with clone(CLONE_VM | CLONE_VFORK): the child runs in this process's memory,
    // through ThreadSanitizer's interceptors, on the calling thread's state, and from then on the
    // sanitizer sees none of that thread's locks, so a queue the thread and a worker share under a
    // mutex reads as a race. A fork, which the sanitizer intercepts, has memory of its own.
    bool spawn(const QString &program, const QStringList &args, const QString &log) {
        std::vector<std::string> words{program.toStdString()};
        for (const QString &arg : args)
            words.push_back(arg.toStdString());
        std::vector<char *> argv;
        for (std::string &word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        const std::string logPath = log.toStdString();
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int fd = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                ::dup2(fd, STDOUT_FILENO);
                ::dup2(fd, STDERR_FILENO);
            }
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        if (pid < 0)
            return failed(program + " did not start: " + QString::fromLocal8Bit(strerror(errno)));
        pid_ = pid;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            if (Listening(Port))
                return true;
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                break;
            }
            QThread::msleep(20);
        }
        QFile output(log);
        const QByteArray said = output.open(QIODevice::ReadOnly) ? output.readAll() : QByteArray();
        return failed(program + " did not listen on port " + QString::number(Port) + ": " +
                      QString::fromUtf8(said));
    }

    QProcess process_;
    pid_t pid_ = -1;
    QString log_; // a helper's output, removed with it
};
