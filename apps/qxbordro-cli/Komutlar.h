#pragma once
// The command table of qxbordro-cli. A command file defines its function and registers it
// with a static KomutKaydi, so adding a command touches no other file.
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qxcli {

class Argumanlar {
public:
    explicit Argumanlar(std::vector<std::string> a);
    // "--ad DEGER"; an option given without a value is an error.
    std::optional<std::string> secenek(const std::string& ad);
    // Every value of an option that may be given more than once, in order.
    std::vector<std::string> hepsi(const std::string& ad);
    std::string gerekli(const std::string& ad);  // error when missing
    int tamsayi(const std::string& ad, std::optional<int> varsayilan = std::nullopt);
    bool bayrak(const std::string& ad);  // "--ad" present
    // Positional arguments (not starting with "--"), in order.
    std::vector<std::string> konumlular() const;
    // After all options were asked for: an unknown option is an error.
    void bitir() const;

private:
    std::vector<std::string> a_;
    std::vector<bool> kullanildi_;
};

struct Komut {
    const char* ad;
    const char* ozet;   // one line for --help
    const char* yardim; // full usage
    std::function<int(Argumanlar&)> calistir;
};

const Komut* komutBul(const std::string& ad);
void yardimYaz(std::FILE* f);

struct KomutKaydi {
    explicit KomutKaydi(Komut k);
};

}  // namespace qxcli
