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
#include <QRawFont>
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

// The Qt-free width table against the faces the renderer prints with, at exact sizes: every
// style, quarter-point sizes, Turkish letters. Italic is measured as upright, which holds
// for every letter a report prints.
TEST(Cizici, TablodanOlculenGenislikYaziTipininIlerlemeleriyleUyusur) {
    uygulama();
    const char* metinler[] = {"ŞÜKRÜ ÇAĞLAYANGÖZOĞLU", "İıŞşĞğÇçÖöÜü", "1.234.567,89", "Gerçekleştirme Yetkilisi",
                              "  N E T   MAAŞI", "Öğretmen (İlksan No: 12345) %5 €"};
    for (bool kalin : {false, true})
        for (bool italik : {false, true})
            for (double punto : {5.0, 6.5, 8.25})
                for (const char* metin : metinler) {
                    YaziTipi y;
                    y.punto = punto;
                    y.kalin = kalin;
                    y.italik = italik;
                    QFont f(QStringLiteral("DejaVu Sans"));
                    f.setBold(kalin);
                    f.setItalic(italik);
                    // In font units, as the renderer takes them: exact whole numbers.
                    QRawFont ham = QRawFont::fromFont(f);
                    ham.setPixelSize(ham.unitsPerEm());
                    const QString s = QString::fromUtf8(metin);
                    const QList<quint32> glifler = ham.glyphIndexesForString(s);
                    ASSERT_EQ(glifler.size(), s.size());
                    ASSERT_FALSE(glifler.contains(0u)) << metin;
                    double birim = 0;
                    for (const QPointF& a : ham.advancesForGlyphIndexes(glifler, QRawFont::UseDesignMetrics))
                        birim += a.x();
                    const double qt = birim / ham.unitsPerEm() * punto * 25.4 / 72;
                    EXPECT_NEAR(metinGenisligi(metin, y), qt, 1e-6)
                        << metin << " " << punto << (kalin ? " kalın" : "") << (italik ? " italik" : "");
                }
}

namespace {

// Ink columns [sol, sag] of the first stroke from the left and the rightmost dark column in
// rows [y0, y1): for a text between two "I"s, the distance from the right edge of the first
// to the right edge of the last is the printed advance of everything before the last "I".
double ikiIArasi(const QImage& img, int y0, int y1) {
    auto koyu = [&](int x) {
        for (int y = y0; y < y1; ++y)
            if (qGray(img.pixel(x, y)) < 128) return true;
        return false;
    };
    int x = 0;
    while (x < img.width() && !koyu(x)) ++x;
    while (x < img.width() && koyu(x)) ++x;
    const int ilkSag = x - 1;
    int son = img.width() - 1;
    while (son > ilkSag && !koyu(son)) --son;
    return son - ilkSag;
}

}  // namespace

// What the model says fits must fit on paper: the PDF (and any painter) sets a text exactly
// as wide as metinGenisligi says, in bold as in regular, also at sizes that are not whole
// device pixels (5 pt at 600 dpi is 41.67 pixels).
TEST(Cizici, BasilanGenislikModelinOlctuguGenisliktir) {
    uygulama();
    const char* metinler[] = {"  N E T   MAAŞI", "ŞÜKRÜ ÇAĞLAYANGÖZOĞLU Öğretmen", "1.234.567,89 İıŞşĞğÇçÖöÜü"};
    struct Satir {
        std::string metin;
        YaziTipi yazi;
    };
    std::vector<Satir> satirlar;
    for (bool kalin : {false, true})
        for (double punto : {5.0, 6.5, 8.0})
            for (const char* m : metinler) {
                YaziTipi y;
                y.punto = punto;
                y.kalin = kalin;
                satirlar.push_back({std::string("I ") + m + " I", y});
            }
    Belge b;
    b.duzen.boyut = KagitBoyu::A4;
    b.duzen.yon = Yon::Yatay;
    b.sayfalar.emplace_back();
    const double satirYuk = 8;
    for (std::size_t i = 0; i < satirlar.size(); ++i) {
        MetinStili s;
        s.yazi = satirlar[i].yazi;
        // The box is as wide as the model says: a wider print would be cut at its edge.
        const double gen = metinGenisligi(satirlar[i].metin, s.yazi) + 0.05;
        b.sayfalar[0].ogeler.push_back(MetinOgesi{Alan{10, 5 + i * satirYuk, gen, satirYuk}, satirlar[i].metin, s});
    }
    auto denetle = [&](const QImage& img, double pikselMm, const char* nerede) {
        for (std::size_t i = 0; i < satirlar.size(); ++i) {
            const Satir& s = satirlar[i];
            const std::string onu = s.metin.substr(0, s.metin.size() - 1);  // all but the last "I"
            const double beklenen = metinGenisligi(onu, s.yazi) * pikselMm;
            const int y0 = int((5 + i * satirYuk) * pikselMm), y1 = int((5 + (i + 1) * satirYuk) * pikselMm);
            EXPECT_NEAR(ikiIArasi(img, y0, y1), beklenen, 1.5)
                << nerede << ": '" << s.metin << "' " << s.yazi.punto << " pt" << (s.yazi.kalin ? " kalın" : "");
        }
    };
    // At the PDF writer's resolution; only the corner with the texts.
    const double pikselMm = 600 / 25.4;
    QImage img(int(80 * pikselMm), int((5 + satirlar.size() * satirYuk) * pikselMm), QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        sayfaCiz(p, b, 0, pikselMm);
    }
    denetle(img, pikselMm, "ekran");

    if (!aracVar("pdftoppm")) return;
    QTemporaryDir dizin;
    const QString pdf = dizin.filePath(QStringLiteral("genislik.pdf"));
    pdfYaz(b, pdf.toStdString());
    calistir("pdftoppm", {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-W"),
                          QString::number(img.width()), QStringLiteral("-H"), QString::number(img.height()),
                          QStringLiteral("-singlefile"), pdf, dizin.filePath(QStringLiteral("sayfa"))});
    const QImage sayfa(dizin.filePath(QStringLiteral("sayfa.pgm")));
    ASSERT_FALSE(sayfa.isNull());
    denetle(sayfa, pikselMm, "PDF");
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

// Texts the report face cannot set glyph by glyph (a script that needs shaping, a wrapped
// text) go to Qt's own layout and still reach the page, in item order with the others.
TEST(Cizici, SekillendirilecekVeKaydirilanMetinlerDeCizilir) {
    uygulama();
    Belge b;
    b.sayfalar.emplace_back();
    MetinStili sag;
    sag.hiza = Hiza::Sag;
    sag.yazi.punto = 12;
    MetinStili kay;
    kay.kaydir = true;
    kay.yazi.punto = 12;
    b.sayfalar[0].ogeler.push_back(MetinOgesi{Alan{10, 10, 80, 10}, "Şule", sag});
    b.sayfalar[0].ogeler.push_back(MetinOgesi{Alan{10, 25, 80, 10}, "مرحبا Şule", sag});
    b.sayfalar[0].ogeler.push_back(MetinOgesi{Alan{10, 40, 30, 20}, "Uzun bir açıklama birkaç satıra kayar", kay});
    const double pmm = 6;
    const QImage img = ciz(b, pmm);
    for (double y0 : {10.0, 25.0}) {
        const auto [sol, sagUc] = murekkepAraligi(img, int(y0 * pmm), int((y0 + 10) * pmm));
        EXPECT_LT(sol, sagUc) << y0;
        EXPECT_LE(sagUc, int(90 * pmm)) << y0;       // right-aligned in its box
        EXPECT_GE(sagUc, int(90 * pmm) - 4) << y0;
    }
    // The wrapped text takes more than one line of its box.
    int satirli = 0;
    for (int y = int(40 * pmm); y < int(60 * pmm); y += int(4 * pmm))
        if (murekkepAraligi(img, y, y + int(4 * pmm)).second >= 0) ++satirli;
    EXPECT_GE(satirli, 2);
}
