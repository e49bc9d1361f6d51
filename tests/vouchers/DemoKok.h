#pragma once
// The demo root in a folder of its own, with the monthly payroll of the demo month run on
// it (which fills the payment order's lines); removed with the object.
#include <filesystem>
#include <random>
#include <string>

#include "demo/DemoKur.h"
#include "engine/Hesapla.h"
#include "payroll/MaasBordrosu.h"
#include "settings/ParametreYukle.h"
#include "store/Depo.h"
#include "tables/Klasorler.h"

namespace vfikstur {

class DemoKok {
  public:
    DemoKok() : kok_(yeniKlasor()), kl_(kok_), bordro(kl_.bordroKlasoru()),
                veri(kl_.kurumKlasoru(qx::kDemoKurumKlasoru)) {}
    ~DemoKok() {
        std::error_code ec;
        std::filesystem::remove_all(kok_, ec);
    }

    // The demo month's payroll, as the payroll screen prints it.
    qx::MaasBordrosuSonucu bordroCalistir() {
        const qx::Parametreler p = qx::parametreleriYukle(bordro, qx::kDemoKurumKlasoru);
        qx::Hesapla motor(p);
        motor.AylikVarsayilanlar();
        qx::BordroModuAyarla(motor, qx::BordroModu::Aylik);
        return qx::MaasBordrosuHazirla(veri, p, qx::kDemoAyi, qx::kDemoYili, motor);
    }

  private:
    static std::filesystem::path yeniKlasor() {
        std::random_device r;
        const auto k = std::filesystem::temp_directory_path() /
                       ("qx-vouchers-demo-" + std::to_string(r()) + std::to_string(r()));
        qx::demoKur(k);
        return k;
    }

    std::filesystem::path kok_;
    qx::Klasorler kl_;

  public:
    qx::Depo bordro, veri;
};

}  // namespace vfikstur
