// The Qt renderer: PDF files with embedded fonts and correct Turkish text, printing through
// QPrinter (copies, page range), scale, clipping, shrink-to-fit and the preview window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "foundation/Hata.h"
#include "report/model/MetinOlcusu.h"
#include "report/model/Rapor.h"
#include "report/qt/OnizlemePenceresi.h"
#include "report/qt/RaporCizici.h"

using namespace qx::rapor;
using ::testing::HasSubstr;

namespace {

QApplication& uygulama() {
    // No display needed; ctest's environment for this folder does not always arrive.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char ad[] = "test_report";
    static char* argv[] = {ad, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

const char* kTurkce = "İıŞşĞğÇçÖöÜü";

// Three landscape pages of Turkish rows with grey fills, lines and a total footer.
Belge ornekBelge() {
    SayfaDuzeni duzen;
    duzen.boyut = KagitBoyu::A4;
    duzen.yon = Yon::Yatay;
    BaskiAyarlari baski;
    baski.belgeAdi = "Deneme Bordrosu";
    Rapor r(duzen, baski);
    r.sayfaBasinaSatir = 10;
    MetinStili kalin;
    kalin.yazi.kalin = true;
    kalin.yazi.punto = 9;
    Bant& bas = r.sutunBasligi(8);
    bas.metin(0, 0, 80, 8, "Adı Soyadı / Görevi", kalin);
    bas.cizgi(0, 8, 277, 8, 0.3);
    long i = -1;
    r.veriVarMi = [&] { return ++i < 25; };
    r.detay(12).oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        if (i % 2 == 0) c.dolgu(0, 0, 277, 12, kAcikGri);
        c.metin(0, 0, 80, 6, std::string(kTurkce) + " " + std::to_string(i + 1));
        MetinStili sag;
        sag.hiza = Hiza::Sag;
        c.metin(200, 0, 40, 6, "1.234.567,89", sag);
        return true;
    };
    r.sayfaAltligi(10).oncesinde = [&](BantCizimi& c, const RaporDurumu& d) {
        c.kutu(0, 0, 277, 10);
        c.metin(2, 0, 80, 10, "T O P L A M", kalin);
        c.metin(240, 0, 35, 10, "Sayfa " + std::to_string(d.sayfaNo) + "/" + kSayfaSayisi);
        return true;
    };
    return r.olustur();
}

bool aracVar(const char* ad) { return !QStandardPaths::findExecutable(QString::fromLatin1(ad)).isEmpty(); }

QString calistir(const char* arac, const QStringList& argumanlar) {
    QProcess p;
    p.start(QString::fromLatin1(arac), argumanlar);
    EXPECT_TRUE(p.waitForFinished(30000)) << arac;
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray dosyaOku(const QString& yol) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

int sayfaSayisi(const QString& pdf) {
    const QString bilgi = calistir("pdfinfo", {pdf});
    for (const QString& satir : bilgi.split('\n'))
        if (satir.startsWith(QStringLiteral("Pages:"))) return satir.mid(6).trimmed().toInt();
    return -1;
}

// Leftmost and rightmost columns holding a dark pixel inside rows [y0, y1).
std::pair<int, int> murekkepAraligi(const QImage& img, int y0, int y1) {
    int sol = img.width(), sag = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                sol = std::min(sol, x);
                sag = std::max(sag, x);
            }
    return {sol, sag};
}

QImage ciz(const Belge& b, double pikselMm) {
    QImage img(int(b.duzen.genislik() * pikselMm), int(b.duzen.yukseklik() * pikselMm), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    sayfaCiz(p, b, 0, pikselMm);
    return img;
}

}  // namespace

TEST(Cizici, PdfDosyasiGomuluYaziTipiVeDogruTurkceMetinIcerir) {
    uygulama();
    QTemporaryDir dizin;
    ASSERT_TRUE(dizin.isValid());
    const QString yol = dizin.filePath(QStringLiteral("deneme.pdf"));
    pdfYaz(ornekBelge(), yol.toStdString());
    const QByteArray icerik = dosyaOku(yol);
    ASSERT_TRUE(icerik.startsWith("%PDF-")) << "PDF değil";
    EXPECT_TRUE(icerik.contains("/FontFile2")) << "TrueType yazı tipi gömülmemiş";

    if (aracVar("pdffonts")) {
        const QString yazilar = calistir("pdffonts", {yol});
        const QStringList satirlar = yazilar.split('\n', Qt::SkipEmptyParts);
        ASSERT_GE(satirlar.size(), 3) << yazilar.toStdString();
        for (int i = 2; i < satirlar.size(); ++i) {
            EXPECT_THAT(satirlar[i].toStdString(), HasSubstr("DejaVuSans"));
            // name type encoding emb sub uni object ID: emb must be "yes".
            const QStringList alanlar = satirlar[i].split(' ', Qt::SkipEmptyParts);
            ASSERT_GE(alanlar.size(), 5);
            EXPECT_EQ(alanlar[alanlar.size() - 5], QStringLiteral("yes")) << satirlar[i].toStdString();
        }
    }
    if (aracVar("pdftotext")) {
        const QString metin = calistir("pdftotext", {QStringLiteral("-layout"), yol, QStringLiteral("-")});
        EXPECT_THAT(metin.toStdString(), HasSubstr(std::string(kTurkce) + " 25"));
        EXPECT_THAT(metin.toStdString(), HasSubstr("Adı Soyadı / Görevi"));
        EXPECT_THAT(metin.toStdString(), HasSubstr("Sayfa 3/3"));
    }
    if (aracVar("pdfinfo")) {
        EXPECT_EQ(sayfaSayisi(yol), 3);
        EXPECT_THAT(calistir("pdfinfo", {yol}).toStdString(), HasSubstr("842 x 595 pts (A4)"));  // landscape
    }
}

TEST(Cizici, PdfYazilamazsaAciklamaliHataVerir) {
    uygulama();
    try {
        pdfYaz(ornekBelge(), "/olmayan/klasor/rapor.pdf");
        FAIL() << "hata bekleniyordu";
    } catch (const qx::Hata& h) {
        EXPECT_THAT(h.what(), HasSubstr("klasörü yok"));
    }
    QTemporaryDir dizin;
    EXPECT_THROW(pdfYaz(Belge{}, dizin.filePath(QStringLiteral("bos.pdf")).toStdString()), qx::Hata);
    EXPECT_FALSE(QFile::exists(dizin.filePath(QStringLiteral("bos.pdf"))));
}

TEST(Cizici, YaziciKopyaVeSayfaAraliginaUyar) {
    uygulama();
    if (!aracVar("pdfinfo")) GTEST_SKIP() << "pdfinfo yok";
    QTemporaryDir dizin;
    struct Durum {
        int kopya, ilk, son, beklenen;
    };
    for (const Durum& d : {Durum{1, 0, 0, 3}, Durum{2, 0, 0, 6}, Durum{3, 2, 3, 6}, Durum{1, 3, 9, 1}}) {
        QPrinter yazici(QPrinter::HighResolution);
        yazici.setOutputFormat(QPrinter::PdfFormat);
        const QString yol = dizin.filePath(QStringLiteral("y%1%2%3.pdf").arg(d.kopya).arg(d.ilk).arg(d.son));
        yazici.setOutputFileName(yol);
        yazici.setCopyCount(d.kopya);
        if (d.ilk > 0) {
            yazici.setPrintRange(QPrinter::PageRange);
            yazici.setFromTo(d.ilk, d.son);
        }
        yaziciyaBas(ornekBelge(), yazici);
        const int beklenen = yazici.supportsMultipleCopies() ? d.beklenen / d.kopya : d.beklenen;
        EXPECT_EQ(sayfaSayisi(yol), beklenen) << d.kopya << " " << d.ilk << "-" << d.son;
    }
}

TEST(Cizici, OlcekIcerigiKagidinSolUstKosesindenKucultur) {
    uygulama();
    Belge b;
    b.duzen.boyut = KagitBoyu::A4;
    b.sayfalar.emplace_back();
    KutuOgesi k;
    k.alan = {10, 10, 100, 50};
    k.dolgu = kSiyah;
    b.sayfalar[0].ogeler.push_back(k);
    const double pmm = 2;
    const QImage tam = ciz(b, pmm);
    b.baski.olcek = 50;
    const QImage yarim = ciz(b, pmm);
    // (75 mm, 30 mm) is inside the box at 100 % and outside at 50 % (box then spans 5..55 mm).
    EXPECT_EQ(qGray(tam.pixel(int(75 * pmm), int(30 * pmm))), 0);
    EXPECT_EQ(qGray(yarim.pixel(int(75 * pmm), int(30 * pmm))), 255);
    EXPECT_EQ(qGray(yarim.pixel(int(30 * pmm), int(20 * pmm))), 0);
    EXPECT_EQ(qGray(yarim.pixel(int(56 * pmm), int(20 * pmm))), 255);
}

TEST(Cizici, KirpmaVeSigdirmaMetniKutudaTutar) {
    uygulama();
    const double pmm = 8;
    const Alan kutu{10, 10, 25, 6};
    auto belge = [&](bool kirp, bool sigdir) {
        Belge b;
        b.sayfalar.emplace_back();
        MetinStili s;
        s.yazi.punto = 10;
        s.kirp = kirp;
        s.sigdir = sigdir;
        s.enKucukPunto = 3;
        b.sayfalar[0].ogeler.push_back(MetinOgesi{kutu, "ŞÜKRÜ ÇAĞLAYANGÖZOĞLU", s});
        return b;
    };
    const int y0 = int(kutu.y * pmm), y1 = int((kutu.y + kutu.yuk) * pmm);
    const int sagKenar = int((kutu.x + kutu.gen) * pmm);
    const auto serbest = murekkepAraligi(ciz(belge(false, false), pmm), y0, y1);
    const auto kirpik = murekkepAraligi(ciz(belge(true, false), pmm), y0, y1);
    const auto sigmis = murekkepAraligi(ciz(belge(true, true), pmm), y0, y1);
    EXPECT_GT(serbest.second, sagKenar + 10) << "deneme metni kutudan taşmalıydı";
    EXPECT_LE(kirpik.second, sagKenar);
    EXPECT_GE(kirpik.second, sagKenar - 2);  // cut at the edge, not shrunk
    EXPECT_LE(sigmis.second, sagKenar);
    EXPECT_GT(sigmis.second - sigmis.first, int(kutu.gen * pmm * 0.8));  // shrunk, not dropped
}

TEST(Onizleme, SayfalarArasindaGezinirYakinlasirVeSayfayiCizer) {
    uygulama();
    OnizlemePenceresi p(ornekBelge());
    EXPECT_EQ(p.sayfa(), 0);
    p.sonrakiSayfa();
    EXPECT_EQ(p.sayfa(), 1);
    p.sonSayfa();
    EXPECT_EQ(p.sayfa(), 2);
    p.sonrakiSayfa();
    EXPECT_EQ(p.sayfa(), 2);
    p.ilkSayfa();
    p.oncekiSayfa();
    EXPECT_EQ(p.sayfa(), 0);
    p.sayfayaGit(7);
    EXPECT_EQ(p.sayfa(), 2);

    p.yakinlikAyarla(1.0);
    p.yakinlastir();
    EXPECT_DOUBLE_EQ(p.yakinlik(), 1.25);
    p.uzaklastir();
    p.uzaklastir();
    EXPECT_DOUBLE_EQ(p.yakinlik(), 0.75);

    // The page widget paints the document: texts and lines leave dark pixels on the paper.
    p.yakinlikAyarla(1.0);
    auto* kaydirma = p.findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"));
    ASSERT_NE(kaydirma, nullptr);
    QWidget* sayfa = kaydirma->findChildren<QWidget*>().value(0);
    ASSERT_NE(sayfa, nullptr);
    const QImage goruntu = sayfa->grab().toImage();
    int koyu = 0;
    for (int y = 20; y < goruntu.height() - 20; ++y)
        for (int x = 20; x < goruntu.width() - 20; ++x)
            if (qGray(goruntu.pixel(x, y)) < 160) ++koyu;
    EXPECT_GT(koyu, 2000);
}

// The Qt-free width table must agree with what the renderer measures when it prints.
TEST(Cizici, TablodanOlculenGenislikYazdirilanGenislikleUyusur) {
    uygulama();
    QImage cihaz(10, 10, QImage::Format_RGB32);
    cihaz.setDotsPerMeterX(int(1200 / 0.0254));
    cihaz.setDotsPerMeterY(int(1200 / 0.0254));
    const double pikselMm = cihaz.logicalDpiX() / 25.4;
    for (bool kalin : {false, true})
        for (const char* metin : {"ŞÜKRÜ ÇAĞLAYANGÖZOĞLU", "İıŞşĞğÇçÖöÜü", "1.234.567,89", "Gerçekleştirme Yetkilisi"}) {
            YaziTipi y;
            y.punto = 8;
            y.kalin = kalin;
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setPointSizeF(8);
            f.setBold(kalin);
            f.setHintingPreference(QFont::PreferNoHinting);
            f.setKerning(false);  // as the renderer prints
            const double qt = QFontMetricsF(f, &cihaz).horizontalAdvance(QString::fromUtf8(metin)) / pikselMm;
            EXPECT_NEAR(metinGenisligi(metin, y), qt, qt * 0.003) << metin << (kalin ? " kalın" : "");
        }
}

TEST(Cizici, PdfYazimiIlerlemeBildirirDurdurulursaYarimDosyaBirakmaz) {
    uygulama();
    QTemporaryDir dizin;
    const QString yol = dizin.filePath(QStringLiteral("ilerleme.pdf"));
    std::vector<std::pair<int, int>> adimlar;
    pdfYaz(ornekBelge(), yol.toStdString(), [&](int biten, int toplam) {
        adimlar.emplace_back(biten, toplam);
        return true;
    });
    EXPECT_EQ(adimlar, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    ASSERT_TRUE(QFile::exists(yol));

    const QString yarim = dizin.filePath(QStringLiteral("yarim.pdf"));
    EXPECT_THROW(pdfYaz(ornekBelge(), yarim.toStdString(), [](int biten, int) { return biten < 2; }),
                 RaporDurduruldu);
    EXPECT_FALSE(QFile::exists(yarim));
}

TEST(Cizici, ResimKutusunaOraniKorunarakOrtalanirEksikResimRaporuDurdurmaz) {
    uygulama();
    QTemporaryDir dizin;
    const QString png = dizin.filePath(QStringLiteral("kare.png"));
    QImage kare(10, 10, QImage::Format_RGB32);
    kare.fill(Qt::black);
    ASSERT_TRUE(kare.save(png));
    Belge b;
    b.sayfalar.emplace_back();
    b.sayfalar[0].ogeler.push_back(ResimOgesi{Alan{10, 10, 60, 20}, png.toStdString()});
    b.sayfalar[0].ogeler.push_back(ResimOgesi{Alan{10, 40, 60, 20}, dizin.filePath(QStringLiteral("yok.png")).toStdString()});
    const double pmm = 4;
    const QImage img = ciz(b, pmm);
    // A square in a 60 x 20 box: 20 x 20 in the middle (30..50 mm), nothing at the sides.
    EXPECT_EQ(qGray(img.pixel(int(40 * pmm), int(20 * pmm))), 0);
    EXPECT_EQ(qGray(img.pixel(int(15 * pmm), int(20 * pmm))), 255);
    EXPECT_EQ(qGray(img.pixel(int(65 * pmm), int(20 * pmm))), 255);
    EXPECT_EQ(qGray(img.pixel(int(40 * pmm), int(50 * pmm))), 255);
}

// With no printer installed Qt would print into a PDF file unasked; the clerk gets a
// Turkish message instead and may cancel.
TEST(Cizici, YaziciYoksaTurkceUyariGosterirVeBasmaz) {
    uygulama();
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "bu makinede yazıcı kurulu";
    QString baslik, metin;
    QTimer::singleShot(0, [&] {
        auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(kutu, nullptr);
        baslik = kutu->windowTitle();
        metin = kutu->text();
        for (QAbstractButton* d : kutu->buttons())
            if (d->text() == QStringLiteral("Vazgeç")) d->click();
    });
    EXPECT_FALSE(yazdir(ornekBelge(), nullptr));
    EXPECT_EQ(baslik.toStdString(), "Yazıcı Bulunamadı");
    EXPECT_THAT(metin.toStdString(), HasSubstr("kurulu bir yazıcı bulunamadı"));
}
