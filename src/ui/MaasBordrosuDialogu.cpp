/*
 * Builds the monthly salary payroll dialog: payroll kinds where only the monthly payroll can be
 * chosen, all or selected personnel, option boxes preset from a default MaasBordrosuSecenekleri, a
 * payroll button with Show and Print, and a bank file button whose menu holds two checkable flags
 * and one entry per bank layout. secenekler() turns the boxes into options; goster() prepares the
 * payroll with a Hesapla engine set to monthly mode, then previews or prints it. bankaDosyasi()
 * reads the institution row, asks for the bank letter and folder, writes the file and reports its
 * totals. Both read the entered period from the shell and show any exception as a warning.
 */
#include "ui/MaasBordrosuDialogu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "bankfiles/MaasBankaDosyasi.h"
#include "engine/Hesapla.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "payroll/OdemeDenetimi.h"
#include "foundation/Tarih.h"
#include "payroll/MaasBordrosu.h"
#include "report/qt/OnizlemePenceresi.h"
#include "report/qt/RaporCizici.h"
#include "shell/Kabuk.h"
#include "store/Depo.h"

namespace qx::ui {

namespace {

// Money text for the bank file's total in the closing message.
QString para(double x) { return QString::fromStdString(SayiBicimle("#,##0.00", x)); }

// Keeps the wait cursor for a block of work and gives it back however the block ends.
struct BeklemeImleci {
    BeklemeImleci() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BeklemeImleci() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

MaasBordrosuDialogu::MaasBordrosuDialogu(Kabuk& kabuk, QWidget* ebeveyn)
    : QDialog(ebeveyn), kabuk_(kabuk) {
    setWindowTitle(QStringLiteral("     Maaş Bordrosu ve İlgili Listeleri"));

    auto* kipler = new QGroupBox(QStringLiteral("Bordro"), this);
    auto* kipDuzeni = new QVBoxLayout(kipler);
    auto* aylik = new QRadioButton(QStringLiteral("Maaş Bordrosu"), kipler);
    aylik->setChecked(true);
    kipDuzeni->addWidget(aylik);
    // Kinds whose settings screens are not built yet stay visible but cannot be chosen.
    for (const char* ad : {"14 Günlük Fark Bordrosu", "Özel  Fark Bordrosu", "Terfi Bordrosu",
                           "Eğitime Hazırlık Ödeneği Bordrosu"}) {
        auto* r = new QRadioButton(QString::fromUtf8(ad), kipler);
        r->setEnabled(false);
        kipDuzeni->addWidget(r);
    }

    auto* kisiler = new QGroupBox(QStringLiteral("Personel"), this);
    auto* kisiDuzeni = new QVBoxLayout(kisiler);
    tum_ = new QRadioButton(QStringLiteral("Tüm        Personel"), kisiler);
    secili_ = new QRadioButton(QStringLiteral("Seçilen   Personel"), kisiler);
    tum_->setChecked(true);
    kisiDuzeni->addWidget(tum_);
    kisiDuzeni->addWidget(secili_);
    kisiDuzeni->addStretch();

    // A default-built options value supplies each box's starting state, so the dialog opens with
    // the same choices the options have by default.
    const MaasBordrosuSecenekleri v;
    auto kutu = [this](const char* ad, bool acik) {
        auto* k = new QCheckBox(QString::fromUtf8(ad), this);
        k->setChecked(acik);
        return k;
    };
    ilksan_ = kutu("Terfilerden  İlksan  Kesme ", v.terfiIlksanKesme);
    // Shown only when BordroTuru is "ME"; secenekler() still reads the hidden box, which then
    // keeps its default state.
    ilksan_->setVisible(kabuk.parametreler().BordroTuru == "ME");
    damga_ = kutu("Terfilerde %100 Artıştan Damga Kesilmesin", v.artisDamgaKesme);
    kaydet_ = kutu("Hesapları Kaydet ", v.hesaplariKaydet);
    birlestir_ = kutu("Aylık Maaş ve Terfi Bordrosunu Birleştir  ", v.birlestir);
    sendikaVergi_ = kutu("Sendika Kesintisini Vergiden Düş ", v.sendikaVergidenDus);
    ekOdemeSendika_ = kutu("Denge Tazminatından Sendika Kes", v.ekOdemedenSendikaKes);
    sendikaOdeme_ = kutu("Sendika Aidatı Ödensin", v.sendikaOdemesiDahil);
    auto* secenekKutusu = new QGroupBox(QStringLiteral("Seçenekler"), this);
    auto* secDuzeni = new QVBoxLayout(secenekKutusu);
    for (auto* k : {ilksan_, damga_, kaydet_, birlestir_, sendikaVergi_, ekOdemeSendika_,
                    sendikaOdeme_})
        secDuzeni->addWidget(k);

    bordro_ = new QPushButton(QStringLiteral("Aylık  Maaş  Bordrosu"), this);
    auto* bordroMenusu = new QMenu(bordro_);
    // Both entries run the same preparation; the flag only decides between preview and printing.
    bordroMenusu->addAction(QStringLiteral("Göster"), this, [this] { goster(false); });
    bordroMenusu->addAction(QStringLiteral("Yazdır"), this, [this] { goster(true); });
    bordro_->setMenu(bordroMenusu);

    disket_ = new QPushButton(QStringLiteral("Disket Hazırla"), this);
    disket_->setToolTip(QStringLiteral(
        "Bankaya  verilmek üzere  TXT  Formatında  Dosya oluşturur ve Diskete Kopyalar."));
    auto* bankaMenusuW = new QMenu(disket_);
    kesinti_ = bankaMenusuW->addAction(QStringLiteral("Kesinti  Yapılsın"));
    kesinti_->setCheckable(true);
    birlesik_ = bankaMenusuW->addAction(QStringLiteral("Birleşik Liste Al ( Maaş+Fark)"));
    birlesik_->setCheckable(true);
    bankaMenusuW->addSeparator();
    for (const auto& g : bankaMenusu(BordroCesidi::Maas)) {
        // The key is copied into each lambda so every menu entry opens its own bank layout.
        const int anahtar = g.anahtar;
        bankaMenusuW->addAction(QString::fromStdString(g.baslik), this,
                                [this, anahtar] { bankaDosyasi(anahtar); });
    }
    disket_->setMenu(bankaMenusuW);

    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);

    // The dialog needs an entered period: donem() is dereferenced here and again in goster() and
    // bankaDosyasi().
    const auto& d = *kabuk.donem();
    auto* baslik = new QLabel(QString::fromStdString(donemBasligi(kabuk.parametreler().DaireAdi, d)), this);
    QFont f = baslik->font();
    f.setBold(true);
    baslik->setFont(f);

    auto* ust = new QHBoxLayout;
    ust->addWidget(kipler);
    ust->addWidget(kisiler);
    ust->addWidget(secenekKutusu);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(bordro_);
    dugmeler->addWidget(disket_);
    dugmeler->addStretch();
    dugmeler->addWidget(kapat);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(baslik);
    ana->addLayout(ust);
    ana->addLayout(dugmeler);
    bordro_->setFocus();
}

MaasBordrosuSecenekleri MaasBordrosuDialogu::secenekler() const {
    MaasBordrosuSecenekleri s;
    // Only the Seçilen button is read; Tüm is its exclusive partner. yazdir is not set here and is
    // filled in by goster().
    s.seciliPersonel = secili_->isChecked();
    s.terfiIlksanKesme = ilksan_->isChecked();
    s.artisDamgaKesme = damga_->isChecked();
    s.hesaplariKaydet = kaydet_->isChecked();
    s.birlestir = birlestir_->isChecked();
    s.sendikaVergidenDus = sendikaVergi_->isChecked();
    s.ekOdemedenSendikaKes = ekOdemeSendika_->isChecked();
    s.sendikaOdemesiDahil = sendikaOdeme_->isChecked();
    return s;
}

void MaasBordrosuDialogu::goster(bool yazdirilsin) {
    const Donem& d = *kabuk_.donem();
    MaasBordrosuSecenekleri s = secenekler();
    s.yazdir = yazdirilsin;
    MaasBordrosuSonucu sonuc;
    try {
        // Lives only for the try block, so the cursor is back before any warning or preview opens,
        // on both a throw and a normal end.
        BeklemeImleci bekle;
        // The engine takes the monthly defaults and the monthly mode before preparing, matching
        // the monthly title given to the preview.
        Hesapla motor(kabuk_.parametreler());
        motor.AylikVarsayilanlar();
        BordroModuAyarla(motor, BordroModu::Aylik);
        sonuc = MaasBordrosuHazirla(kabuk_.veri(), kabuk_.parametreler(), d.SeciliAy,
                                    d.SeciliYil, motor, s);
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
        return;
    }
    // An empty payroll is not shown; the message tells whether the selection or the month found
    // nobody.
    if (sonuc.kisiSayisi == 0) {
        QMessageBox::information(this, windowTitle(),
                                 s.seciliPersonel
                                     ? QStringLiteral("Seçilmiş personel yok: bordroya girecek kimse bulunamadı.")
                                     : QStringLiteral("Bu ay maaş alan personel bulunamadı."));
        return;
    }
    if (yazdirilsin) {
        rapor::yazdir(sonuc.belge, this);
        return;
    }
    // The preview takes the document by move; on the print path it is passed as it is.
    rapor::OnizlemePenceresi onizleme(std::move(sonuc.belge), this);
    onizleme.setWindowTitle(QString::fromUtf8(bordroModuBasligi(BordroModu::Aylik)));
    onizleme.exec();
}

void MaasBordrosuDialogu::bankaDosyasi(int bankaAnahtari) {
    const Donem& d = *kabuk_.donem();
    try {
        // A read failure here, like any later throw in this method, ends in the warning at the
        // end.
        const KurumSatiri kurum = kurumSatiriOku(kabuk_.bordro(), kabuk_.KurumKlasoru());
        MaasBankaSecenekleri s;
        s.yil = d.SeciliYil;
        s.ay = d.SeciliAy;
        s.seciliPersonel = secili_->isChecked();
        s.birlesik = birlesik_->isChecked();
        s.kesinti = kesinti_->isChecked();
        s.netTavani = netTavani(kabuk_.parametreler());
        // The bank is asked for only with two or more banks; items read "A  name" up to six (A to
        // F), and the letter is the chosen item's first character: the third bank gives 'C'. With
        // one bank bankaHarfi keeps its default.
        if (kurum.bankaSayisi >= 2) {
            QStringList bankalar;
            for (int i = 0; i < kurum.bankaSayisi && i < 6; ++i)
                bankalar << QStringLiteral("%1  %2").arg(QChar('A' + i)).arg(
                                QString::fromStdString(kurum.bankalar[static_cast<std::size_t>(i)]));
            bool tamam = false;
            const QString secilen = QInputDialog::getItem(
                this, windowTitle(), QStringLiteral("Dosya hangi bankanın personelini ödeyecek?"),
                bankalar, 0, false, &tamam);
            // Cancelling the choice or the folder returns before anything is written.
            if (!tamam) return;
            s.bankaHarfi = static_cast<char>(secilen.at(0).toLatin1());
        }
        const QString klasor = QFileDialog::getExistingDirectory(
            this, QStringLiteral("Banka dosyasının yazılacağı klasör"),
            QString::fromStdString(kabuk_.VeriKlasoru().string()));
        if (klasor.isEmpty()) return;
        MaasBankaSonucu sonuc;
        std::filesystem::path yol;
        {
            BeklemeImleci bekle;
            sonuc = maasBankaDosyasiHazirla(kabuk_.veri(), kurum, bankaAnahtari, s,
                                            mutemetKesintisiHesabi(kabuk_.parametreler()), bugun());
            yol = bankaDosyasiKaydet(klasor.toStdString(), sonuc.dosyaAdi, sonuc.dosya.icerik);
        }
        // The total is held in kuruş: 123456 kuruş is passed as 1234.56 TL.
        QString m = QStringLiteral("Banka dosyası yazıldı (%1):\n%2\n\n%3 kayıt, toplam %4 TL")
                        .arg(QString::fromStdString(duzenAdi(sonuc.duzen)),
                             QString::fromStdString(yol.string()))
                        .arg(sonuc.dosya.kayitSayisi)
                        .arg(para(static_cast<double>(sonuc.dosya.toplamKurus) / 100.0));
        // People whose bank letter matches none of the institution's banks are left out of the
        // file and listed by name and bank name.
        if (!sonuc.bankasizlar.empty()) {
            m += QStringLiteral("\n\nDosyaya alınmayanlar (banka harfi kurumun bankalarından biri değil):");
            for (const auto& b : sonuc.bankasizlar)
                m += QStringLiteral("\n  %1  (\"%2\")").arg(QString::fromStdString(b.adSoyad),
                                                           QString::fromStdString(b.bankaAdi));
        }
        QMessageBox::information(this, windowTitle(), m);
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
    }
}

}  // namespace qx::ui
