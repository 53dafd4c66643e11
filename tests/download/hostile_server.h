/*
 * Plays a web server for download tests over a plain loopback socket, with the answer left to a
 * callback. One background thread accepts connections and serves them one after another, so an
 * answer that never returns holds up later connections and the destructor.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace downloadtest {

// A server on 127.0.0.1 that answers every connection with `serve(socket, requestLine)` on
// its own thread, then closes it.
class HostileServer {
public:
    using Answer = std::function<void(int socket, const std::string& requestLine)>;
    explicit HostileServer(Answer answer) : answer_(std::move(answer)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 8);
        // Bound with port 0, so the system picked a free port, which is read back for base().
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, when the socket and the other members it uses are ready.
        thread_ = std::thread([this] { loop(); });
    }
    // Shutting the listening socket down wakes accept() with an error, which ends loop(); join()
    // then waits for an answer still running.
    ~HostileServer() {
        stopping_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int requests() const { return requests_; }
    bool stopping() const { return stopping_; }

    // Sends all of it; false once the peer has gone.
    static bool sendAll(int socket, const std::string& data) {
        for (size_t sent = 0; sent < data.size();) {
            // send() may take only part of the data. MSG_NOSIGNAL turns a closed peer into an
            // error instead of a SIGPIPE that ends the process.
            ssize_t n = ::send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }

private:
    void loop() {
        for (;;) {
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            std::string request;
            char buf[2048];
            // The header may arrive in pieces; a peer that closes early is answered with what
            // came.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<size_t>(n));
            }
            ++requests_;
            answer_(c, request.substr(0, request.find("\r\n")));
            ::shutdown(c, SHUT_RDWR);
            ::close(c);
        }
    }

    Answer answer_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
};

}  // namespace downloadtest
