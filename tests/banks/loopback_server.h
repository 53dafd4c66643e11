/*
 * Runs a small HTTP server on a thread of its own so that download tests meet real sockets. The
 * test thread sets the answers and reads the counters, while serve() takes one connection at a
 * time, picks the answer by path and sends it. The answers and the last request line are shared
 * under the mutex, and the counter and the trickle interval are atomic. A slow answer holds up the
 * next connection.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testing_banks {

// A one-answer HTTP server on 127.0.0.1: every connection gets the raw bytes set by
// respond() and is then closed, so a response can promise more than it sends.
class LoopbackServer {
public:
    LoopbackServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one, which getsockname() then reports, so test runs
        // side by side do not collide.
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 8);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last: serve() uses the socket and members declared after thread_, all of which
        // exist by the time the constructor body runs.
        thread_ = std::thread([this] { serve(); });
    }
    // The shutdown wakes the thread out of accept(), which then fails and ends serve(). Without it
    // the join could wait forever.
    ~LoopbackServer() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    void respond(std::string raw) {
        std::lock_guard<std::mutex> l(mutex_);
        response_ = std::move(raw);
    }
    // A request for this path (as in the request line) gets these bytes instead.
    void respondTo(const std::string& path, std::string raw) {
        std::lock_guard<std::mutex> l(mutex_);
        byPath_[path] = std::move(raw);
    }
    // The body after the headers goes out one byte every intervalMs.
    void trickle(int intervalMs) { trickleMs_ = intervalMs; }
    int requests() const { return requests_; }
    std::string lastRequestLine() const {
        std::lock_guard<std::mutex> l(mutex_);
        return lastRequestLine_;
    }

    // Content-Length is taken from the body, so a reply built here is complete; a test that wants
    // a false length writes the raw bytes itself. An empty contentType leaves that header out.
    static std::string reply(const std::string& status, const std::string& body,
                             const std::string& contentType = "application/json") {
        std::string type = contentType.empty() ? "" : "Content-Type: " + contentType + "\r\n";
        return "HTTP/1.1 " + status + "\r\n" + type + "Content-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }
    static std::string redirect(const std::string& location) {
        return "HTTP/1.1 302 Found\r\nLocation: " + location +
               "\r\nContent-Type: text/html\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }

private:
    void serve() {
        for (;;) {
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            std::string request;
            char buf[2048];
            // Reads up to the blank line that ends the headers, which may take several recv()
            // calls. A request body is not waited for.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<size_t>(n));
            }
            std::string out;
            {
                std::lock_guard<std::mutex> l(mutex_);
                lastRequestLine_ = request.substr(0, request.find("\r\n"));
                // Drops the protocol after the last space, and the next line drops the method:
                // "GET /moved/question.json HTTP/1.1" becomes "GET /moved/question.json", then
                // "/moved/question.json".
                std::string path = lastRequestLine_.substr(0, lastRequestLine_.rfind(' '));
                path = path.substr(path.find(' ') + 1);
                auto it = byPath_.find(path);
                // Copied under the lock, so that the slow sending below does not block respond()
                // or lastRequestLine().
                out = it != byPath_.end() ? it->second : response_;
            }
            // Counted before the answer goes out, so a client that has its answer finds its
            // request in the count.
            ++requests_;
            size_t headEnd = out.find("\r\n\r\n");
            if (trickleMs_ > 0 && headEnd != std::string::npos) {
                // The headers and their blank line go out at once; only the bytes after them are
                // slowed down.
                size_t sent = headEnd + 4;
                bool open = ::send(c, out.data(), sent, MSG_NOSIGNAL) > 0;
                for (; open && sent < out.size(); ++sent) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(trickleMs_));
                    // MSG_NOSIGNAL turns a client that has hung up into a failed send, which ends
                    // the loop, instead of a SIGPIPE that would kill the test process.
                    open = ::send(c, out.data() + sent, 1, MSG_NOSIGNAL) > 0;
                }
            } else {
                // send() may take only a part of a large answer, so the rest is offered again from
                // where it stopped.
                for (size_t sent = 0; sent < out.size();) {
                    ssize_t n = ::send(c, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
                    if (n <= 0) break;
                    sent += static_cast<size_t>(n);
                }
            }
            ::shutdown(c, SHUT_RDWR);
            ::close(c);
        }
    }

    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::string response_;
    std::map<std::string, std::string> byPath_;
    std::atomic<int> trickleMs_{0};
    std::string lastRequestLine_;
    std::atomic<int> requests_{0};
};

}  // namespace testing_banks
