// The payroll stops before saving anything when a row was not entered into the month, when
// a person's figures cannot be right, or when a net is negative or beyond the ceiling; and
// the outputs are written before the results are saved.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Fikstur.h"
#include "foundation/Hata.h"
#include "payroll/MaasBordrosu.h"
#include "payroll/OdemeDenetimi.h"

using fikstur::Kurum;

namespace {

std::string hataMetni(const std::function<void()>& f) {
    try {
        f();
    } catch (const qx::Hata& h) {
        return h.what();
    }
    return "(hata yok)";
}

qx::MaasBordrosuSonucu bordro(Kurum& k, qx::MaasBordrosuSecenekleri s = {}) {
    qx::Hesapla motor(k.p);
    motor.AylikVarsayilanlar();
    qx::BordroModuAyarla(motor, qx::BordroModu::Aylik);
    return qx::MaasBordrosuHazirla(*k.depo, k.p, fikstur::kAy, fikstur::kYil, motor, s);
}

// The payroll writes the month's net into the person's row when it saves. Read through a
// connection of its own: it sees only what was committed.
bool kaydedildi(Kurum& k, int64_t kodu) {
    qx::Depo ayri(k.depo->klasor());
    const auto r = ayri.sorgu("SELECT NetMaasi FROM \"Per2026.DB\" WHERE PerKodu = :k",
                              {{":k", qx::Deger(kodu)}});
    return !r.bosMu() && r.satirlar[0][0].sayi() > 0;
}

}  // namespace

// A row still in November cannot be saved as December: its pension records would be
// written for a month never deducted.
TEST(OdemeDenetimi, APayrollForAMonthNotEnteredIsRefused) {
    Kurum k;
    k.kisiEkle();
    const int64_t kasim = k.kisiEkle({{"Ay", 11}});
    const auto once = k.depo->sorgu("SELECT * FROM \"Per2026.DB\" ORDER BY rowid").satirlar;
    const std::string m = hataMetni([&] { bordro(k); });
    EXPECT_NE(m.find("NO" + std::to_string(kasim)), std::string::npos) << m;
    EXPECT_NE(m.find("11/2026"), std::string::npos) << m;
    EXPECT_NE(m.find("12/2026 dönemine girilmeden"), std::string::npos) << m;
    EXPECT_EQ(k.depo->sorgu("SELECT * FROM \"Per2026.DB\" ORDER BY rowid").satirlar, once);
    EXPECT_FALSE(kaydedildi(k, 1));
}

TEST(OdemeDenetimi, ImplausibleFiguresStopThePayrollNamingPersonAndField) {
    struct {
        qx::HaritaSatir ozel;
        const char* alan;
    } const durumlar[] = {
        {{{"CalGun", -2}}, "CalGun"},
        {{{"CocukSay", 45}}, "CocukSay"},
        {{{"MaEkGosterge", 1e9}}, "MaEkGosterge"},
        {{{"LojmanKirasi", 1e6}}, "NetMaasi"},  // deductions beyond the pay: a negative net
    };
    for (const auto& d : durumlar) {
        Kurum k;
        k.kisiEkle();
        const int64_t kodu = k.kisiEkle(d.ozel);
        const std::string m = hataMetni([&] { bordro(k); });
        EXPECT_NE(m.find("NO" + std::to_string(kodu)), std::string::npos) << d.alan << ": " << m;
        EXPECT_NE(m.find(d.alan), std::string::npos) << m;
        EXPECT_FALSE(kaydedildi(k, 1)) << "saved despite " << d.alan;
    }
}

TEST(OdemeDenetimi, ANetBeyondTheCeilingStopsThePayroll) {
    Kurum k;
    const int64_t kodu = k.kisiEkle();
    k.p.AsgariUcret = 100;  // a ceiling of 2,000.00 TL, far below a civil servant's net
    EXPECT_DOUBLE_EQ(qx::netTavani(k.p), 2000);
    const std::string m = hataMetni([&] { bordro(k); });
    EXPECT_NE(m.find("NO" + std::to_string(kodu)), std::string::npos) << m;
    EXPECT_NE(m.find("tavan"), std::string::npos) << m;
    EXPECT_NE(m.find("2.000,00"), std::string::npos) << m;
}

TEST(OdemeDenetimi, OutputsAreWrittenBeforeTheResultsAreSaved) {
    Kurum k;
    const int64_t kodu = k.kisiEkle();
    qx::MaasBordrosuSecenekleri s;
    bool yazildi = false;
    s.kaydetmedenOnce = [&](const qx::rapor::Belge& b) {
        EXPECT_FALSE(b.sayfalar.empty());
        EXPECT_FALSE(kaydedildi(k, kodu)) << "saved before the outputs";
        yazildi = true;
    };
    bordro(k, s);
    EXPECT_TRUE(yazildi);
    EXPECT_TRUE(kaydedildi(k, kodu));

    // An output that cannot be written leaves nothing saved.
    Kurum k2;
    const int64_t kodu2 = k2.kisiEkle();
    s.kaydetmedenOnce = [](const qx::rapor::Belge&) { throw qx::Hata("disk dolu"); };
    EXPECT_THROW(bordro(k2, s), qx::Hata);
    EXPECT_FALSE(kaydedildi(k2, kodu2));
}
