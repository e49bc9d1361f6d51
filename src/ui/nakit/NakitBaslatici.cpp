/*
 * Finds and starts the separate cash voucher executable. Its path is the override set by
 * `nakitProgramiYolunuDegistir` when that is non-empty, otherwise the platform's file name in the
 * running program's directory. `nakitProgramiKomutu` checks the file once when it wires the
 * action, and each start checks it again before launching. The process id of the last successful
 * start is kept for `sonNakitSureci`.
 */
#include "ui/nakit/NakitBaslatici.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>

namespace qx::ui {

namespace {

QString& yolDegisikligi() {
    static QString yol;
    return yol;
}

// Changes only on a successful start; a failed start leaves the previous id.
qint64 sonSurec = 0;

QString programAdi() {
#ifdef Q_OS_WIN
    return QStringLiteral("QXNakit.exe");
#else
    return QStringLiteral("QXNakit");
#endif
}

bool calistirilabilirMi(const QString& yol) {
    const QFileInfo f(yol);
    // A directory, or a file without execute permission, counts as not found.
    return f.isFile() && f.isExecutable();
}

}  // namespace

QString nakitProgramiYolu() {
    if (!yolDegisikligi().isEmpty()) return yolDegisikligi();
    return QDir(QCoreApplication::applicationDirPath()).filePath(programAdi());
}

void nakitProgramiYolunuDegistir(const QString& yol) { yolDegisikligi() = yol; }

qint64 nakitPrograminiBaslat(const std::filesystem::path& kok, QWidget* ebeveyn) {
    const QString yol = nakitProgramiYolu();
    const QString baslik = QStringLiteral("Nakit Fişi Programı");
    if (!calistirilabilirMi(yol)) {
        QMessageBox::warning(ebeveyn, baslik,
                             QStringLiteral("Nakit fişi programı bulunamadı: %1").arg(yol));
        return 0;
    }
    QProcess p;
    p.setProgram(yol);
    p.setArguments({});
    p.setWorkingDirectory(QFileInfo(yol).absolutePath());
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    // The root is made absolute because the child's working directory is the executable's
    // directory; a relative root would resolve there instead.
    ortam.insert(QStringLiteral("QXBORDRO_KOK"),
                 QString::fromStdString(std::filesystem::absolute(kok).string()));
    p.setProcessEnvironment(ortam);
    qint64 pid = 0;
    if (!p.startDetached(&pid)) {
        QMessageBox::warning(ebeveyn, baslik,
                             QStringLiteral("Nakit fişi programı başlatılamadı: %1\n%2")
                                 .arg(yol, p.errorString()));
        return 0;
    }
    sonSurec = pid;
    return pid;
}

qint64 sonNakitSureci() { return sonSurec; }

void nakitProgramiKomutu(QAction* komut, const std::filesystem::path& kok, QWidget* ebeveyn) {
    // The enabled state and tip are set once, at wiring time. The lambda captures `kok` by value,
    // so the path outlives the caller.
    const bool var = calistirilabilirMi(nakitProgramiYolu());
    komut->setEnabled(var);
    if (!var)
        komut->setToolTip(
            QStringLiteral("Nakit fişi programı bulunamadı: %1").arg(nakitProgramiYolu()));
    QObject::connect(komut, &QAction::triggered, ebeveyn,
                     [kok, ebeveyn] { nakitPrograminiBaslat(kok, ebeveyn); });
}

}  // namespace qx::ui
