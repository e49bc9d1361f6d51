/*
 * A command registry and an argument reader for the command-line tool. Each command file's static
 * KomutKaydi adds its Komut to one shared table; komutBul searches that table by name, and
 * yardimYaz prints it sorted. Argumanlar keeps the raw words with a used flag for each word. Each
 * option query marks the option and its value as used; bitir then rejects any "--" word that
 * nothing asked for, and konumlular returns the unused non-option words. For this reason commands
 * ask for every option before they call bitir or konumlular.
 */
#include "Komutlar.h"

#include <algorithm>
#include <charconv>

#include "foundation/Hata.h"

namespace qxcli {

namespace {
// A function-local static is built on first use. This lets KomutKaydi objects in other files
// register during static initialization, whatever order those files are initialized in.
std::vector<Komut>& tablo() {
    static std::vector<Komut> t;
    return t;
}
}  // namespace

KomutKaydi::KomutKaydi(Komut k) { tablo().push_back(std::move(k)); }

const Komut* komutBul(const std::string& ad) {
    // The search is linear and the first registration wins, so a second command with the same name
    // would never be found.
    for (const auto& k : tablo())
        if (ad == k.ad) return &k;
    return nullptr;
}

void yardimYaz(std::FILE* f) {
    std::fprintf(f,
                 "Kullanım: qxbordro-cli KOMUT [SEÇENEKLER]\n"
                 "Her komutun ayrıntısı için: qxbordro-cli KOMUT --help\n\nKomutlar:\n");
    // The table is sorted as a copy, so the registration order that komutBul searches stays
    // unchanged.
    auto t = tablo();
    std::sort(t.begin(), t.end(), [](const Komut& a, const Komut& b) {
        return std::string(a.ad) < std::string(b.ad);
    });
    for (const auto& k : t) std::fprintf(f, "  %-16s %s\n", k.ad, k.ozet);
    std::fprintf(f,
                 "\n--kok verilmezse veri kökü masaüstü programındaki gibi bulunur: QXBORDRO_KOK,\n"
                 "o da yoksa $XDG_DATA_HOME/QXBordro ya da ~/.local/share/QXBordro.\n"
                 "Program şifresi açıksa her veri komutu şifreyi QXBORDRO_SIFRE ortam\n"
                 "değişkeninden okur, o yoksa uçbirimde sorar.\n");
}

// The used flags start all false and run parallel to the words, one per word.
Argumanlar::Argumanlar(std::vector<std::string> a) : a_(std::move(a)), kullanildi_(a_.size()) {}

// Only the first occurrence is taken. A repeated option stays unused, so bitir rejects it, and its
// value becomes a positional word. The next word is always taken as the value, even when it starts
// with "--".
std::optional<std::string> Argumanlar::secenek(const std::string& ad) {
    for (std::size_t i = 0; i < a_.size(); ++i) {
        if (a_[i] == ad) {
            if (i + 1 >= a_.size())
                throw qx::Hata(ad + " seçeneği bir değer ister.");
            kullanildi_[i] = kullanildi_[i + 1] = true;
            return a_[i + 1];
        }
    }
    return std::nullopt;
}

std::vector<std::string> Argumanlar::hepsi(const std::string& ad) {
    std::vector<std::string> v;
    for (std::size_t i = 0; i < a_.size(); ++i) {
        if (a_[i] != ad) continue;
        if (i + 1 >= a_.size()) throw qx::Hata(ad + " seçeneği bir değer ister.");
        kullanildi_[i] = kullanildi_[i + 1] = true;
        // ++i skips the value just taken, so "--d a --d b" gives {"a", "b"}, and a value equal to
        // the option name is not read as another option.
        v.push_back(a_[++i]);
    }
    return v;
}

std::string Argumanlar::gerekli(const std::string& ad) {
    auto v = secenek(ad);
    if (!v) throw qx::Hata(ad + " seçeneği gerekli.");
    return *v;
}

// When the option is absent, the default is returned if one was given; otherwise it is an error.
int Argumanlar::tamsayi(const std::string& ad, std::optional<int> varsayilan) {
    auto v = secenek(ad);
    if (!v) {
        if (varsayilan) return *varsayilan;
        throw qx::Hata(ad + " seçeneği gerekli.");
    }
    int n = 0;
    auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
    // The whole text must be an int. "12x", "" and values outside int range are rejected, and "+5"
    // too, because from_chars accepts no plus sign.
    if (ec != std::errc() || p != v->data() + v->size())
        throw qx::Hata(ad + " seçeneği bir tamsayı ister: \"" + *v + "\"");
    return n;
}

// Only the flag word is marked as used; the word after it stays free for other options or
// positionals.
bool Argumanlar::bayrak(const std::string& ad) {
    for (std::size_t i = 0; i < a_.size(); ++i)
        if (a_[i] == ad) {
            kullanildi_[i] = true;
            return true;
        }
    return false;
}

std::vector<std::string> Argumanlar::konumlular() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < a_.size(); ++i) {
        if (kullanildi_[i]) continue;
        // A word is dropped if it was used or starts with "--"; a single "-" or a negative number
        // still counts as positional.
        if (a_[i].rfind("--", 0) == 0) continue;
        out.push_back(a_[i]);
    }
    return out;
}

void Argumanlar::bitir() const {
    for (std::size_t i = 0; i < a_.size(); ++i)
        if (!kullanildi_[i] && a_[i].rfind("--", 0) == 0)
            throw qx::Hata("Bilinmeyen seçenek: " + a_[i]);
}

}  // namespace qxcli
