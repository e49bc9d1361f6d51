// The exchange screen's sends as a clerk meets them: a refusal's message box lets the grid
// repaint underneath, a figure opened in its editor and left keeps its decimals, a typed
// figure that is refused is neither reported as stored nor sent as the old one, and the
// service's own texts are shown as they came.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "../exchange/SoapSunucusu.h"
#include "HastaneEkrani.h"
#include "exchange/YptsAylik.h"
#include "sidepayrolls/DonerSermaye.h"
#include "store/Depo.h"
#include "ui/exchange/YptsEkrani.h"

using namespace qx;

namespace {

std::string islemAdi(const std::string& istek) {
    const std::string on = "SOAPAction: \"http://tempuri.org/";
    const auto a = istek.find(on);
    if (a == std::string::npos) return {};
    return istek.substr(a + on.size(), istek.find('"', a + on.size()) - a - on.size());
}

// Answers every call with "000", except the adds of the persons named in `ret`.
std::pair<int, std::string> cevap(const std::string& istek, const std::vector<std::string>& ret) {
    const std::string islem = islemAdi(istek);
    std::string kod = "000";
    for (const std::string& r : ret)
        if (istek.find("<AdiSoyadi>" + r + "</AdiSoyadi>") != std::string::npos) kod = "017";
    return {200, qxtest::cevapZarfi("<" + islem + "Response xmlns=\"http://tempuri.org/\"><" + islem +
                                    "Result><SonucKodu>" + kod + "</SonucKodu><SonucMesaji>Reddedildi</SonucMesaji></" +
                                    islem + "Result></" + islem + "Response>")};
}

class YptsGonderim : public ekran_testi::HastaneEkrani {
protected:
    std::unique_ptr<ui::YptsEkrani> ekran(const qxtest::SoapSunucusu& servis) {
        YptsServisAyari a = yptsServisAyariOku(kabuk_->klasorler().ayarlarIni());
        a.sunucu = servis.sunucu();
        yptsServisAyariYaz(kabuk_->klasorler().ayarlarIni(), a);
        DonerSecenekleri s;
        s.ay = kDemoAyi;
        s.yil = kDemoYili;
        s.sskTavani = sskTavaniOku(kabuk_->klasorler().sskTavaniIni());
        auto e = std::make_unique<ui::YptsEkrani>(*kabuk_, s, donerKurumOku(kabuk_->bordro(), kDemoHastaneKlasoru),
                                                  "SiraNo, PerKodu");
        e->kullaniciKutusu()->setText(QStringLiteral("964700"));
        e->sifreKutusu()->setText(QStringLiteral("gizli"));
        e->show();
        QApplication::processEvents();
        return e;
    }
    std::vector<std::string> isaretler() {
        std::vector<std::string> v;
        for (const auto& r : kabuk_->veri().sorgu("SELECT EDS FROM \"2026_12_PTSBil.DB\"").satirlar)
            v.push_back(r[0].metin());
        return v;
    }
};

// Closes each message box after the grid behind it has repainted, as the window system has
// it repaint when a box is shown over it.
class BoyayarakKapat {
public:
    explicit BoyayarakKapat(QTableView* izgara) {
        t_.setInterval(20);
        QObject::connect(&t_, &QTimer::timeout, [this, izgara] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                izgara->viewport()->repaint();
                metinler << m->text();
                m->accept();
            }
        });
        t_.start();
    }
    QStringList metinler;

private:
    QTimer t_;
};

using V = std::vector<std::string>;

}  // namespace

// A refusal in the middle of the run over all persons: its message is shown and every
// other person is still sent and marked. With the current person's entry a refusal leaves
// the cursor on that person.
TEST_F(YptsGonderim, RetMesajiSirasindaIzgaraBoyansaDaSiraKaybolmaz) {
    qxtest::SoapSunucusu servis([](const std::string& istek) { return cevap(istek, {"Mehmet KORKMAZ"}); });
    auto e = ekran(servis);
    ui::YptsTabloModeli* p = e->personelModeli();
    ASSERT_EQ(p->rowCount(), 8);
    ASSERT_EQ(p->kisi(1), "Mehmet KORKMAZ");
    {
        BoyayarakKapat k(e->personelIzgarasi());
        e->tumPersonel('E');
        ASSERT_EQ(k.metinler.size(), 1);
        EXPECT_TRUE(k.metinler[0].contains(QStringLiteral("017")));
    }
    EXPECT_EQ(servis.istekler().size(), 8u);
    EXPECT_EQ(isaretler(), (V{"E", "", "E", "E", "E", "E", "E", "E"}));
    EXPECT_EQ(p->data(p->index(7, p->sutunSirasi("EDS")), Qt::DisplayRole).toString(), QStringLiteral("E"));
    EXPECT_EQ(e->personelIzgarasi()->currentIndex().row(), 0);
    if (const char* png = std::getenv("QX_YPTS_GONDERIM_PNG")) e->grab().save(QString::fromUtf8(png));

    QTableView* v = e->personelIzgarasi();
    v->setCurrentIndex(p->index(1, 0));
    {
        BoyayarakKapat k(v);
        e->guncelPersonel('E');
        EXPECT_EQ(k.metinler.size(), 1);
    }
    EXPECT_EQ(v->currentIndex().row(), 1);
}

// A figure with more decimals than the grid shows: opening its editor and leaving it keeps
// the value. A refused typed figure is not reported stored, and nothing is sent with the
// old figure in its place.
TEST_F(YptsGonderim, DuzenlenenHucreDegeriniKorur) {
    qxtest::SoapSunucusu servis([](const std::string& istek) { return cevap(istek, {}); });
    auto e = ekran(servis);
    ui::YptsTabloModeli* p = e->personelModeli();
    QTableView* v = e->personelIzgarasi();
    const QModelIndex gun = p->index(0, p->sutunSirasi("MesDAkCalGunKatS"));
    ASSERT_TRUE(p->setData(gun, QStringLiteral("0.125"), Qt::EditRole));
    EXPECT_EQ(p->data(gun, Qt::DisplayRole).toString(), QStringLiteral("0.13"));
    ASSERT_TRUE(p->setData(gun, p->data(gun, Qt::EditRole), Qt::EditRole));
    EXPECT_DOUBLE_EQ(kabuk_->veri().sorgu("SELECT MesDAkCalGunKatS FROM \"2026_12_PTSBil.DB\"").satirlar[0][0].sayi(),
                     0.125);

    const QModelIndex ek = p->index(0, p->sutunSirasi("EkPuani"));
    v->setCurrentIndex(ek);
    v->edit(ek);
    QApplication::processEvents();
    QLineEdit* kutu = nullptr;
    for (QLineEdit* l : v->viewport()->findChildren<QLineEdit*>())
        if (l->isVisible()) kutu = l;
    ASSERT_TRUE(kutu);
    kutu->setText(QStringLiteral("12x"));
    {
        ekran_testi::MesajKapatici k;
        e->guncelPersonel('E');
        ASSERT_EQ(k.metinler.size(), 1);
        EXPECT_TRUE(k.metinler[0].contains(QStringLiteral("EkPuani")));
    }
    EXPECT_TRUE(servis.istekler().empty());
    bool kaydedildi = false;
    for (QLabel* l : e->findChildren<QLabel*>()) kaydedildi = kaydedildi || l->text() == QStringLiteral("Bilgiler kaydedildi.");
    EXPECT_FALSE(kaydedildi);
    EXPECT_EQ(isaretler()[0], "");
}

// A fault's text with a "<" in it is shown letter for letter, never read as markup.
TEST_F(YptsGonderim, ServisMetniDuzMetinGosterilir) {
    qxtest::SoapSunucusu servis([](const std::string&) {
        return std::pair{500, qxtest::cevapZarfi("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>"
                                                 "Tutar &lt;b&gt;0&lt;/b&gt; &lt; 1 olamaz</faultstring></soap:Fault>")};
    });
    auto e = ekran(servis);
    QStringList metinler;
    QList<Qt::TextFormat> bicimler;
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            metinler << m->text();
            bicimler << m->textFormat();
            m->accept();
        }
    });
    t.start();
    e->kurumGonder('E');
    ASSERT_EQ(metinler.size(), 1);
    EXPECT_TRUE(metinler[0].contains(QStringLiteral("Tutar <b>0</b> < 1 olamaz"))) << metinler[0].toStdString();
    EXPECT_EQ(bicimler[0], Qt::PlainText);
}
