/*
 * Serves a blocking accept loop on a background thread, bound to loopback on a port the kernel
 * picks. Each connection is read up to the end of its body, stored under the mutex, handed to the
 * handler, answered with a text/xml reply and closed. The constructor opens the socket before the
 * thread starts; the destructor shuts the socket down so the blocked accept fails, joins the
 * thread, then closes the socket. cevapZarfi wraps a body in a SOAP envelope for handlers to
 * return.
 */
#pragma once
// A real HTTP server on 127.0.0.1 for the service tests: it serves one request after the
// other in a thread, answering each with what the handler returns for it (status, body),
// and keeps every request it received.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace qxtest {

class SoapSunucusu {
public:
    using Isleyici = std::function<std::pair<int, std::string>(const std::string& istek)>;

    explicit SoapSunucusu(Isleyici isleyici) : isleyici_(std::move(isleyici)) {
        // dinle fills port_ before the thread starts, so port() and sunucu() are usable as soon as
        // construction ends.
        s_ = dinle(port_);
        t_ = std::thread([this] { hizmet(); });
    }
    ~SoapSunucusu() {
        ::shutdown(s_, SHUT_RDWR);  // wakes the accept
        // Joining before close keeps the thread from touching a descriptor number that may already
        // be reused.
        t_.join();
        ::close(s_);
    }
    // The thread captures this, so a copied or moved server would leave it pointing at the wrong
    // object.
    SoapSunucusu(const SoapSunucusu&) = delete;
    SoapSunucusu& operator=(const SoapSunucusu&) = delete;

    int port() const { return port_; }
    std::string sunucu() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Returns a copy taken under the lock because the serving thread may append at the same time.
    std::vector<std::string> istekler() const {
        std::lock_guard<std::mutex> k(m_);
        return istekler_;
    }

    // A listening socket on a free port of 127.0.0.1.
    static int dinle(int& port) {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        int bir = 1;
        ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &bir, sizeof bir);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        // Port 0 from the zeroed address lets bind choose a free port, which getsockname then
        // reads back.
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(s, 8);
        socklen_t n = sizeof a;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
        port = ntohs(a.sin_port);
        return s;
    }
    // The whole request (head and body) from one connection.
    static std::string istekOku(int c) {
        std::string istek;
        char b[4096];
        // bas becomes the offset of the body once the blank line is seen; uzunluk stays 0 without
        // a Content-Length, so reading ends at the head.
        std::size_t bas = std::string::npos, uzunluk = 0;
        while (true) {
            const ssize_t n = ::read(c, b, sizeof b);
            // End of stream or a read error returns whatever arrived so far.
            if (n <= 0) break;
            istek.append(b, static_cast<std::size_t>(n));
            // Example: with the blank line found at offset 96, bas is 100, and "Content-Length:
            // 50" stops reading once 150 bytes are held.
            if (bas == std::string::npos && (bas = istek.find("\r\n\r\n")) != std::string::npos) {
                bas += 4;
                const auto i = istek.find("Content-Length: ");
                // 16 is the length of "Content-Length: "; stoul stops at the carriage return after
                // the digits.
                if (i != std::string::npos) uzunluk = std::stoul(istek.substr(i + 16));
            }
            if (bas != std::string::npos && istek.size() >= bas + uzunluk) break;
        }
        return istek;
    }
    static void cevapYaz(int c, int durum, const std::string& govde) {
        const std::string cevap = "HTTP/1.1 " + std::to_string(durum) +
                                  " X\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
                                  std::to_string(govde.size()) + "\r\nConnection: close\r\n\r\n" + govde;
        (void)!::write(c, cevap.data(), cevap.size());
    }

private:
    void hizmet() {
        while (true) {
            const int c = ::accept(s_, nullptr, nullptr);
            // After the destructor's shutdown accept fails, which is the only way out of this
            // loop.
            if (c < 0) return;
            const std::string istek = istekOku(c);
            {
                std::lock_guard<std::mutex> k(m_);
                istekler_.push_back(istek);
            }
            // The handler runs outside the lock, so istekler() can be called from the test while a
            // reply is being built.
            const auto [durum, govde] = isleyici_(istek);
            cevapYaz(c, durum, govde);
            ::close(c);
        }
    }

    Isleyici isleyici_;
    int s_ = -1;
    int port_ = 0;
    std::thread t_;
    mutable std::mutex m_;
    std::vector<std::string> istekler_;
};

// The SOAP answer envelope around the body's content.
inline std::string cevapZarfi(const std::string& icerik) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" +
           icerik + "</soap:Body></soap:Envelope>";
}

}  // namespace qxtest
