// Crash safety of the command line: the process is killed (strace's fault injection) at every
// write, fsync, unlink and rename of a period entry into January and of a payroll save. After
// each kill the tables are exactly as before or exactly as after the command, never a mix,
// and running the command again gives the uninterrupted result. Also: outputs on a full disk.
// The data root's name holds quotes throughout.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Sonuc {
    bool olduruldu = false;  // killed by the injected signal
    int kod = -1;
    std::string metin;
};

std::string tirnak(const std::string& s) {
    std::string r = "'";
    for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

// Runs a shell command line; stdout and stderr together.
Sonuc kabuk(const std::string& komut) {
    Sonuc s;
    FILE* f = ::popen((komut + " 2>&1").c_str(), "r");
    if (!f) return s;
    std::array<char, 4096> t{};
    std::size_t n;
    while ((n = std::fread(t.data(), 1, t.size(), f)) > 0) s.metin.append(t.data(), n);
    const int d = ::pclose(f);
    if (WIFEXITED(d)) {
        s.kod = WEXITSTATUS(d);
        // strace passes the tracee's death by a signal on as 128 + signal.
        s.olduruldu = s.kod == 128 + 9;
    } else if (WIFSIGNALED(d)) {
        s.olduruldu = WTERMSIG(d) == 9;
    }
    return s;
}

std::string cli() { return std::string(QX_BINARY_DIR) + "/apps/qxbordro-cli"; }

// Leak checking cannot run under a tracer; the sanitizer build must not fail for that.
std::string ortam() { return "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" "; }

Sonuc komut(const std::string& argumanlar) { return kabuk(ortam() + cli() + " " + argumanlar); }

bool straceVar() { return kabuk("strace -V").kod == 0; }

bool dbMi(const fs::path& p) {
    std::string u = p.extension().string();
    std::transform(u.begin(), u.end(), u.begin(), ::tolower);
    return u == ".db";
}

// Every table of the root, row by row, as the next program to open it would see it (a
// journal left by a kill is rolled back on this first read). Files without a table (an
// interrupted new one) do not count. `ini`: "Ayarlar.INI" instead of the tables.
std::string dokum(const fs::path& kok, bool ini = false) {
    std::vector<fs::path> dosyalar;
    for (const auto& e : fs::recursive_directory_iterator(kok))
        if (e.is_regular_file()) dosyalar.push_back(e.path());
    std::sort(dosyalar.begin(), dosyalar.end());
    std::ostringstream o;
    for (const fs::path& p : dosyalar) {
        const std::string ad = fs::relative(p, kok).string();
        if (ini) {
            if (p.filename() != "Ayarlar.INI") continue;
            std::ifstream f(p, std::ios::binary);
            o << ad << "\n" << f.rdbuf() << "\n";
            continue;
        }
        if (!dbMi(p)) continue;
        SQLite::Database db(p.string(), SQLite::OPEN_READWRITE);
        std::vector<std::string> tanimlar;
        {
            SQLite::Statement q(db, "SELECT coalesce(sql, '') FROM sqlite_master ORDER BY name");
            while (q.executeStep()) tanimlar.push_back(q.getColumn(0).getString());
        }
        if (tanimlar.empty()) continue;
        o << ad << "\n";
        for (const auto& t : tanimlar) o << t << "\n";
        SQLite::Statement q(db, "SELECT * FROM tablo ORDER BY rowid");
        while (q.executeStep()) {
            for (int i = 0; i < q.getColumnCount(); ++i) o << q.getColumn(i).getString() << "|";
            o << "\n";
        }
    }
    return o.str();
}

class Cokme : public ::testing::Test {
protected:
    void SetUp() override {
        if (!straceVar()) GTEST_SKIP() << "strace yok (tools/paketler.sh kurar)";
        // Quotes in the root: a path is never pasted into SQL or a command.
        yer_ = fs::temp_directory_path() /
               ("qxcokme-" + std::to_string(::getpid()) + "-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                " a'b \"c");
        fs::remove_all(yer_);
        fs::create_directories(yer_);
        sablon_ = yer_ / "sablon";
        calisma_ = yer_ / "kok";
        const Sonuc c = komut("demo-kur --kok " + tirnak(sablon_.string()));
        ASSERT_EQ(c.kod, 0) << c.metin;
    }
    void TearDown() override { fs::remove_all(yer_); }

    void hazirla(const std::string& argumanlar) {
        const Sonuc c = komut(argumanlar + " --kok " + tirnak(sablon_.string()));
        ASSERT_EQ(c.kod, 0) << argumanlar << "\n" << c.metin;
    }
    void kopyala() {
        fs::remove_all(calisma_);
        fs::copy(sablon_, calisma_, fs::copy_options::recursive);
    }
    Sonuc calistir(const std::string& argumanlar, const std::string& strace = {}) {
        return kabuk(ortam() + strace + cli() + " " + argumanlar + " --kok " +
                     tirnak(calisma_.string()));
    }

    // Kills the command at each call of each group of system calls in turn and checks the
    // state left and a rerun. Returns the number of kill points tried.
    int herNoktadaOldur(const std::string& argumanlar) {
        kopyala();
        const std::string once = dokum(calisma_), iniOnce = dokum(calisma_, true);
        const Sonuc tam = calistir(argumanlar);
        EXPECT_EQ(tam.kod, 0) << tam.metin;
        const std::string sonra = dokum(calisma_), iniSonra = dokum(calisma_, true);
        EXPECT_NE(once, sonra) << "the command changed nothing";

        int noktalar = 0;
        const char* gruplar[] = {"write,pwrite64,writev,pwritev",
                                 "fsync,fdatasync",
                                 "unlink,unlinkat,rename,renameat,renameat2,ftruncate"};
        for (const char* grup : gruplar) {
            for (int n = 1;; ++n) {
                kopyala();
                const std::string strace = std::string("strace -f -qq -o /dev/null -e trace=") +
                                           grup + " -e inject=" + grup +
                                           ":signal=KILL:when=" + std::to_string(n) + " ";
                const Sonuc r = calistir(argumanlar, strace);
                if (!r.olduruldu) {
                    // Past the last call of the group: the run went through.
                    EXPECT_EQ(r.kod, 0) << grup << " #" << n << "\n" << r.metin;
                    EXPECT_EQ(dokum(calisma_), sonra) << grup << " #" << n;
                    EXPECT_EQ(dokum(calisma_, true), iniSonra) << grup << " #" << n;
                    break;
                }
                ++noktalar;
                const std::string kalan = dokum(calisma_);
                const bool onceMi = kalan == once, sonraMi = kalan == sonra;
                EXPECT_TRUE(onceMi || sonraMi)
                    << "killed at " << grup << " #" << n << ": the tables are a mix";
                // The settings file is written once the tables are in: untouched when they
                // are not, and never half written.
                const std::string ini = dokum(calisma_, true);
                EXPECT_TRUE(ini == iniOnce || (sonraMi && ini == iniSonra))
                    << "killed at " << grup << " #" << n << ": Ayarlar.INI";
                const Sonuc tekrar = calistir(argumanlar);
                EXPECT_EQ(tekrar.kod, 0) << grup << " #" << n << "\n" << tekrar.metin;
                EXPECT_EQ(dokum(calisma_), sonra) << "rerun after a kill at " << grup << " #" << n;
                EXPECT_EQ(dokum(calisma_, true), iniSonra) << "rerun after " << grup << " #" << n;
                if (::testing::Test::HasFailure()) return noktalar;
            }
        }
        return noktalar;
    }

    fs::path yer_, sablon_, calisma_;
};

}  // namespace

TEST_F(Cokme, JanuaryPeriodEntryIsBeforeOrAfterAtEveryKill) {
    hazirla("donem --ay 12 --yil 2026");
    hazirla("maas-bordrosu --ay 12 --yil 2026");
    const int n = herNoktadaOldur("donem --ay 1 --yil 2027");
    EXPECT_GT(n, 10);
}

TEST_F(Cokme, PayrollSaveIsBeforeOrAfterAtEveryKill) {
    hazirla("donem --ay 12 --yil 2026");
    const int n = herNoktadaOldur("maas-bordrosu --ay 12 --yil 2026");
    EXPECT_GT(n, 10);
}

// A text output that does not fit on the disk: an error naming the file, no file left, and
// the payroll not saved.
TEST_F(Cokme, OutputOnAFullDiskSavesNothing) {
    if (kabuk("unshare -rm true").kod != 0) GTEST_SKIP() << "unshare ile tmpfs kurulamıyor";
    hazirla("donem --ay 12 --yil 2026");
    kopyala();
    const std::string once = dokum(calisma_);
    const fs::path dolu = yer_ / "dolu";
    fs::create_directories(dolu);
    const fs::path metin = dolu / "bordro.txt";
    const Sonuc r = kabuk("unshare -rm sh -c " +
                          tirnak("mount -t tmpfs -o size=8k tmpfs " + tirnak(dolu.string()) +
                                 " && " + ortam() + cli() + " maas-bordrosu --ay 12 --yil 2026" +
                                 " --metin " + tirnak(metin.string()) + " --kok " +
                                 tirnak(calisma_.string()) + "; k=$?; ls -A " +
                                 tirnak(dolu.string()) + "; exit $k"));
    EXPECT_NE(r.kod, 0) << r.metin;
    EXPECT_NE(r.metin.find(metin.string()), std::string::npos) << r.metin;
    EXPECT_NE(r.metin.find("diskte yer kalmadı"), std::string::npos) << r.metin;
    EXPECT_EQ(r.metin.find("bordro.txt\n"), std::string::npos) << "a file was left: " << r.metin;
    EXPECT_EQ(r.metin.find("yaziliyor"), std::string::npos) << "a file was left: " << r.metin;
    EXPECT_EQ(dokum(calisma_), once);
}
