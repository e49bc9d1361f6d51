// The demo's December 2026 payroll under current law: the additional payment and the
// minimum-wage exemptions are printed, summed in the footer, saved with the person's month
// and reach the payment order's lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "demo/DemoKur.h"
#include "engine/Hesapla.h"
#include "foundation/SayiBicim.h"
#include "payroll/MaasBordrosu.h"
#include "payroll/OdemeEmriSatirlari.h"
#include "records/IstisnaKaydi.h"
#include "report/model/Belge.h"
#include "settings/ParametreYukle.h"
#include "store/Depo.h"
#include "tables/Klasorler.h"

namespace {

TEST(GuncelHukukBordrosu, DemoAralik2026IlaveOdemeVeIstisnalar) {
    const auto kok =
        std::filesystem::temp_directory_path() / ("qx_guncel_hukuk_" + std::to_string(::getpid()));
    std::filesystem::remove_all(kok);
    const qx::DemoOzeti demo = qx::demoKur(kok);
    {
        qx::Depo bordro(qx::Klasorler(kok).bordroKlasoru());
        const qx::Parametreler p = qx::parametreleriYukle(bordro, qx::kDemoKurumKlasoru);
        qx::Depo veri(demo.kurumKlasoru);
        qx::Hesapla motor(p);
        motor.AylikVarsayilanlar();
        const auto s = qx::MaasBordrosuHazirla(veri, p, qx::kDemoAyi, qx::kDemoYili, motor);
        ASSERT_GT(s.kisiSayisi, 0);
        const qx::MaasSonucu& T = s.toplamlar.Toplam;
        // Every person is paid the additional payment, 15,965 x 1.387871 = 22,157.36 for a
        // whole month and the days' share for a partial one.
        EXPECT_GT(T.IlaveOdeme, 22157.36 * (s.kisiSayisi - 3));
        EXPECT_LE(T.IlaveOdeme, 22157.36 * s.kisiSayisi + 1e-6);
        // Every stamp duty is above the month's 250.70, so each whole month uses all of it.
        EXPECT_GT(T.DamgaVergisiIstisnasi, 250.70 * (s.kisiSayisi - 3));
        EXPECT_LE(T.DamgaVergisiIstisnasi, 250.70 * s.kisiSayisi + 1e-6);
        // December's income tax exemption is 5,615.10 a person at most.
        EXPECT_GT(T.GelirVergisiIstisnasi, 0);
        EXPECT_LE(T.GelirVergisiIstisnasi, 5615.10 * s.kisiSayisi + 1e-6);
        EXPECT_EQ(T.AgiMahsubu, 0);

        // Printed: the captions, and the footer's totals.
        const std::string m = qx::rapor::belgeMetni(s.belge);
        for (const char* b : {"İlave Ödeme", "GV İstisnası", "DV İstisnası"})
            EXPECT_NE(m.find(b), std::string::npos) << b;
        EXPECT_EQ(m.find("Asg.Geç.İnd"), std::string::npos);
        EXPECT_NE(m.find(qx::TutarYaz(p.ParaFormati, "-", T.IlaveOdeme)), std::string::npos);
        EXPECT_NE(m.find(qx::TutarYaz(p.ParaFormati, "-", T.GelirVergisiIstisnasi)),
                  std::string::npos);

        // Saved with the person's month: the record of the exemption used and the payment.
        auto toplam = [&](const char* tur) {
            return veri
                .sorgu(
                    "SELECT SUM(Aralik) AS t FROM \"Kesinti.DB\" WHERE Yil = 2026 AND "
                    "KesintiTuru = :t",
                    {{":t", qx::Deger(tur)}})
                .deger(0, "t")
                .sayi();
        };
        EXPECT_NEAR(toplam("GIM"), T.GelirVergisiIstisnasi, 0.005);
        EXPECT_NEAR(toplam("DIM"), T.DamgaVergisiIstisnasi, 0.005);
        EXPECT_NEAR(toplam("IlO"), T.IlaveOdeme, 0.005);
        // Another payment of the month finds the salary's use.
        const auto diger =
            qx::AyinDigerIstisnalari(veri, qx::kDemoYili, qx::kDemoAyi, qx::IstisnaOdemesi::EkDers);
        double gv = 0;
        for (const auto& [kodu, t] : diger) gv += t.GelirVergisi;
        EXPECT_NEAR(gv, T.GelirVergisiIstisnasi, 0.005);

        // The payment order: the additional payment is an earning line and, through its
        // reflection, in the closing credit; the tax lines hold what is withheld.
        const auto satirlar = qx::odemeEmriSatirlari(s.toplamlar, qx::kDemoYili, p.SendikaAdi, 0);
        auto bul = [&](const std::string& f) -> const qx::BordroOdemeSatiri* {
            for (const auto& x : satirlar)
                if (x.filtre == f) return &x;
            return nullptr;
        };
        ASSERT_NE(bul("NakitNo =  13"), nullptr);
        EXPECT_DOUBLE_EQ(bul("NakitNo =  13")->borc, T.IlaveOdeme);
        ASSERT_NE(bul("NakitNo = 109"), nullptr);
        EXPECT_DOUBLE_EQ(bul("NakitNo = 109")->borc, T.IlaveOdeme);
        EXPECT_DOUBLE_EQ(bul("NakitNo =  26")->alacak, T.GelirVergisi);
        EXPECT_DOUBLE_EQ(bul("NakitNo =  27")->alacak, T.DamgaVer);
    }
    std::filesystem::remove_all(kok);
}

}  // namespace
