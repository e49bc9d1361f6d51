// The payroll screen, the difference settings dialog and the pay slip view on a demo root,
// offscreen. Printing and preview are replaced by recorders; the tables are read back.
//
// With QX_EKRAN_KLASORU set, the screens are also saved there as PNG files to be looked at.
#include <gtest/gtest.h>

#include "ui/EkranOrtak.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>

#include "demo/DemoKur.h"
#include "engine/Hesapla.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "payroll/MaasBordroEkrani.h"
#include "report/qt/OnizlemePenceresi.h"
#include "shell/Donem.h"
#include "shell/Kabuk.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"
#include "ui/AnaPencere.h"
#include "ui/PersonelModeli.h"
#include "ui/payroll/BankaBilgisiPaneli.h"
#include "ui/payroll/FarkAyarlariDialogu.h"
#include "ui/payroll/MaasBordrosuDialogu.h"
#include "ui/payroll/MaasGosterDialogu.h"
#include "ui/settings/AyarDialogu.h"
#include "ui/settings/ListeAyarDialogu.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

using ekran_testi::MesajKapatici;
using ekran_testi::uygulama;

void ekranGoruntusu(QWidget& w, const char* ad) {
    const QByteArray klasor = qgetenv("QX_EKRAN_KLASORU");
    if (klasor.isEmpty()) return;
    w.adjustSize();
    QApplication::processEvents();
    w.grab().save(QString::fromUtf8(klasor) + "/" + ad + ".png");
}

// Every row of a table file as text, in row order.
std::vector<std::string> dokum(Depo& d, const std::string& dosya) {
    std::vector<std::string> v;
    const SorguSonucu r = d.sorgu("SELECT * FROM \"" + dosya + "\" ORDER BY rowid");
    for (const auto& satir : r.satirlar) {
        std::string s;
        for (const auto& x : satir) s += x.metin() + "|";
        v.push_back(s);
    }
    return v;
}

std::string dosyaBaytlari(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

class MaasEkraniTest : public ::testing::Test {
protected:
    void SetUp() override { uygulama(); }
    void TearDown() override {
        for (auto& k : kabuklar_) k.reset();
        for (const auto& k : koklar_) fs::remove_all(k);
    }
    // A demo root with its December period entered.
    Kabuk& kur(const std::string& ek = "") {
        const fs::path kok = fs::temp_directory_path() /
                             ("qxmaas-" + std::to_string(::getpid()) + "-" +
                              ::testing::UnitTest::GetInstance()->current_test_info()->name() + ek);
        fs::remove_all(kok);
        demoKur(kok);
        koklar_.push_back(kok);
        kabuklar_.push_back(std::make_unique<Kabuk>(Klasorler(kok), Tarih{kDemoYili, kDemoAyi, 12}));
        kabuklar_.back()->donemeGir(kDemoAyi, std::to_string(kDemoYili));
        return *kabuklar_.back();
    }
    static std::string perTablo() { return "Per" + std::to_string(kDemoYili) + ".DB"; }
    static int64_t perKodu(Kabuk& k, const std::string& adi) {
        Imlec c(k.veri(), perTablo(), "Adi = '" + adi + "'");
        EXPECT_FALSE(c.bosMu()) << "no person " << adi;
        return c.tamsayi("PerKodu");
    }
    // The recorders instead of the printer and the preview.
    static void kaydediciler(ui::MaasBordrosuDialogu& d, std::vector<rapor::Belge>& basilanlar,
                             int& onizlenen) {
        d.baskiIslevleriniAyarla(
            [&basilanlar](const rapor::Belge& b, QWidget*) {
                basilanlar.push_back(b);
                return true;
            },
            [&onizlenen](rapor::Belge, const QString&, QWidget*) { ++onizlenen; });
    }

    std::vector<fs::path> koklar_;
    std::vector<std::unique_ptr<Kabuk>> kabuklar_;
};

ListeIsaretleri ekrandakiIsaretler(const ui::MaasBordrosuDialogu& d) {
    ListeIsaretleri m{};
    for (int t = 1; t <= kListeSayisi; ++t) {
        QToolButton* b = d.isaretDugmesi(t);
        EXPECT_EQ(b->text(), b->isChecked() ? QStringLiteral("✔") : QStringLiteral("○"));
        m[static_cast<std::size_t>(t - 1)] = b->isChecked();
    }
    return m;
}

}  // namespace

// "Yazdır" of the monthly payroll on the screen leaves the personnel table, the deduction
// history and the voucher lines exactly as `qxbordro-cli maas-bordrosu` leaves them.
TEST_F(MaasEkraniTest, EkrandanYazdirmaCliIleAyniTablolar) {
    Kabuk& ekran = kur("-ekran");
    Kabuk& cli = kur("-cli");
    const std::string cliKoku = koklar_.back().string();
    const std::vector<std::string> dosyalar = {perTablo(), "Kesinti.DB", "NakitBil.DB"};
    const auto once = dokum(ekran.veri(), "Kesinti.DB");

    std::vector<rapor::Belge> basilanlar;
    int onizlenen = 0;
    {
        ui::MaasBordrosuDialogu d(ekran);
        kaydediciler(d, basilanlar, onizlenen);
        d.goster(true);
    }
    ASSERT_EQ(basilanlar.size(), 1u);
    EXPECT_EQ(onizlenen, 0);
    EXPECT_EQ(basilanlar[0].baski.kopya, 1);  // the payroll's own list settings

    // The command runs on the other root, entered into the same period the same way.
    cli.veri().hepsiniKapat();
    cli.bordro().hepsiniKapat();
    const std::string komut = std::string(QX_BINARY_DIR) + "/apps/qxbordro-cli maas-bordrosu --kok " +
                              cliKoku + " --ay " + std::to_string(kDemoAyi) + " --yil " +
                              std::to_string(kDemoYili) + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(komut.c_str()), 0) << komut;

    for (const auto& f : dosyalar) {
        cli.veri().kapat(f);
        EXPECT_EQ(dokum(ekran.veri(), f), dokum(cli.veri(), f)) << f;
    }
    EXPECT_NE(dokum(ekran.veri(), "Kesinti.DB"), once);  // the print did save

    // "Göster" opens the report preview on the same document.
    {
        ui::MaasBordrosuDialogu d(ekran);
        std::size_t sayfa = 0;
        d.baskiIslevleriniAyarla([](const rapor::Belge&, QWidget*) { return false; },
                                 [&sayfa](rapor::Belge b, const QString& baslik, QWidget* w) {
                                     rapor::OnizlemePenceresi o(std::move(b), w);
                                     o.setWindowTitle(baslik);
                                     o.resize(1400, 950);
                                     o.show();
                                     o.genisligeSigdir();
                                     ekranGoruntusu(o, "bordro-onizleme");
                                     sayfa = o.belge().sayfalar.size();
                                 });
        d.goster(false);
        EXPECT_EQ(sayfa, basilanlar[0].sayfalar.size());
    }
}

// The markers come from "ListeBil.DB" and a click toggles one for as long as the screen is
// open; "Otomatik Yazdır" prints each marked list once, in kind order.
TEST_F(MaasEkraniTest, IsaretlerListeBildenVeOtomatikYazdir) {
    Kabuk& k = kur();
    k.bordro().calistir("UPDATE \"ListeBil.DB\" SET HerAyYazdir = 0 WHERE ListeAdi = 'Banka'");
    k.bordro().calistir(
        "INSERT INTO \"ListeBil.DB\" (ListeAdi, KopyaSayisi, HerAyYazdir) VALUES ('Kefalet', 1, 1)");
    ui::MaasBordrosuDialogu d(k);
    const ListeIsaretleri beklenen = {true, true, false, false, true,
                                      false, false, false, true, false};
    EXPECT_EQ(ekrandakiIsaretler(d), beklenen);
    EXPECT_EQ(d.isaretler(), beklenen);
    ekranGoruntusu(d, "maas-ekrani-aylik");

    QTest::mouseClick(d.isaretDugmesi(3), Qt::LeftButton);  // the bank list back on
    EXPECT_TRUE(d.isaretler()[2]);
    EXPECT_EQ(d.isaretDugmesi(3)->text(), QStringLiteral("✔"));

    std::vector<rapor::Belge> basilanlar;
    int onizlenen = 0;
    kaydediciler(d, basilanlar, onizlenen);
    MesajKapatici mesajlar;
    QTest::mouseClick(d.otomatikDugmesi(), Qt::LeftButton);
    ASSERT_EQ(basilanlar.size(), 5u);
    EXPECT_EQ(onizlenen, 0);
    EXPECT_EQ(basilanlar[0].baski.belgeAdi.rfind("Aylık  Maaş  Bordrosu", 0), 0u);
    EXPECT_NE(basilanlar[1].baski.belgeAdi.find("EMRİ"), std::string::npos);
    EXPECT_EQ(basilanlar[2].baski.belgeAdi.rfind("Aylık Banka Listesi", 0), 0u);
    EXPECT_EQ(basilanlar[3].baski.belgeAdi.rfind("Sendika Listeleri", 0), 0u);
    EXPECT_NE(basilanlar[4].baski.belgeAdi.find("KEFALET"), std::string::npos);
    EXPECT_TRUE(mesajlar.metinler.isEmpty()) << mesajlar.metinler.join("\n").toStdString();

    // The union list's items carry the unions' names.
    bool sendikaA = false;
    for (QAction* a : d.listeMenusu(5)->actions())
        if (a->text().toStdString() == k.parametreler().SendikaAdi[0]) sendikaA = a->isChecked();
    EXPECT_TRUE(sendikaA);

    // The promotion list's "Yazdır" prints the month's promotions.
    const std::size_t once = basilanlar.size();
    for (QAction* a : d.listeMenusu(7)->actions())
        if (a->text() == QStringLiteral("Yazdır")) a->trigger();
    ASSERT_EQ(basilanlar.size(), once + 1);
    EXPECT_NE(rapor::belgeMetni(basilanlar.back()).find("Terfisi"), std::string::npos)
        << rapor::belgeMetni(basilanlar.back());
}

// "14 Günlük Fark Bordrosu" sets the caption, the merge box and the markers, and its run
// stores the difference with the dialog's settings; "Vazgeç" on the special one returns the
// whole screen to the monthly payroll.
TEST_F(MaasEkraniTest, FarkBordrosuVeVazgec) {
    Kabuk& k = kur();
    k.bordro().calistir("UPDATE \"ListeBil.DB\" SET HerAyYazdir = 1 WHERE ListeAdi = 'Sendika'");
    ui::MaasBordrosuDialogu d(k);
    const ListeIsaretleri aylik = d.isaretler();

    std::optional<FarkAyarlari> cevap;
    d.farkSorucusunuAyarla([&cevap](const FarkAyarlari& v, QWidget*) {
        if (!v.ozel) {  // the 14-day one: a 30-day month and the pension contributions
            FarkAyarlari a = v;
            a.buAyinGunSayisi = 30;
            farkKutusuSec(a, "EmekliKesenegi", true);
            cevap = a;
            return std::optional<FarkAyarlari>(a);
        }
        return std::optional<FarkAyarlari>();  // "Vazgeç"
    });
    QTest::mouseClick(d.turDugmesi(BordroTuruSecimi::Fark14), Qt::LeftButton);
    EXPECT_EQ(d.tur(), BordroTuruSecimi::Fark14);
    ASSERT_TRUE(d.farkAyarlari().has_value());
    EXPECT_EQ(d.bordroDugmesi()->text(), QStringLiteral("Fark  Bordrosu"));
    EXPECT_FALSE(d.birlestirKutusu()->isEnabled());
    EXPECT_FALSE(d.birlestirKutusu()->isChecked());
    const ListeIsaretleri fark = {true, true, true, false, false, true, false, false, false, false};
    EXPECT_EQ(ekrandakiIsaretler(d), fark);
    ekranGoruntusu(d, "maas-ekrani-fark14");

    // The run stores the difference of the dialog's settings, not the monthly net.
    const int64_t kod = perKodu(k, "Ahmet");
    double netOnce = 0;
    {
        Imlec c(k.veri(), perTablo(), "PerKodu = " + std::to_string(kod));
        netOnce = c.sayi("NetMaasi");
    }
    std::vector<rapor::Belge> basilanlar;
    int onizlenen = 0;
    kaydediciler(d, basilanlar, onizlenen);
    d.goster(true);
    ASSERT_EQ(basilanlar.size(), 1u);
    double farkNet = 0, netSonra = 0;
    {
        Imlec c(k.veri(), perTablo(), "PerKodu = " + std::to_string(kod));
        farkNet = c.sayi("FarkNetUcr");
        netSonra = c.sayi("NetMaasi");
        const Parametreler calisma =
            calismaParametreleri(k.parametreler(), BordroTuruSecimi::Fark14, cevap);
        Hesapla m(calisma);
        motorHazirla(m, calisma, BordroTuruSecimi::Fark14, cevap);
        EXPECT_TRUE(m.Dahil.DahilEmekliKesenegi);
        EXPECT_FALSE(m.Dahil.DahilSendikaKesintisi);
        EXPECT_TRUE(m.Kip.FarkBordrosu);
        EXPECT_FALSE(m.Kip.AylikBordro);
        m.Ay = kDemoAyi;
        m.Yil = kDemoYili;
        m.MaasHesapla(c);
        EXPECT_DOUBLE_EQ(m.GunOrani(), 14.0 / 30.0);
        EXPECT_DOUBLE_EQ(farkNet, m.Sonuc.NetMaas);
    }
    EXPECT_GT(farkNet, 0);
    EXPECT_EQ(netSonra, netOnce);  // the monthly net is not touched
    EXPECT_EQ(k.parametreler().BuAyinGunSayisi, 31);  // this run only

    // "Vazgeç" on the special difference: everything back to monthly.
    QTest::mouseClick(d.turDugmesi(BordroTuruSecimi::OzelFark), Qt::LeftButton);
    EXPECT_EQ(d.tur(), BordroTuruSecimi::Aylik);
    EXPECT_TRUE(d.turDugmesi(BordroTuruSecimi::Aylik)->isChecked());
    EXPECT_FALSE(d.turDugmesi(BordroTuruSecimi::OzelFark)->isChecked());
    EXPECT_FALSE(d.farkAyarlari().has_value());
    EXPECT_EQ(d.bordroDugmesi()->text(), QStringLiteral("Aylık  Maaş  Bordrosu"));
    EXPECT_TRUE(d.birlestirKutusu()->isEnabled());
    EXPECT_TRUE(d.birlestirKutusu()->isChecked());
    EXPECT_EQ(ekrandakiIsaretler(d), aylik);

    // Accepted, the special difference shows its own caption and the difference markers.
    d.farkSorucusunuAyarla([](const FarkAyarlari& v, QWidget*) {
        EXPECT_TRUE(v.ozel);
        EXPECT_EQ(v.farkaEsGunSay, v.buAyinGunSayisi);
        return std::optional<FarkAyarlari>(v);
    });
    QTest::mouseClick(d.turDugmesi(BordroTuruSecimi::OzelFark), Qt::LeftButton);
    EXPECT_EQ(d.tur(), BordroTuruSecimi::OzelFark);
    EXPECT_EQ(d.bordroDugmesi()->text(), QStringLiteral("Özel Fark Bordrosu"));
    EXPECT_EQ(ekrandakiIsaretler(d), fark);
    ekranGoruntusu(d, "maas-ekrani-ozelfark");

    // The promotion and education allowance payrolls ("ME" payroll) can be chosen.
    EXPECT_TRUE(d.turDugmesi(BordroTuruSecimi::Terfi)->isEnabled());
    EXPECT_TRUE(d.turDugmesi(BordroTuruSecimi::EgitimOdenegi)->isEnabled());
}

// The settings dialog hands back what the clerk chose and refuses a percent that is no number.
TEST_F(MaasEkraniTest, FarkAyarlariDialogu) {
    Kabuk& k = kur();
    const FarkAyarlari v = farkAyarlariVarsayilan(k.parametreler(), kDemoAyi, kDemoYili, false);
    ui::FarkAyarlariDialogu d(v);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8(ui::kFarkAyarlariBasligi));
    EXPECT_EQ(d.ayGunu()->value(), 31);
    EXPECT_EQ(d.farkGunu()->value(), 14);
    EXPECT_FALSE(d.kutu("HakimTaz")->isEnabled());  // an "ME" payroll
    EXPECT_EQ(d.kutu("YukYarTaz")->text(), QStringLiteral("Makam Tazminatı"));
    ekranGoruntusu(d, "fark-ayarlari");

    d.show();
    {
        MesajKapatici mesajlar;
        d.faiz()->setText("on");
        QTest::mouseClick(d.tamamDugmesi(), Qt::LeftButton);
        ASSERT_EQ(mesajlar.metinler.size(), 1);
        EXPECT_TRUE(mesajlar.metinler[0].contains("Faiz"));
        EXPECT_TRUE(d.isVisible());
    }
    d.ayGunu()->setValue(30);
    d.farkGunu()->setValue(10);
    d.faiz()->setText("2,5");
    d.kutu("GelirVergisi")->setChecked(false);
    QTest::mouseClick(d.tamamDugmesi(), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.ayarlar().buAyinGunSayisi, 30);
    EXPECT_EQ(d.ayarlar().farkaEsGunSay, 10);
    EXPECT_DOUBLE_EQ(d.ayarlar().faiz, 2.5);
    EXPECT_FALSE(farkKutusu(d.ayarlar(), "GelirVergisi")->secili);
}

// The pay slip of a person of the new system shows the payroll's figures for that person,
// viewing and stepping changes no byte of the personnel table, and clicking an amount twice
// leaves the adding machine's sum as it was.
TEST_F(MaasEkraniTest, MaasGosterimiBordroyaEsitVeTabloyuDegistirmez) {
    Kabuk& k = kur();
    const int64_t kod = perKodu(k, "Mustafa");  // entered service in 2012, no promotion rows
    {
        Imlec t(k.veri(), "TerfiBrd.DB", "Kodu = " + std::to_string(kod));
        ASSERT_TRUE(t.bosMu());
    }
    {
        ui::MaasBordrosuDialogu d(k);
        std::vector<rapor::Belge> basilanlar;
        int onizlenen = 0;
        kaydediciler(d, basilanlar, onizlenen);
        d.goster(true);
        ASSERT_EQ(basilanlar.size(), 1u);
    }
    double netMaasi = 0, matrah = 0, gelirVergisi = 0;
    {
        Imlec c(k.veri(), perTablo(), "PerKodu = " + std::to_string(kod));
        netMaasi = c.sayi("NetMaasi");
        matrah = c.sayi("BuAyVeEsT");
        Imlec gv(k.veri(), "Kesinti.DB",
                 "Kodu = " + std::to_string(kod) + " And KesintiTuru = 'GvM' And Yil = " +
                     std::to_string(kDemoYili));
        gelirVergisi = gv.sayi(AyAlanAdi(kDemoAyi));
    }
    ASSERT_GT(netMaasi, 0);
    k.veri().hepsiniKapat();
    const fs::path dosya = k.veri().klasor() / perTablo();
    const std::string once = dosyaBaytlari(dosya);

    {
        ui::MaasGosterDialogu g(k, kPersonelListeFiltresi, kod);
        EXPECT_EQ(g.windowTitle(), QStringLiteral("Personel  Bordrosu"));
        EXPECT_EQ(g.adEtiketi()->text(), QStringLiteral("Mustafa ŞAHİN"));
        // Amounts in money format, a zero as a dash (a tax the exemption took away).
        auto para = [](double x) {
            return QString::fromStdString(TutarVeyaTire("###,###,###,##0.00", x));
        };
        EXPECT_EQ(g.tutarEtiketi("NetMaas")->text(), para(netMaasi));
        EXPECT_EQ(g.tutarEtiketi("BuAyMatrah")->text(), para(matrah));
        EXPECT_EQ(g.tutarEtiketi("GelirVergisi")->text(), para(gelirVergisi));
        EXPECT_EQ(g.baslikEtiketi("EmekliKendi")->text(), QStringLiteral("% 14  Emekli Kesintisi :"));
        EXPECT_EQ(g.baslikEtiketi("EmekliDevlet1")->text(),
                  QStringLiteral("% 18,5  Emekli Kesintisi :"));
        EXPECT_EQ(g.ilerleme()->value(), static_cast<int>(g.gosterici().konum()) + 1);
        g.show();
        ekranGoruntusu(g, "maas-gosterimi");

        // The adding machine.
        QLabel* gosterge = g.tutarEtiketi("Gosterge");
        QLabel* taban = g.tutarEtiketi("TabanAylik");
        EXPECT_TRUE(g.toplamEtiketi()->text().isEmpty());
        QTest::mouseClick(gosterge, Qt::LeftButton);
        const QString ilk = g.toplamEtiketi()->text();
        EXPECT_EQ(ilk, gosterge->text());
        QTest::mouseClick(taban, Qt::LeftButton);
        EXPECT_NE(g.toplamEtiketi()->text(), ilk);
        QTest::mouseClick(taban, Qt::LeftButton);
        EXPECT_EQ(g.toplamEtiketi()->text(), ilk);

        // The keys step through the list; each step shows the row reached.
        QTest::keyClick(&g, Qt::Key_Home);
        EXPECT_EQ(g.gosterici().konum(), 0u);
        QTest::keyClick(&g, Qt::Key_Return);
        QTest::keyClick(&g, Qt::Key_Right);
        EXPECT_EQ(g.gosterici().konum(), 2u);
        QTest::keyClick(&g, Qt::Key_Up);
        EXPECT_EQ(g.gosterici().konum(), 1u);
        QTest::keyClick(&g, Qt::Key_End);
        EXPECT_EQ(g.gosterici().konum(), g.gosterici().kayitSayisi() - 1);
        EXPECT_EQ(g.ilerleme()->value(), g.ilerleme()->maximum());
        EXPECT_EQ(g.adEtiketi()->text().toStdString(), g.gosterici().gosterim().adSoyad);
    }
    k.veri().hepsiniKapat();
    EXPECT_EQ(dosyaBaytlari(dosya), once);
}

// The bank data panel stores what the clerk typed and refuses a text too long for its
// column; the bank menu writes the file into the chosen folder and says what it wrote.
TEST_F(MaasEkraniTest, BankaBilgisiVeDisketHazirla) {
    Kabuk& k = kur();
    ui::MaasBordrosuDialogu d(k);
    d.show();
    ui::BankaBilgisiPaneli* panel = d.bankaPaneli();
    EXPECT_FALSE(panel->isVisible());
    d.bankaBilgisiDuzenle();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->title(), QStringLiteral("Banka Disketine Ait  Bilgiler"));
    EXPECT_EQ(panel->kutu(1)->text(), QStringLiteral("45871"));  // FirmaKodu
    ekranGoruntusu(d, "maas-ekrani-banka-paneli");
    {
        MesajKapatici mesajlar;
        panel->kutu(4)->setText(QString(60, QChar('x')));  // BorDiskAcik holds 50
        QTest::mouseClick(panel->tamamDugmesi(), Qt::LeftButton);
        ASSERT_EQ(mesajlar.metinler.size(), 1);
        EXPECT_TRUE(mesajlar.metinler[0].contains("Açıklama"));
        EXPECT_TRUE(panel->isVisible());
    }
    panel->kutu(1)->setText(QStringLiteral("  99001 "));
    panel->kutu(4)->setText(QStringLiteral("ARALIK MAAŞI"));
    QTest::mouseClick(panel->tamamDugmesi(), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    {
        Imlec c(k.bordro(), "BnSnEdOn.DB", "KlasorAdi = '" + k.KurumKlasoru() + "'");
        EXPECT_EQ(c.metin("FirmaKodu"), "99001");
        EXPECT_EQ(c.metin("BorDiskAcik"), "ARALIK MAAŞI");
    }

    // The payroll first, so the month's nets are stored; then the Ziraat file.
    std::vector<rapor::Belge> basilanlar;
    int onizlenen = 0;
    kaydediciler(d, basilanlar, onizlenen);
    d.goster(true);
    const fs::path klasor = koklar_.back() / "banka";
    fs::create_directories(klasor);
    d.kayitKlasorunuAyarla(QString::fromStdString(klasor.string()));
    MesajKapatici mesajlar;
    d.bankaDosyasi(209);
    ASSERT_EQ(mesajlar.metinler.size(), 1);
    EXPECT_TRUE(fs::exists(klasor / "Maaslar.Txt"));
    EXPECT_TRUE(mesajlar.metinler[0].contains(QString::fromStdString((klasor / "Maaslar.Txt").string())));
    EXPECT_TRUE(mesajlar.metinler[0].contains(" kayıt, toplam "));

    // A folder that cannot be written: the writer's refusal is shown as it is.
    d.kayitKlasorunuAyarla(QString::fromStdString((klasor / "yok" / "yok").string()));
    d.bankaDosyasi(209);
    ASSERT_EQ(mesajlar.metinler.size(), 2);
    EXPECT_FALSE(mesajlar.metinler[1].contains("yazıldı"));
}

// F5 on the personnel list opens the pay slip view of the person the list stands on.
TEST_F(MaasEkraniTest, F5MaasGosteriminiAcar) {
    Kabuk& k = kur();
    ui::AnaPencere w(k);
    w.show();
    w.liste()->setFocus();
    QTest::keyClick(w.liste(), Qt::Key_Down);
    const QString beklenen =
        w.model()->data(w.model()->index(w.liste()->currentIndex().row(), ui::PersonelModeli::Adi),
                        Qt::DisplayRole).toString();
    QString baslik, ad;
    QTimer::singleShot(50, [&] {
        if (auto* g = qobject_cast<ui::MaasGosterDialogu*>(QApplication::activeModalWidget())) {
            baslik = g->windowTitle();
            ad = g->adEtiketi()->text();
            g->accept();
        }
    });
    QTest::keyClick(w.liste(), Qt::Key_F5);
    EXPECT_EQ(baslik, QStringLiteral("Personel  Bordrosu"));
    EXPECT_TRUE(ad.startsWith(beklenen)) << ad.toStdString();
}

// "Liste  Ayarları" of a list opens its settings; the markers are read again afterwards.
TEST_F(MaasEkraniTest, ListeAyarlariIsaretleriYenidenOkutur) {
    Kabuk& k = kur();
    ui::MaasBordrosuDialogu d(k);
    ASSERT_TRUE(d.isaretler()[2]);  // "Banka" is marked in the demo
    EXPECT_TRUE(d.onayDugmesi()->isEnabled());
    EXPECT_TRUE(d.katsayiDugmesi()->isEnabled());
    bool acildi = false;
    QTimer::singleShot(50, [&] {
        if (auto* a = qobject_cast<ui::ListeAyarDialogu*>(QApplication::activeModalWidget())) {
            acildi = true;
            a->herAy()->setChecked(false);
            a->kaydetCik();
        }
    });
    QAction* ayar = nullptr;
    for (QAction* a : d.listeMenusu(3)->actions())
        if (a->text() == QStringLiteral("Liste  Ayarları")) ayar = a;
    ASSERT_NE(ayar, nullptr);
    ayar->trigger();
    EXPECT_TRUE(acildi);
    EXPECT_FALSE(d.isaretler()[2]);
    EXPECT_EQ(d.isaretDugmesi(3)->text(), QStringLiteral("○"));
    EXPECT_FALSE(listeIsaretleriniOku(k.bordro())[2]);

    // "KatSayılar" opens the coefficients screen; closing it asks for the parameters again.
    int degisti = 0;
    QObject::connect(&d, &ui::MaasBordrosuDialogu::ayarlarDegisti, [&degisti] { ++degisti; });
    QString baslik;
    QTimer::singleShot(50, [&] {
        if (auto* a = qobject_cast<ui::AyarDialogu*>(QApplication::activeModalWidget())) {
            baslik = a->windowTitle();
            a->reject();
        }
    });
    QTest::mouseClick(d.katsayiDugmesi(), Qt::LeftButton);
    EXPECT_FALSE(baslik.isEmpty());
    EXPECT_EQ(degisti, 1);
}

// A list with nobody on it is not shown: the clerk is told, in the program's one wording.
TEST_F(MaasEkraniTest, BosListeKayitYokDer) {
    Kabuk& k = kur();
    k.veri().calistir("UPDATE \"" + perTablo() + "\" SET TerfiOzeti = ''");
    ui::MaasBordrosuDialogu d(k);
    std::vector<rapor::Belge> basilanlar;
    int onizlenen = 0;
    kaydediciler(d, basilanlar, onizlenen);
    d.seciliPersonel()->setChecked(true);
    MesajKapatici mesajlar;
    for (int tur : {1, 3, 8, 9}) d.listeCalistir(tur, false);
    for (auto t : {BordroTuruSecimi::Terfi, BordroTuruSecimi::EgitimOdenegi}) {
        d.turSec(t);
        d.goster(false);
    }
    EXPECT_EQ(mesajlar.metinler.size(), 6);
    for (const QString& m : mesajlar.metinler)
        EXPECT_TRUE(m.startsWith(QStringLiteral("Listelenecek kayıt yok."))) << m.toStdString();
    EXPECT_EQ(onizlenen, 0);
    EXPECT_TRUE(basilanlar.empty());
}

// Outside the education ministries the allowance payroll is closed, and its hint says why.
TEST_F(MaasEkraniTest, EgitimOdenegiYalnizEgitimBordrolarinda) {
    Kabuk& k = kur();
    k.parametreler().BordroTuru = "DI";
    ui::MaasBordrosuDialogu d(k);
    QRadioButton* r = d.turDugmesi(BordroTuruSecimi::EgitimOdenegi);
    EXPECT_FALSE(r->isEnabled());
    EXPECT_TRUE(r->toolTip().contains(QStringLiteral("\"ME\" ve \"MH\""))) << r->toolTip().toStdString();
}
