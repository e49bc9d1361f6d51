/*
 * Starts real loopback peers for the mail tests. SmtpSunucusu runs a Python aiosmtpd script as a
 * child process and reads back what it recorded from files in its folder. HttpSunucusu serves a
 * fixed map of paths to texts from its own thread. Each object cleans up in its destructor: it
 * kills and waits on the child, or shuts the socket and joins the thread. A test therefore only
 * has to let it go out of scope. The SMTP port is learned from a file the script writes, while the
 * HTTP port is picked by the kernel.
 */
#pragma once
// Real peers on 127.0.0.1 for the mail tests: the aiosmtpd server of data/smtp_sunucusu.py
// and a small HTTP server (a thread answering from a map of paths).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// environ is passed to posix_spawn so the child inherits this process's environment.
extern char** environ;

namespace qxtest {

// Reads the whole file as bytes; a missing file gives an empty string.
inline std::string dosyaOku(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

class SmtpSunucusu {
  public:
    // The folder is wiped first, so files from an earlier server cannot be read as this run's.
    SmtpSunucusu(const std::filesystem::path& klasor, bool tls) : klasor_(klasor) {
        std::filesystem::remove_all(klasor_);
        std::filesystem::create_directories(klasor_);
        // Beside this header, whichever test program includes it (a relative __FILE__ is
        // relative to the build folder, where the compiler ran).
        std::filesystem::path baslik(__FILE__);
        // QX_BINARY_DIR must be defined at build time to anchor a relative __FILE__.
        if (baslik.is_relative()) baslik = std::filesystem::path(QX_BINARY_DIR) / baslik;
        const std::string betik = (baslik.parent_path() / "data" / "smtp_sunucusu.py").lexically_normal().string();
        std::vector<std::string> a = {"/usr/bin/python3", "-W", "ignore", betik, klasor_.string(), "--sure", "120"};
        if (tls) a.push_back("--tls");
        std::vector<char*> argv;
        for (auto& s : a) argv.push_back(s.data());
        argv.push_back(nullptr);
        // The server's own chatter goes to a file beside its messages.
        posix_spawn_file_actions_t f;
        posix_spawn_file_actions_init(&f);
        const std::string gunluk = (klasor_ / "sunucu.log").string();
        // Descriptor 1 is opened on sunucu.log and 2 is duplicated from it, so both stdout and
        // stderr land there.
        posix_spawn_file_actions_addopen(&f, 1, gunluk.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&f, 1, 2);
        // A failed spawn sets pid_ to -1, which makes the destructor skip kill and waitpid.
        if (::posix_spawn(&pid_, argv[0], &f, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&f);
        // Polls every 50 ms for up to 20 seconds for the port file; if it never appears, port_
        // stays 0, which the tests check.
        const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (pid_ > 0 && !std::filesystem::exists(klasor_ / "port") && std::chrono::steady_clock::now() < son)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (std::filesystem::exists(klasor_ / "port")) port_ = std::stoi(dosyaOku(klasor_ / "port"));
    }
    ~SmtpSunucusu() {
        // SIGTERM then waitpid reaps the child before its folder is removed.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int d;
            ::waitpid(pid_, &d, 0);
        }
        std::filesystem::remove_all(klasor_);
    }
    int port() const { return port_; }
    std::string gunluk() const { return dosyaOku(klasor_ / "sunucu.log"); }
    std::string sertifika() const { return (klasor_ / "cert.pem").string(); }
    std::string komutlar() const { return dosyaOku(klasor_ / "komutlar.txt"); }
    // Messages are stored as 001.eml, 002.eml and so on; reading stops at the first missing
    // number.
    std::vector<std::string> iletiler() const {
        std::vector<std::string> r;
        for (int i = 1;; ++i) {
            char ad[16];
            std::snprintf(ad, sizeof ad, "%03d.eml", i);
            if (!std::filesystem::exists(klasor_ / ad)) break;
            r.push_back(dosyaOku(klasor_ / ad));
        }
        return r;
    }

  private:
    std::filesystem::path klasor_;
    pid_t pid_ = -1;
    int port_ = 0;
};

// Answers GET requests for the paths it holds with 200 and the text, anything else 404.
class HttpSunucusu {
  public:
    // Binds to loopback with port 0 so the kernel picks a free port, read back by getsockname; the
    // thread starts only after listen.
    explicit HttpSunucusu(std::map<std::string, std::string> yollar) : yollar_(std::move(yollar)) {
        soket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int bir = 1;
        ::setsockopt(soket_, SOL_SOCKET, SO_REUSEADDR, &bir, sizeof bir);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(soket_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t n = sizeof a;
        ::getsockname(soket_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        ::listen(soket_, 8);
        is_ = std::thread([this] { dongu(); });
    }
    ~HttpSunucusu() {
        // The socket is shut down so a blocked accept returns an error and the loop ends before
        // join.
        dur_ = true;
        ::shutdown(soket_, SHUT_RDWR);
        ::close(soket_);
        is_.join();
    }
    std::string adres() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<std::string> istenenler() {
        std::lock_guard<std::mutex> k(kilit_);
        return istenen_;
    }

  private:
    void dongu() {
        while (!dur_) {
            // One request is served per connection; a failed accept ends the loop.
            const int c = ::accept(soket_, nullptr, nullptr);
            if (c < 0) return;
            std::string istek;
            char b[4096];
            // Reads until the blank line that ends the headers; any request body is ignored.
            while (istek.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(c, b, sizeof b, 0);
                if (n <= 0) break;
                istek.append(b, static_cast<std::size_t>(n));
            }
            // The path is the text between the first and second spaces of the request line.
            const auto bas = istek.find(' ') + 1;
            const std::string yol = istek.substr(bas, istek.find(' ', bas) - bas);
            {
                std::lock_guard<std::mutex> k(kilit_);
                istenen_.push_back(yol);
            }
            const auto it = yollar_.find(yol);
            const std::string govde = it == yollar_.end() ? "yok" : it->second;
            // Unknown paths get 404 with body "yok"; every reply closes the connection, and
            // MSG_NOSIGNAL keeps a client that already left from raising SIGPIPE.
            const std::string yanit = std::string(it == yollar_.end() ? "HTTP/1.1 404 Not Found" : "HTTP/1.1 200 OK") +
                                      "\r\nContent-Length: " + std::to_string(govde.size()) +
                                      "\r\nConnection: close\r\n\r\n" + govde;
            ::send(c, yanit.data(), yanit.size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }
    std::map<std::string, std::string> yollar_;
    int soket_ = -1, port_ = 0;
    std::atomic<bool> dur_{false};
    std::thread is_;
    // kilit_ guards istenen_, which the server thread writes and istenenler reads from the test
    // thread.
    std::mutex kilit_;
    std::vector<std::string> istenen_;
};

}  // namespace qxtest
