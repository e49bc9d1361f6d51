/*
 * Tests InternetVarMi and InternetAdresi against YerelSunucu, a one-thread HTTP server on the
 * loopback address. It answers by request path and keeps the text of every request it reads.
 * InternetVarMi is true for a 200 or a 302 and false for a 404, a refused connection or a name
 * that does not resolve. With no address argument or an empty one, the address comes from
 * QXBORDRO_BAKANLIK_ADRESI. The fixture sets no_proxy first so that loopback calls go straight to
 * the server.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "foundation/Internet.h"

namespace {

// A tiny HTTP server on 127.0.0.1: "/200", "/302" and "/404" answer with that status.
class YerelSunucu {
  public:
    // Binding port 0 lets the system pick a free port, which getsockname then reads back into
    // port_.
    YerelSunucu() {
        soket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int evet = 1;
        ::setsockopt(soket_, SOL_SOCKET, SO_REUSEADDR, &evet, sizeof evet);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        if (::bind(soket_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(soket_, 8) != 0)
            throw std::runtime_error("test sunucusu açılamadı");
        socklen_t n = sizeof a;
        ::getsockname(soket_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        // The serving thread is started only after the socket listens and port_ is known.
        is_ = std::thread([this] { dongu(); });
    }
    ~YerelSunucu() {
        // dongu checks dur_ after every 50 ms poll timeout, so join returns within about that time
        // once no client is connecting.
        dur_ = true;
        is_.join();
        ::close(soket_);
    }
    int port() const { return port_; }
    std::string adres(const std::string& yol) const {
        return "127.0.0.1:" + std::to_string(port_) + yol;
    }
    // Returns a copy taken under the mutex, since the serving thread appends concurrently.
    std::vector<std::string> istekler() {
        std::lock_guard<std::mutex> k(m_);
        return istekler_;
    }

  private:
    // Serves one connection at a time. It reads until the blank line that ends the headers, and
    // stops early after 2 s of silence or when the client closes. A request cut short is still
    // recorded and answered.
    void dongu() {
        while (!dur_) {
            pollfd p{soket_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const int b = ::accept(soket_, nullptr, nullptr);
            if (b < 0) continue;
            std::string istek;
            char buf[1024];
            while (istek.find("\r\n\r\n") == std::string::npos) {
                pollfd q{b, POLLIN, 0};
                if (::poll(&q, 1, 2000) <= 0) break;
                const ssize_t r = ::recv(b, buf, sizeof buf, 0);
                if (r <= 0) break;
                istek.append(buf, static_cast<std::size_t>(r));
            }
            {
                std::lock_guard<std::mutex> k(m_);
                istekler_.push_back(istek);
            }
            std::string durum = "404 Not Found";
            // rfind with position 0 is a prefix test; the trailing space keeps "/2000" from
            // matching "/200".
            if (istek.rfind("GET /200 ", 0) == 0) durum = "200 OK";
            // The redirect points to /404, so a client that followed it would both send a sixth
            // request and see a failure.
            if (istek.rfind("GET /302 ", 0) == 0) durum = "302 Found\r\nLocation: /404";
            // Content-Length 2 matches the "ok" body, and Connection: close tells the client the
            // socket ends after it.
            const std::string cevap =
                "HTTP/1.1 " + durum + "\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
            ::send(b, cevap.data(), cevap.size(), MSG_NOSIGNAL);
            ::close(b);
        }
    }
    int soket_ = -1;
    int port_ = 0;
    std::atomic<bool> dur_{false};
    std::thread is_;
    std::mutex m_;
    std::vector<std::string> istekler_;
};

// A port on which nothing listens: bound once to learn a free number, then closed.
int kapaliPort() {
    // Binding port 0 obtains a number the system considers free; after close nothing listens
    // there.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return ntohs(a.sin_port);
}

class InternetVarMi : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test talks to 127.0.0.1 only; a proxy of the machine must not be asked.
        ::setenv("no_proxy", "127.0.0.1,localhost", 1);
        ::setenv("NO_PROXY", "127.0.0.1,localhost", 1);
    }
};

TEST_F(InternetVarMi, DurumKodunaGore) {
    YerelSunucu s;
    EXPECT_TRUE(qx::InternetVarMi(s.adres("/200")));
    EXPECT_TRUE(qx::InternetVarMi(s.adres("/302")));  // a redirect is an answer
    EXPECT_FALSE(qx::InternetVarMi(s.adres("/404")));
    EXPECT_TRUE(qx::InternetVarMi("http://" + s.adres("/200")));
    // The scheme is recognised regardless of case.
    EXPECT_TRUE(qx::InternetVarMi("HTTP://" + s.adres("/200")));

    const auto istekler = s.istekler();
    // Five calls give five requests; following the 302 would have added a sixth.
    ASSERT_EQ(istekler.size(), 5u);  // the 302 was not followed
    for (const auto& i : istekler) {
        // Every check sends this exact User-Agent and asks caches not to answer.
        EXPECT_NE(i.find("User-Agent: InetURL:/1.0\r\n"), std::string::npos) << i;
        EXPECT_NE(i.find("Cache-Control: no-cache\r\n"), std::string::npos) << i;
    }
}

TEST_F(InternetVarMi, KapaliPortVeCozulemeyenAdres) {
    EXPECT_FALSE(qx::InternetVarMi("127.0.0.1:" + std::to_string(kapaliPort()) + "/"));
    // ".invalid" is reserved and never resolves, so this tests a lookup failure, not a refused
    // connection.
    EXPECT_FALSE(qx::InternetVarMi("http://adi-olmayan-sunucu.invalid/"));
}

TEST_F(InternetVarMi, VarsayilanAdresAyardanGelir) {
    YerelSunucu s;
    ::setenv("QXBORDRO_BAKANLIK_ADRESI", s.adres("/200").c_str(), 1);
    EXPECT_TRUE(qx::InternetVarMi());
    EXPECT_TRUE(qx::InternetVarMi(""));
    ::setenv("QXBORDRO_BAKANLIK_ADRESI", s.adres("/404").c_str(), 1);
    EXPECT_FALSE(qx::InternetVarMi());
    ::unsetenv("QXBORDRO_BAKANLIK_ADRESI");
    // With the variable unset, the address falls back to the built-in default.
    EXPECT_EQ(qx::InternetAdresi(), qx::kVarsayilanBakanlikAdresi);
}

TEST(InternetAdresi, SemaVarsaKorunurYoksaEklenir) {
    EXPECT_EQ(qx::InternetAdresi("www.meb.gov.tr"), "http://www.meb.gov.tr");
    EXPECT_EQ(qx::InternetAdresi("http://www.meb.gov.tr"), "http://www.meb.gov.tr");
    EXPECT_EQ(qx::InternetAdresi("HTTP://www.meb.gov.tr"), "HTTP://www.meb.gov.tr");
    EXPECT_EQ(qx::InternetAdresi("https://www.meb.gov.tr/x"), "https://www.meb.gov.tr/x");
    EXPECT_EQ(qx::InternetAdresi("127.0.0.1:8080/a"), "http://127.0.0.1:8080/a");
}

}  // namespace
