// qxbordro-cli: the payroll core driven from a shell. Each command lives in its own file
// and registers itself in the command table (Komutlar.h).
#include <cstdio>
#include <exception>
#include <string>

#include "Komutlar.h"
#include "foundation/Hata.h"

int main(int argc, char** argv) {
    using namespace qxcli;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "yardim") {
        yardimYaz(stdout);
        return args.empty() ? 2 : 0;
    }
    const Komut* k = komutBul(args[0]);
    if (!k) {
        std::fprintf(stderr, "Bilinmeyen komut: %s\n\n", args[0].c_str());
        yardimYaz(stderr);
        return 2;
    }
    try {
        Argumanlar a(std::vector<std::string>(args.begin() + 1, args.end()));
        if (a.bayrak("--help")) {
            std::printf("%s\n", k->yardim);
            return 0;
        }
        return k->calistir(a);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Hata: %s\n", e.what());
        return 1;
    }
}
