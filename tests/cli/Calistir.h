#pragma once
// Running the built qxbordro-cli from a test, as a clerk's shell would.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace qxtest {

struct Cikti {
    int kod = -1;
    std::string metin;  // stdout and stderr together
};

// `onEk` stands before the program in the shell line: environment settings ("A=b"), or
// "cd KLASÖR &&". Standard input is empty, so no password is ever asked on a terminal.
inline Cikti calistir(const std::string& argumanlar, const std::string& onEk = "") {
    const std::string komut = onEk + " " + std::string(QX_BINARY_DIR) + "/apps/qxbordro-cli " +
                              argumanlar + " </dev/null 2>&1";
    Cikti c;
    FILE* f = ::popen(komut.c_str(), "r");
    if (!f) return c;
    std::array<char, 4096> tampon{};
    std::size_t n;
    while ((n = std::fread(tampon.data(), 1, tampon.size(), f)) > 0) c.metin.append(tampon.data(), n);
    const int durum = ::pclose(f);
    c.kod = WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
    return c;
}

inline std::string dosyaOku(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace qxtest
