// qxbordro-cli demo-kur: makes a complete, working data root with the demo institution.
#include "demo/DemoKur.h"

#include <cstdio>
#include <string>

#include "Komutlar.h"
#include "foundation/Hata.h"
#include "tables/Klasorler.h"

namespace {

// Messages break lines with "\r" as the program's message boxes do; a terminal needs "\n".
std::string satirlara(std::string s) {
    // The string arrives by value, so only this copy changes: each '\r' becomes '\n' in place, so
    // "Satır 1\rSatır 2" prints as two terminal lines.
    for (char& c : s)
        if (c == '\r') c = '\n';
    return s;
}

// Options are read first and bitir() is called before any work, so a bad command line fails before
// anything is created on disk.
int calistir(qxcli::Argumanlar& a) {
    auto kokMetni = a.secenek("--kok");
    const int kisi = a.tamsayi("--kisi", 0);
    a.bitir();
    // --kisi defaults to 0, meaning only the hand-made persons; a negative count is refused before
    // the root is resolved.
    if (kisi < 0) throw qx::Hata("--kisi eksi olamaz.");
    // Without --kok the root comes from qx::varsayilanKok().
    const std::filesystem::path kok =
        kokMetni ? std::filesystem::path(*kokMetni) : qx::varsayilanKok();
    qx::DemoOzeti oz;
    // Only qx::Hata from demoKur is caught: its message goes to stderr with '\r' turned into
    // newlines and the exit code is 1. Any other exception propagates.
    try {
        oz = qx::demoKur(kok, kisi);
    } catch (const qx::Hata& e) {
        std::fprintf(stderr, "Hata: %s\n", satirlara(e.what()).c_str());
        return 1;
    }
    std::printf("Demo veri klasörü kuruldu: %s\n", oz.kok.string().c_str());
    // Each path in oz.olusanlar is listed indented under the root line.
    for (const auto& s : oz.olusanlar) std::printf("  %s\n", s.c_str());
    std::printf("Kurum \"%s\": %s, %d personel (Aralık %d).\n", qx::kDemoKurumKlasoru,
                oz.kurumKlasoru.string().c_str(), oz.kisiSayisi, qx::kDemoYili);
    std::printf("Programı bu klasörle açmak için: QXBORDRO_KOK=%s\n", oz.kok.string().c_str());
    return 0;
}

// Registers the "demo-kur" command with its one-line summary, its help text and calistir as the
// handler.
qxcli::KomutKaydi kayit{
    {"demo-kur", "Boş bir klasöre çalışan bir demo veri klasörü kurar",
     "Kullanım: qxbordro-cli demo-kur [--kok KLASÖR] [--kisi N]\n"
     "KLASÖR altında KorvatYAZILIM/Bordro ağacını kurar: 2026 katsayı, vergi ve gösterge\n"
     "tabloları, yeni kurum şablonları ve Aralık 2026 dönemindeki \"DEMO\" kurumu.\n"
     "  --kok KLASÖR  kurulacak kök klasör; boş ya da hiç olmamalı (verilmezse\n"
     "                QXBORDRO_KOK, yoksa ~/.local/share/QXBordro)\n"
     "  --kisi N      elle hazırlanmış kişilere ek olarak N sentetik kişi (ölçümler için)\n"
     "Dolu bir klasöre kurulmaz; yarıda kalan kurulum hiçbir şey bırakmaz.",
     calistir}};

}  // namespace
