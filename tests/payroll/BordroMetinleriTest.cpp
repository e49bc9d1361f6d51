// The payroll's texts and small rules: captions, family texts, the message line, promotion
// labels, the name font and what a person leaves in the deduction history.
#include <gtest/gtest.h>

#include "Fikstur.h"
#include "foundation/HaritaSatir.h"
#include "payroll/BordroMetinleri.h"
#include "payroll/OdemeEmriSatirlari.h"

namespace {

using qx::HaritaSatir;

// Captions form a grid indexed [column][row] that depends on the payroll kind, the office name and
// the year. One parameter set is reused, with only BordroTuru and DaireAdi changed per case.
TEST(BordroBasliklari, BordroTuruVeYilaGoreDegisir) {
    qx::Parametreler p = fikstur::parametreler();
    struct Durum {
        const char* tur;
        const char* daire;
        int yil;
        int sutun, satir;
        const char* beklenen;
    } durumlar[] = {
        {"ME", "Okul", 2026, 5, 0, "Eğitim Tazm."},
        {"ME", "Okul", 2026, 13, 1, "İlksan"},
        {"ME", "Okul", 2026, 4, 2, ""},  // judicial captions only for courts
        {"ME", "Okul", 2026, 5, 2, ""},
        {"ME", "Okul", 2021, 8, 3, "Asg.Geç.İnd"},
        // From 2022 no allowance: the cell shows the minimum wage's exemption.
        {"ME", "Okul", 2022, 8, 3, "GV İstisnası"},
        {"ME", "Okul", 2026, 8, 2, "DV İstisnası"},
        {"ME", "Okul", 2026, 8, 0, "İlave Ödeme"},
        {"ME", "Okul", 2021, 8, 0, ""},
        {"ME", "Okul", 2007, 8, 3, "Vergi İadesi"},
        {"AD", "Adliye", 2026, 4, 2, "YargıÖdeneği"},
        {"AD", "Adliye", 2026, 4, 3, "Yargı Tazm.2"},
        {"AD", "Adliye", 2026, 5, 0, "Hakim Tazm."},
        {"AD", "Adliye", 2026, 5, 2, "Temsil Tazmin"},
        {"AD", "Adliye", 2026, 5, 3, "Mahsubu"},
        {"AD", "Adliye", 2026, 6, 0, "Yük.Hak.Tzm"},
        {"OR", "Kaymakamlık", 2026, 5, 0, "Mül.İd.A.Tzm"},
        {"DI", "Kaymakamlık", 2026, 5, 0, "Mül.İd.A.Tzm"},
        {"DI", "Orman İşletme Müdürlüğü", 2026, 5, 0, "MaliSoruTaz"},
        {"DI", "Kaymakamlık", 2026, 13, 1, "2513 Kes."},
        {"DI", "Kaymakamlık", 2026, 13, 2, "YemekUcrt"},
        {"DI", "Kaymakamlık", 2026, 4, 2, "DalışTazmin"},
        {"DH", "Müftülük", 2026, 5, 0, "Din Hiz.Tazm"},
        {"DH", "Müftülük", 2026, 13, 1, "İlksan"},
    };
    for (const auto& d : durumlar) {
        p.BordroTuru = d.tur;
        p.DaireAdi = d.daire;
        // Between 2021 and 2022 the caption at column 8, row 3 changes from "Asg.Geç.İnd" to "GV
        // İstisnası". The DI kind shows that the office name, not only the kind, picks a caption.
        const auto b = qx::bordroSutunBasliklari(p, d.yil);
        EXPECT_EQ(b[static_cast<std::size_t>(d.sutun)][static_cast<std::size_t>(d.satir)],
                  d.beklenen)
            << d.tur << " " << d.daire << " " << d.yil;
    }
    // Pension captions take their percentage from the parameters: 20 goes to the state share in
    // columns 2 and 11, and 16 to the personal share in column 11, row 2.
    p.BordroTuru = "ME";
    p.DevVerEmKesYuz = 20;
    p.KenKesEmKesYuz = 16;
    const auto b = qx::bordroSutunBasliklari(p, 2026);
    EXPECT_EQ(b[2][0], "%20 Emekli");
    EXPECT_EQ(b[11][0], "%20 Emekli");
    EXPECT_EQ(b[11][2], "%16 Emekli");
}

TEST(BordroMetinleri, MedeniHalVeCocukMetni) {
    struct {
        int cocuk;
        const char* medeni;
        const char* cocukMetni;
    } durumlar[] = {
        {0, "Evli - 0 Çoc", ""},
        {1, "Evli - 1 Çoc", "6Yaş> 1 Çoc"},
        {2, "Evli - 2 Çoc", ""},
        {3, "Evli - 2 Çoc", "6Yaş> 1 Çoc"},
        {4, "Evli - 2 Çoc", "6Yaş< 2 Çoc"},
        {5, "Evli - 5 Çoc", ""},
    };
    // Each child count gives a marital text and, for some counts, a second text that splits the
    // children by age; 3 children give "Evli - 2 Çoc" and "6Yaş> 1 Çoc".
    for (const auto& d : durumlar) {
        const auto m = qx::medeniHalMetni("Evli", d.cocuk);
        EXPECT_EQ(m.medeni, d.medeni) << d.cocuk;
        EXPECT_EQ(m.cocuk, d.cocukMetni) << d.cocuk;
    }
}

TEST(BordroMetinleri, MesajSatiri) {
    // The base row has every grade equal to its previous value, 30 working days and no disability,
    // so the message is empty until a case overrides a field.
    auto satir = [](std::initializer_list<std::pair<const std::string, qx::Deger>> ozel) {
        HaritaSatir s{{"MuDerece", 3}, {"MaDerece", 3}, {"MuKademe", 2},   {"MaKademe", 2},
                      {"EsDerece", 3}, {"EsKademe", 2}, {"EsMuDerece", 3}, {"EsMuKademe", 2},
                      {"CalGun", 30},  {"SakatDer", ""}};
        for (const auto& [a, d] : ozel) s.yaz(a, d);
        return s;
    };
    qx::MaasSonucu s;
    EXPECT_EQ(qx::bordroMesajSatiri(satir({}), s), "");
    EXPECT_EQ(qx::bordroMesajSatiri(satir({{"SakatDer", "2"}}), s), "2.Derece Özrlü");
    // Fewer than 30 working days add a part-time note carrying the day count.
    EXPECT_EQ(qx::bordroMesajSatiri(satir({{"CalGun", 12}}), s), " - 12 Gün Kıst. Maaşlı");
    // A step promotion on both grades: the acquired-rights note wins over the salary one.
    EXPECT_EQ(qx::bordroMesajSatiri(
                  satir({{"MaKademe", 3}, {"MuKademe", 3}, {"EsKademe", 2}, {"EsMuKademe", 2}}), s),
              " - Terfi:  3-2 -> 3-3`e");
    // Salary grade moved alone.
    EXPECT_EQ(
        qx::bordroMesajSatiri(satir({{"MaKademe", 3}, {"EsKademe", 2}, {"EsMuKademe", 2}}), s),
        " - Ma.Ter:  3-2 -> 3-3`e");
    // Pension grade moved alone.
    EXPECT_EQ(qx::bordroMesajSatiri(
                  satir({{"MuDerece", 2}, {"EsMuDerece", 1}, {"MaDerece", 3}, {"EsDerece", 3}}), s),
              " - Em.Ter:  1-2 -> 2-2`e");
    // A seniority increase of 1 with 12 years prints the change as 11y -> 12y, before the
    // part-time note for the 20 days.
    s.ArtisKidem = 1;
    s.KidemYili = 12;
    EXPECT_EQ(qx::bordroMesajSatiri(satir({{"SakatDer", "1"}, {"CalGun", 20}}), s),
              "(KıdTer: 11y -> 12y - 20 Gün Kıst. Maaşlı");
}

TEST(BordroMetinleri, TerfiSatirEtiketi) {
    // A label is the month's name in capitals, "Ayı" and a text chosen by the kind code.
    EXPECT_EQ(qx::terfiSatirEtiketi(1, "A"), "OCAK Ayı %100 Artış");
    EXPECT_EQ(qx::terfiSatirEtiketi(2, "F"), "ŞUBAT Ayı Terfi Farkı");
    EXPECT_EQ(qx::terfiSatirEtiketi(8, "E"), "AĞUSTOS Ayı Emekli Terfisi");
    EXPECT_EQ(qx::terfiSatirEtiketi(9, "EF"), "EYLÜL Ayı EmekliKes Terfi Farkı");
    EXPECT_EQ(qx::terfiSatirEtiketi(11, "M"), "KASIM Ayı Maaş  Terfi Farkı");
    EXPECT_EQ(qx::terfiSatirEtiketi(12, "MA"), "ARALIK Ayı Maaş+Emekli Terfi Farkı");
    EXPECT_EQ(qx::terfiSatirEtiketi(4, "ME"), "NİSAN Ayı Maaş+Emekli Terfi Farkı");
}

TEST(BordroMetinleri, AdHucresiYaziBoyu) {
    // The font size steps down from 8 to 7 above a width of 120 and to 6 above 130.
    EXPECT_EQ(qx::adPuntosu("Ali VELİ"), 8);
    // Measured at 8 pt in pixels at 96 dpi: the thresholds are 120 and 130.
    std::string ad = "Ali";
    while (qx::adGenisligi(ad) <= 120) ad += "M";
    EXPECT_EQ(qx::adPuntosu(ad), qx::adGenisligi(ad) > 130 ? 6 : 7);
    while (qx::adGenisligi(ad) <= 130) ad += "i";
    EXPECT_EQ(qx::adPuntosu(ad), 6);
    EXPECT_EQ(qx::adPuntosu("Mehmet Ali KARAKOYUNLUOĞULLARI"), 6);
}

TEST(BordroMetinleri, KesintiKayitlariAyVeTerfiSatirlariniToplar) {
    qx::MaasSonucu aylik;
    aylik.GirisAidatiDevlet = 1;
    aylik.GirisAidatiKendi = 2;
    aylik.EmKesDevlet = 400;
    aylik.EmKesKendi = 320;
    aylik.EmPrDev11 = 30;
    aylik.EmPrKen9 = 20;
    aylik.Artis = 5;
    aylik.GelirVergisi = 900;
    aylik.BuAyMatrah = 6000;
    aylik.ParaCezasi = 7;
    aylik.Icra = 8;
    aylik.AskerBorcu = 9;
    aylik.Kefalet = 10;
    // The totals as the payroll keeps them: started at the month, two promotion rows added.
    qx::TerfiToplamlari t;
    t.EmKesDevlet = 400 + (40 + 3) + (50 + 4);
    t.EmKesKendi = 320 + (32 + 0.5) + (40 + 0.5);  // the promotion rows carry their health premium
    t.Artis = 5 + 1 + 2;
    t.GelirVergisi = 60 + 70;
    t.BuAyMatrah = 6000 + 300 + 400;
    t.Kefalet = 11 + 12;
    // Month plus promotion extras: Emd = entry fee 1 + month 400 + EmPrDev11 30 + Artis 5 +
    // promotion shares 43 and 54 + the 3 of Artis beyond the month's 5.
    const auto k = qx::kesintiKayitlari(aylik, t, 1, false);
    std::map<std::string, double> m;
    for (const auto& x : k) m[x.tur] = x.tutar;
    EXPECT_DOUBLE_EQ(m["Emd"], 1 + 400 + 30 + 5 + 43 + 54 + 3);
    // The personal side takes the promotion rows at 32 and 40, leaving out the 0.50 health premium
    // each one carries.
    EXPECT_DOUBLE_EQ(m["Emk"], 2 + 320 + 20 + 5 + 32 + 40 + 3);
    EXPECT_DOUBLE_EQ(m["GvM"], 900 + 60 + 70);
    // Income tax adds t's 130 to the month's 900, but the base takes t's 6700 alone, since that
    // total already includes the month's 6000.
    EXPECT_DOUBLE_EQ(m["VeM"], 6700);
    EXPECT_DOUBLE_EQ(m["Pcz"], 7);
    EXPECT_DOUBLE_EQ(m["Icr"], 8);
    EXPECT_DOUBLE_EQ(m["Bor"], 9);
    EXPECT_DOUBLE_EQ(m["Kef"], 10 + 23);

    // Difference payrolls write their own kinds, without the post-2008 pension part.
    const auto f = qx::kesintiKayitlari(aylik, t, 1, true);
    m.clear();
    for (const auto& x : f) m[x.tur] = x.tutar;
    EXPECT_EQ(m.count("Emd"), 0u);
    // The difference kinds leave out the EmPrDev11 30 and the EmPrKen9 20 that Emd and Emk
    // include.
    EXPECT_DOUBLE_EQ(m["Efd"], 1 + 400 + 5 + 43 + 54 + 3);
    EXPECT_DOUBLE_EQ(m["Efk"], 2 + 320 + 5 + 32 + 40 + 3);
    EXPECT_DOUBLE_EQ(m["GvF"], 1030);
    EXPECT_DOUBLE_EQ(m["VeF"], 6700);
}

TEST(OdemeEmri, TuretilenTutarlarVeVergiDuzeltmesi) {
    qx::BordroToplamlari t;
    qx::MaasSonucu& T = t.Toplam;
    T.TabanAylik = 1;
    T.GostergeAylik = 2;
    T.EkGostergeAylik = 4;
    T.KidemAylik = 8;
    T.IkinciGorev = 16;
    T.YanOdeme = 100;
    T.DalisTaz = 200;
    T.AileYardimi = 10;
    T.GiyimYardimi = 20;
    T.YargiTaz1 = 1000;
    T.YargiTaz2 = 2000;
    T.EmKesDevlet = 300;
    T.Artis = 30;
    T.GirisAidatiDevlet = 3;
    T.EmPrDev11 = 33;
    T.NetMaas = 5000;
    T.BuAyIade = 70;
    T.GelirVergisi = 400;
    T.SagPrDev75 = 7.5;
    T.SagPrDev12 = 12;
    t.Sendika[1] = 44;
    std::array<std::string, 9> adlar;
    adlar[1] = "Eğitim Sen";

    const auto a = qx::odemeEmriTutarlari(t, 2026);
    // Maas = 1 + 2 + 4 + 8 + 16 = 31, Taz = 100 + 200, Yard = 10 + 20, Yargi = 1000 + 2000, and
    // Kes = 300 + 30 + 3 + 33 = 366.
    EXPECT_DOUBLE_EQ(a.Maas, 31);
    EXPECT_DOUBLE_EQ(a.Taz, 300);
    EXPECT_DOUBLE_EQ(a.Yard, 30);
    EXPECT_DOUBLE_EQ(a.Yargi, 3000);
    EXPECT_DOUBLE_EQ(a.Kes, 366);
    EXPECT_DOUBLE_EQ(a.Iade, 0);
    EXPECT_DOUBLE_EQ(a.Net, 5000);
    // Before 2008 the refund is paid on top of the net.
    const auto eski = qx::odemeEmriTutarlari(t, 2007);
    EXPECT_DOUBLE_EQ(eski.Iade, 70);
    EXPECT_DOUBLE_EQ(eski.Net, 5070);

    auto bul = [](const std::vector<qx::BordroOdemeSatiri>& v, const std::string& f) {
        for (const auto& s : v)
            if (s.filtre == f) return s;
        ADD_FAILURE() << f;
        return qx::BordroOdemeSatiri{};
    };
    const auto v = qx::odemeEmriSatirlari(t, 2026, adlar, 15);
    EXPECT_DOUBLE_EQ(bul(v, "NakitNo =  25").borc, 70);     // AyIadesi takes the stored refund
    EXPECT_DOUBLE_EQ(bul(v, "NakitNo =  26").alacak, 470);  // tax before the allowance offset
    EXPECT_DOUBLE_EQ(bul(v, "NakitNo = 128").borc, 470);
    EXPECT_DOUBLE_EQ(bul(v, "NakitNo = 127").alacak, 470 + 15);
    // 19.5 is the two health premiums added together: 7.5 + 12.
    EXPECT_DOUBLE_EQ(bul(v, "SiraNO  =   7 And NakitNo =  10").borc, 19.5);
    // Union fees by index: Sendika[1] with name adlar[1] lands on 76, and index 0, with no name,
    // gives 75 an empty text.
    EXPECT_DOUBLE_EQ(bul(v, "NakitNo =  76").alacak, 44);
    EXPECT_EQ(bul(v, "NakitNo =  76").metin.value_or("?"), "Eğitim Sen");
    EXPECT_EQ(bul(v, "NakitNo =  75").metin.value_or("?"), "");
    EXPECT_DOUBLE_EQ(bul(v, "NakitNo = 100").alacak, 5000);
    const auto v2007 = qx::odemeEmriSatirlari(t, 2007, adlar);
    EXPECT_DOUBLE_EQ(bul(v2007, "NakitNo =  26").alacak, 400);
    EXPECT_DOUBLE_EQ(bul(v2007, "NakitNo =  95").borc, 5070);
}

}  // namespace
