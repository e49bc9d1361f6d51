#pragma once
// Runs the built qxbordro-cli with arguments, as a script would, and keeps what it said.
#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace cli_testi {

struct Sonuc {
    int kod = -1;
    std::string metin;  // stdout and stderr together
};

inline Sonuc cli(const std::string& argumanlar) {
    Sonuc c;
    FILE* f = ::popen((std::string(QX_BINARY_DIR) + "/apps/qxbordro-cli " + argumanlar + " 2>&1").c_str(), "r");
    if (!f) return c;
    std::array<char, 4096> t{};
    for (std::size_t n; (n = std::fread(t.data(), 1, t.size(), f)) > 0;) c.metin.append(t.data(), n);
    const int d = ::pclose(f);
    c.kod = WIFEXITED(d) ? WEXITSTATUS(d) : -1;
    return c;
}

}  // namespace cli_testi
